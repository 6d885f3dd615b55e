#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Prefab;
class Text;
}  // namespace engine

// One row of the task list: the task's title and what it still needs (the
// items with the count owned, or the level it waits for), with a finish
// button once it can be completed and a go button until then.
class TaskItemController : public engine::Component {
public:
    engine::Ref<engine::Text> taskTitle;
    engine::Ref<engine::Text> txtTaskDes;  // the level a level task waits for
    engine::Ref<engine::GameObject> BtnFinish;
    engine::Ref<engine::GameObject> BtnGo;
    engine::Ref<engine::GameObject> goType1;    // item tasks
    engine::Ref<engine::GameObject> goType4_5;  // level tasks
    engine::Ref<engine::GameObject> Content;    // the required items
    GameTask gameTask;
    std::string sfx_task_complete = "sfx_task_complete";

    static TaskItemController* Create(engine::GameObject* parent, const GameTask& task);

    // Fills the row; returns whether the task can be completed now.
    bool SetUpData(const GameTask& task);
    bool IsCompleteTask() const;
    void OnBtnFinishClick();
    void OnBtnGoClick();

private:
    bool pressed_ = false;
};

// The task list: the popup listing the level's current tasks, opened from the
// task buttons of the board and the restaurant. Level tasks of type 4 lead,
// then the tasks that can be completed, then the rest in list order.
class TaskPanelController : public engine::Component {
public:
    engine::Ref<engine::GameObject> TaskContent;
    std::vector<engine::Ref<TaskItemController>> taskItemControllers;
    std::shared_ptr<const engine::Prefab> tutorial12000000Template;

    // Opens the list at the root of the scene shown.
    static TaskPanelController* Spawn();
    // A task button's dot (shown while some current task can be completed)
    // and count. A task seen completable for the first time is reported to
    // the backend once ("candone").
    static void ShowCompletableTasks(engine::GameObject* dot, engine::Text* count);

    void SetUpData();
    TaskItemController* GetTaskItemController(const std::string& TaskID) const;
    void OnHide();

protected:
    void Start() override;

private:
    bool hidden_ = false;
};

// The items a task requires under `container`: each icon with the count
// owned over the count needed, ticked once reached; a tap opens the item's
// chain catalogue.
void AddRequirementItems(engine::GameObject* container, const GameTask& task);
// The translation of `key`, or the key itself.
std::string TextOr(const std::string& key);
// Whether a task is a level task (completed by reaching a level).
bool IsLevelTask(const GameTask& task);
// The level a level task waits for: its last level requirement, 0 without one.
int RequiredLevel(const GameTask& task);
