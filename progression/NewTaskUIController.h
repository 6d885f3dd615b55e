#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/KeyValue.h"
#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine
class EventLeaderboardTaskController;
class EventMergeCollectTaskController;
class EventRushTaskController;
class EventAchievementTaskController;
class Event1001TaskController;
class NewTaskUIItemController;

// One row of "Level_Priority_Config": the funnel step sent when k tasks of
// the level are done is Priority[k - 1].
struct LevelPriorityConfig {
    int Level = 0;
    std::vector<int> Priority;
};

// The order strip of the board screen: a card per current main task of the
// board in play and per current daily order, finishable cards first. It
// tells every board item whether an order that can be finished now needs it,
// shows the finish-all button once every task of the level is done, and
// hosts the event cards, which are also the fly-in targets of event items.
class NewTaskUIController : public engine::Component, public IMessageHandle {
public:
    // The strip's content holder; cards are created as its children.
    engine::Ref<engine::GameObject> TaskContainer;
    // The cards in display order.
    std::vector<NewTaskUIItemController*> taskItemControllers;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::GameObject> BtnFinishAll;
    EventLeaderboardTaskController* EventLBTask = nullptr;
    EventMergeCollectTaskController* EventCollectTask = nullptr;
    EventRushTaskController* EventRushTask = nullptr;
    EventAchievementTaskController* EventAchievementTask = nullptr;
    Event1001TaskController* Event1001Task = nullptr;
    float diff = 0;
    float pos = 0;
    bool IsFocusTask = false;
    bool isFinishAllTask = false;
    std::vector<LevelPriorityConfig> listLevelPriorityConfig;

    static constexpr float kCardSpacing = 16;

    // An empty strip of `size` at `position` from the centre of `parent`:
    // a row of cards that scrolls sideways, and the finish-all button.
    static NewTaskUIController* Create(engine::GameObject* parent, engine::Vec2 position,
                                       engine::Vec2 size);
    // Builds the strip; called once the board has filled.
    void SetUpData();
    void Handle(const Message& message) override;
    void RemoveSubcriber();
    // Re-checks every card, scrolls to a card that has just become
    // finishable and sorts the cards by score (ties keep their order).
    void CheckCanCompleteTask();
    // The finish-all state; with `isTracking` the level's funnel steps.
    void CheckFinishAllTask(bool isTracking);
    void InitDailyTaskItem(const KeyValue& entry);
    // A card for every current daily order that has none, then the board
    // re-marks its items.
    void ResetCurrentDailyTasks();
    NewTaskUIItemController* GetNewTaskUIItemController(const std::string& ID) const;
    // Adds a card for every current main task that has none.
    void UpdateGameTask();
    // A main (daily) order that can be finished now needs the item.
    bool TaskCanDoneConditionContainItem(const std::string& itemID) const;
    bool DailyTaskCanDoneConditionContainItem(const std::string& itemID) const;
    void FocusEventCollect();
    void FocusEventAchievement();
    void FocusEventRush();
    void OnEndEventRush();
    void OnBtnFinishAllTaskCick() {}

    // The card leaves the list (it destroys itself).
    void RemoveCard(NewTaskUIItemController* card);
    // While the strip re-checks its cards: what the saved boards hold of the
    // items they ask for, counted once for all of them; else null.
    const std::unordered_map<std::string, int>* CountsInRecheck() const { return counting_; }

protected:
    void LateUpdate() override;
    void OnDestroy() override { RemoveSubcriber(); }

private:
    NewTaskUIItemController* AddCard(bool daily);
    // The items the finishable main ([0]) and daily ([1]) cards ask for, as
    // the cards last saw the boards.
    void RebuildCanDoneItems();
    std::unordered_set<std::string> canDoneItems_[2];
    const std::unordered_map<std::string, int>* counting_ = nullptr;
    // Scrolls the content so that `card` shows near the strip's left edge.
    void FocusOn(engine::GameObject* card);
};
