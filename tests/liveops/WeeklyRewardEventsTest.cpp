/*
 * Tests the rules of two prize events against a loaded player record: the achievement event, where
 * missions earn points toward chests, and the collect event, where points are spent on steps.
 * Tests write the saved record and the hub's config directly, then call the hub, a spawned panel
 * or a card, and check the record and what is shown. Achievement points stay after a chest opens,
 * while a collect step takes its points away. The collect fixture builds on the achievement one,
 * so both start from the same balances.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/SaveFile.h"
#include "core/ToolHelper.h"
#include "core/ui/DisplayItem.h"
#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/achievement/AchievementBand.h"
#include "liveops/achievement/EventAchievementPanelController.h"
#include "liveops/collect/EventCollectPanelController.h"

using testing_support::GameScene;
using testing_support::TestWorld;

namespace {

RewardsThreshold Step(int point, std::vector<KeyValue> rewards = {{"Coin", "10"}}) {
    return {point, std::move(rewards)};
}

// The hub over a loaded player record with 100 coins and 20 gems.
struct EventFixture : testing::Test {
    EventFixture() {
        w.Frame();
        scene.data->SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
        scene.data->isInitData = true;
        auto& config = hub->EventAchievementConfig;
        // Each entry is the ID, the count to reach and the points paid: mission 5 needs 1000 and
        // pays 10. Mission 6 is its partner, moved by the same progress toward 2000.
        config.Missions = {{1, 50, 10},   {2, 150, 25},  {3, 3, 10},  {4, 8, 25},
                           {5, 1000, 10}, {6, 2000, 25}, {7, 30, 10}, {8, 100, 25}};
        // Thresholds are running totals, not costs: 600 points are enough for all three chests,
        // which give 10 coins, 10 coins and 5 gems.
        config.RewardThresholds = {Step(100), Step(300), Step(600, {{"Gem", "5"}})};
        hub->IsInAchievementEvent = true;
    }
    LiveopsData& saved() { return scene.data->LiveopsData(); }
    // Dereferences the save without a check, so use it only for a configured mission; an
    // unconfigured one gives null.
    std::string Progress(int id) { return hub->GetAchievementSave(id)->Value; }

    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

float Width(engine::GameObject* object) {
    return object->GetComponent<engine::RectTransform>()->sizeDelta.x;
}

// An interface object's rectangle on screen.
engine::Rect OnScreen(const engine::GameObject& object) {
    const engine::Rect local = engine::LocalRectOf(object, {});
    const engine::ScreenMapping mapping = engine::ScreenMappingOf(object);
    const engine::Vec2 a = mapping.ToScreen(object.transform().LocalToWorld(local.min()));
    const engine::Vec2 b = mapping.ToScreen(object.transform().LocalToWorld(local.max()));
    // The mapping may swap which corner has the smaller x or y, so they are sorted to keep min and
    // max true for Holds. Screen y grows downward.
    return engine::Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                                     {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Touching edges count as inside, and there is no tolerance for rounding.
bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

}  // namespace

TEST_F(EventFixture, MissionProgressFillsTheMissionAndItsPartner) {
    struct Case {
        const char* what;
        const char* five;  // mission 5 before
        const char* six;
        bool running;
        std::string fiveAfter, sixAfter;
    };
    // Progress is kept as text, and -1 marks a claimed mission, which no longer moves. Each row
    // adds 500 to mission 5: 900 + 500 stops at 1000, the partner goes from 100 to 600, and 1800 +
    // 500 stops at 2000.
    for (const Case& c : {
             Case{"500 coins at 900/1000", "900", "100", true, "1000", "600"},
             Case{"mission 5 claimed", "-1", "100", true, "-1", "600"},
             Case{"mission 6 claimed", "900", "-1", true, "1000", "-1"},
             Case{"outside the window", "900", "100", false, "900", "100"},
             Case{"a progress that is no number counts 0", "x9", "100", true, "500", "600"},
             Case{"the partner stops at its count", "0", "1800", true, "500", "2000"},
         }) {
        SCOPED_TRACE(c.what);
        hub->ReSetAchievement();
        hub->GetAchievementSave(5)->Value = c.five;
        hub->GetAchievementSave(6)->Value = c.six;
        hub->IsInAchievementEvent = c.running;
        hub->OnAddAchievementDataValue(5, 500);
        EXPECT_EQ(Progress(5), c.fiveAfter);
        EXPECT_EQ(Progress(6), c.sixAfter);
    }
}

TEST_F(EventFixture, AnUnconfiguredMissionIsSkippedAndAnEmptyListIsRebuilt) {
    hub->EventAchievementConfig.Missions.resize(6);  // no missions 7 and 8
    saved().AchievementThreshold = 2;
    // The saved list starts out empty, so this call builds it from the six configured missions,
    // and 7 gets no entry.
    hub->OnAddAchievementDataValue(7, 5);
    EXPECT_EQ(hub->GetAchievementSave(7), nullptr);
    ASSERT_EQ(saved().ListAchievement.size(), 6u);
    // A rebuilt list keeps the thresholds already claimed.
    EXPECT_EQ(saved().AchievementThreshold, 2);
    EXPECT_EQ(Progress(1), "0");
}

TEST_F(EventFixture, AMissionClaimPaysOnlyAtItsCountAndOnce) {
    auto* panel = EventAchievementPanelController::Spawn();
    w.Frames(2);
    auto row =
        std::find_if(panel->EventAchievementElements.begin(), panel->EventAchievementElements.end(),
                     [](auto* r) { return r->ID == 5; });
    ASSERT_NE(row, panel->EventAchievementElements.end());
    // The click goes by the saved value, which changes here with no panel refresh. 999 of 1000
    // pays nothing; at 1000 the first click pays 10 and the second finds -1.
    hub->GetAchievementSave(5)->Value = "999";
    (*row)->OnBtnClaimClick();
    EXPECT_EQ(saved().AchievementPoint, 0);
    hub->GetAchievementSave(5)->Value = "1000";
    (*row)->OnBtnClaimClick();
    (*row)->OnBtnClaimClick();
    EXPECT_EQ(saved().AchievementPoint, 10);
    EXPECT_EQ(Progress(5), "-1");
    EXPECT_EQ((*row)->Score, EventAchievementElementController::kClaimedScore);
}

TEST_F(EventFixture, TheBarShowsTheBandOfTheNextThreshold) {
    const auto& steps = hub->EventAchievementConfig.RewardThresholds;
    // 350 has passed 100 and 300, so the band is index 2, counted from zero, with 350 - 300 = 50
    // of 600 - 300 = 300. At 600, the last threshold, nothing is left to reach and past is set.
    const AchievementBand band = FindAchievementBand(steps, 350);
    EXPECT_EQ(band.step, 2);
    EXPECT_EQ(band.have, 50);
    EXPECT_EQ(band.need, 300);
    EXPECT_TRUE(FindAchievementBand(steps, 600).past);

    saved().AchievementPoint = 350;
    auto* panel = EventAchievementPanelController::Spawn();
    w.Frames(2);
    const float a = EventAchievementPanelController::kBarWidth / 3;
    // Three thresholds split the bar into equal sections of width a: two full ones, a fixed 39,
    // and 50/300 of the third.
    EXPECT_NEAR(Width(panel->goImgProgress.Get()), a * 2 + 39 + 50.0f / 300 * a, 0.01);
    // Pins the width as a plain number, because the check above follows kBarWidth and would pass
    // whatever its value.
    EXPECT_NEAR(Width(panel->goImgProgress.Get()), 1216, 1);
    EXPECT_FLOAT_EQ(Width(panel->goImgPoint.Get()), EventAchievementPanelController::kPointWidth);
}

TEST_F(EventFixture, ChestsOpenInOrderOnlyWithEnoughPointsUpToTheLast) {
    auto* panel = EventAchievementPanelController::Spawn();
    w.Frames(2);
    // Points are set after the panel is spawned, so the claim must read them from the record. Each
    // call opens at most one chest: 250 covers 100, then falls short of 300.
    saved().AchievementPoint = 250;
    panel->OnClaimThreshold();
    EXPECT_EQ(saved().AchievementThreshold, 1);
    EXPECT_EQ(scene.data->Gold(), 110);
    panel->OnClaimThreshold();  // 250 of 300: nothing
    EXPECT_EQ(saved().AchievementThreshold, 1);

    // Two more calls open the chests at 300 and 600, which works only because claiming leaves the
    // points in place. Gold goes from 110 to 120 and gems from 20 to 25.
    saved().AchievementPoint = 600;
    panel->OnClaimThreshold();
    panel->OnClaimThreshold();
    panel->OnClaimThreshold();  // past the last: nothing more
    EXPECT_EQ(saved().AchievementThreshold, 3);
    EXPECT_EQ(scene.data->Gold(), 120);
    EXPECT_EQ(scene.data->Gem(), 25);
    EXPECT_TRUE(hub->IsEndAchievement());
    EXPECT_FALSE(panel->goImgProgress->activeSelf());
    EXPECT_FLOAT_EQ(Width(panel->goImgPoint.Get()),
                    EventAchievementPanelController::kFullPointWidth);
    EXPECT_TRUE(panel->rewardThresholds[0]->goTick->activeSelf());
}

TEST_F(EventFixture, EachChestShowsItsPrizeCountInsideItsFrameAndItsPointsUnderIt) {
    saved().IsShowAchievementTut = true;  // no first-visit rules
    auto* panel = EventAchievementPanelController::Spawn();
    w.RunFor(1);
    const engine::Rect window = OnScreen(*panel->gameObject().Find("Window"));
    const engine::Rect strip = OnScreen(*panel->tfRewards->parent());
    EXPECT_TRUE(Holds(window, strip));
    ASSERT_EQ(panel->rewardThresholds.size(), 3u);
    int shown = 0;
    for (EventAchievementRewardController* chest : panel->rewardThresholds) {
        SCOPED_TRACE(chest->gameObject().name());
        EXPECT_EQ(chest->txtAmount->text, chest->index < 2 ? "x10" : "x5");
        const engine::Rect frame = OnScreen(*chest->gameObject().Find("Frame"));
        const engine::Rect amount = OnScreen(chest->txtAmount->gameObject());
        const engine::Rect points = OnScreen(chest->txtThreshold->gameObject());
        EXPECT_TRUE(Holds(frame, amount));
        EXPECT_GE(amount.y, OnScreen(chest->displayItem->gameObject()).center().y);
        EXPECT_GE(points.y, frame.max().y) << "the points show under the frame";
        // The strip's chests show through its view; the last one stays by it.
        const bool inStrip = chest->gameObject().parent() == panel->tfRewards.Get();
        const engine::Rect area = inStrip ? strip : window;
        if (frame.Intersect(area).empty()) continue;  // scrolled out of view
        ++shown;
        EXPECT_TRUE(Holds(area, frame));
        EXPECT_TRUE(Holds(area, points));
    }
    // Chests out of view are skipped above, so this count makes sure that two of the three were
    // really checked.
    EXPECT_EQ(shown, 2);
}

TEST_F(EventFixture, DraggingTheChestStripBringsInTheChestsBeyondTheView) {
    saved().IsShowAchievementTut = true;  // no first-visit rules
    auto* panel = EventAchievementPanelController::Spawn();
    w.Frames(2);
    auto* strip = panel->tfRewards->GetComponent<engine::RectTransform>();
    const float before = strip->anchoredPosition().x;
    engine::GameObject* view = panel->tfRewards->parent();
    const engine::Vec2 at = engine::WorldToScreenPoint(*view, view->transform().Position());
    w.Drag(at, at - engine::Vec2{400, 0}, 8);
    w.RunFor(1);
    EXPECT_LT(strip->anchoredPosition().x, before - 100);
    EXPECT_TRUE(panel->goArrows[0]->activeSelf());
    // Whatever the drag left, the next update brings the next chest back.
    panel->UpdateData();
    w.Frame();
    // No chest is claimed yet, so the next chest is the first one and the strip returns to where
    // it started.
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, before);
}

namespace {

struct CollectFixture : EventFixture {
    CollectFixture() {
        // Here each number is the price of its own step, so all three together cost 20 + 40 + 60 =
        // 120 points.
        hub->EventCollectConfig.RewardThresholds = {Step(20), Step(40, {{"Gem", "2"}}), Step(60)};
    }
    const std::vector<RewardsThreshold>& steps() {
        return hub->EventCollectConfig.RewardThresholds;
    }
};

}  // namespace

TEST_F(CollectFixture, AClaimTakesEveryStepThePointsReachAndKeepsTheRest) {
    struct Case {
        const char* what;
        int point, level;
        int pointAfter, levelAfter, gold, gem;
    };
    // From 65 at level 0: 65 - 20 = 45, 45 - 40 = 5, and 5 is short of 60, so level 2 with 5 left.
    // From 70 at level 2: 70 - 60 = 10 and level 3, after which points are left untouched.
    for (const Case& c : {
             Case{"two steps, one grant, a remainder", 65, 0, 5, 2, 110, 22},
             Case{"below the first step", 19, 0, 19, 0, 100, 20},
             Case{"the last step", 70, 2, 10, 3, 110, 20},
             Case{"past the last step", 500, 3, 500, 3, 100, 20},
         }) {
        SCOPED_TRACE(c.what);
        scene.data->SetGold(100);
        scene.data->SetGem(20);
        saved().CollectPoint = c.point;
        saved().CollectThreshold = c.level;
        const CollectClaim claim = ClaimCollectThresholds(steps());
        EXPECT_EQ(saved().CollectPoint, c.pointAfter);
        EXPECT_EQ(saved().CollectThreshold, c.levelAfter);
        EXPECT_EQ(scene.data->Gold(), c.gold);
        EXPECT_EQ(scene.data->Gem(), c.gem);
        EXPECT_EQ(claim.fromPoint, c.point);
    }
}

TEST_F(CollectFixture, AStepOfNoPointsPaysOnce) {
    // A step of 0 is not met by a balance of 0, or it would pay with nothing collected. One point
    // claims it and is used up, and the step at 50 stays closed.
    hub->EventCollectConfig.RewardThresholds = {Step(0), Step(50)};
    saved().CollectPoint = 0;
    ClaimCollectThresholds(steps());
    EXPECT_EQ(saved().CollectThreshold, 0);
    saved().CollectPoint = 1;
    ClaimCollectThresholds(steps());
    EXPECT_EQ(saved().CollectThreshold, 1);
    EXPECT_EQ(saved().CollectPoint, 0);
}

TEST_F(CollectFixture, AKillDuringTheBarAnimationLosesNothing) {
    saved().CollectPoint = 65;
    auto* panel = EventCollectPanelController::Spawn();
    w.Frames(2);  // the sequence has started, its bar still growing
    // Proves the animation is still running; otherwise the record read below would say nothing
    // about an early exit.
    ASSERT_TRUE(panel->goFX->activeSelf());
    // The record is written in the background, so the file is read only after the writer has
    // finished.
    engine::BackgroundWriter::Shared().Flush();
    std::ifstream in(scene.data->dataPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto record = SaveFile::Decode(bytes, engine::GameSettings().GetString("save", "key"), error);
    ASSERT_TRUE(record) << error;
    // The file already holds the state after both steps, 65 - 20 - 40 = 5 at level 2, before the
    // bar has finished growing.
    EXPECT_EQ(record->LiveopsData.CollectPoint, 5);
    EXPECT_EQ(record->LiveopsData.CollectThreshold, 2);

    w.RunFor(4);  // the animation ends on the popup, granting nothing more
    EXPECT_FALSE(panel->goFX->activeSelf());
    EXPECT_EQ(scene.data->Gold(), 110);
    EXPECT_NE(w.world().FindActiveObject("RewardPanel"), nullptr);
}

TEST_F(CollectFixture, TheCollectCardCountsTheQueueAndEndsWithTheWindow) {
    hub->IsInCollectEvent = true;
    hub->CollectEndTime = ToolHelper::LocalNow() + std::chrono::seconds(2);
    auto* card = EventMergeCollectTaskController::Create(engine::GameObject::Create("Cards"));
    card->UpdateData();
    EXPECT_FALSE(card->goAmount->activeSelf());
    saved().GameplayCollectData.AddItemInQueue(
        std::make_shared<IngameItemData>("6001_1_1", Point()));
    card->OnAddPoint();
    EXPECT_TRUE(card->goAmount->activeSelf());
    EXPECT_EQ(card->txtAmount->text, "1");
    card->OnTick();
    EXPECT_TRUE(card->gameObject().activeSelf());
    // Either value is accepted because part of the 2 seconds may have passed by the tick.
    EXPECT_THAT(card->txtTime->text, testing::AnyOf("00:01", "00:02"));
    w.clock().Advance(3);
    card->OnTick();
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_TRUE(hub->IsShowEndCollect);
}

TEST_F(CollectFixture, ThePrizePanelsCountDownAndOpenAndCloseTheirRules) {
    // 7230 s is 2 h 0 min 30 s and 3690 s is 1 h 1 min 30 s; the spare 30 s keep the minutes from
    // changing while the test runs.
    hub->CollectEndTime = ToolHelper::LocalNow() + std::chrono::seconds(7230);
    hub->AchievementEndTime = ToolHelper::LocalNow() + std::chrono::seconds(3690);
    saved().IsShowAchievementTut = true;  // no first-visit rules
    struct Case {
        const char* prefix;
        EventPrizePanel* (*spawn)();
        const char* timeLeft;
    };
    for (const Case& c : {
             Case{"Collect",
                  []() -> EventPrizePanel* { return EventCollectPanelController::Spawn(); },
                  "2h 0m"},
             Case{"Achievement",
                  []() -> EventPrizePanel* { return EventAchievementPanelController::Spawn(); },
                  "1h 1m"},
         }) {
        SCOPED_TRACE(c.prefix);
        EventPrizePanel* panel = c.spawn();
        w.Frame();
        EXPECT_EQ(panel->txtTime->text, c.timeLeft);
        // Calls the click handler without a touch. A failed ASSERT leaves only this lambda, and
        // the test goes on.
        auto press = [&](const std::string& name) {
            engine::GameObject* button = panel->gameObject().FindInSubtree(name, true);
            ASSERT_TRUE(button) << name;
            button->GetComponent<engine::Button>()->onClick.Invoke();
        };
        EXPECT_FALSE(panel->infoPanel->activeSelf());
        press(std::string(c.prefix) + "Info");
        EXPECT_TRUE(panel->infoPanel->activeSelf());
        press(std::string(c.prefix) + "InfoClose");
        EXPECT_FALSE(panel->infoPanel->activeSelf());
        // The Ref turns false once the panel is destroyed, which the raw pointer can't show; panel
        // must not be used after the wait.
        engine::Ref<EventPrizePanel> shown = panel;
        panel->OnHide();
        panel->OnHide();  // once
        w.RunFor(0.6);
        EXPECT_FALSE(shown);
    }
}

TEST_F(CollectFixture, FromAnIntroPopupTheCollectCardPointsAHandUntilTheNextTouch) {
    hub->IsInCollectEvent = true;
    hub->CollectEndTime = ToolHelper::LocalNow() + std::chrono::hours(5);
    struct Case {
        const char* what;
        bool fromIntro, tutorialShown, hand;
    };
    for (const Case& c : {
             Case{"from the intro, tutorial seen", true, true, true},
             Case{"from the intro, tutorial not seen", true, false, false},
             Case{"not from the intro", false, true, false},
         }) {
        SCOPED_TRACE(c.what);
        hub->IsPassiveBtnCollect = c.fromIntro;
        saved().IsShowCollectTut = c.tutorialShown;
        auto* card = EventMergeCollectTaskController::Create(engine::GameObject::Create("Cards"));
        card->UpdateData();
        EXPECT_EQ(card->goHand->activeSelf(), c.hand);
        EXPECT_EQ(card->isPassiveTut, c.hand);
        // UpdateData uses up the intro flag even in the row where the unseen tutorial keeps the
        // hand hidden.
        EXPECT_FALSE(hub->IsPassiveBtnCollect);
        w.Frames(3);
        EXPECT_EQ(card->goHand->activeSelf(), c.hand);  // it waits for a touch
        w.Tap({540, 1700});
        EXPECT_FALSE(card->goHand->activeSelf());
        EXPECT_FALSE(card->isPassiveTut);
        // Each row creates its own card, so the old one goes first and can't react to the next
        // row's tap.
        engine::Object::Destroy(&card->gameObject());
        w.Frame();
    }
}
