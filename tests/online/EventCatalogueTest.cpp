/*
 * Calls the game's tracking functions and then reads back what they queued or recorded: backend
 * counter logs, recorded analytics calls, or the analytics event journal. A fixture sets up a test
 * world, a scene with player data and a live-ops hub whose flags say which events are running, and
 * those flags decide which counter groups a purchase reaches. Two pure conversions, task ids to
 * numbers and notification data to JSON text, are checked on their results alone. Most checks
 * compare a complete list in order, so an extra call fails a test just as a lost one does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "engine/GameObject.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "online/NotificationLoging.h"
#include "platform/FirebaseAnalytics.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::QueuedCounterLogs;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

platform::CallJournal& Analytics() {
    return platform::FirebaseAnalytics::Events();
}

// "name=value@group" of every backend counter sent.
std::vector<std::string> Counters() {
    // A log with several counters gives one text per counter, each with that log's group, in queue
    // order. The log {"counters":[["c",1]],"group":"race_passlevel_1"} becomes
    // "c=1@race_passlevel_1".
    std::vector<std::string> sent;
    for (const auto& call : QueuedCounterLogs()) {
        for (const auto& counter : call["counters"]) {
            sent.push_back(counter[0].get<std::string>() + "=" +
                           std::to_string(counter[1].get<int>()) + "@" +
                           call["group"].get<std::string>());
        }
    }
    return sent;
}

// Members are built in this order and destroyed in reverse, so the world is there before the scene
// that takes it and before the hub's object is created.
struct Catalogue : testing::Test {
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

TEST_F(Catalogue, EventCountersGoOnlyToTheFourEventGroups) {
    // The count sent equals the group number, so each text shows which call produced it. Numbers
    // 0, 5 and -1 belong to no group and leave nothing in the queue.
    for (int group : {0, 1, 2, 3, 4, 5, -1}) APIController::CounterLogEvent({"c", group}, group);
    EXPECT_THAT(Counters(), ElementsAre("c=1@race_passlevel_1", "c=2@solo_achievement_1",
                                        "c=3@rush_donetask_1", "c=4@solo_collect_1"));
    EXPECT_EQ(QueuedCounterLogs()[0]["counterType"], "Event");
}

TEST_F(Catalogue, APurchaseCountsTowardsEveryRunningEventWithItsConversion) {
    // Rush is switched on first, yet the race texts come first below: the order follows the
    // groups, not the flags. The two solo groups stay out because their flags are unset.
    hub->IsInRushEvent = true;
    hub->IsInLBEvent = true;
    APIController::TrackingIAPEvent("pack_1", true);
    APIController::TrackingIAPEvent("pack_2", false);
    EXPECT_THAT(Counters(), ElementsAre("convert=1@race_passlevel_1", "pack_1=1@race_passlevel_1",
                                        "convert=1@rush_donetask_1", "pack_1=1@rush_donetask_1",
                                        "pack_2=1@race_passlevel_1", "pack_2=1@rush_donetask_1"));
    // The product id fills both orderId and productName. Since the list below has one element, it
    // also shows that the two purchases above recorded no such call.
    APIController::TrackInApp("pack_1", 8);
    EXPECT_THAT(
        RecordedArguments("ZTRAnalytics::LogEvent"),
        ElementsAre(nlohmann::json{
            {"name", "iap_progress"},
            {"parameters", {{"orderId", "pack_1"}, {"productName", "pack_1"}, {"status", 8}}}}));
}

TEST_F(Catalogue, TaskIdsBecomeOneNumber) {
    struct Case {
        const char* id;
        const char* number;
    };
    // The last part is padded to three digits and leading zeros of the whole number go: "0_12_5"
    // gives 0, 12, 005 and so "12005". A last part of more than three digits is left out, so
    // "1_2_3456" gives "12", as is an empty one. Text without the three parts gives an empty
    // string.
    for (const Case& c :
         {Case{"0_12_5", "12005"}, Case{"3_2_45", "32045"}, Case{"1_2_345", "12345"},
          Case{"1_2_3456", "12"}, Case{"0_1_", "1"}, Case{"nonsense", ""}, Case{"", ""}}) {
        EXPECT_EQ(APIController::ConvertTaskID2Number(c.id), c.number) << c.id;
    }
}

TEST_F(Catalogue, NotificationDataIsAlwaysAJsonObjectOfStrings) {
    using Data = NotificationLoging::Data;
    EXPECT_EQ(NotificationLoging::DictToJson(std::nullopt), "{}");
    EXPECT_EQ(NotificationLoging::DictToJson(Data{}), "{}");
    // The comparison is on exact text, so it fixes the order of the entries as well as the escapes
    // for quote, line feed and backslash.
    EXPECT_EQ(NotificationLoging::DictToJson(Data{{"a\"b", "x\ny"}, {"c", "\\"}}),
              R"({"a\"b":"x\ny","c":"\\"})");
    const std::string controls = NotificationLoging::DictToJson(Data{{"k", "\t\r\x01\x1f"}});
    EXPECT_EQ(controls, R"({"k":"\u0009\r\u0001\u001f"})");
    EXPECT_EQ(nlohmann::json::parse(controls)["k"], "\t\r\x01\x1f");
}

TEST_F(Catalogue, OneNotificationClickIsReportedPerLaunchOrReturn) {
    using Data = NotificationLoging::Data;
    const Data fcm{{"type", "fcm"}, {"campaignId", "c7"}};
    // This flag is static and outlives a test, so its starting value is set here. The first call
    // after it uses up the report even though its type is not "fcm".
    NotificationLoging::isLaunchFromBackground = true;
    NotificationLoging::LogNotificationData(Data{{"type", "other"}, {"campaignId", "c1"}});
    NotificationLoging::LogNotificationData(fcm);  // the launch's report is used up
    EXPECT_EQ(RecordedCalls("ZTRAnalytics::LogEvent"), 0u);
    // OnPause(false) does not allow a new report; OnPause(true) does, for one click. Of the two
    // calls that follow it, the second is therefore silent.
    NotificationLoging::OnPause(false);
    NotificationLoging::LogNotificationData(fcm);
    EXPECT_EQ(RecordedCalls("ZTRAnalytics::LogEvent"), 0u);
    NotificationLoging::OnPause(true);
    NotificationLoging::LogNotificationData(fcm);
    NotificationLoging::LogNotificationData(fcm);
    EXPECT_THAT(RecordedArguments("ZTRAnalytics::LogEvent"),
                ElementsAre(nlohmann::json{
                    {"name", "fcm_notification_click_log"},
                    {"parameters",
                     {{"campaignId", "c7"}, {"data", R"({"type":"fcm","campaignId":"c7"})"}}}}));
}

TEST_F(Catalogue, TheEventTrackersAndStoryAndPurchaseEventsCarryTheirParameters) {
    FirebaseServiceController::TrackingEventCollect("completed_threshold_2");
    FirebaseServiceController::TrackingEvenAchievement("completed_mission_4");
    FirebaseServiceController::TrackingEventRush("reward_threshold_1");
    FirebaseServiceController::LogSkipStory("story_3");
    FirebaseServiceController::LogFinishDailyMission();
    FirebaseServiceController::LogEventIAPOnTask("pack_9");  // no current task: nothing
    // With two current tasks, the last one's id, "0_1_4", is reported as level_name.
    scene.data->ListGameCurrentTasks = {GameTask{.TaskID = "0_1_1"}, GameTask{.TaskID = "0_1_4"}};
    FirebaseServiceController::LogEventIAPOnTask("pack_9");
    std::vector<std::string> sent;
    // dump() writes object keys in alphabetical order, so the expected texts don't depend on the
    // order in which parameters were added.
    for (const auto& e : Analytics().entries()) sent.push_back(e.name + " " + e.details.dump());
    EXPECT_THAT(
        sent,
        ElementsAre(R"(event_collect {"source":"completed_threshold_2"})",
                    R"(event_achievement {"source":"completed_mission_4"})",
                    R"(event_rush {"source":"reward_threshold_1"})",
                    R"(SkipStory {"item_name":"en","value":"story_3"})", "FinishDailyMission {}",
                    R"(iap_on_task {"level_name":"0_1_4","source_iap_on_task":"pack_9"})"));
    EXPECT_EQ(platform::FirebaseAnalytics::UserProperties().Count("task_played"), 1u);
}

}  // namespace
