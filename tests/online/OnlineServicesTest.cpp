/*
 * Checks the calls the game makes to its analytics, attribution and backend services by reading
 * back journals, recorded arguments, queued counters and the event file in the data folder.
 * Several reports are meant to go out once per device, so those tests restart the test world
 * between calls to show that the mark is stored and not just held in memory. Player level,
 * messaging token and login marks come from the preferences, which the tests write directly or
 * read back. Personal content such as save text and the messaging token is checked for its absence
 * as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "GameScene.h"
#include "TestWorld.h"
#include "backend_client/services/ZTRUser.h"
#include "backend_client/session/ZTRCore.h"
#include "core/FirebaseServiceController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Storage.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "online/AccountTransactionController.h"
#include "platform/Attribution.h"
#include "platform/FirebaseAnalytics.h"

using testing::HasSubstr;
using testing::Not;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::QueuedCounterLogs;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

platform::CallJournal& Analytics() {
    return platform::FirebaseAnalytics::Events();
}

// The world is declared first because the scene is built on it; on destruction the scene goes
// first.
struct OnlineFixture : testing::Test {
    TestWorld w;
    GameScene scene{w};
};

}  // namespace

TEST_F(OnlineFixture, ATaskStartIsReportedOncePerDevice) {
    // The stored level reaches the analytics event as the number 4 and the backend call as the
    // text "4". Both forms are compared below.
    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 4);
    FirebaseServiceController::LogEventTaskStart("0_1_2");
    FirebaseServiceController::LogEventTaskStart("0_1_2");
    // The second call is refused within one run, the third after a restart. Only a stored mark can
    // stop the third.
    w.Restart();
    FirebaseServiceController::LogEventTaskStart("0_1_2");
    ASSERT_EQ(Analytics().Count("level_start"), 1u);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Analytics().Named("level_start")[0].details,
              (nlohmann::json{{"TaskID", "0_1_2"}, {"Level", 4}}));
    auto tracked = RecordedArguments("APIController::TrackTask");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0], (nlohmann::json{{"level", "4"}, {"task", "0_1_2"}, {"status", "start"}}));
}

TEST_F(OnlineFixture, ALoadingFunnelStepIsReportedOncePerDevice) {
    APIController::TrackingFunnelLoading(1, "1.1_Start_Splash");
    w.Restart();
    APIController::TrackingFunnelLoading(1, "1.1_Start_Splash");
    // The mark belongs to a single step: step 1 is refused the second time, while step 2 still
    // goes out, which makes two logs.
    APIController::TrackingFunnelLoading(2, "2.1_Start_GamePlay");
    auto funnels = RecordedArguments("APIController::FunnelLog");
    ASSERT_EQ(funnels.size(), 2u);
    EXPECT_EQ(
        funnels[0],
        (nlohmann::json{{"funnel", "LOADING"}, {"priority", 1}, {"action", "1.1_Start_Splash"}}));
}

TEST_F(OnlineFixture, ResourceLogsCountTowardsEachRunningEvent) {
    auto* hub = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    // This flag leads to the race_passlevel_1 group and the collect flag to solo_collect_1. One
    // earning gives a single resource log but one counter log per running event.
    hub->IsInLBEvent = true;
    hub->IsInCollectEvent = true;
    APIController::LogResourceEarn("coin", 20, "gameplay", "order");
    EXPECT_EQ(RecordedCalls("APIController::ResourceLog"), 1u);
    auto counters = QueuedCounterLogs();
    ASSERT_EQ(counters.size(), 2u);
    // json::array is needed here: plain braces around a pair of text and value would build the
    // object {"earn_coin":20} and not the list [["earn_coin",20]].
    EXPECT_EQ(counters[0], (nlohmann::json{{"counters", nlohmann::json::array({{"earn_coin", 20}})},
                                           {"counterType", "Event"},
                                           {"group", "race_passlevel_1"},
                                           {"subGroup", ""},
                                           {"userType", ""},
                                           {"mainLevel", "1"}}));
    EXPECT_EQ(counters[1]["group"], "solo_collect_1");
    APIController::LogResourceSpend("gem", 3, "feature", "shop");
    // Entries 0 and 1 come from the earning above, so the spending starts at index 2. The prefix
    // changes from earn_ to spend_.
    EXPECT_EQ(QueuedCounterLogs()[2]["counters"][0][0], "spend_gem");
}

TEST_F(OnlineFixture, AMessagingTokenIsStoredAndSentOnlyWhenItChangesAndNeverLogged) {
    LogCapture log;
    // A core that is not logged in keeps the properties for later.
    ZTR::ZTRCoreBase::SetInstance(
        engine::GameObject::Create("ZTRObject")->AddComponent<ZTR::ZTRCore>());
    // The parked properties are static, so they are cleared before the first call and again before
    // the second. What is parked after the second call can then come from that call alone.
    ZTR::ZTRUser::ResetParked();
    APIController::SetFCMToken("token-123");
    EXPECT_EQ(ZTR::ZTRUser::Parked().value("fcmToken", ""), "token-123");
    ZTR::ZTRUser::ResetParked();
    APIController::SetFCMToken("token-123");
    EXPECT_EQ(engine::Prefs().GetString("FCM_Token"), "token-123");
    EXPECT_TRUE(ZTR::ZTRUser::Parked().empty()) << "an unchanged token is not sent again";
    // Cleared once more so that nothing is left for the next test.
    ZTR::ZTRUser::ResetParked();
    EXPECT_FALSE(log.Contains("token-123"));
}

TEST_F(OnlineFixture, SaveTextsAreReportedByLengthAndHashOnly) {
    // The length counts bytes, not letters: the text has 33 characters, but ü takes two bytes in
    // UTF-8, which gives the 34 expected below.
    const std::string save = R"({"PlayerName":"Jürgen","Level":9})";
    FirebaseServiceController::LogErrorDeserializeData(save, "unexpected end");
    FirebaseServiceController::LogUsingBackUpData(save);
    for (const char* event : {"ErrorDeserializeData", "UsingBackUpData"}) {
        ASSERT_EQ(Analytics().Count(event), 1u) << event;
        std::string sent = Analytics().Named(event)[0].details.dump();
        // dump() leaves non-ASCII letters as they are by default, so the name would be found here
        // if the save text had been sent.
        EXPECT_THAT(sent, Not(HasSubstr("Jürgen"))) << event;
        EXPECT_THAT(sent, HasSubstr("length 34, hash ")) << event;
    }
    EXPECT_EQ(Analytics().Named("ErrorDeserializeData")[0].details["item_name"], "unexpected end");
}

TEST_F(OnlineFixture, AnalyticsEventsAreAppendedToTheDataFolder) {
    FirebaseServiceController::LogEarn("coin", 50, "coin_earn_item_sell");
    FirebaseServiceController::LogAdsShow("Ad_Gem");
    // Each event is one line of JSON with its keys in alphabetical order. The single LogAdsShow
    // call writes two lines, ads_show and level_adreward, the latter with level 1 as no level was
    // stored.
    auto lines = engine::ReadFile(w.dataDir() / "analytics_events.jsonl");
    ASSERT_TRUE(lines);
    EXPECT_EQ(
        *lines,
        R"({"details":{"item_name":"coin_earn_item_sell","value":50,"virtual_currency_name":"coin"},"name":"earn_virtual_currency"})"
        "\n"
        R"({"details":{"source":"Ad_Gem"},"name":"ads_show"})"
        "\n"
        R"({"details":{"Level":1},"name":"level_adreward"})"
        "\n");
    EXPECT_EQ(RecordedCalls("APIController::AdsLog"), 1u);
}

TEST_F(OnlineFixture, AttributionEventsCarryTheLevelAndTheSettingsTokens) {
    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 7);
    FirebaseServiceController::LogEventLevel("lvl007");
    FirebaseServiceController::LogLevelComplete();
    auto& events = platform::Attribution::Events().entries();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "lvl007");
    EXPECT_EQ(events[0].details, (nlohmann::json{{"level", "7"}}));
    // The expected name is read from the settings, so this check holds when the configured token
    // changes.
    EXPECT_EQ(events[1].name,
              engine::GameSettings().GetString("attribution", "level_complete_token"));
}

TEST_F(OnlineFixture, LoginMarksComeFromThePreferences) {
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
    // Either mark is enough for IsLoggedIn, but the Apple mark must not count as a Google login.
    engine::Prefs().SetInt("LoginApple", 1);
    EXPECT_TRUE(AccountTransactionController::IsLoggedIn());
    EXPECT_FALSE(AccountTransactionController::IsLoggedInGoogle());
    engine::Prefs().SetInt("LoginGoogle", 1);
    EXPECT_TRUE(AccountTransactionController::IsLoggedInGoogle());
}
