#pragma once

#include <memory>

#include "core/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Prefab;
class Text;
}  // namespace engine

// The detail popup of one task: what it requires and what it gives. A task
// that can be completed is claimed here: its items leave the board, it is
// done, its rewards are granted and its furniture gets its new skin.
class TaskDetailPanel : public engine::Component {
public:
    static constexpr const char* kAddress = "Tasks/TaskDetailCanvas";

    engine::Ref<engine::Text> unlockDescription;  // the level a level task waits for
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::GameObject> playBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> levelCondition;
    std::shared_ptr<const engine::Prefab> tutorial0_1_1_1Template;
    std::shared_ptr<const engine::Prefab> tutorial13000000Template;
    std::shared_ptr<const engine::Prefab> tutorial15000000Template;
    std::shared_ptr<const engine::Prefab> tutorial17000000Template;
    engine::Ref<engine::GameObject> conditions;
    engine::Ref<engine::GameObject> rewards;
    engine::Ref<engine::GameObject> itemInQueuePosition;
    GameTask task;

    // Registers the popup's template under its address.
    static void RegisterTemplate();
    // Creates a detail popup of `task` from the template.
    static TaskDetailPanel* Spawn(const engine::Prefab& popupTemplate, const GameTask& task);

    void Init(const GameTask& gameTask);
    void OnClickClaim();
    void OnClickPlay();
    void OnClickClose();

protected:
    void Start() override;

private:
    void Build();
    engine::Routine DelayClaimReward();
    void TakeRequiredItems();
    // The follow-up tutorial of the first tasks; true when one showed.
    bool ShowFollowUp();

    engine::Ref<engine::Text> title_;
    bool claiming_ = false;
    bool closing_ = false;
};
