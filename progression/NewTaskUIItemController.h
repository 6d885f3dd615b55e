#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/ConfigRecords.h"
#include "core/KeyValue.h"
#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Text;
}  // namespace engine
class DisplayItem;
class NewTaskUIController;

// One order card of the strip: the customer, the required items with a tick
// on each entry the boards already cover (one item id listed twice needs the
// sum of both counts for the second tick), the rewards, the event tokens and
// dice the order also pays, and the finish button once every entry is
// covered. Finishing takes the items from the saved boards, grants the
// rewards through the reward rule and removes the card.
class NewTaskUIItemController : public engine::Component, public IMessageHandle {
public:
    static constexpr int kRequireSlots = 3;
    static constexpr int kRewardSlots = 3;
    // Where a finishable card is placed among the container's children.
    static constexpr int kFinishableSiblingIndex = 8;
    static constexpr int kFinishableScore = 100;
    // Seconds a main order waits before it takes the items, and before the
    // card goes.
    static constexpr double kFinishDelaySeconds = 0.1;
    static constexpr float kDestroyDelaySeconds = 0.1f;

    engine::Ref<engine::SkeletonAnimation> SkeletonGraphicCustomer;
    std::vector<engine::Ref<DisplayItem>> TaskRequireItems;
    // Each reward icon sits in a frame shown or hidden as a whole.
    std::vector<engine::Ref<DisplayItem>> TaskRewardItems;
    std::vector<engine::Ref<engine::GameObject>> TaskRewardFrames;
    engine::Ref<DisplayItem> EventToken;
    GameTask gameTask;
    std::string sfx_task_can_done = "sfx_task_can_done";
    engine::Ref<engine::GameObject> BtnFinish;
    engine::Ref<engine::GameObject> BtnFastFinish;
    engine::Ref<engine::GameObject> tagDice;
    engine::Ref<engine::Text> txtDice;
    // The strip that holds the card.
    NewTaskUIController* strip = nullptr;

    int Score = 0;
    bool PreCheckFinish = false;
    bool isFinish = false;
    bool IsDailyTask = false;
    int TokenAmount = 0;
    std::string tokenID;
    int DiceAmount = 0;
    bool isDailyTaskFinishing = false;

    // The card of a main order, or of a daily one, under `parent`.
    static NewTaskUIItemController* Create(engine::GameObject* parent, bool daily);

    void Handle(const Message& message) override;
    void SetUpData(const GameTask& task);
    virtual void SetUpData(const KeyValue&) {}
    virtual int GetSkeletonDataAssetCustomer(int CustomerIndex);
    virtual void ResetPositionSkeletonGraphicCustomer();
    virtual void CheckCanCompleteTask();
    virtual void DoFinish();
    void OnBtnFinishClick();
    void OnBtnFastFinishClick();
    void OnEndEventRush();

    // The entries whose cumulative count the boards cover, in entry order;
    // `counts` holds what the boards hold when already counted.
    static std::vector<bool> CoveredEntries(
        const std::vector<KeyValue>& condition,
        const std::unordered_map<std::string, int>* counts = nullptr);
    // The sum of the required items' levels, one term per entry.
    static int RequiredLevels(const std::vector<KeyValue>& condition);

protected:
    void Awake() override;
    void OnDestroy() override;

    // The finish can still run: the card is in its strip (or has none) and
    // the saved boards cover its order. Logged when not.
    bool CanStillFinish() const;
    // Takes the order's items from the saved boards (through the board when
    // the item lies on it).
    void RemoveRequiredItems() const;
    void PayTokens();
    void PayDice(bool logEarn);
    // The press was cancelled: the card can be pressed again.
    void ReopenFinish();
    void PlayCustomer(const std::string& clip);
    // The clip of a customer whose order cannot be finished yet.
    virtual const char* CalmClip() const { return "idle"; }
    // What a finished main order does once its items are taken: the task
    // is done, tokens, dice, rewards and experience are paid and the card
    // leaves. `fromBoard` is the player's finish (not the testers'): it logs
    // the dice and sends the first orders' funnels.
    void FinishMainTask(bool fromBoard);
    // Leaves the strip's list (re-checking the finish-all state for a main
    // order) and is destroyed shortly after.
    void LeaveStrip(bool checkFinishAll);

private:
    engine::Routine FinishMainRoutine();
    void FinishWithMission();
    void SetUpEventToken(int levels);
    void SetUpDice(int levels);
};
