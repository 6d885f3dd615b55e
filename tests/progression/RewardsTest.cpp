/*
 * Checks the paths by which a player receives rewards, and the popups that show them, against
 * balances, queue sizes, analytics events and backend log entries. Tests go through the HUD
 * fixture's hub or spawn a RewardPanelController directly, then let game time pass and read the
 * panel, the game data and the recorded calls. Granting and showing are separate steps: balances
 * are usually right as soon as the opening call returns, while the close press drives the flight,
 * the change message and the popup's end. Many expected numbers build on starting balances of 100
 * coins and 20 gems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsSource.h"
#include "HudFixture.h"
#include "core/ConfigRecords.h"
#include "core/PlayerPrefController.h"
#include "core/ResourceHelper.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/MAXAdsController.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/Permissions.h"
#include "progression/RewardPanelController.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

using testing::ElementsAre;
using testing_support::MessageCounter;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;

namespace {

// Keeps the order of sending, so a case checks the sequence of the events as well as their names.
std::vector<std::string> EarnEventNames() {
    std::vector<std::string> names;
    for (const auto& e : platform::FirebaseAnalytics::Events().Named("earn_virtual_currency")) {
        names.push_back(e.details["item_name"]);
    }
    return names;
}

// The backend earns as "currency amount group detail".
std::vector<std::string> BackendEarns() {
    std::vector<std::string> earns;
    for (const auto& e : RecordedArguments("APIController::ResourceLog")) {
        // Records of any other flow are left out, so the lists hold income only.
        if (e["flow"] != "earn") continue;
        earns.push_back(
            e["currency"].get<std::string>() + " " + std::to_string(e["amount"].get<int>()) + " " +
            e["source"].get<std::string>() + " " + e["sourceDetail"].get<std::string>());
    }
    return earns;
}

// Returns null when no popup of that name is active, so callers test the result first. The pointer
// is good only until the popup is destroyed.
RewardPanelController* OpenPanel() {
    engine::GameObject* popup = engine::App().world().FindActiveObject("RewardPanel");
    return popup ? popup->GetComponent<RewardPanelController>() : nullptr;
}

// The texts follow the order of activeRewardElements, which lets a test match them to the reward
// entries by position.
std::vector<std::string> CellTexts(const RewardPanelController& panel) {
    std::vector<std::string> texts;
    for (const auto& cell : panel.activeRewardElements) texts.push_back(cell->rewardAmount->text);
    return texts;
}

}  // namespace

// Runs four grant paths from the same starting balances. Currencies are added at once and other
// items go to the queue, and each path reports under its own source names. A currency item such as
// 206_4_2 is reported once per unit, while a plain "Coin" entry is reported once with its whole
// amount.
TEST_F(HudFixture, EveryGrantPathAddsAndReportsByItsOwnNames) {
    struct Case {
        const char* what;
        std::function<void(HudFixture&)> grant;
        int coins, gems, energy;
        size_t queued;
        std::vector<std::string> events;
        std::vector<std::string> backend;
    };
    // Three units of 206_4_2 give 3 * 3 = 9 gems, so the mail case ends at 29, with three gem
    // events of 3 each.
    const int gemItem = 3;  // a gem item of level 2
    const std::vector<KeyValue> mail{{"Coin", "100"}, {"206_4_2", "3"}};
    for (const Case& c : std::initializer_list<Case>{
             {"the popup rule",
              [&](HudFixture& f) { f.hub->OnRewards(mail, "mail_box", false); },
              200,
              20 + 3 * gemItem,
              100,
              0,
              {"coin_earn_mail_box", "gem_earn_mail_box", "gem_earn_mail_box", "gem_earn_mail_box"},
              {"coin 100 feature mail_box", "gem 3 feature mail_box", "gem 3 feature mail_box",
               "gem 3 feature mail_box"}},
             {"the discovery rule",
              [](HudFixture&) {
                  // Here the panel itself does the granting, in SetUpData. The 210_4_1 unit lands
                  // in the queue and sends no earn event, so only the gems and the energy appear
                  // in the lists.
                  RewardPanelController::Spawn({}, {}, true)
                      ->SetUpData({{"Gem", "2"}, {"210_4_1", "1"}, {"Energy", "5"}});
              },
              100,
              22,
              105,
              1,
              {"gem_earn_discovery", "energy_earn_discovery"},
              {"gem 2 feature discovery", "energy 5 feature discovery"}},
             {"a task",
              [](HudFixture& f) {
                  GameTask task;
                  // Coins come to 100 + 7 + 2 * 1 = 109. The two 204_4_1 units report as "reward"
                  // and the plain coins as "Task", and the 4 energy are added without any report.
                  task.Rewards = {{"Coin", "7"}, {"Energy", "4"}, {"204_4_1", "2"}};
                  f.hub->SpawnTaskReward(task, nullptr);
              },
              109,
              20,
              104,
              0,
              {"coin_earn_Task", "coin_earn_reward", "coin_earn_reward"},
              {"coin 7 gameplay task", "coin 1 gameplay task", "coin 1 gameplay task"}},
             {"one unit",
              [](HudFixture& f) {
                  // A single 211_4_1 is queued and leaves the balances and both reports untouched.
                  f.hub->SpawnReward("211_4_1", {500, 500}, "shop", "free", false);
              },
              100,
              20,
              100,
              1,
              {},
              {}},
         }) {
        SCOPED_TRACE(c.what);
        // Balances and journals start afresh for each case. The task case expects an empty queue
        // right after a case that queued one item, so the reset has to cover the queue too.
        data().SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
        platform::FirebaseAnalytics::Events().Clear();
        ServiceCalls::Journal().Clear();
        c.grant(*this);
        EXPECT_EQ(data().Gold(), c.coins);
        EXPECT_EQ(data().Gem(), c.gems);
        EXPECT_EQ(data().Energy(), c.energy);
        EXPECT_EQ(record().ListItemInQueue.size(), c.queued);
        EXPECT_EQ(EarnEventNames(), c.events);
        EXPECT_EQ(BackendEarns(), c.backend);
        w.RunFor(4);  // popups may close on their own only when pressed
        // A popup left open would still be found by name in the next case. Not every path has to
        // leave one open, hence the null check.
        if (RewardPanelController* panel = OpenPanel()) panel->OnClickClose();
        w.RunFor(3);
    }
}

// Cells stand for entries, not units: three units of 206_4_2 share one cell reading "x3", although
// they are granted and reported one by one.
TEST_F(HudFixture, TheMailRewardPopupShowsOneCellPerEntry) {
    hub->OnRewards({{"Coin", "100"}, {"206_4_2", "3"}}, "mail_box", false);
    w.Frame();
    RewardPanelController* panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_THAT(CellTexts(*panel), ElementsAre("x100", "x3"));
    // The flag is expected even though this mail holds no unlimited energy item.
    EXPECT_TRUE(panel->hasAddUnlimited);
}

// Without oneRow there are three containers of three cells, so 11 entries show only 9 cells, and 4
// entries fill 3 + 1 and hide the last container. With oneRow the panel has a single container
// that takes all 5.
TEST_F(HudFixture, CellsGoInRowsOfThreeOrAllInOneRow) {
    struct Case {
        int entries;
        bool oneRow;
        std::vector<int> perRow;  // cells in each row container; -1 hidden
    };
    for (const Case& c : std::initializer_list<Case>{
             {11, false, {3, 3, 3}}, {4, false, {3, 1, -1}}, {5, true, {5}}}) {
        SCOPED_TRACE(c.entries);
        Pack pack;
        // The entries share one item id and differ only in amount, so the counts also show that
        // equal ids are not merged into one cell.
        for (int i = 0; i < c.entries; ++i) pack.Items.emplace_back("3_1_1", std::to_string(i + 1));
        RewardPanelController* panel =
            RewardPanelController::Spawn({"RewardPanel", false, c.oneRow}, pack, true);
        w.Frame();
        std::vector<int> perRow;
        for (const auto& row : panel->rewardParents) {
            perRow.push_back(row->activeSelf() ? static_cast<int>(row->children().size()) : -1);
        }
        EXPECT_EQ(perRow, c.perRow);
        // The frame after Destroy lets the popup go before the next case spawns its own.
        engine::Object::Destroy(&panel->gameObject());
        w.Frame();
    }
}

// Follows one close from press to destruction. The unlimited energy is granted within 0.3 s, the
// panel counts as closed only later, and a single data change message is sent for both presses.
TEST_F(HudFixture, TheCloseFliesOnceGrantsUnlimitedEnergyOnlyWhenAskedAndSendsTheChange) {
    for (bool openerGranted : {true, false}) {
        SCOPED_TRACE(openerGranted);
        // Both fields go back to -1, so a grant in one pass cannot be mistaken for a grant in the
        // other.
        record().InfinityEnergyTimeStamp = -1;
        record().InfinityEnergyDuration = -1;
        Pack pack;
        pack.Items = {{"210_4_1", "2"}, {"Coin", "5"}};
        RewardPanelController* panel = RewardPanelController::Spawn({}, pack, openerGranted);
        // The reference turns false once the object is destroyed, so it can still be tested when
        // the raw panel pointer no longer may be used.
        engine::Ref<engine::GameObject> popup = &panel->gameObject();
        w.Frame();
        // Counting starts after the spawn, so only messages of the close are included.
        MessageCounter changed(RuvoMessageType::OnDataChange);
        panel->OnClickClose();
        panel->OnClickClose();  // a second press changes nothing
        w.RunFor(0.3);
        EXPECT_FALSE(panel->isClose);
        // Two units at 300 seconds each make 600. If the opener has already granted the rewards,
        // the close must leave the field at -1, or the player would be paid twice.
        EXPECT_EQ(record().InfinityEnergyDuration, openerGranted ? -1 : 2 * 300);
        w.RunFor(1.5);
        // The popup may already be gone by now, so it is tested before the panel is read.
        EXPECT_TRUE(!popup || panel->isClose);
        EXPECT_EQ(changed.count, 1);
        w.Frame();
        EXPECT_FALSE(popup);
    }
}

TEST_F(HudFixture, ADiscoveryOfLevelZeroGrantsNothingAndLowersTheIcon) {
    hub->ShowDiscoveryReward("3_1_2", 0);
    engine::GameObject* popup = w.world().FindActiveObject("DiscoveryRewardsPanel");
    ASSERT_TRUE(popup);
    auto* discovery = popup->GetComponent<DiscoveryRewardsPanel>();
    EXPECT_EQ(discovery->tfIcon->transform().localPosition, (engine::Vec2{0, -270}));
    EXPECT_TRUE(popup->GetComponent<RewardPanelController>()->activeRewardElements.empty());
    EXPECT_EQ(data().Gold(), 100);
}

// One list mixes valid and invalid entries to show that a bad one does not stop those after it.
// The fractional, negative and unknown entries give nothing, and the final 3 gems still arrive: 20
// + 3 = 23.
TEST_F(HudFixture, BadEntriesAreSkippedAndTheRestIsGranted) {
    data().SetGold(2'000'000'000);
    hub->OnRewards({{"Coin", "12.5"},
                    {"Gem", "-4"},
                    {"9_9_9", "1"},
                    {"206_4_9", "1"},
                    {"Coin", "1000000000"},
                    {"3_1_1", "5000"},
                    {"Gem", "3"}},
                   "gift_code", false);
    // 2,000,000,000 + 1,000,000,000 does not fit in an int, so the balance stops at the maximum
    // instead of wrapping to a negative number.
    EXPECT_EQ(data().Gold(), std::numeric_limits<int>::max());
    EXPECT_EQ(data().Gem(), 23);
    // Of the 5000 units asked for, 999 reach the queue.
    EXPECT_EQ(record().ListItemInQueue.size(), 999u);
}

// The same call with a default task type pays its coins, so here the type alone decides that the
// balance stays at 100.
TEST_F(HudFixture, TasksOfTypesFourAndFiveGiveNothingHere) {
    for (int type : {4, 5}) {
        GameTask task;
        task.TaskType = type;
        task.Rewards = {{"Coin", "50"}};
        hub->SpawnTaskReward(task, nullptr);
    }
    EXPECT_EQ(data().Gold(), 100);
}

// The second text neither replaces the first nor waits its turn: the toast is hidden 1.4 s later
// with nothing following it.
TEST_F(HudFixture, AToastWhileOneShowsIsDropped) {
    hub->ShowNotification("first");
    hub->ShowNotification("second");
    engine::GameObject* toast = hub->goNotification.Get();
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(toast->GetComponentInChildren<engine::Text>(true)->text, "first");
    w.RunFor(1.4);
    EXPECT_FALSE(toast->activeSelf());
}

// The stamp is a float, which near today's Unix time has steps of 128 seconds. The ages therefore
// stay far from the limit of 43200 seconds: 3600 is clearly too soon and 50000 clearly late
// enough.
TEST_F(HudFixture, TheNotificationPromptWaitsTwelveHoursAndStopsOnceGranted) {
    platform::Permissions::Reset();
    engine::Prefs().SetInt("permission_notification", 0);
    const double now = ToolHelper::ConvertToUnixTimeNow();
    PlayerPrefController::SetSuggestNotiTimeStamp(static_cast<float>(now - 3600));
    EXPECT_FALSE(hub->ShowNotificationPermissionPanel("1_2_4", 0.5f));
    // A refused call must not move the stamp, or repeated calls would push the prompt back for
    // ever.
    EXPECT_FLOAT_EQ(PlayerPrefController::SuggestNotiTimeStamp(), static_cast<float>(now - 3600));
    PlayerPrefController::SetSuggestNotiTimeStamp(static_cast<float>(now - 50000));
    EXPECT_TRUE(hub->ShowNotificationPermissionPanel("1_2_4", 0.5f));
    EXPECT_EQ(testing_support::PermissionPrompts().size(), 1u);
    // Ageing the stamp again rules out the waiting time, so the granted permission is the only
    // reason left for the refusal.
    PlayerPrefController::SetSuggestNotiTimeStamp(static_cast<float>(now - 50000));
    platform::Permissions::Grant("android.permission.POST_NOTIFICATIONS");
    EXPECT_FALSE(hub->ShowNotificationPermissionPanel("1_2_4", 0.5f));
    EXPECT_EQ(engine::Prefs().GetInt("permission_notification", 0), 1);
}

// The popup remembers in isBannerShowed that it hid a banner. After the close, the banner message
// count rises from 1 to 2 in the "Decoration" scene and stays at 1 in "Merge".
TEST_F(HudFixture, ThePopupHidesTheBannerAndOnlyTheRestaurantShowsItAgain) {
    engine::Prefs().SetInt("level_load_ads_banner", 1);
    auto [ads, mediation] = testing_support::StartAdsWithMediation(w);
    ASSERT_TRUE(mediation->isBannerLoaded);
    for (const char* sceneName : {"Decoration", "Merge"}) {
        SCOPED_TRACE(sceneName);
        w.world().RegisterScene(sceneName, [](engine::Scene&) {});
        w.world().SetActiveScene(
            w.world().LoadSceneNow(sceneName, engine::LoadSceneMode::Additive)->handle());
        // The banner must be up before the counter exists, so that the first message counted is
        // the popup hiding it.
        mediation->ShowBanner();
        MessageCounter banner(RuvoMessageType::OnBannerStateChange);
        Pack pack;
        pack.Items = {{"Coin", "1"}};
        RewardPanelController* panel = RewardPanelController::Spawn({}, pack, true);
        EXPECT_TRUE(panel->isBannerShowed);
        EXPECT_FALSE(ads->IsBannerShowwed());
        EXPECT_EQ(banner.count, 1);
        w.Frame();
        panel->OnClickClose();
        w.RunFor(1.5);
        EXPECT_EQ(banner.count, std::string(sceneName) == "Decoration" ? 2 : 1);
    }
}

// Two units of 204_4_1 are worth one coin each, and they are paid on opening. The close only
// animates, with one prop per unit and the item's own look.
TEST_F(HudFixture, ACoinItemIsGrantedAtOnceAndItsCloseFliesTheItemNotCoins) {
    hub->OnRewards({{"204_4_1", "2"}}, "event", false);
    EXPECT_EQ(data().Gold(), 102);
    w.Frame();
    RewardPanelController* panel = OpenPanel();
    ASSERT_TRUE(panel);
    panel->OnClickClose();
    w.Frame();
    EXPECT_EQ(FlyingCount("ItemProp"), 2);
    EXPECT_EQ(FlyingCount("PropCoin"), 0);
    EXPECT_EQ(data().Gold(), 102);  // the close grants nothing more
}
