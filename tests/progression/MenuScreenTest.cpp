/*
 * Tests what the restaurant's menu state decides when the player arrives: which popup, shop,
 * tutorial or button comes up, and what waits for a later arrival. The fixture builds the live-ops
 * hub, the ads controller and the menu; a test then changes the save record, the hub's flags or
 * the preferences before it acts. Many tests act through Arrive(), others call the menu's methods
 * directly or just let time run. Results are read from objects found by name, from recorded calls,
 * and from the flags and stamps the menu updates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "HudFixture.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ToolHelper.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/StateMachine.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/StarterPackIcon.h"
#include "progression/DailyMissionBtn.h"
#include "progression/DailyMissionPanelController.h"
#include "progression/MainMenuHud.h"
#include "progression/MainMenuState.h"
#include "progression/UIController.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationState.h"
#include "restaurant/tutorial/TutorialScene.h"
#include "restaurant/tutorial/TutorialTemplates.h"

using testing_support::MessageCounter;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;

namespace {

// Unix seconds at the start of the year 2000 in UTC: 10957 days of 86400 s. The preference stamps
// count from there, not from 1970.
constexpr double kEpoch2000 = 946684800;

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text : "";
}

// The restaurant's menu state under its machine, with its event buttons,
// over the HUD, the live-ops hub, the ads controller and the furniture
// manager; the player has played a while (level 6, the run's shop opening
// done).
class MenuScreen : public HudFixture {
public:
    MenuScreen() {
        engine::GameObject* services = engine::GameObject::Create("MenuServices");
        live = services->AddComponent<LiveopsController>();
        ads = services->AddComponent<AdsController>();
        services->AddComponent<DecorationDataController>();
        record().Level = 6;
        record().Tutorials.push_back("10000000");
        data().FirstCheckOpen = false;
        engine::GameObject* canvas = engine::GameObject::Create("MainCanvas", screen);
        canvas->AddComponent<engine::StateMachine>()->initialState = 0;
        engine::GameObject* state = engine::GameObject::Create("MainMenuState", canvas, false);
        menu = state->AddComponent<MainMenuState>();
        BuildMainMenuEventButtons(*menu, state);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        menu->cvCamera = camera->AddComponent<engine::Camera>();
        // This frame runs before the flags are cleared, so anything the new components write to
        // them while starting is overwritten.
        w.Frame();
        // The scene's live-ops state: no event open.
        live->IsInCollectEvent = live->IsInAchievementEvent = live->IsInLBEvent =
            live->IsInRushEvent = live->IsInEvent1001 = false;
    }

    // The restaurant has loaded; the decisions have run.
    void Arrive() {
        MessageManager::Send(Message(RuvoMessageType::OnLoadingCompleted));
        w.RunFor(0.2);
    }

    double Now2000() const { return GlobalTimer::GameNow() - kEpoch2000; }
    // Writes a stamp as text in whole seconds since 2000. The cast cuts off the fraction, so a
    // stamp for 30 s ago may lie up to a second earlier; the tolerance of 2 s in the tests covers
    // that.
    void StampSecondsAgo(const char* key, double seconds) {
        engine::Prefs().SetString(key, std::to_string(static_cast<long long>(Now2000() - seconds)));
    }
    // Yields 0 or 1 and not a true count: two active objects of one name still give 1.
    size_t Opened(const std::string& name) { return w.world().FindActiveObject(name) ? 1u : 0u; }

    LiveopsController* live = nullptr;
    AdsController* ads = nullptr;
    MainMenuState* menu = nullptr;
};

}  // namespace

// The shop opening, the collect intro, its end popup and the starter pack are made due together,
// so that the level is what holds them back. FirstCheckOpen must stay true, or the run's shop
// opening would be spent before level 6.
TEST_F(MenuScreen, BelowLevelSixAnArrivalOnlyChecksTheMissionDot) {
    record().Level = 5;
    data().FirstCheckOpen = true;
    live->IsInCollectEvent = true;
    live->IsShowEndCollect = true;
    ads->ShowStarter = true;
    Arrive();
    EXPECT_EQ(Opened("EventCollectIntro"), 0u);
    EXPECT_EQ(Opened("EventCollectEnd"), 0u);
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 0u);
    EXPECT_TRUE(data().FirstCheckOpen) << "the shop check waits for level 6";
}

// Shows the order of the decisions: the shop goes first and ends that arrival, while the collect
// intro, due from the start, gets its turn on the second one.
TEST_F(MenuScreen, TheFirstArrivalOfARunOpensTheItemsShopAndTheNextSkipsIt) {
    data().FirstCheckOpen = true;
    engine::Prefs().SetInt("Ad_EnergyChest_1", -1);
    StampSecondsAgo("FirstCheckOpenShop", 7 * 3600);
    live->IsInCollectEvent = true;
    Arrive();
    EXPECT_THAT(RecordedArguments("ShopPanelController::Spawn"),
                testing::ElementsAre(nlohmann::json{{"focusRegion", "ItemsShop"}}));
    EXPECT_EQ(Opened("EventCollectIntro"), 0u) << "nothing else on that arrival";
    EXPECT_NEAR(std::stod(engine::Prefs().GetString("FirstCheckOpenShop", "0")), Now2000(), 2);

    Arrive();
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 1u);
    EXPECT_EQ(Opened("EventCollectIntro"), 1u) << "the second arrival reaches the intro chain";
}

// At 30 s the end popup shows, its flag is used up, the starter step is skipped and the stamp
// stays as it was. At 90 s the starter step runs instead, the popup remains due and the stamp
// moves to now.
TEST_F(MenuScreen, BackFromTheBoardShowsAnEndPopupWithinAMinuteElseRenewsTheStamp) {
    struct Case {
        double secondsAgo;
        bool endPopup;
    };
    for (Case c : {Case{30, true}, Case{90, false}}) {
        SCOPED_TRACE(c.secondsAgo);
        ads->ShowStarter = true;
        live->IsShowEndCollect = true;
        StampSecondsAgo("StarterPackAfterBFM", c.secondsAgo);
        // Calls recorded in the earlier case stay in the list, so each case compares with the
        // count taken here.
        const size_t hooks = RecordedCalls("MainMenuState::ShowStarterPackAfterInter");
        Arrive();
        EXPECT_EQ(Opened("EventCollectEnd"), c.endPopup ? 1u : 0u);
        EXPECT_EQ(live->IsShowEndCollect, !c.endPopup);
        EXPECT_EQ(RecordedCalls("MainMenuState::ShowStarterPackAfterInter") - hooks,
                  c.endPopup ? 0u : 1u);
        const double stamp = std::stod(engine::Prefs().GetString("StarterPackAfterBFM", "0"));
        if (c.endPopup) {
            EXPECT_NEAR(stamp, Now2000() - 30, 2);
        } else {
            EXPECT_NEAR(stamp, Now2000(), 2);
        }
        // The popup of the 30 s case has to go before the 90 s case, which would otherwise find it
        // by name. The frame below lets the destruction take effect.
        if (engine::GameObject* end = w.world().FindActiveObject("EventCollectEnd"))
            engine::GameObject::Destroy(end);
        w.Frame();
    }
}

// Both pieces get the skin at index 1 applied on arrival. Three skins also bring one
// ActiveSelectSkin message, while piece 1301 with two sends none, so the count stays at 1, and
// starts its tutorial.
TEST_F(MenuScreen, ADiceEventPieceWithThreeSkinsAsksForAChoiceAndPiece1301WithTwoGetsItsTutorial) {
    record().decorationStates.emplace_back(1211, std::vector<int>{-1, -1, -1});
    record().decorationStates.emplace_back(1301, std::vector<int>{-1, -1});
    MessageCounter choices(RuvoMessageType::ActiveSelectSkin);
    live->Event1001DecorationID = 1211;
    Arrive();
    EXPECT_EQ(choices.count, 1);
    EXPECT_EQ(live->Event1001DecorationID, 0);
    EXPECT_EQ(data().GetGameData().decorationStates[0].skins[1], DecorationState::kApplied);
    EXPECT_TRUE(RecordedArguments("Tutorial::Create").empty());

    live->Event1001DecorationID = 1301;
    Arrive();
    EXPECT_EQ(choices.count, 1);
    EXPECT_EQ(data().GetGameData().decorationStates[1].skins[1], DecorationState::kApplied);
    EXPECT_TRUE(RecordedArguments("Tutorial::Create").empty()) << "its template is there";
    EXPECT_EQ(testing_support::LiveTutorialsOf("tut_decor_event_1001_2"), 1u);
}

// Each change of the hub's flags is followed by CheckEvent, which brings the buttons in line. The
// level stays at 6 throughout, so it is IsInEvent1001 that swaps the locked dice button for the
// open one.
TEST_F(MenuScreen, TheEventButtonsFollowTheHubAndTheLockedDiceEventTellsItsLevel) {
    live->IsInCollectEvent = true;
    live->IsInLBEvent = true;
    menu->CheckEvent();
    EXPECT_TRUE(Shown(menu->goBtnEventCollect));
    EXPECT_TRUE(Shown(menu->goBtnEventLB));
    EXPECT_FALSE(Shown(menu->goBtnEventRush));
    EXPECT_FALSE(Shown(menu->goBtnEventAchievement));
    EXPECT_FALSE(Shown(menu->goBtnEvent1001));
    EXPECT_TRUE(Shown(menu->goBtnEvent1001Lock)) << "level 6 sees the locked dice event";

    live->IsInCollectEvent = false;
    live->IsInEvent1001 = true;
    menu->CheckEvent();
    EXPECT_FALSE(Shown(menu->goBtnEventCollect));
    EXPECT_TRUE(Shown(menu->goBtnEvent1001));
    EXPECT_FALSE(Shown(menu->goBtnEvent1001Lock));

    menu->OnClickEvent1001BtnLock();
    engine::GameObject* toast = hub->goNotification.Get();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->activeSelf());
    // Just the digit is looked for, so the wording around it may change; a failure prints the
    // localized text.
    EXPECT_NE(toast->GetComponentInChildren<engine::Text>()->text.find('7'), std::string::npos)
        << engine::Texts().Get("txt_lock_event");
}

// The bound is inclusive: lit at exactly RushTarget, dark one point below.
TEST_F(MenuScreen, ARushWithEnoughPointsLightsItsDotUntilItsRewardIsClaimed) {
    live->IsInRushEvent = true;
    data().LiveopsData().LBPoint = LiveopsController::RushTarget;
    menu->CheckEventNotif();
    EXPECT_TRUE(Shown(menu->goEventRushNotif));
    data().LiveopsData().LBPoint = LiveopsController::RushTarget - 1;
    menu->CheckEventNotif();
    EXPECT_FALSE(Shown(menu->goEventRushNotif));
}

TEST_F(MenuScreen, ACountdownCrossingZeroHidesItsButtonWithinASecondAndMakesTheEndPopupDue) {
    const DateTime localNow = ToolHelper::LocalNow();
    live->IsInCollectEvent = true;
    live->CollectEndTime = localNow + std::chrono::milliseconds(2500);
    // The collect event's end is set from local time and the ranking's from UTC. Using one clock
    // for both could shift a countdown by the time zone's offset.
    const DateTime serverNow = engine::App().clock().UtcNow();
    live->IsInLBEvent = true;
    live->LBEndTime = serverNow + std::chrono::hours(30);
    menu->CheckEvent();
    // The countdown passes once a second: up to 00:00, then one second past
    // the end the button goes.
    w.RunFor(2.4);
    EXPECT_TRUE(Shown(menu->goBtnEventCollect));
    EXPECT_THAT(TextOf(menu->txtEventCollectTime),
                testing::AnyOf(ToolHelper::GetTextTime(0), ToolHelper::GetTextTime(1),
                               ToolHelper::GetTextTime(2)));
    EXPECT_EQ(TextOf(menu->txtEventLBTime), ToolHelper::GetTextTime(30 * 3600 - 3));
    EXPECT_FALSE(live->IsShowEndCollect);

    // This makes 4.6 s. The button is due to go one second past the end, at 3.5 s, and the next
    // once-a-second pass comes by 4.5 s at the latest.
    w.RunFor(2.2);
    EXPECT_FALSE(Shown(menu->goBtnEventCollect));
    EXPECT_FALSE(menu->isInCollectEvent);
    EXPECT_TRUE(live->IsShowEndCollect);
    EXPECT_TRUE(Shown(menu->goBtnEventLB)) << "the ranking runs on";
}

TEST_F(MenuScreen, ThePlayHintShowsThreeSecondsAfterTheLastTouchFromLevelTwoAndATouchHidesIt) {
    engine::GameObject* hint = engine::GameObject::Create("Hint", &menu->gameObject(), false);
    menu->goTutPlay = hint;
    w.RunFor(4);
    EXPECT_FALSE(hint->activeSelf()) << "before loading completes the hint waits";
    Arrive();
    // Arrive() has already used 0.2 s, so this makes 2.7 s, still under three; the next second
    // makes 3.7 s.
    w.RunFor(2.5);
    EXPECT_FALSE(hint->activeSelf());
    w.RunFor(1);
    EXPECT_TRUE(hint->activeSelf());
    w.Tap({100, 900});
    w.Frame();
    EXPECT_FALSE(hint->activeSelf());
    w.RunFor(2);
    EXPECT_FALSE(hint->activeSelf());
    w.RunFor(1.5);
    EXPECT_TRUE(hint->activeSelf());

    record().Level = 1;
    // The hint is still up from the step above. The tap takes it down, so the last check tells
    // whether it comes back at level 1.
    w.Tap({100, 900});
    w.RunFor(4);
    EXPECT_FALSE(hint->activeSelf()) << "not at level 1";
}

TEST_F(MenuScreen, TheFreeGiftButtonShowsFromLevelSixWhileAGiftOfTheDaysTierIsLeft) {
    FreeGifts tier;
    tier.Type = data().GetFreeGiftType();
    FreeGift gift;
    gift.Progress = 2;
    gift.Quota = 1;
    tier.Items = {gift};
    data().FreeGiftConfig.FreeGifts = {tier};
    record().FreeType = -1;
    menu->CheckFreeGift();
    EXPECT_TRUE(Shown(menu->goBtnFreeGift));
    EXPECT_EQ(record().FreeType, tier.Type);
    EXPECT_FALSE(Shown(menu->goNotifFreeGift)) << "no rewarded video is ready";

    // The gift is set up with Progress 2 and Quota 1. Saved values of 1 and 1 hide the button, as
    // the quota is spent; 2 and 1 bring it back, because complete progress counts even then.
    data().GetFreeGiftData(0) = FreeGiftData(0, 1, 1);
    menu->CheckFreeGift();
    EXPECT_FALSE(Shown(menu->goBtnFreeGift)) << "today's claim is used";
    data().GetFreeGiftData(0) = FreeGiftData(0, 2, 1);
    menu->CheckFreeGift();
    EXPECT_TRUE(Shown(menu->goBtnFreeGift)) << "a full gift waits to be claimed";

    record().Level = 5;
    menu->CheckFreeGift();
    EXPECT_FALSE(Shown(menu->goBtnFreeGift));
}

// After 0.25 s of 0.5 s the size lies between the default and 14, and after 0.65 s it rests at 14.
// A duration of 0 takes effect within the call, with no frame needed.
TEST_F(MenuScreen, ZoomingTheCameraGlidesToTheSizeOrSetsItAtOnce) {
    menu->ZoomCamera(14, 0.5f);
    w.RunFor(0.25);
    EXPECT_GT(menu->cvCamera->orthographicSize, menu->cvCamera->kDefaultSize);
    EXPECT_LT(menu->cvCamera->orthographicSize, 14);
    w.RunFor(0.4);
    EXPECT_FLOAT_EQ(menu->cvCamera->orthographicSize, 14);
    menu->ZoomCamera(8, 0);
    EXPECT_FLOAT_EQ(menu->cvCamera->orthographicSize, 8);
}

TEST_F(MenuScreen, WhileAPackOfferRunsTheArrivalOpensTheStarterOfferInsteadOfTheIntroChain) {
    StarterPackIcon::Spawn(screen, false);
    // The preference works once: the arrival that opens the offer sets it back to 0. The collect
    // event is on, so its intro would be due if the offer did not go first.
    engine::Prefs().SetInt(StarterPackIcon::SHOULD_OPEN_STARTER, 1);
    live->IsInCollectEvent = true;
    Arrive();
    w.RunFor(0.3);
    EXPECT_EQ(engine::Prefs().GetInt(StarterPackIcon::SHOULD_OPEN_STARTER), 0)
        << "the starter offer opened";
    EXPECT_EQ(Opened("EventCollectIntro"), 0u) << "its close starts the chain";
}

// Task t6 is all that level 6 requires and is already done, so the arrival raises the player to 7.
// On an ordinary arrival the 30 s stamp would bring up the end popup; here the level-up goes first
// and FirstCheckOpen stays set.
TEST_F(MenuScreen, ALevelCompletedOnArrivalShowsNoShopStarterOrEndPopup) {
    PlayerLevelData six;
    six.Level = 6;
    six.TaskRequire = {"t6"};
    data().PlayerLevelDatas.emplace();
    data().PlayerLevelDatas->push_back(six);
    record().DoneTasks.push_back("t6");
    data().FirstCheckOpen = true;
    ads->ShowStarter = true;
    live->IsShowEndCollect = true;
    StampSecondsAgo("StarterPackAfterBFM", 30);
    Arrive();
    EXPECT_EQ(data().Level(), 7);
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 0u);
    EXPECT_EQ(Opened("EventCollectEnd"), 0u);
    EXPECT_TRUE(data().FirstCheckOpen) << "the run's shop opening waits for a later arrival";
}

TEST_F(MenuScreen, DecorateShowsOnEachEntryOnceTaskZeroTwoOneIsDone) {
    engine::GameObject* button = engine::GameObject::Create("Decorate", &menu->gameObject());
    menu->decorationBtn = button;
    engine::StateMachine* machine = menu->machine();
    ASSERT_NE(machine, nullptr);
    // Changing to the state that is already current still counts as an entry. The first entry
    // hides the button, which was created active, and the second shows it because the task is done
    // by then.
    machine->ChangeState("MainMenuState");
    EXPECT_FALSE(button->activeSelf());
    record().DoneTasks.push_back("0_2_1");
    machine->ChangeState("MainMenuState");
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(MenuScreen, TheLevelRisingToSixShowsTheMissionButtonWhoseTutorialOpensTheMissions) {
    record().Level = 5;
    PlayerLevelData five;
    five.Level = 5;
    five.TaskRequire = {"t5"};
    data().PlayerLevelDatas.emplace();
    data().PlayerLevelDatas->push_back(five);
    DailyMissionBtn* button = menu->dailyMissionBtn.Get();
    ASSERT_TRUE(button);
    button->gameObject().SetActive(false);  // as its start below level six leaves it

    record().DoneTasks.push_back("t5");
    // Finishing t5 raises level 5 to 6 during this arrival. The rise starts the tutorial, not
    // level 6 itself: the next test begins at 6 and gets none.
    Arrive();
    ASSERT_EQ(data().Level(), 6);
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    ASSERT_EQ(testing_support::LiveTutorialsOf("tut_dailyMission"), 1u);
    w.RunFor(0.5);
    engine::GameObject* tutorialButton = w.world().FindActiveObject("TutorialButton");
    ASSERT_TRUE(tutorialButton);
    const engine::Vec2 over = button->transform().Position();
    EXPECT_LT((tutorialButton->transform().Position() - over).Length(), 1)
        << "the tutorial's button stands over the mission button";
    w.Tap(engine::WorldToScreenPoint(*tutorialButton, tutorialButton->transform().Position()));
    w.RunFor(0.5);
    EXPECT_TRUE(FindInLoadedScenes<DailyMissionPanelController>()) << "the missions open";
    // From here live is the list of running tutorials and hides the fixture's hub pointer of the
    // same name.
    const auto live = TutorialTemplates::LiveTutorials();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].step, 1) << "past its dialog";
}

TEST_F(MenuScreen, FromLevelSixTheMissionButtonShowsWithoutItsTutorial) {
    Arrive();
    ASSERT_TRUE(menu->dailyMissionBtn);
    EXPECT_TRUE(menu->dailyMissionBtn->gameObject().activeInHierarchy());
    EXPECT_EQ(testing_support::LiveTutorialsOf("tut_dailyMission"), 0u);
}
