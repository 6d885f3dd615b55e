#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "core/Message.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StateMachine.h"

namespace engine {
class Camera;
class GameObject;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine
class DailyMissionBtn;

// The restaurant's main menu ("MainMenuState" of its "MainCanvas"): the way
// to the board and into decoration mode, the task, free-gift and live-ops
// event buttons with their countdowns, places and dots, and the play hint.
// The task bubbles show while it is the state. Each time the restaurant has
// loaded it completes a level whose tasks are all done and then decides what
// the player sees first.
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
    // Seconds without a touch before the play hint shows.
    static constexpr double kPlayHintSeconds = 3;
    // The camera's size while the dice event's pieces are in view.
    static constexpr float kEvent1001Zoom = 14;
    // Heights of the bottom rows with and without a banner below them.
    static constexpr float kBannerY = 190;
    static constexpr float kNoBannerY = 50;
    // The level the dice event opens at, as its locked button tells.
    static constexpr int kEvent1001LockLevel = 7;

    // The story shown when the first piece is renovated, the first-run
    // tutorial and the holder of the play button's tutorial hand.
    std::shared_ptr<const engine::Prefab> pfStory_2;
    std::shared_ptr<const engine::Prefab> pfTutorial10000000;
    engine::Ref<engine::GameObject> tutPlayHolder;
    // The dice event's button tutorial and its two decoration tutorials.
    std::shared_ptr<const engine::Prefab> pfEvent1001BtnTutorial;
    std::shared_ptr<const engine::Prefab> pfEvent1001DecorTutorial;
    std::shared_ptr<const engine::Prefab> pfEvent1001DecorTutorial2;
    std::shared_ptr<const engine::Prefab> pfStoryOpenRes2;

    engine::Ref<engine::GameObject> decorationBtn;
    engine::Ref<engine::GameObject> taskNotification;  // the task button's dot
    engine::Ref<engine::Text> totalTask;
    engine::Ref<engine::Camera> cvCamera;
    engine::Ref<engine::GameObject> goZTRAdsIcon;
    engine::Ref<engine::GameObject> goBtnFreeGift;
    engine::Ref<engine::GameObject> goNotifFreeGift;
    std::vector<engine::Ref<engine::RectTransform>> bottomRegions;
    engine::Ref<engine::GameObject> goBtnEventCollect;
    engine::Ref<engine::GameObject> goBtnEventLB;
    engine::Ref<engine::GameObject> goBtnEventRush;
    engine::Ref<engine::GameObject> goBtnEventAchievement;
    engine::Ref<engine::GameObject> goBtnEvent1001;
    engine::Ref<engine::GameObject> goBtnEvent1001Lock;
    engine::Ref<engine::Text> txtEventCollectTime;
    engine::Ref<engine::Text> txtEventLBTime;
    engine::Ref<engine::Text> txtEventRushTime;
    engine::Ref<engine::Text> txtEventAchievementTime;
    // The player's place; each sits in a holder hidden before a race.
    engine::Ref<engine::Text> txtLBTop;
    engine::Ref<engine::Text> txtRushTop;
    engine::Ref<engine::GameObject> goEventRushNotif;
    engine::Ref<engine::GameObject> goEventAchievementNotif;
    // Camera focus points of the dice event's zones, in zone order.
    std::vector<engine::Vec2> listPosEvent1001;
    engine::Ref<DailyMissionBtn> dailyMissionBtn;
    engine::Ref<engine::GameObject> goTutPlay;  // the play hint

    bool isShowTutPlay = false;
    double timeStampPlay = 9999;  // game time of the last touch
    // This screen's copies of the live-ops flags; a countdown reaching zero
    // clears its own.
    bool isInCollectEvent = false;
    bool isInLBEvent = false;
    bool isInRushEvent = false;
    bool isInAchievementEvent = false;
    bool isInEvent1001 = false;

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
    void OnClickFreeGiftBtn();
    void OnClickEventLBBtn();
    void OnClickEventCollectBtn();
    void OnClickEventRushBtn();
    void OnClickEventAchievementBtn();
    void OnClickEvent1001Btn();
    // The locked dice event tells the level it opens at.
    void OnClickEvent1001BtnLock();

    // Shows the buttons of the events open now, with the race places and
    // the texts of races about to start or finished.
    void CheckEvent();
    // The dots of the rush and achievement buttons.
    void CheckEventNotif();
    void OnEndEventRush();
    // Shows the free-gift button while a gift of the day's tier is left; its
    // dot lights once a rewarded video is ready.
    void CheckFreeGift();
    // The task button's dot and count of tasks that can be completed now.
    void CheckTaskNotification();
    // Zooms the restaurant's camera to `newSize` over `time` seconds (at
    // once when `time` <= 0).
    void ZoomCamera(float newSize, float time);
    // The dice event's button, where its tutorial points.
    engine::GameObject* GetTfEvent1001Btn() const { return goBtnEvent1001.Get(); }
    void OnBannerAdsStateChange(bool shown);
    // Opens the login panel unless the player is logged in.
    static void ShowLoginPanel();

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
    void Update() override;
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
    // A piece bought in the dice event's shop is unlocked and offered.
    void PlaceEvent1001Decoration(int id);
    // Step 6 of the decisions: an end popup, or the hook after an interstitial.
    void CheckStarterAfterBoard();
    bool ShowStarterPackAfterInter(const std::function<void()>& callBackShowRelax);
    void CallBackShowRelax();
    engine::Routine CountDown();
    void UpdateCountdowns();
    engine::Routine WaitRewardVideoForFreeGift();
    engine::Routine FocusEvent1001();
    void Subscribe(bool on);

    bool subscribed_ = false;
    engine::RoutineHandle freeGiftWait_;
};
