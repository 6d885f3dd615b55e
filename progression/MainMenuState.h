#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "core/Message.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StateMachine.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// The restaurant's main menu ("MainMenuState" of its "MainCanvas"): the way
// to the board and into decoration mode. The task bubbles show while it is
// the state. Each time the restaurant has loaded it completes a level whose
// tasks are all done and then decides what the player sees first.
class MainMenuState : public engine::State, public IMessageHandle {
public:
    // From this level on the play button goes to the board even with a day's
    // gift waiting.
    static constexpr int kLastMilestoneLevel = 169;
    // The level whose arrival hands out the one-time gift item.
    static constexpr int kGiftLevel = 92;
    static constexpr const char* kGiftItem = "901_10_1";
    // Pauses between the completion's steps, so that what each step started
    // (scene objects, panels) is in place before the next.
    static constexpr double kStepPause = 0.01;

    // The story shown when the first piece is renovated, the first-run
    // tutorial and the holder of the play button's tutorial hand.
    std::shared_ptr<const engine::Prefab> pfStory_2;
    std::shared_ptr<const engine::Prefab> pfTutorial10000000;
    engine::Ref<engine::GameObject> tutPlayHolder;

    // The menu state of the restaurant shown, or null.
    static MainMenuState* Current();
    // The attribution event of reaching or completing `level` (its token is a
    // setting of the attribution service).
    static void LogLevelAttribution(int level);
    // The day's gift waits: every level of the current day is passed (a day
    // without levels counts as passed) and the level is below
    // kLastMilestoneLevel.
    static bool IsMilestoneDue();

    void OnClickStartBtn();
    void OnClickDecorationBtn();
    void OnClickTaskBtn();

    // Completes the current level when all its tasks are done, then hands
    // out the level's one-time gift; `result` tells whether either happened.
    engine::Routine CheckFinishAllTask(bool& result);
    // Grants level rewards with fly-ins from the play button.
    void ClaimReward(const std::vector<KeyValue>& rewards);

    void Handle(const Message& message) override;

    // Hooks run after a skin was applied to certain pieces.
    bool CheckEvent1001Tutorial(bool force);
    void CheckShowStory_OpenRes2();
    void CheckTutDecorationEvent1001Tutorial();
    static void ShowRateUsPanel();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnEnterState() override;
    void OnExitState() override;

private:
    engine::Routine AfterLoading();
    void AfterLoadingDecisions(bool levelRose);
    void CompleteLevel(int completed);
    // Unlocks the piece a level renovates; returns it when its skin was set.
    std::optional<int> UnlockLevelFurniture(const std::string& furnitureRef);
    bool HandOutGift();

    bool subscribed_ = false;
};
