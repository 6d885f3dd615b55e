/*
 * Checks the bridge that turns configuration answers, ad impressions and logins into attribution
 * SDK calls. Most tests build the first scene with MakeBridge, raise the static ZTRCoreBase and
 * ZTRAnalytics events by hand, and read the outcome from the attribution journal, the SDK state
 * and the log. The bridge has to exist before an event is raised, since it acts as a listener. The
 * journal, the SDK state and the organic callback are static, so the fixture resets them for each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionFixture.h"
#include "backend_client/services/ZTRAdjustInfo.h"
#include "platform/Attribution.h"
#include "platform/AttributionSdk.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::SessionFixture;
using ZTR::ZTRAdjustInfo;
using ZTR::ZTRAnalytics;
using ZTR::ZTRCoreBase;

namespace {

class AdjustInfo : public SessionFixture {
protected:
    // Static state outlives a test: without this reset, tokens sent by an earlier test would be
    // counted in the next one.
    AdjustInfo() {
        platform::AttributionSdk::Reset();
        platform::Attribution::Events().Clear();
        ZTRAdjustInfo::OnUserOrganic = [this](bool organic) { organics.push_back(organic); };
    }
    // The handler captures `this`, so it has to go before the fixture does; otherwise a later
    // attribution would call into a destroyed object.
    ~AdjustInfo() override { ZTRAdjustInfo::OnUserOrganic = nullptr; }

    // The first scene's objects: the core, the SDK object and the bridge.
    ZTRAdjustInfo* MakeBridge(bool withSdk = true) {
        // An existing core is kept, so a test can make its own first and script a login on it.
        if (!ZTRCoreBase::GetInstance()) MakeCore();
        if (withSdk)
            engine::GameObject::Create("Adjust")->AddComponent<platform::AttributionComponent>();
        auto* bridge = engine::GameObject::Create("ZTRAdjust")->AddComponent<ZTRAdjustInfo>();
        // The frame lets the new components start before the test raises any event.
        world.Frame();
        return bridge;
    }

    static void Configure(ZTR::Environment environment = ZTR::Environment::Production) {
        ZTR::ConfigResponse response;
        response.environment = environment;
        ZTRCoreBase::OnGetConfig.Invoke(response);
    }

    // The arguments are the level name and the ad type; the bridge counts by the type.
    static void Interstitial() { ZTRAnalytics::OnAdimpressionLog.Invoke("3", "interstitial"); }

    // The tokens the attribution journal received, in order.
    static std::vector<std::string> Sent() {
        std::vector<std::string> tokens;
        for (const auto& entry : platform::Attribution::Events().entries())
            tokens.push_back(entry.name);
        return tokens;
    }

    static long CountSent(const std::string& token) {
        return platform::Attribution::Events().Count(token);
    }

    // `at` throws for a name the table lacks, so a missing row fails the test instead of yielding
    // an empty token to compare.
    static std::string Token(ZTRAdjustInfo& bridge, const std::string& name) {
        return bridge.dictPtracking.at(name).eventToken;
    }

    std::vector<bool> organics;
};

TEST_F(AdjustInfo, TheTableLoadsWholeOrNotAtAll) {
    auto* bridge = MakeBridge();
    EXPECT_TRUE(bridge->dictPtracking.count("Show_adfull_5"));
    EXPECT_TRUE(log.Contains("No duplicate eventName found."));
    EXPECT_EQ(bridge->GetPluginVersion(), "0.0.0.3");

    // One repeated name empties the whole result: even the Inter_impression row, which is unique,
    // is not returned.
    auto duplicated = ZTRAdjustInfo::ReadTable(
        R"([{"eventName":"Day0_retention","eventToken":"aaaaaa"},
            {"eventName":"Day0_retention","eventToken":"bbbbbb"},
            {"eventName":"Inter_impression","eventToken":"cccccc"}])");
    EXPECT_THAT(duplicated, IsEmpty());
    EXPECT_TRUE(log.Contains("Duplicate eventName: Day0_retention appears 2 times"));
    EXPECT_THAT(ZTRAdjustInfo::ReadTable(std::nullopt), IsEmpty());
    EXPECT_TRUE(log.Contains("Cannot load tracking data: file not found."));
}

TEST_F(AdjustInfo, TheConfigurationStartsTheSdkOnceWithItsEnvironment) {
    auto* bridge = MakeBridge();
    Configure(ZTR::Environment::Development);
    EXPECT_TRUE(platform::AttributionSdk::IsStarted());
    // The backend's Development environment maps to the SDK's Sandbox.
    EXPECT_EQ(bridge->adjustEnvironment, platform::AttributionEnvironment::Sandbox);
    EXPECT_EQ(ZTRCoreBase::GetInstance()->GetAppInfo().adjustInfo->sdkVersion,
              platform::AttributionSdk::kSdkVersion);
    const auto& parameters = platform::AttributionSdk::GlobalCallbackParameters();
    EXPECT_EQ(parameters.at("deviceId"), "device-0001");
    EXPECT_EQ(parameters.at("os"), "1");
    EXPECT_EQ(parameters.at("appId"), "test-app");

    // A second answer neither starts again nor doubles the impression events.
    Configure();
    EXPECT_EQ(platform::ServiceCalls::Journal().Count("AttributionSdk::Start"), 1u);
    Interstitial();
    // Had the second answer subscribed the bridge again, this single interstitial would have sent
    // the token twice.
    EXPECT_EQ(CountSent(Token(*bridge, "Inter_impression")), 1);
    // The app token is never written to the log.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("trnvl0app001"), std::string::npos);
}

TEST_F(AdjustInfo, WithoutTheSdkObjectTheSdkStaysOff) {
    MakeBridge(false);
    Configure();
    EXPECT_FALSE(platform::AttributionSdk::IsStarted());
    EXPECT_TRUE(log.Contains("No attribution SDK object"));
}

TEST_F(AdjustInfo, TheNthInterstitialIsSentOnceAndCountingSurvivesARestart) {
    auto* bridge = MakeBridge();
    Configure();
    // The first four impressions must not send the fifth one's token, and the fifth sends it once.
    for (int i = 0; i < 5; ++i) Interstitial();
    const std::string fifth = Token(*bridge, "Show_adfull_5");
    EXPECT_EQ(CountSent(fifth), 1);

    world.Restart();
    // Clears the tokens of the first run, so the fifth token can only appear below if it is sent
    // again.
    platform::Attribution::Events().Clear();
    sceneOpen = false;
    bridge = MakeBridge();
    Configure();
    // This is the sixth impression over both runs. A count that began again after the restart
    // would stand at 1 and not send Show_adfull_6.
    Interstitial();
    EXPECT_THAT(Sent(), testing::Contains(Token(*bridge, "Show_adfull_6")));
    EXPECT_THAT(Sent(), testing::Not(testing::Contains(fifth)));
}

TEST_F(AdjustInfo, TheDailyImpressionEventIsSentOncePerServerDay) {
    auto* bridge = MakeBridge();
    Configure();
    const std::string daily = Token(*bridge, "Interstitial_Impression_day");
    Interstitial();
    // The second impression of the same day must leave the daily count at 1.
    Interstitial();
    EXPECT_EQ(CountSent(daily), 1);
    world.clock().Advance(14 * 3600);  // 10:00 to past midnight UTC
    Interstitial();
    EXPECT_EQ(CountSent(daily), 2);
}

TEST_F(AdjustInfo, ALoginOnTheInstallDaySendsDayZeroOnce) {
    // Made before the bridge, so MakeBridge reuses it and the login runs on the core the bridge
    // works with.
    auto* core = MakeCore();
    auto* bridge = MakeBridge();
    const int64_t today = DeviceTicks();
    // The same instant serves as the server time and as the last value in the braces, so no day
    // lies between them and the retention is 0.
    ScriptLogin(200,
                testing_support::LoginAnswer("tok", today, {10, 20, 0, false, true, false, today}),
                true);
    core->Init();
    ASSERT_TRUE(RunUntilRequests("/api/auth/sdk/login", 1));
    EXPECT_EQ(bridge->GetRetention(), 0);
    EXPECT_EQ(platform::AttributionSdk::GlobalCallbackParameters().at("userId"), "user-7");
    ZTRCoreBase::OnLoginSuccess.Invoke();  // a second login the same day
    // ElementsAre allows no other token, so neither login may send anything beyond the one
    // Day0_retention.
    EXPECT_THAT(Sent(), ElementsAre(Token(*bridge, "Day0_retention")));
}

struct NetworkCase {
    const char* network;
    bool organic;
};

class Attributions : public AdjustInfo, public testing::WithParamInterface<NetworkCase> {};

TEST_P(Attributions, OrganicIsAnEmptyOrOrganicNetwork) {
    MakeBridge();
    Configure();
    platform::AttributionData data;
    data.network = GetParam().network;
    data.costAmount = 0.25;
    platform::AttributionSdk::ScriptAttribution(data);
    // The callback runs exactly once for each attribution, also when the answer is false.
    EXPECT_THAT(organics, ElementsAre(GetParam().organic));
    // The install channel keeps the network as received, with its case and even when empty; only
    // the organic test ignores case.
    EXPECT_EQ(ZTRCoreBase::GetInstance()->GetInstallChannel(), GetParam().network);
    EXPECT_TRUE(log.Contains(std::string("PPS network: ") + GetParam().network));
}

INSTANTIATE_TEST_SUITE_P(Table, Attributions,
                         testing::Values(NetworkCase{"Organic", true}, NetworkCase{"", true},
                                         NetworkCase{"ORGANIC", true},
                                         NetworkCase{"Facebook Installs", false}));

}  // namespace
