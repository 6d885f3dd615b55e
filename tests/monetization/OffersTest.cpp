/*
 * These tests check that time-limited offers pay the right reward the right number of times and
 * become available again at the right moment. Every fixture builds a simulated world with a game
 * scene and a fresh player record. The tests then call the button handlers directly, step frames
 * or move the clock, and compare the stored record with what the widgets show. Configuration has
 * to be in place before a panel is spawned, and a frame or more has to run before its objects are
 * looked up. The pack tests also go through the saved preference text, which holds the current
 * day's boxes between runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/ResourceHelper.h"
#include "core/ToolHelper.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/offers/DailyPacks.h"
#include "monetization/offers/FreeGiftPanelController.h"
#include "monetization/shop/DailyOfferElement.h"
#include "platform/AdMediation.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/DailyMissionsController.h"

using testing_support::GameScene;
using testing_support::TestWorld;

namespace {

// The offers over a loaded player record.
struct PlayerOffers : testing::Test {
    // Both members declared further down are already built when this body runs. The empty record
    // is put in place before isInitData marks the data as loaded, so code that looks at the flag
    // finds a record behind it.
    PlayerOffers() {
        w.Frame();
        engine::GameObject::Create("Services")->AddComponent<ResourceHelper>();
        data().SetGameData(GameData());
        data().isInitData = true;
    }
    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }
    // Finds active objects only, so Shown is false for a hidden object as well as for a missing
    // one.
    engine::GameObject* Find(const std::string& name) {
        return engine::App().world().FindActiveObject(name);
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
    // A missing text reads as an empty string, so a comparison fails with a message instead of
    // crashing on a null reference.
    std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : ""; }

    // The scene is constructed from the world, so the world must stay declared first; it is then
    // also destroyed last.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
};

// --- free gifts ---

FreeGift Gift(int progress, int quota, KeyValue reward = {"Coin", "30"}) {
    // In this configuration Progress is the number of views that fill the gift once and Quota the
    // number of fills allowed. FreeGiftData in the player record uses the same two names for the
    // views made so far and the fills used so far.
    FreeGift gift;
    gift.Reward = std::move(reward);
    gift.Description = "txt_free_gift_coins";
    gift.Progress = progress;
    gift.Quota = quota;
    return gift;
}

// Opens the panel on one tier with two gifts: row 0 needs three views for 30 coins, row 1 a single
// view for 2 gems, and both may be filled twice. Level 6 is what selects the tier of type 0.
struct FreeGiftFixture : PlayerOffers {
    FreeGiftFixture() {
        FreeGifts tier;
        tier.Type = 0;
        tier.Items = {Gift(3, 2), Gift(1, 2, {"Gem", "2"})};
        data().FreeGiftConfig.FreeGifts = {tier};
        record().Level = 6;
    }
    // The frame after Spawn gives the panel time to build its rows; Row finds them by object name
    // only after that.
    FreeGiftPanelController* Open() {
        FreeGiftPanelController* panel = FreeGiftPanelController::Spawn();
        w.Frame();
        return panel;
    }
    // The id is the gift's position in the tier's item list, and it is also the id under which the
    // record keeps its counters.
    FreeGiftElementController* Row(int id) {
        engine::GameObject* row = Find("FreeGift_" + std::to_string(id));
        return row ? row->GetComponent<FreeGiftElementController>() : nullptr;
    }
};

}  // namespace

TEST_F(FreeGiftFixture, ADayOfViewsAndClaimsFillsAGiftUpToItsQuota) {
    Open();
    FreeGiftElementController* row = Row(0);
    ASSERT_TRUE(row);
    struct Step {
        const char* action;  // "view" or "claim"
        int progress, quota;
        bool watch, claim;
        const char* quotaLabel;
        const char* progressLabel;
    };
    // The numbers are the record after the action. The third view moves Quota from 0 to 1, before
    // the claim, and the label shows what is left: 2 - 1 gives "1/2". Further views of a full gift
    // change nothing. Claiming the first fill sets Progress back to 0, but claiming the last one
    // leaves it at 3 and moves Quota to 3, one past the limit, which hides both buttons while the
    // label stays at "0/2".
    const Step steps[] = {
        {"view", 1, 0, true, false, "2/2", "1/3"},   {"view", 2, 0, true, false, "2/2", "2/3"},
        {"view", 3, 1, false, true, "1/2", "3/3"},   {"view", 3, 1, false, true, "1/2", "3/3"},
        {"claim", 0, 1, true, false, "1/2", "0/3"},  {"view", 1, 1, true, false, "1/2", "1/3"},
        {"view", 2, 1, true, false, "1/2", "2/3"},   {"view", 3, 2, false, true, "0/2", "3/3"},
        {"claim", 3, 3, false, false, "0/2", "3/3"}, {"claim", 3, 3, false, false, "0/2", "3/3"},
        {"view", 3, 3, false, false, "0/2", "3/3"},
    };
    const int gold = data().Gold();
    int claims = 0;
    for (const Step& s : steps) {
        // This has to be a copy: the handler below changes the stored counters, and the decision
        // whether a claim should pay depends on their values before the click.
        const FreeGiftData before = data().GetFreeGiftData(0);
        if (std::string(s.action) == "view") {
            row->OnEarnReward();
        } else {
            row->OnClickClaim();
            // A claim pays when the gift was full and its fills were not yet closed. The first
            // claim starts from 3,1 and the second from 3,2, so both count; the third starts from
            // 3,3 and must add no gold.
            claims += before.Progress == 3 && before.Quota <= 2;
        }
        const FreeGiftData& gift = data().GetFreeGiftData(0);
        const std::string what = std::string(s.action) + " to " + std::to_string(s.progress) + "," +
                                 std::to_string(s.quota);
        EXPECT_EQ(gift.Progress, s.progress) << what;
        EXPECT_EQ(gift.Quota, s.quota) << what;
        EXPECT_EQ(row->watchAdsBtn->activeSelf(), s.watch) << what;
        EXPECT_EQ(row->claimBtn->activeSelf(), s.claim) << what;
        EXPECT_EQ(TextOf(row->txtQuota), s.quotaLabel) << what;
        EXPECT_EQ(TextOf(row->txtProgress), s.progressLabel) << what;
        EXPECT_EQ(data().Gold(), gold + 30 * claims) << what;
    }
    EXPECT_EQ(claims, 2);
    // The gift ends at 3 of 3 views, so the mask has the full bar width.
    EXPECT_FLOAT_EQ(row->progressMask->sizeDelta.x, FreeGiftPanelController::kBarWidth);
}

TEST_F(FreeGiftFixture, AOneViewGiftHasNoBarAndFillsAtOnce) {
    Open();
    FreeGiftElementController* row = Row(1);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->progressBar->activeSelf());
    // With the bar hidden, the description sits at a height of its own.
    EXPECT_FLOAT_EQ(row->txtDescription->gameObject()
                        .GetComponent<engine::RectTransform>()
                        ->anchoredPosition()
                        .y,
                    5);
    row->OnEarnReward();
    EXPECT_EQ(data().GetFreeGiftData(1).Quota, 1);
    EXPECT_TRUE(row->claimBtn->activeSelf());
    EXPECT_EQ(TextOf(row->txtQuota), "1/2");  // a fill waiting for its claim counts as used
    const int gems = data().Gem();
    // A claim made on the row opens the reward popup, unlike a claim made on the overlay shown
    // after an ad.
    row->OnClickClaim();
    EXPECT_EQ(data().Gem(), gems + 2);
    EXPECT_TRUE(Shown("RewardPanel"));
}

// FreeType in the record holds the tier chosen for the day. Level 9 would select type 2, yet the
// second opening still shows the two gifts of type 0, because a stored choice is kept until it is
// set back to -1.
TEST_F(FreeGiftFixture, TheTierIsChosenAtTheDaysFirstOpeningAndEachOpeningCountsAShownAd) {
    FreeGifts paying;
    paying.Type = 2;
    paying.Items = {Gift(2, 1)};
    data().FreeGiftConfig.FreeGifts.push_back(paying);
    // Clearing the log first means that the count below covers just the openings made in this
    // test.
    platform::FirebaseAnalytics::Events().Clear();
    auto shows = [] {
        // Adds one for every "ads_show" event whose details mention the placement, wherever in the
        // details it stands.
        size_t n = 0;
        for (const auto& e : platform::FirebaseAnalytics::Events().Named("ads_show"))
            n += e.details.dump().find("Ad_FreeGift") != std::string::npos;
        return n;
    };
    FreeGiftPanelController* first = Open();
    EXPECT_EQ(record().FreeType, 0);
    EXPECT_EQ(first->freeGifts.size(), 2u);
    first->OnClickClose();
    w.RunFor(1);
    record().Level = 9;  // tier 2 from tomorrow
    FreeGiftPanelController* second = Open();
    EXPECT_EQ(record().FreeType, 0);
    EXPECT_EQ(second->freeGifts.size(), 2u);
    EXPECT_EQ(shows(), 2u);

    record().FreeType = -1;  // the day change
    second->Init();
    EXPECT_EQ(record().FreeType, 2);
    EXPECT_EQ(second->freeGifts.size(), 1u);
    record().FreeType = 7;  // no such tier
    // A stored type that matches no tier is not replaced by another choice; the list is simply
    // empty.
    second->Init();
    EXPECT_TRUE(second->freeGifts.empty());
    w.Frame();
    EXPECT_FALSE(Row(0));
}

TEST_F(FreeGiftFixture, TheAfterWatchOverlayCountsAViewAndItsClaimFliesTheReward) {
    FreeGiftPanelController* panel = Open();
    FreeGiftElementController* row = Row(0);
    ASSERT_TRUE(row);
    // Stores two views and no fills, so the single view counted by the overlay completes the gift.
    data().SetFreeGift(0, 2, 0);
    // The overlay runs in stages: at 0.3 s it is open with the view still uncounted, by 2.8 s the
    // record has moved to 3 views and 1 fill, and by 3.8 s the claim button has taken the place of
    // the progress bar. Code reading the record during the first stage still sees the old count.
    panel->OnAfterWatchAd(row, {});
    w.RunFor(0.3);
    EXPECT_TRUE(panel->goAfterWatchAd->activeSelf());
    EXPECT_FALSE(panel->goClaim->activeSelf());
    EXPECT_EQ(data().GetFreeGiftData(0).Progress, 2);  // counted when the bar has grown
    w.RunFor(2.5);
    EXPECT_EQ(data().GetFreeGiftData(0).Progress, 3);
    EXPECT_EQ(data().GetFreeGiftData(0).Quota, 1);
    w.RunFor(1);
    EXPECT_TRUE(panel->goClaim->activeSelf());
    EXPECT_FALSE(panel->goProgress->activeSelf());
    const int gold = data().Gold();
    panel->OnClickClaim();
    EXPECT_EQ(data().Gold(), gold + 30);
    EXPECT_EQ(data().GetFreeGiftData(0).Progress, 0);
    w.RunFor(0.6);
    EXPECT_FALSE(panel->goAfterWatchAd->activeSelf());
    EXPECT_FALSE(Shown("RewardPanel"));  // the overlay's claim flies instead
}

// The clock starts three seconds before a day ends, so the test can run across midnight in small
// steps with the panel open.
TEST(FreeGiftClock, TheCountDownAimsAtTheNextMidnightAndTheRowsRenewThere) {
    TestWorld w("2026-01-05T23:59:57");
    GameScene scene{w, /*playerData=*/true};
    w.Frame();
    engine::GameObject::Create("Services")->AddComponent<ResourceHelper>();
    DataController& data = *scene.data;
    data.SetGameData(GameData());
    data.isInitData = true;
    data.GetGameData().Level = 6;
    FreeGifts tier;
    tier.Items = {Gift(3, 1)};
    data.FreeGiftConfig.FreeGifts = {tier};
    FreeGiftPanelController* panel = FreeGiftPanelController::Spawn();
    w.Frame();
    engine::GameObject* row = engine::App().world().FindActiveObject("FreeGift_0");
    ASSERT_TRUE(row);
    // One view is stored so that the return to "0/3" after midnight is a visible change.
    row->GetComponent<FreeGiftElementController>()->OnEarnReward();
    // Counting to the next midnight strictly after the game clock's now.
    auto shows = [&](double toMidnight) {
        return panel->txtCountDown->text ==
               engine::Texts().Format("txt_free_gift_reset", ToolHelper::GetTextTime(toMidnight));
    };
    // Rounding down and adding one gives a midnight strictly in the future. Three seconds before
    // the end of day 9 the result is the start of day 10; exactly at the start of day 10 it is the
    // start of day 11, a whole day ahead.
    const double midnight = (std::floor(GlobalTimer::GameNow() / 86400) + 1) * 86400;
    EXPECT_TRUE(shows(midnight - GlobalTimer::GameNow())) << panel->txtCountDown->text;
    EXPECT_LT(midnight - GlobalTimer::GameNow(), 4);
    while (GlobalTimer::GameNow() < midnight) w.RunFor(0.25);  // the day changes
    w.Frame();
    // The label has already moved on to the following midnight, so it shows almost a full day
    // instead of stopping at zero.
    EXPECT_TRUE(shows(midnight + 86400 - GlobalTimer::GameNow())) << panel->txtCountDown->text;
    w.RunFor(1.05);
    engine::GameObject* renewed = engine::App().world().FindActiveObject("FreeGift_0");
    ASSERT_TRUE(renewed);
    // The rows are built anew at the day change, not refreshed in place, so a row pointer taken
    // before midnight must not be used after it.
    EXPECT_NE(renewed, row);
    EXPECT_EQ(data.GetFreeGiftData(0).Progress, 0);
    EXPECT_EQ(renewed->GetComponent<FreeGiftElementController>()->txtProgress->text, "0/3");
}

// --- daily offer rows ---

namespace {

// Spawns single shop rows over the player record. The length of the item queue tells whether a
// claim granted something.
struct DailyOfferFixture : PlayerOffers {
    DailyOfferElement* Row(const DailyOfferRow& offer) {
        DailyOfferElement* row =
            DailyOfferElement::Spawn(engine::GameObject::Create("Shop"), offer, {});
        w.Frame();
        return row;
    }
    size_t Queued() { return record().ListItemInQueue.size(); }
    // The device clock moved by whole days (the game clock is not needed).
    void Days(int days) { w.clock().Advance(days * 86400.0); }
};

}  // namespace

TEST_F(DailyOfferFixture, ARowIsClaimedOncePerCalendarDate) {
    DailyOfferElement* row = Row({"Get_Free", "202_4_2"});
    EXPECT_TRUE(row->claimBtn->activeSelf());
    EXPECT_EQ(TextOf(row->countDownText), "1 left");
    row->OnClickFreeBtn();
    EXPECT_EQ(Queued(), 1u);
    EXPECT_FALSE(row->claimBtn->activeSelf());
    EXPECT_TRUE(row->disableBtn->activeSelf());
    EXPECT_EQ(TextOf(row->countDownText), "0 left");
    row->OnClickFreeBtn();  // refused the same day
    EXPECT_EQ(Queued(), 1u);
    // What older readers know: the day of the year under the name itself.
    EXPECT_EQ(engine::Prefs().GetInt("Get_Free"), ToolHelper::DayOfYear(ToolHelper::LocalNow()));

    // Moving the clock does not redraw the row, so SetUpData is called to make it read its claim
    // mark again.
    Days(1);
    row->SetUpData();
    EXPECT_TRUE(row->claimBtn->activeSelf());
    EXPECT_EQ(TextOf(row->countDownText), "1 left");
    row->OnClickFreeBtn();
    EXPECT_EQ(Queued(), 2u);
    Days(365);  // 2027-01-06: the same day number a year later
    // The number stored at the last claim equals today's number again, yet the offer is open. The
    // decision therefore rests on the full date, and the day number alone would wrongly refuse it.
    EXPECT_EQ(engine::Prefs().GetInt("Get_Free"), ToolHelper::DayOfYear(ToolHelper::LocalNow()));
    EXPECT_TRUE(DailyOfferElement::IsOfferActive("Get_Free"));
    // A mark written before the whole date was kept reads as its day number.
    engine::Prefs().SetInt("Old_Offer", ToolHelper::DayOfYear(ToolHelper::LocalNow()));
    EXPECT_FALSE(DailyOfferElement::IsOfferActive("Old_Offer"));
    EXPECT_TRUE(DailyOfferElement::IsOfferActive("Never_Claimed"));
}

TEST_F(DailyOfferFixture, TheGemWayOutShowsOnlyWhileAnAdRowIsClaimable) {
    ASSERT_FALSE(AdsController::Instance());  // no ad can be ready
    // This is an ad row, marked by the last value. With no ad to play, the watch button gives way
    // to the disabled one and the gem button is offered beside it.
    DailyOfferElement* row = Row({"Ad_EnergyChest_2_22", "205_7_1", 0, true});
    EXPECT_TRUE(row->gemBtn->activeSelf());
    EXPECT_TRUE(row->disableBtn->activeSelf());
    EXPECT_FALSE(row->claimBtn->activeSelf());

    // The way out costs 10 gems, as the step from 25 to 15 below shows, so 9 gems must buy nothing
    // and stay untouched.
    data().SetGem(9);
    row->OnBtnGemClick();
    w.RunFor(0.3);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(data().Gem(), 9);

    data().SetGem(25);
    // This refers to the stored mission itself, so later checks through it see whatever a claim
    // writes.
    KeyValue& mission = *DailyMissionsController::GetDailyMissionsSave(2);
    mission.Value = "0";
    row->OnBtnGemClick();
    EXPECT_EQ(data().Gem(), 15);
    EXPECT_FALSE(row->gemBtn->activeSelf());
    EXPECT_EQ(Queued(), 0u);  // the item comes after the ad reward's pause
    w.RunFor(0.2);
    EXPECT_EQ(Queued(), 1u);
    EXPECT_EQ(mission.Value, "0");  // only a free claim counts the daily mission
    // Paying with gems uses up the row's claim for the day just as watching the ad would.
    EXPECT_FALSE(DailyOfferElement::IsOfferActive(row->adsName));

    row->SetUpData();
    EXPECT_FALSE(row->gemBtn->activeSelf());  // claimed today: no way to buy it again
    row->OnBtnGemClick();
    w.RunFor(0.3);
    EXPECT_EQ(Queued(), 1u);
    EXPECT_EQ(data().Gem(), 15);
}

TEST_F(DailyOfferFixture, ACoinRowPaysItsPriceOrDoesNothing) {
    DailyOfferElement* row = Row({"Coin_Offer", "202_4_2", 300});
    data().SetGold(299);
    // One coin short of the price: nothing is queued and nothing is taken.
    row->OnClickCoinBtn(300);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(data().Gold(), 299);
    data().SetGold(500);
    KeyValue& mission = *DailyMissionsController::GetDailyMissionsSave(2);
    mission.Value = "0";
    row->OnClickCoinBtn(300);
    EXPECT_EQ(data().Gold(), 200);
    EXPECT_EQ(Queued(), 1u);
    row->OnClickCoinBtn(300);  // claimed today
    EXPECT_EQ(data().Gold(), 200);
    EXPECT_EQ(mission.Value, "0");  // not the free daily item
}

// --- the daily pack strip ---

namespace {

// Each name ends in its own index, so a drawn name tells its position. Six entries per pool match
// the largest size that PoolSize gives.
const std::array<std::vector<std::string>, 3> kPools{{
    {"a0", "a1", "a2", "a3", "a4", "a5"},
    {"b0", "b1", "b2", "b3", "b4", "b5"},
    {"c0", "c1", "c2", "c3", "c4", "c5"},
}};

// A name that is not in the pool gives the pool's size, an index beyond the valid ones, so a stray
// name shows up in the checks.
int IndexIn(const std::vector<std::string>& pool, const std::string& name) {
    return static_cast<int>(std::find(pool.begin(), pool.end(), name) - pool.begin());
}

}  // namespace

// The size is 2 below the first threshold, 4 from the first on and 6 from the second on. Level 21
// therefore draws from 4 entries with thresholds 14 and 22, but from only 2 with 22 and 42.
TEST(DailyPacks, PoolSizesFollowTheLevelForEachComponent) {
    struct Case {
        int level, first, second, n;
    };
    for (const Case& c :
         {Case{13, 14, 22, 2}, Case{14, 14, 22, 4}, Case{21, 14, 22, 4}, Case{22, 14, 22, 6},
          Case{21, 22, 42, 2}, Case{22, 22, 42, 4}, Case{41, 22, 42, 4}, Case{42, 22, 42, 6}}) {
        EXPECT_EQ(daily_packs::PoolSize(c.level, c.first, c.second), c.n) << c.level;
    }
}

TEST_F(PlayerOffers, TheDaysBoxesAreDrawnFromTheLeadingEntriesOfEachPool) {
    // The fixed seed makes the draws the same in every run.
    engine::Random random(7);
    for (int n : {2, 4, 6}) {
        std::array<std::set<int>, 3> drawn;
        // Two hundred draws are plenty for each of at most six entries to turn up, which the size
        // check after the loop depends on.
        for (int i = 0; i < 200; ++i) {
            const PackStaterData day = daily_packs::ResetPackage(kPools, n, random);
            ASSERT_EQ(day.Pack.size(), 3u);
            for (size_t pool = 0; pool < 3; ++pool) {
                EXPECT_EQ(day.Pack[pool].Value, "0");
                drawn[pool].insert(IndexIn(kPools[pool], day.Pack[pool].Key));
            }
        }
        for (size_t pool = 0; pool < 3; ++pool)
            EXPECT_EQ(drawn[pool].size(), static_cast<size_t>(n)) << n;
        // The set is ordered, so rbegin is its largest index. Exactly n different indices, all
        // below n, can only be 0 to n - 1.
        EXPECT_LT(*drawn[0].rbegin(), n);
    }
    // Two "sale" boxes bring the third pool's first; a short pool draws from
    // what it has and an empty one adds no box.
    const std::array<std::vector<std::string>, 3> sale{
        {{"sale_a", "sale_b"}, {"sale_c"}, {"c0", "c1"}}};
    // The first two boxes always have "sale" in their names here. Twenty draws in a row giving
    // "c0" show a rule at work and not a lucky pick between two entries.
    for (int i = 0; i < 20; ++i) {
        const PackStaterData day = daily_packs::ResetPackage(sale, 2, random);
        ASSERT_EQ(day.Pack.size(), 3u);
        EXPECT_EQ(day.Pack[2].Key, "c0");
    }
    const std::array<std::vector<std::string>, 3> gap{{{"a0"}, {}, {"c0", "c1"}}};
    const PackStaterData day = daily_packs::ResetPackage(gap, 4, random);
    // The empty middle pool is skipped, so a box's position in Pack is not always the number of
    // its pool; here the second box comes from the third pool.
    ASSERT_EQ(day.Pack.size(), 2u);
    EXPECT_EQ(day.Pack[0].Key, "a0");
}

TEST_F(PlayerOffers, TheStoredDayIsRenewedOnlyOnANewDayOrWhenUnreadable) {
    int resets = 0;
    // Counts how often a new day is drawn, which tells a renewal apart from a plain read of the
    // stored text.
    auto reset = [&] {
        ++resets;
        return daily_packs::ResetPackage(kPools, 2);
    };
    const PackStaterData today = daily_packs::ReadOrRenew(reset);
    EXPECT_EQ(resets, 1);
    const PackStaterData again = daily_packs::ReadOrRenew(reset);  // a restart reads the same
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(again.Pack, today.Pack);
    // Chosen yesterday at 23:59.
    PackStaterData yesterday = today;
    // Rounding down to a whole day and taking off 60 seconds always lands in the last minute of
    // the day before. A moment 5000 seconds into day 10 becomes 864000 - 60 = 863940, still day 9.
    yesterday.TimeStamp = std::floor(ToolHelper::ConvertToUnixTimeNow() / 86400) * 86400 - 60;
    nlohmann::ordered_json text;
    to_json(text, yesterday);
    engine::Prefs().SetString(daily_packs::kPreference, text.dump());
    daily_packs::ReadOrRenew(reset);
    EXPECT_EQ(resets, 2);
    engine::Prefs().SetString(daily_packs::kPreference, "{not json");
    // Capturing starts just before the read of the broken text, so the single error counted
    // belongs to that read.
    testing_support::LogCapture log;
    daily_packs::ReadOrRenew(reset);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    // Parsing would throw if the broken text were still stored, so this also shows that the new
    // day was written over it.
    const auto stored = nlohmann::json::parse(engine::Prefs().GetString(daily_packs::kPreference));
    EXPECT_EQ(stored["Pack"].size(), 3u);
    EXPECT_EQ(stored["Pack"][0]["Value"], "0");
}

TEST(DailyPacks, TheCountDownAimsAtTheNextNoonOrMidnightStrictlyAfterNow) {
    // A whole number of days is a midnight, so each case's offset is simply the time of day in
    // seconds.
    const double day = 9000 * 86400.0;
    struct Case {
        double at, left;
    };
    for (const Case& c :
         {Case{0, 43200}, Case{43199, 1}, Case{43200, 43200}, Case{86399, 1}, Case{30000, 13200}}) {
        // Turns come every 43200 seconds. Standing exactly on one gives the full 43200 to the next
        // and never 0, and 30000 seconds after midnight leaves 43200 - 30000 = 13200.
        EXPECT_DOUBLE_EQ(daily_packs::NextTurn(day + c.at) - (day + c.at), c.left) << c.at;
    }
}

TEST_F(PlayerOffers, TheMenuIconShowsFromLevel5WhileABoxIsOpen) {
    engine::GameObject* menu = engine::GameObject::Create("Menu");
    for (const auto& [level, shown] : {std::pair{4, false}, std::pair{5, true}}) {
        record().Level = level;
        DailyOfferIcon* icon = DailyOfferIcon::Spawn(menu, false);
        w.Frames(2);
        EXPECT_EQ(icon->go->activeSelf(), shown) << level;
        // The boxes are loaded at level 4 too; the level decides only whether the icon is visible.
        EXPECT_EQ(icon->psd.Pack.size(), 3u);
        engine::Object::Destroy(&icon->gameObject());
        w.Frame();
    }
    // Every box bought: hidden.
    PackStaterData day = *daily_packs::Read();
    // "0" marks an open box and "1" a bought one.
    for (KeyValue& box : day.Pack) box.Value = "1";
    nlohmann::ordered_json text;
    to_json(text, day);
    engine::Prefs().SetString(daily_packs::kPreference, text.dump());
    DailyOfferIcon* icon = DailyOfferIcon::Spawn(menu, false);
    w.Frames(2);
    EXPECT_FALSE(icon->go->activeSelf());
}

TEST_F(PlayerOffers, TheDailyPackPopupShowsTheDaysBoxesAsPackCards) {
    record().Level = 10;
    DailyPackPanelController::Spawn();
    w.RunFor(0.2);
    const PackStaterData day = *daily_packs::Read();
    ASSERT_EQ(day.Pack.size(), 3u);
    for (const KeyValue& box : day.Pack) EXPECT_TRUE(Shown(box.Key)) << box.Key;
    // The purchase is written straight into the record, with no store involved, so PackUpdate is
    // called to bring the cards in line with it.
    data().AddListIAPDaily(day.Pack[0].Key);
    auto* strip = Find("DailyPackStrip")->GetComponent<StarterPackController>();
    strip->PackUpdate();
    w.RunFor(0.2);
    EXPECT_TRUE(Find(day.Pack[0].Key)->Find("Bought")->activeSelf());
    EXPECT_FALSE(Find(day.Pack[1].Key)->Find("Bought")->activeSelf());
    // The card and its buy button are separate objects: the card carries the box's key as its
    // name, the button has "DailyBox_" in front of it.
    engine::Button* buy = Find("DailyBox_" + day.Pack[1].Key)->GetComponent<engine::Button>();
    buy->onClick.Invoke();
    w.Frame();
    EXPECT_TRUE(Shown("PackPanel"));
}

TEST_F(PlayerOffers, TheStripsCardsSlideIntoTheirPlacesInBoxOrder) {
    record().Level = 10;
    DailyPackPanelController::Spawn();
    // The check must come early, while the slide is still running; after a longer wait the cards
    // would already be in place.
    w.RunFor(0.1);
    auto* strip = Find("DailyPackStrip")->GetComponent<StarterPackController>();
    ASSERT_EQ(strip->packsActive.size(), 3u);
    for (size_t slot = 0; slot < 3; ++slot) {
        BoxElement& cell = *strip->packsActive[slot];
        EXPECT_EQ(cell.Index, static_cast<int>(slot));
        // The three slots spread evenly over 0 to 1, giving positions 0, 0.5 and 1, and PlaceOf
        // turns a position into a place on the strip.
        EXPECT_FLOAT_EQ(cell.currentPosition, static_cast<float>(slot) / 2);
        EXPECT_EQ(cell.animator->CurrentStateName(), BoxElement::Scroll_Hash);
        // The last card is still on its way when the first has nearly arrived.
        EXPECT_GT(cell.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x,
                  BoxElement::PlaceOf(cell.currentPosition).x + 1);
    }
    // One more second is enough for the slide to end, after which the animator must have returned
    // to its resting state.
    w.RunFor(1);
    for (const auto& cell : strip->packsActive) {
        const engine::Vec2 at =
            cell->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
        EXPECT_NEAR(at.x, BoxElement::PlaceOf(cell->currentPosition).x, 0.5f);
        EXPECT_NEAR(cell->transform().localScale.x, 1, 1e-3);
        EXPECT_EQ(cell->animator->CurrentStateName(), "idle");
    }
}
