/*
 * These tests follow the reward ladder paid for with ad views or gems, and the panels, popup and
 * icon that offer to turn interstitial ads off. The ad fixture starts the ad controller and the
 * mediation on top of the hud, so a press on a watch button goes through a full simulated video
 * and comes back as an earned reward. Ladder texts are fetched and activated through the remote
 * configuration before the ladder is read. Progress is kept as view counts per placement in the ad
 * controller, so several tests set a count directly to start in the middle of a ladder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/PlayerPrefController.h"
#include "core/ToolHelper.h"
#include "engine/AsyncOperation.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/MAXAdsController.h"
#include "monetization/ads/OpenAdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/offers/RelaxCornerController.h"
#include "monetization/offers/RelaxCornerIcon.h"
#include "monetization/shop/RemoveAds.h"
#include "monetization/shop/ShopPanelController.h"
#include "platform/RemoteConfig.h"

using testing_support::LogCapture;

namespace {

// Looks at the object's own active flag, and a missing object counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// The hud with the ad controller and the ad mediation started, rewarded ads
// loaded: each shown video plays out and earns.
struct AdsHudFixture : HudFixture {
    AdsHudFixture() {
        // The holder is created switched off and activated only when its components and the
        // mediation child are in place, so none of them starts while another is still missing.
        auto* holder = engine::GameObject::Create("Ads", nullptr, false);
        ads = holder->AddComponent<AdsController>();
        holder->AddComponent<PlayerClassifyController>();
        holder->AddComponent<InMobiPPSController>();
        holder->AddComponent<OpenAdsController>();
        max = engine::GameObject::Create("MAXAds", holder)->AddComponent<MAXAdsController>();
        holder->SetActive(true);
        w.Frame(1.0);
        // The level is kept both in the preferences and in the record, and both are set so that
        // they agree whichever one is read.
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 8);
        record().Level = 8;
        max->StartInit([] {});
        // Half a second of frames lets the mediation finish starting and load a rewarded ad;
        // without it the first press would find none ready.
        w.RunFor(0.5);
    }
    // Shows an ad as a watch button does and lets it play out.
    void Watch(const std::function<void()>& press) {
        press();
        w.RunFor(3);
    }
    int Count(const std::string& placement) { return ads->GetAdsDataByName(placement).adsCount; }
    AdsController* ads = nullptr;
    MAXAdsController* max = nullptr;
};

// The remote configuration serves `text` as "relax_corner".
void ServeLadder(HudFixture& f, const std::string& text) {
    // The configuration is a shared instance, so a later call replaces the ladder served by an
    // earlier one, which the test of bad entries uses.
    platform::RemoteConfig& remote = platform::RemoteConfig::DefaultInstance();
    remote.SetServerValues({{"relax_corner", text}});
    remote.SetFetchDelay(0);
    auto await = [&f](const std::shared_ptr<engine::AsyncOperation>& op) {
        // The operations complete as frames pass, so the wait has to drive the world itself. After
        // 600 frames it gives up and reports failure instead of hanging.
        for (int i = 0; i < 600 && !op->isDone(); ++i) f.w.Frame();
        return op->isDone();
    };
    // Fetched values take effect only once activated, so the order of these two steps matters. A
    // failed ASSERT leaves just this helper, and the calling test carries on.
    ASSERT_TRUE(await(remote.FetchAsync(0)));
    ASSERT_TRUE(await(remote.ActivateAsync()));
    f.scene.firebase->isTestMode = false;
    // Confirms that the game really reads the served text, so a later failure points at the ladder
    // code and not at the delivery.
    ASSERT_EQ(f.scene.firebase->GetRelaxConerConfig(), text);
}

}  // namespace

TEST_F(AdsHudFixture, ClosingTheShopOffersTheRelaxCornerOnceInHalfAnHourAndNotAfterABuy) {
    ASSERT_TRUE(ads->IsRewardVideoAdsReady());
    record().DoneTasks.push_back("0_1_9");
    // Counts the corners standing as scene roots. One that is being destroyed stays listed for a
    // while and would otherwise be counted as open.
    auto corners = [] {
        int n = 0;
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
            for (const auto& root : scene->roots())
                n += root->name() == "RelaxCorner" && !root->IsDestroying();
        }
        return n;
    };
    ShopPanelController::Spawn("GemsShop");
    w.Frames(3);
    ShopPanelController::Instance()->OnClickClose();
    w.RunFor(1);
    EXPECT_EQ(corners(), 1);
    RelaxCornerController* corner = nullptr;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (auto* c = root->GetComponent<RelaxCornerController>()) corner = c;
        }
    }
    // The corner was opened by the shop and not by the test, so it has to be found by its
    // component before it can be closed.
    ASSERT_TRUE(corner);
    corner->OnClickClose();
    w.RunFor(1);

    ShopPanelController::Spawn("GemsShop");
    w.Frames(3);
    ShopPanelController::Instance()->OnClickClose();
    w.RunFor(1);
    EXPECT_EQ(corners(), 0) << "the second close within 30 minutes offers nothing";

    // One second more than half an hour. The time limit has run out, so only the flag set below
    // can be what holds the corner back.
    w.clock().Advance(1801);
    ShopPanelController* shop = ShopPanelController::Spawn("GemsShop");
    w.Frames(3);
    // The flag has to be cleared before the click, since closing is what triggers the offer.
    shop->SetActionAfterClose(false);  // as a purchase does
    shop->OnClickClose();
    w.RunFor(1);
    EXPECT_EQ(corners(), 0) << "no relax corner after a purchase";
}

TEST_F(AdsHudFixture, TheLadderGrantsOneStepPerViewAndClosesAtTheEnd) {
    // Buying every step would cost 2 + 2 + 1 = 5 gems, and after one view the price drops to 2 + 1
    // = 3.
    ServeLadder(*this, R"([{"Reward": {"Key": "Coin", "Value": "50"}, "GemCost": 2},
                    {"Reward": {"Key": "Gem", "Value": "3"}, "GemCost": 2},
                    {"Reward": {"Key": "Energy", "Value": "10"}, "GemCost": 1}])");
    RelaxCornerController* corner = RelaxCornerController::Spawn();
    w.Frames(2);
    ASSERT_EQ(corner->StepCount(), 3) << "a short list shows only its steps";
    EXPECT_FLOAT_EQ(corner->BarFill(), 0) << "never below empty";
    EXPECT_EQ(corner->gemCost, 5);
    const int gold = data().Gold();
    ASSERT_TRUE(Shown(corner->watchAdsBtn));
    Watch([corner] { corner->ClickWatchAd(); });
    EXPECT_EQ(data().Gold(), gold + 50) << "the first view pays the first step";
    EXPECT_EQ(Count("Ad_Relax"), 1);
    EXPECT_TRUE(corner->activeElements[0]->tickIcon->activeSelf());
    EXPECT_FALSE(corner->activeElements[1]->tickIcon->activeSelf());
    EXPECT_EQ(corner->gemCost, 3);

    ads->ResetAdsCoolDown("Ad_Relax");
    // The count is set to the length of the list, as if all three steps had been watched, and Init
    // makes the open panel read it again. The cool-down was cleared first, so the hidden wait
    // button is due to the finished ladder.
    ads->SetAdsCount("Ad_Relax", 3);
    corner->Init();
    EXPECT_FLOAT_EQ(corner->BarFill(), 1);
    EXPECT_TRUE(Shown(corner->comebackLateMessage)) << "c = k closes the ladder";
    EXPECT_FALSE(Shown(corner->watchAdsBtn));
    EXPECT_FALSE(Shown(corner->waitBtn));
    // Calls the reward handler directly, as a late ad callback could, to show that a finished
    // ladder pays nothing more.
    corner->OnEarnReward();
    w.RunFor(1);
    EXPECT_EQ(data().Gold(), gold + 50) << "no step past the list";
}

TEST_F(AdsHudFixture, TheBuyOutSumsTheRestByKeyAndClosesTheDay) {
    ServeLadder(*this, R"([{"Reward": {"Key": "Gem", "Value": "9"}, "GemCost": 4},
                    {"Reward": {"Key": "Coin", "Value": "50"}, "GemCost": 1},
                    {"Reward": {"Key": "Gem", "Value": "3"}, "GemCost": 1},
                    {"Reward": {"Key": "Coin", "Value": "70"}, "GemCost": 1}])");
    // Set before the panel is spawned, so the ladder opens with its first step, worth 9 gems,
    // already used. The buy-out must leave out both that reward and its cost of 4.
    ads->SetAdsCount("Ad_Relax", 1);
    RelaxCornerController* corner = RelaxCornerController::Spawn();
    w.Frames(2);
    // The remaining three steps cost 1 + 1 + 1 gems.
    EXPECT_EQ(corner->gemCost, 3);
    data().SetGem(2);
    corner->OnClickGem();
    w.RunFor(1);
    EXPECT_EQ(data().Gem(), 2) << "too few gems buy nothing";
    EXPECT_EQ(Count("Ad_Relax"), 1);

    data().SetGem(3);
    const int gold = data().Gold();
    corner->OnClickGem();
    w.RunFor(1);
    // The two coin steps are added together, 50 + 70 = 120, although a gem step stands between
    // them.
    EXPECT_EQ(data().Gold(), gold + 120);
    EXPECT_EQ(data().Gem(), 3) << "3 gems paid, 3 granted";
    // A buy-out does not add the number of bought steps to the count but sets it to a fixed
    // closing value.
    EXPECT_EQ(Count("Ad_Relax"), RelaxCornerController::kClosedCount);
    EXPECT_TRUE(Shown(corner->comebackLateMessage));
}

TEST_F(HudFixture, BadLadderEntriesAreDroppedAndAnUnusableListUsesTheAsset) {
    // Only the first entry is usable. The others lack a reward, have a negative cost or have a
    // cost that is not a whole number; each is dropped with one logged error and the good entry is
    // kept.
    ServeLadder(*this, R"([{"Reward": {"Key": "Coin", "Value": "50"}, "GemCost": 2},
                           {"GemCost": 2},
                           {"Reward": {"Key": "Coin", "Value": "5"}, "GemCost": -1},
                           {"Reward": {"Key": "Coin", "Value": "5"}, "GemCost": 1.5}])");
    LogCapture log;
    std::vector<RelaxElement> ladder = ReadRelaxLadder();
    ASSERT_EQ(ladder.size(), 1u);
    EXPECT_EQ(ladder[0].GemCost, 2);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 3);

    // An empty list and a value that is no list at all are handled alike: the ladder shipped with
    // the game, ten steps long, takes over.
    ServeLadder(*this, "[]");
    EXPECT_EQ(ReadRelaxLadder().size(), 10u) << "the asset's ladder";
    ServeLadder(*this, "{\"not\": \"a list\"}");
    EXPECT_EQ(ReadRelaxLadder().size(), 10u);
}

// --- remove ads ---

TEST_F(AdsHudFixture, TheDescriptionShowsTheWindowInHours) {
    // The window is a quarter of an hour, shown as a fraction and not rounded to whole hours.
    EXPECT_EQ(remove_ads::Description(), "Turn off interstitial ads for 0.25h.");
}

TEST_F(AdsHudFixture, TheRemoveAdsPanelLeavesTheQuotaAndTheTimerPanelUsesIt) {
    const int before = Count("remove_interstitial");
    RemoveAdsPanel* panel = RemoveAdsPanel::Spawn();
    w.Frames(2);
    ASSERT_TRUE(Shown(panel->watchAdsBtn));
    // A count above zero is set so that the reset by the reward can be seen.
    ads->interstitialCount = 4;
    Watch([panel] { panel->OnClickWatchAds(); });
    EXPECT_EQ(Count("remove_interstitial"), before);
    EXPECT_EQ(ads->interstitialCount, 0);
    // The time is stamped when the reward arrives and compared after the video has played out, so
    // the tolerance has to cover those three seconds.
    EXPECT_NEAR(PlayerPrefController::TimeStamp("removeads_timestamp"),
                ToolHelper::ConvertToUnixTimeNow(), 5);

    int closed = 0;
    RemoveAdsTimerPanel* timer = RemoveAdsTimerPanel::Spawn([&closed] { ++closed; });
    w.Frames(2);
    // The reward and the close both lead to the callback, so the panel must make sure that it runs
    // a single time.
    timer->OnEarnReward();
    timer->OnClickClose();
    w.RunFor(1);
    EXPECT_EQ(closed, 1) << "the order's rest runs once";
    EXPECT_EQ(Count("remove_interstitial"), before + 1);

    int inter = 0, reward = 0;
    BeforeAdsPanelController* before2 =
        BeforeAdsPanelController::Spawn([&inter] { ++inter; }, [&reward] { ++reward; });
    // Once the reward is earned, closing must not run the interstitial callback as well, or the
    // player would sit through an ad after already watching one.
    before2->OnEarnReward();
    before2->OnClickClose();
    w.RunFor(1);
    EXPECT_EQ(reward, 1);
    EXPECT_EQ(inter, 0);
}

TEST_F(HudFixture, TheRemoveAdsPopupOpensOncePerDateNotPerDayOfYear) {
    engine::Prefs().DeleteKey(RemoveAdsPopup::REMOVE_ADS_POPUP_TIMESTAMP);
    EXPECT_TRUE(RemoveAdsPopup::ShouldShowRemovePopUp());
    // Opening the popup is itself what marks the day; no button has to be pressed.
    RemoveAdsPopup::Spawn();
    w.Frames(2);
    EXPECT_FALSE(RemoveAdsPopup::ShouldShowRemovePopUp());
    w.clock().Advance(365 * 86400.0);
    EXPECT_TRUE(RemoveAdsPopup::ShouldShowRemovePopUp()) << "the same day a year later";
    // A mark holding just a day number does not keep the popup away, even when the number is
    // today's. Daily offer rows treat such a mark the other way and stay closed.
    engine::Prefs().SetInt(RemoveAdsPopup::REMOVE_ADS_POPUP_TIMESTAMP,
                           ToolHelper::DayOfYear(ToolHelper::LocalNow()));
    EXPECT_TRUE(RemoveAdsPopup::ShouldShowRemovePopUp()) << "an older day-of-year mark";
}

TEST_F(AdsHudFixture, TheRemoveAdsIconShowsAfterThreeInterstitialsForAPlayerWhoNeverPaid) {
    engine::Prefs().SetFloat("total_spended", 0);
    ads->interstitialCount = 2;
    RemoveAdsIcon* icon = RemoveAdsIcon::Create(screen, {0, 0}, {150, 440});
    w.Frames(2);
    EXPECT_FALSE(icon->gameObject().activeSelf());
    ads->interstitialCount = 3;
    // The icon checks its conditions again when this message arrives. It is inactive at this
    // moment, so it has to go on listening while hidden.
    scene.bus->SendMessage(Message(RuvoMessageType::OnDataChange));
    EXPECT_TRUE(icon->gameObject().activeSelf());
    engine::Prefs().SetFloat("total_spended", 1.99f);
    scene.bus->SendMessage(Message(RuvoMessageType::OnDataChange));
    EXPECT_FALSE(icon->gameObject().activeSelf()) << "a paying player is offered nothing";
}
