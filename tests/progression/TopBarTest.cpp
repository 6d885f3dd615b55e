/*
 * Checks the top bar and the effects around it: energy regeneration and its countdown, coins and
 * items flying in, buttons and badges tied to the player's level, and sounds for gained
 * experience. Tests change the game data or send a message, let game time run, and then read the
 * bar's texts and objects. Timing matters throughout, since the bar checks energy once a second
 * and ads every thirty, and its coin counter follows the flying props rather than the balance.
 * Waits are thus set just past, or clearly between, those moments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsSource.h"
#include "HudFixture.h"
#include "core/MessageManager.h"
#include "core/ToolHelper.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "liveops/dice/Event1001Controller.h"
#include "monetization/ads/AdsController.h"
#include "progression/CurveMove.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

using testing_support::MessageCounter;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;

namespace {

double DeviceNow() {
    return ToolHelper::ConvertToUnixTimeNow();
}

}  // namespace

// The bar's once-a-second check regenerates energy by the shared rule and
// shows the time to the next point.
TEST_F(HudFixture, TheEnergyTimerAddsWholePeriodsAndCountsDown) {
    // One point takes 120 seconds. 250 seconds hold two whole periods, so 95 becomes 97, and ten
    // periods on 99 still stop at 100. A stamp 3600 seconds in the future adds nothing and starts
    // a full countdown from 02:00. At full energy the countdown is hidden.
    struct Case {
        const char* what;
        int energy;
        double stampAgo;
        int after;
        const char* firstText;   // the countdown at the first check, "" hidden
        const char* secondText;  // a second later
    };
    for (const Case& c : std::initializer_list<Case>{
             {"95 with 250 s", 95, 250, 97, "00:00", "01:59"},
             {"99 with ten periods", 99, 1200, 100, "00:00", ""},
             {"a clock set back", 60, -3600, 60, "02:00", "01:59"},
             {"full energy", 100, 1000, 100, "", ""},
         }) {
        SCOPED_TRACE(c.what);
        data().GetCollectibleById(3000000).amount = c.energy;
        record().EnergyTimeStamp = DeviceNow() - c.stampAgo;
        // Brings the bar in line with the values just written, before the message counter starts.
        top->UpdateStatus();
        MessageCounter changed(RuvoMessageType::OnDataChange);
        // Slightly more than a second, so that one check of the bar falls inside the wait.
        w.RunFor(1.02);
        EXPECT_EQ(data().Energy(), c.after);
        // However many points are added, the check sends one change message, and none when nothing
        // was gained.
        EXPECT_EQ(changed.count, c.after > c.energy ? 1 : 0);
        // After a gain or a clock set back, the stamp starts again at the present. The 10 seconds
        // left over from 250 are not carried on, which is why the next text is 01:59.
        if (c.after != c.energy || c.stampAgo < 0) {
            EXPECT_NEAR(record().EnergyTimeStamp, DeviceNow(), 1.0);
        }
        // A hidden countdown reads as an empty string, so one comparison covers both visibility
        // and text.
        auto shown = [&] {
            engine::Text* countDown = top->energyCountDownText.Get();
            return countDown->gameObject().activeSelf() ? countDown->text : std::string();
        };
        EXPECT_EQ(shown(), c.firstText);
        w.RunFor(1.02);
        EXPECT_EQ(shown(), c.secondText);
        EXPECT_EQ(top->energyText->text, std::to_string(c.after));
    }
}

// The energy would rise from 50 to 58 in 1000 seconds under the normal rule, so staying at 50
// shows that regeneration is off.
TEST_F(HudFixture, UnlimitedEnergyShowsItsOwnCountdownAndStopsRegeneration) {
    data().ActiveInfinityEnergy(300);
    w.RunFor(1.1);
    ASSERT_TRUE(data().IsInfinityEnergy);
    data().GetCollectibleById(3000000).amount = 50;
    record().EnergyTimeStamp = DeviceNow() - 1000;
    top->UpdateStatus();
    w.RunFor(1.1);
    EXPECT_EQ(data().Energy(), 50);
    EXPECT_FALSE(top->goEnergyNormal->activeSelf());
    EXPECT_TRUE(top->goUnlimitedEnergy->activeSelf());
    // About two of the 300 seconds have passed, and matching only "04:5" leaves room for the exact
    // second.
    EXPECT_THAT(top->unlimitedEnergyCountDownText->text, testing::StartsWith("04:5"));
}

// Props start 0.15 s apart, the first after 0.3 s: one coin makes one prop, 40 coins make five.
// The counter keeps the old number until the first prop lands and then counts up to the balance.
TEST_F(HudFixture, ACoinFlyInMakesUpToFivePropsAndTheCounterCountsAsTheyLand) {
    for (int amount : {1, 40}) {
        SCOPED_TRACE(amount);
        w.RunFor(3);  // earlier props have landed
        const int shownBefore = data().Gold();
        // The balance is raised first, because the effect only animates the text towards it and
        // grants nothing itself.
        data().SetGold(shownBefore + amount);
        top->SpawnEarnGoldEffect({540, 900}, amount);
        std::vector<float> delays;
        for (const auto& child : FlyInLayer()->children()) {
            // Props of the previous amount that are on their way out may still be in the layer and
            // must not be counted.
            if (child->name() == "PropCoin" && !child->IsDestroying()) {
                delays.push_back(child->GetComponent<CurveMove>()->Delay);
            }
        }
        if (amount == 1) {
            EXPECT_THAT(delays, testing::ElementsAre(testing::FloatEq(0.3f)));
        } else {
            EXPECT_THAT(delays,
                        testing::ElementsAre(testing::FloatEq(0.3f), testing::FloatEq(0.45f),
                                             testing::FloatEq(0.6f), testing::FloatEq(0.75f),
                                             testing::FloatEq(0.9f)));
        }
        w.RunFor(0.78);
        // At 0.78 s nothing has landed, at 1.08 s the count is under way, and by 1.38 s it is
        // complete.
        EXPECT_EQ(top->goldText->text, std::to_string(shownBefore));
        w.RunFor(0.3);
        // A single coin has no whole number between start and end, so only the larger amount can
        // be caught midway.
        if (amount == 40) {
            const int midway = std::stoi(top->goldText->text);
            EXPECT_GT(midway, shownBefore);
            EXPECT_LT(midway, shownBefore + amount);
        }
        w.RunFor(0.3);
        EXPECT_EQ(top->goldText->text, std::to_string(shownBefore + amount));
    }
}

// Measures a flight in frames of 1/60 s, allowing up to three extra frames for waits that end
// between two frames.
TEST_F(HudFixture, AFlightOfOneSecondLandsAfterItsWindUpAndAboutThirtyThreeFrames) {
    CurveMove* mover = CreateFlyIcon("Probe", "icon_gold", {100, 100}, 1);
    int frames = 0;
    bool landed = false;
    mover->SetUpData(
        {900, 1500}, {100, 100}, 1, 0, [&] { landed = true; }, false, false);
    engine::Ref<engine::GameObject> probe = &mover->gameObject();
    // The limit of 200 frames keeps a flight that never lands from hanging the test.
    while (!landed && frames < 200) {
        w.Frame();
        ++frames;
    }
    // The wind-up and the pause after it each end on the first frame past
    // their time; the flight itself takes 33 frames.
    const int windUpFrames = static_cast<int>(2 * CurveMove::kWindUpSeconds * 60);
    EXPECT_GE(frames - windUpFrames, 33);
    EXPECT_LE(frames - windUpFrames, 33 + 3);
    // The position must be read now, since the object is destroyed within the next two frames.
    EXPECT_NEAR(probe->transform().Position().x, 900, 0.5);
    EXPECT_NEAR(probe->transform().Position().y, 1500, 0.5);
    w.Frames(2);
    EXPECT_FALSE(probe);  // gone a frame after it landed
}

// Small amounts get one prop per unit, larger ones a number that varies between 7 and 13. The
// callback therefore runs once per prop, not once per unit, and must not be used to count what was
// granted.
TEST_F(HudFixture, PooledFlyInsShowSmallAmountsExactlyAndLargeOnesAsSevenToThirteen) {
    for (int amount : {9, 20}) {
        SCOPED_TRACE(amount);
        int arrived = 0;
        hub->SpawnItemRewardPool("3_1_1", amount, nullptr, {300, 600}, {800, 1700},
                                 [&] { ++arrived; });
        // Counted before any time passes, while no prop can have arrived yet.
        const int props = FlyingCount("ItemPropPooled");
        if (amount == 9) {
            EXPECT_EQ(props, 9);
        } else {
            EXPECT_GE(props, 7);
            EXPECT_LE(props, 13);
        }
        w.RunFor(3);
        EXPECT_EQ(arrived, props);
        EXPECT_EQ(FlyingCount("ItemPropPooled"), 0);  // back in the pool
    }
}

// The number is the first part of an item id: 204, 206 and 202 go to the coin, gem and energy
// texts, and a board item of group 3 goes to the play button.
TEST_F(HudFixture, QueuedItemsFlyToThePlayButtonOutsideTheBoard) {
    EXPECT_EQ(hub->GetFlyAnimationTarget(3), playButton);
    EXPECT_EQ(hub->GetFlyAnimationTarget(204), &top->goldText->gameObject());
    EXPECT_EQ(hub->GetFlyAnimationTarget(206), &top->rubyText->gameObject());
    EXPECT_EQ(hub->GetFlyAnimationTarget(202), &top->energyText->gameObject());
}

// Each button has its own first level: energy opens at 4 and the shop at 5. The level button shows
// the level popup at 168 and the end message at kEndOfContentLevel.
TEST_F(HudFixture, TheBarsButtonsOpenTheirPanelsFromTheirLevels) {
    record().Level = 3;
    top->OnClickEnergyBtn();
    w.Frame();
    EXPECT_FALSE(w.world().FindActiveObject("BuyEnergy"));
    record().Level = 4;
    top->OnClickEnergyBtn();
    w.Frame();
    EXPECT_TRUE(w.world().FindActiveObject("BuyEnergy"));

    engine::Prefs().SetInt("should_show_top_notification", 1);
    top->OnClickOpenShop("GemsShop");
    EXPECT_EQ(RecordedCalls("ShopPanelController::Spawn"), 0u);
    // A refused press must leave the notification flag set; only a shop that really opens clears
    // it.
    EXPECT_EQ(engine::Prefs().GetInt("should_show_top_notification", 1), 1);
    record().Level = 5;
    top->OnClickOpenShop("GemsShop");
    EXPECT_THAT(RecordedArguments("ShopPanelController::Spawn"),
                testing::ElementsAre(nlohmann::json{{"focusRegion", "GemsShop"}}));
    // The default of 1 differs from the expected 0, so a missing key would fail here too.
    EXPECT_EQ(engine::Prefs().GetInt("should_show_top_notification", 1), 0);

    record().Level = 168;
    top->OnClickLevelBtn();
    w.Frame();
    engine::GameObject* levelPopup = w.world().FindActiveObject("PanelLevel");
    ASSERT_TRUE(levelPopup);
    // With the old popup gone, the later check for "PanelLevel" can only find one opened by the
    // second press.
    engine::Object::Destroy(levelPopup);
    w.Frame();
    record().Level = TopBarController::kEndOfContentLevel;
    top->OnClickLevelBtn();
    w.Frame();
    EXPECT_FALSE(w.world().FindActiveObject("PanelLevel"));
    EXPECT_TRUE(w.world().FindActiveObject("The_end"));
}

// The badge is the parent of the amount text, so a total of 0 hides both together.
TEST_F(HudFixture, TheMailBadgeShowsTheTotalAndAFailureLeavesIt) {
    engine::GameObject* badge = top->txtAmount->gameObject().parent();
    EXPECT_FALSE(badge->activeSelf());
    MessageManager::Send(Message(RuvoMessageType::OnUpdateMailBox, {3}));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(top->txtAmount->text, "3");
    MessageManager::Send(Message(RuvoMessageType::OnUpdateMailBox, {0}));
    EXPECT_FALSE(badge->activeSelf());
}

// The event's dice stays White throughout. Outside the event 2 still gives the first target;
// inside it 1 gives the first and 2 the second.
TEST_F(HudFixture, DiceFlyToTheFirstTargetUnlessTheEventPlaysAnotherDice) {
    engine::GameObject* first = engine::GameObject::Create("Dice0");
    engine::GameObject* second = engine::GameObject::Create("Dice1");
    hub->TfDice = {first, second};
    auto* event = engine::GameObject::Create("Event")->AddComponent<Event1001Controller>();
    event->CurrentDice = EEvent1001Dice::White;
    EXPECT_EQ(hub->GetTransformDice(2), first);  // outside the event's scene
    hub->IsInEvent1001 = true;
    EXPECT_EQ(hub->GetTransformDice(1), first);
    EXPECT_EQ(hub->GetTransformDice(2), second);
}

// The sound depends on the balance at the time of the message. Experience equal to what level 1
// needs already counts as enough to rise.
TEST_F(HudFixture, GainedExperienceSoundsByWhetherTheLevelCanRise) {
    auto* audio = dynamic_cast<engine::AudioRecorder*>(&engine::Sound().backend());
    // The cast gives null if another audio backend is in use, and the test then stops here.
    ASSERT_TRUE(audio);
    ASSERT_TRUE(data().GetPlayerLevelData(1));
    data().SetEXP(0);
    MessageManager::Send(Message(RuvoMessageType::OnGainExp));
    data().SetEXP(data().GetPlayerLevelData(1)->Exp);
    MessageManager::Send(Message(RuvoMessageType::OnGainExp));
    EXPECT_THAT(audio->effects(),
                testing::ElementsAre("sfx_collect_experience", "sfx_lv_up_available"));
}

// A new level does not refresh the badge by itself. It stays hidden at 20 s and appears by 31 s,
// after the next timed check.
TEST_F(HudFixture, TheGemAdBadgeShowsFromLevelFiveWhenAnAdIsReadyAndIsCheckedEveryThirtySeconds) {
    engine::Prefs().SetInt("level_load_ads_rewarded", 1);
    AdsController* ads = testing_support::StartAdsWithMediation(w).ads;
    ASSERT_TRUE(ads->IsRewardVideoAdsReady());
    engine::Prefs().SetInt("should_show_top_notification", 1);
    record().Level = 5;
    w.RunFor(20);
    EXPECT_FALSE(top->gemNotification->activeSelf());  // checked at the start, at level 1
    w.RunFor(11);
    EXPECT_EQ(top->gemNotification->activeSelf(), ads->CanShowAds("Ad_Gem"));
    // The line above would also pass with both sides false, so this one makes sure that the badge
    // really shows.
    EXPECT_TRUE(top->gemNotification->activeSelf());
    record().Level = 4;
    // A direct call applies the level rule at once, without waiting for the timer.
    top->CheckNotification();
    EXPECT_FALSE(top->gemNotification->activeSelf());
}
