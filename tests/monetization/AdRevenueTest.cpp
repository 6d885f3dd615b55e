/*
 * Checks what becomes of an ad impression: the loggers turn it into analytics, attribution and
 * backend reports, and the signals controller turns it into stored statistics and pushes. The
 * platform classes record each call, so most assertions read back the latest recorded event
 * instead of a return value. The logger tests pair a TestWorld with a Reports recorder. The
 * signals tests share SignalsFixture, where InitPlugin and then Init come before anything is
 * counted. The last test feeds damaged records straight to the statistics type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "backend_client/analytics/ZTRAnalytics.h"
#include "core/DataController.h"
#include "core/PlayerPrefController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "monetization/ads/AdmobMediationTracking.h"
#include "monetization/ads/GDPRPopup.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/MAXImpressionTracking.h"
#include "platform/AdMediation.h"
#include "platform/AppOpenAds.h"
#include "platform/Attribution.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/PublisherSignals.h"

using platform::Attribution;
using platform::FirebaseAnalytics;
using platform::PublisherSignals;
using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// The three reports of each impression, in the order they were made.
struct Reports {
    // The subscribed lambda holds this object's address, so a recorder must not be copied or moved
    // while it is in use.
    Reports() {
        id = ZTR::ZTRAnalytics::OnAdimpressionLog.Add(
            [this](const std::string& level, const std::string& adType) {
                order.push_back("backend " + level + " " + adType);
            });
    }
    // Unsubscribes before the vector is gone; a handler left behind would append to a destroyed
    // object on the next impression.
    ~Reports() { ZTR::ZTRAnalytics::OnAdimpressionLog.Remove(id); }
    // Marks the analytics and attribution reports made so far.
    void Mark() {
        // Compares the recorded total with the number already seen and adds one entry per new
        // event. With one seen and three recorded, two entries are added; a second call with
        // nothing new adds none.
        for (size_t i = firebaseSeen; i < FirebaseAnalytics::Events().Count("ad_impression"); ++i)
            order.push_back("analytics");
        for (size_t i = adjustSeen; i < Attribution::Events().Count("AdRevenue"); ++i)
            order.push_back("attribution");
        firebaseSeen = FirebaseAnalytics::Events().Count("ad_impression");
        adjustSeen = Attribution::Events().Count("AdRevenue");
    }
    // Reads the newest event, so at least one must have been recorded before this is called.
    nlohmann::json Analytics() const {
        return FirebaseAnalytics::Events().Named("ad_impression").back().details;
    }
    nlohmann::json Adjust() const {
        return Attribution::Events().Named("AdRevenue").back().details;
    }

    int id = 0;
    // How many events of each kind are already in the order list; Mark moves both up to the
    // current totals.
    size_t firebaseSeen = 0, adjustSeen = 0;
    std::vector<std::string> order;
};

// The lambda keeps the pointer, not the text, so the argument must outlive the getter. String
// literals do.
ImpressionGetter Level(const char* level) {
    return [level] { return std::string(level); };
}

}  // namespace

TEST(AdRevenueTest, AMediationImpressionIsReportedThreeWaysInOrder) {
    TestWorld w;
    Reports reports;
    // Marking inside the getter puts the two earlier reports into the list before the backend
    // handler adds its own entry, which is how one list can show the order of three separate
    // channels.
    ImpressionGetter level = [&] {
        reports.Mark();  // the backend report reads the level last
        return std::string("7");
    };
    platform::AdInfo info{"Tarnvale Ad Network", "tv-reward-0001", "rewarded", "Ad_Relax", 0.02};
    MAXImpressionTracking::LogImpression(&info, level);
    EXPECT_THAT(reports.order, ElementsAre("analytics", "attribution", "backend 7 rewarded"));
    EXPECT_EQ(reports.Analytics(), (nlohmann::json{{"ad_platform", "AppLovin"},
                                                   {"ad_source", "Tarnvale Ad Network"},
                                                   {"ad_unit_name", "tv-reward-0001"},
                                                   {"ad_format", "rewarded"},
                                                   {"value", 0.02},
                                                   {"currency", "USD"}}));
    EXPECT_EQ(reports.Adjust(),
              (nlohmann::json{{"source", "applovin_max_sdk"},
                              {"revenue", 0.02},
                              {"currency", "USD"},
                              {"network", "Tarnvale Ad Network"},
                              {"adUnit", "tv-reward-0001"},
                              {"placement", "Ad_Relax"},
                              {"callbackParameters", {{"ad_format", "rewarded"}}}}));

    // No information, no report; no level getter, no backend report.
    MAXImpressionTracking::LogImpression(nullptr, level);
    // An empty placement must leave the key out of the attribution report altogether, which the
    // last assertion checks.
    info.placement = "";
    MAXImpressionTracking::LogImpression(&info, nullptr);
    // Without a getter nothing has called Mark for this impression, so it is done by hand.
    reports.Mark();
    // Three entries come from the first impression and two, analytics and attribution, from the
    // one without a getter. The null information added nothing.
    EXPECT_EQ(reports.order.size(), 5u);
    EXPECT_FALSE(reports.Adjust().contains("placement"));
}

TEST(AdRevenueTest, AnAppOpenImpressionReportsItsSourceAndMicroUnits) {
    TestWorld w;
    Reports reports;
    // The amount is in millionths of the currency: 20000 / 1000000 = 0.02.
    const platform::AdValue value{20000, "USD"};
    platform::ResponseInfo response{"r1", platform::AdapterResponseInfo{"Tarnvale Ad Network", ""}};
    ImpressionGetter level = [&] {
        reports.Mark();
        return std::string("10");
    };
    AdmobMediationTracking::LogImpression(AdmobAdKind::AppOpen, &response, &value, level);
    EXPECT_THAT(reports.order, ElementsAre("analytics", "attribution", "backend 10 app_open"));
    EXPECT_EQ(reports.Analytics()["ad_platform"], "Google AdMob");
    EXPECT_EQ(reports.Analytics()["ad_unit_name"], "App Open Ads");
    // Compared at float precision, since 0.02f and the double 0.02 are not the same number.
    EXPECT_FLOAT_EQ(reports.Analytics()["value"].get<double>(), 0.02f);
    EXPECT_EQ(reports.Adjust()["source"], "admob_sdk");
    EXPECT_EQ(reports.Adjust()["network"], "Tarnvale Ad Network");
    EXPECT_FALSE(reports.Adjust().contains("placement"));
    EXPECT_FLOAT_EQ(AdmobMediationTracking::GetAdmobRevenue(value), 0.02f);

    // Ties each ad kind to the fixed unit name and format string its reports must carry. AppOpen
    // is covered above.
    struct Kind {
        AdmobAdKind kind;
        const char* unit;
        const char* format;
    };
    for (const Kind& k : std::initializer_list<Kind>{
             {AdmobAdKind::Banner, "Banner", "banner"},
             {AdmobAdKind::CollapsibleBanner, "Collapsible Banner", "collapsible_banner"},
             {AdmobAdKind::Interstitial, "Interstitial", "interstitial"},
             {AdmobAdKind::Rewarded, "Rewarded", "rewarded"},
             {AdmobAdKind::RewardedInterstitial, "Interstitial Reward", "interstitial_reward"},
             {AdmobAdKind::Banner300x250, "Banner 300x250", "banner300x250"}}) {
        AdmobMediationTracking::LogImpression(k.kind, &response, &value, Level("10"));
        EXPECT_EQ(reports.Analytics()["ad_unit_name"], k.unit);
        EXPECT_EQ(reports.Analytics()["ad_format"], k.format);
        EXPECT_EQ(reports.Adjust()["callbackParameters"]["ad_format"], k.format);
    }

    // Missing pieces report nothing; an unreadable source name reports "na".
    const size_t before = Attribution::Events().Count("AdRevenue");
    // A response that names no adapter is treated like a missing one.
    platform::ResponseInfo noAdapter{"r2", std::nullopt};
    AdmobMediationTracking::LogImpression(AdmobAdKind::AppOpen, &noAdapter, &value, Level("10"));
    AdmobMediationTracking::LogImpression(AdmobAdKind::AppOpen, nullptr, &value, Level("10"));
    AdmobMediationTracking::LogImpression(AdmobAdKind::AppOpen, &response, nullptr, Level("10"));
    // The overload that takes no kind must accept null as well.
    AdmobMediationTracking::LogImpression(nullptr, &value, Level("10"));
    // An unchanged total shows that all four calls stopped before the attribution report.
    EXPECT_EQ(Attribution::Events().Count("AdRevenue"), before);
    LogCapture log;
    // Here the adapter exists but its name is empty and an error text is set. The impression is
    // still reported, and the text goes to the log.
    platform::ResponseInfo unreadable{"r3", platform::AdapterResponseInfo{"", "no adapter class"}};
    AdmobMediationTracking::LogImpression(AdmobAdKind::AppOpen, &unreadable, &value, Level("10"));
    EXPECT_EQ(reports.Analytics()["ad_source"], "na");
    EXPECT_TRUE(log.Contains("Get AdsSourceName Error: no adapter class"));
}

namespace {

struct SignalsFixture : testing::Test {
    SignalsFixture() {
        pps = engine::GameObject::Create("PPS")->AddComponent<InMobiPPSController>();
        w.Frame();
        // Outside the consent region: ads are personalised.
        w.clock().SetUtcOffsetSeconds(-5 * 3600);
    }
    // Returns a reference into the stored player data, so tests can seed the counters as well as
    // read them.
    InMobiPPSData& stats() { return DataController::Instance()->InMobiPPSData(); }
    // The type and the format string are passed separately, so a rewarded view has to give both.
    void View(PPSAdType type, double revenue, const char* format = "interstitial") {
        pps->OnAdViewed({"Net", "unit", format, "", revenue}, type);
    }
    nlohmann::json LastPush() const {
        return PublisherSignals::Calls().Named("PutSignals").back().details;
    }

    // Declared before the scene, which is built from it: members are destroyed in reverse, so the
    // scene goes first.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    InMobiPPSController* pps = nullptr;
};

}  // namespace

// InitPlugin alone is not enough. Until Init has run, views, shows, clicks and explicit pushes all
// leave no trace.
TEST_F(SignalsFixture, NothingIsCountedOrPushedBeforeInit) {
    pps->InitPlugin();
    View(PPSAdType::Int, 0.1);
    pps->OnAdShow(PPSAdType::Int);
    pps->OnAdClick(PPSAdType::Int);
    pps->PutPublisherSignals();
    EXPECT_EQ(stats().Int.i_dep + stats().Int.i_show + stats().Int.i_click, 0);
    EXPECT_EQ(pps->s_dep_int, 0);
    EXPECT_EQ(PublisherSignals::Calls().Count("PutSignals"), 0u);
}

TEST_F(SignalsFixture, AViewPushesItsRevenueNetworkFormatAndRunCount) {
    pps->InitPlugin();
    pps->Init();
    View(PPSAdType::Rew, 0.02, "rewarded");
    View(PPSAdType::Rew, 0.04, "rewarded");
    // The views push by themselves, with no call to PutPublisherSignals. The revenue is that of
    // the latest view, not the average, and comparing the whole object proves that no tier or rate
    // keys come along.
    EXPECT_EQ(LastPush(),
              (nlohmann::json{
                  {"dir_r", 0.04}, {"dir_nn", "Net"}, {"dir_type", "REWARDED"}, {"s_dep_rew", 2}}));
    EXPECT_EQ(stats().Rew.i_dep, 2);
    // The stored average covers both views: (0.02 + 0.04) / 2 = 0.03.
    EXPECT_DOUBLE_EQ(stats().Rew.adp, 0.03);
}

TEST_F(SignalsFixture, TheTiersFollowImpressionsAndSpend) {
    pps->InitPlugin();
    pps->Init();
    struct Case {
        int interstitials, rewarded;
        float spend;
        const char* iaa;
        const char* iap;
        const char* iapType;  // null: absent
    };
    // The impression tier goes by both formats together: 20 + 5 = 25 is still shark, 20 + 6 = 26
    // is whale. The spend tier turns from minnow to dolphin between 4.99 and 5, and from shark to
    // whale between 50 and 50.5.
    const Case cases[] = {
        {0, 0, 0, "minnow", "false", nullptr},       {4, 1, 5, "dolphin", "true", "dolphin"},
        {10, 0, 4.99f, "dolphin", "true", "minnow"}, {20, 5, 10, "shark", "true", "dolphin"},
        {20, 6, 50, "whale", "true", "shark"},       {20, 6, 50.5f, "whale", "true", "whale"},
    };
    for (const Case& c : cases) {
        stats().Int.i_dep = c.interstitials;
        stats().Rew.i_dep = c.rewarded;
        engine::Prefs().SetFloat("total_spended", c.spend);
        pps->PutPublisherSignals();
        const nlohmann::json push = LastPush();
        EXPECT_EQ(push["iaa_type"], c.iaa) << c.interstitials + c.rewarded;
        EXPECT_EQ(push["iap"], c.iap) << c.spend;
        EXPECT_EQ(push.contains("iap_type"), c.iapType != nullptr) << c.spend;
        // Indexing a const json object with an absent key is undefined, so the value is read only
        // in rows that expect one.
        if (c.iapType) EXPECT_EQ(push["iap_type"], c.iapType) << c.spend;
        EXPECT_FALSE(push.contains("ua_type"));
    }
    // The key was absent from every push in the loop; it appears once the player is marked as not
    // organic.
    PlayerPrefController::SetIsUserOrganic(false);
    pps->PutPublisherSignals();
    EXPECT_EQ(LastPush()["ua_type"], "paid");
}

TEST_F(SignalsFixture, RingsAndRatesAreSentOnceTheyMeanSomething) {
    pps->InitPlugin();
    pps->Init();
    // Twelve views go past the end of both rings, so the averages are also checked after each has
    // wrapped. A ring's average is sent only once it is full, from the fifth and the tenth view
    // on.
    for (int i = 1; i <= 12; ++i) {
        View(PPSAdType::Int, i * 0.01);
        pps->PutPublisherSignals();
        const nlohmann::json push = LastPush();
        EXPECT_EQ(push.contains("abp_5_int"), i >= 5) << i;
        EXPECT_EQ(push.contains("abp_10_int"), i >= 10) << i;
        EXPECT_FALSE(push.contains("ctr_int")) << "no clicks yet";
        if (i == 6) {
            // The sixth view overwrites slot 0 of the five-slot ring and leaves the index at 1.
            // The average is then 0.20 / 5 = 0.04.
            EXPECT_DOUBLE_EQ(stats().Int.p5[0], 0.06);
            EXPECT_EQ(stats().Int.p5_index, 1);
            EXPECT_DOUBLE_EQ(push["abp_5_int"].get<double>(), 0.04);  // 0.02 .. 0.06
        }
    }
    for (int i = 0; i < 3; ++i) pps->OnAdClick(PPSAdType::Int);
    for (int i = 0; i < 24; ++i) pps->OnAdShow(PPSAdType::Int);
    pps->PutPublisherSignals();
    // Clicks are divided by counted impressions, not by shows: 3 / 12 = 0.25.
    EXPECT_DOUBLE_EQ(LastPush()["ctr_int"].get<double>(), 0.25);
    // Impressions over shows: 12 / 24 = 0.5.
    EXPECT_DOUBLE_EQ(LastPush()["vcr_int"].get<double>(), 0.5);
    EXPECT_FALSE(LastPush().contains("ctr_rew"));
}

TEST_F(SignalsFixture, AFailedPlugInPushesNothingWhileCountingGoesOn) {
    // Must come before InitPlugin, which is where the failure is met and logged.
    PublisherSignals::FailNextCreate("no plug-in on this device");
    LogCapture log;
    pps->InitPlugin();
    EXPECT_TRUE(log.Contains("InMobiPPS error: no plug-in on this device"));
    pps->Init();
    pps->OnAdShow(PPSAdType::Rew);
    pps->OnAdClick(PPSAdType::Rew);
    View(PPSAdType::Rew, 0.02, "rewarded");
    pps->PutPublisherSignals();
    EXPECT_EQ(stats().Rew.i_show, 1);
    EXPECT_EQ(stats().Rew.i_click, 1);
    EXPECT_EQ(stats().Rew.i_dep, 1);
    EXPECT_EQ(PublisherSignals::Calls().Count("PutSignals"), 0u);
}

TEST(InMobiPPSDataTest, ARecordFromASaveIsRepairedBeforeItCounts) {
    struct Case {
        int p5Index, p10Index, dep;
        int p5After, p10After;  // indexes after one more impression
    };
    // An index out of range is wrapped into its ring before use: 7 becomes 2 and moves on to 3, 23
    // becomes 3 and then 4. Negative ones wrap upwards, so -1 becomes 4 and -11 becomes 9, and one
    // more impression takes both to 0.
    for (const Case& c : std::initializer_list<Case>{
             {7, 23, 3, 3, 4}, {-1, -11, 3, 0, 0}, {4, 9, -1, 0, 0}, {2, 3, -7, 3, 4}}) {
        InMobiPPSAds ads;
        ReadRecord({{"i_dep", c.dep},
                    {"i_click", -2},
                    {"i_show", -3},
                    {"p5_index", c.p5Index},
                    {"p10_index", c.p10Index}},
                   ads);
        EXPECT_GE(ads.i_dep, 0);
        EXPECT_EQ(ads.i_click, 0);
        // With no impressions or no shows the rates must read 0, not the NaN that 0 / 0 would
        // give.
        EXPECT_EQ(ads.ctr(), 0);
        EXPECT_EQ(ads.vcr(), 0);
        ads.OnAdsViewed(0.5);
        EXPECT_EQ(ads.p5_index, c.p5After) << c.p5Index;
        EXPECT_EQ(ads.p10_index, c.p10After) << c.p10Index;
        // Were a count of -1 kept, one more impression would make it 0, and an average over 0
        // impressions is not finite.
        EXPECT_TRUE(std::isfinite(ads.adp));
    }
}
