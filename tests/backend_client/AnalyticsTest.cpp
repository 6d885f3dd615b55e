/*
 * Checks the analytics builders from the parameters they queue to the requests the fake backend
 * receives. Most tests call a static ZTRAnalytics builder and then empty ZTRCoreBase::requestQueue
 * to compare names, values and order. Durations come from a core whose second counter the tests
 * move with PassSeconds, without running frames, so the background sender leaves the queue alone.
 * The last two tests log in first and let the events or the session time travel to the backend. A
 * separate test maps ad type names under a changed global locale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "LoggedInFixture.h"
#include "backend_client/analytics/Trackers.h"
#include "backend_client/analytics/ZTRAnalytics.h"
#include "backend_client/session/Utilities.h"
#include "engine/Engine.h"

using testing_support::FakeBackend;
using testing_support::LoggedInFixture;
using ZTR::ZTRAnalytics;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class Analytics : public LoggedInFixture {
protected:
    // Every queued event, oldest first, taken off the queue.
    static std::vector<ZTR::EventItem> Queued() {
        // Emptying the queue is part of the purpose: tests also call this with the result unused,
        // to throw away events they do not check before the next reading.
        std::vector<ZTR::EventItem> items;
        while (auto item = ZTR::ZTRCoreBase::requestQueue.TryDequeue()) items.push_back(*item);
        return items;
    }

    // The one event queued since the last look, its parameters as pairs.
    static Pairs Single(const std::string& eventName) {
        auto items = Queued();
        EXPECT_EQ(items.size(), 1u);
        // A fatal ASSERT cannot be used in a function that returns a value, so the size is tested
        // again here to protect items[0].
        if (items.size() != 1) return {};
        EXPECT_EQ(items[0].eventName, eventName);
        Pairs pairs;
        // A vector of pairs keeps order and repeated names, which a map would hide.
        for (const auto& parameter : items[0].parameters) {
            pairs.emplace_back(parameter->name, parameter->value);
        }
        return pairs;
    }

    // The builder's own parameters: "sdkVersion" first and "utcTime" last are
    // checked and left out.
    Pairs Own(const std::string& eventName) {
        Pairs pairs = Single(eventName);
        // Cutting off the first and last pair needs at least two; with fewer, the range at the end
        // would be invalid.
        if (pairs.size() < 2) {
            ADD_FAILURE() << "no sdkVersion and utcTime";
            return {};
        }
        EXPECT_EQ(pairs.front(), (std::pair<std::string, std::string>{"sdkVersion", "1.2.4.0"}));
        // Only the name is checked, because the value depends on the clock; the server clock test
        // below checks the value.
        EXPECT_EQ(pairs.back().first, "utcTime");
        return Pairs(pairs.begin() + 1, pairs.end() - 1);
    }

    // Its second counter is moved by the test, with no frames run where the
    // queue is read, so the background sender does not take events away.
    testing_support::FixedDeviceCore* core = MakeCore();
};

// One row of the builder table. The call is stored and not made at once, so that each event is
// queued just before it is read.
struct BuilderCase {
    const char* what;
    std::function<void()> call;
    const char* eventName;
    Pairs parameters;
};

TEST_F(Analytics, EachBuilderQueuesItsParametersInWireOrder) {
    // The expected order is that of the wire, not of the arguments: LevelLog takes "g", "u", "s"
    // as group, user type and subgroup, but sends the subgroup before the user type.
    const std::vector<BuilderCase> cases = {
        {"level with a given duration",
         [] { ZTRAnalytics::LevelLog("7", ZTR::LevelTrackingStatus::lose, 42, "g", "u", "s"); },
         "level_log",
         {{"currentLevel", "7"},
          {"levelStatus", "lose"},
          {"duration", "42"},
          {"group", "g"},
          {"subGroup", "s"},
          {"userType", "u"}}},
        {"task with a given duration",
         [] {
             // The subgroup and user type are not given here, yet they are still sent, as empty
             // strings.
             ZTRAnalytics::TaskQuestLog("3", "Task 1", 2, ZTR::TaskQuestStatus::candone, 9, "g");
         },
         "task_quest_log",
         {{"targetLevel", "3"},
          {"taskName", "Task 1"},
          {"taskPriority", "2"},
          {"status", "candone"},
          {"duration", "9"},
          {"group", "g"},
          {"subGroup", ""},
          {"userType", ""}}},
        {"impression by platform",
         [] {
             // The empty argument is the group and "payer" the user type. The value has to appear
             // as plain decimal text with its digits unchanged.
             ZTRAnalytics::AdImpressionLog("5", ZTR::AdPlatform::Applovin, "admob", "banner",
                                           0.018829, "", "payer");
         },
         "ad_impression_log",
         {{"targetLevel", "5"},
          {"adPlatform", "Applovin"},
          {"adSource", "admob"},
          {"adType", "banner"},
          {"value", "0.018829"},
          {"group", ""},
          {"subGroup", ""},
          {"userType", "payer"}}},
        {"ads log defaults to a view",
         [] { ZTRAnalytics::AdsLog("5", ZTR::AdType::videoReward, "free_coins"); },
         "ads_log",
         {{"targetLevel", "5"},
          {"adType", "2"},
          {"adWhere", "free_coins"},
          {"group", ""},
          {"subGroup", ""},
          {"userType", ""},
          {"actionType", "3"}}},
        {"ads log with an action",
         [] { ZTRAnalytics::AdsLog("5", 1, "break", "g", "u", ZTR::AdActionType::end, "s"); },
         "ads_log",
         {{"targetLevel", "5"},
          {"adType", "1"},
          {"adWhere", "break"},
          {"group", "g"},
          {"subGroup", "s"},
          {"userType", "u"},
          {"actionType", "4"}}},
        {"resource",
         [] {
             // The amount is larger than 2147483647, so it would be damaged if any step narrowed
             // it to 32 bits. The flow type goes out as a number, unlike the level status, which
             // goes out as its name.
             ZTRAnalytics::ResourceLog("8", ZTR::FlowType::spend, "Gem", "shop", "pack_1",
                                       int64_t{5000000000});
         },
         "resource_log",
         {{"targetLevel", "8"},
          {"flowType", "2"},
          {"currency", "Gem"},
          {"source", "shop"},
          {"sourceDetail", "pack_1"},
          {"amount", "5000000000"},
          {"group", ""},
          {"subGroup", ""},
          {"userType", ""}}},
        {"funnel, priority before the action",
         [] { ZTRAnalytics::FunnelLog("tutorial", 4, "merge", "g", "s", "u"); },
         "funnel_log",
         {{"funnelName", "tutorial"},
          {"actionName", "merge"},
          {"priority", "4"},
          {"group", "g"},
          {"subGroup", "s"},
          {"userType", "u"}}},
        {"counters summed in first-appearance order",
         [] {
             // The two earn_Coin entries add up to 5 + 7 = 12 and keep the place of the first one,
             // ahead of earn_Gem. Counters follow the fixed parameters.
             ZTRAnalytics::CounterLog({{"earn_Coin", 5}, {"earn_Gem", 1}, {"earn_Coin", 7}},
                                      "event", "g", "s", "u", "12");
         },
         "counter_log",
         {{"counterType", "event"},
          {"group", "g"},
          {"subGroup", "s"},
          {"userType", "u"},
          {"mainLevel", "12"},
          {"earn_Coin", "12"},
          {"earn_Gem", "1"}}},
        {"play time drops the fraction",
         [] { ZTRAnalytics::TimePlayRealTimeLog(60.7f); },
         "time_play_realtime_log",
         {{"duration", "60"}}},
        {"user data",
         [] { ZTRAnalytics::LogUserData("profile", R"({"a":1})"); },
         "user_data_log",
         {{"label", "profile"}, {"content", R"({"a":1})"}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        row.call();
        // Own also proves that the row queued exactly one event, and leaves the queue empty for
        // the next row.
        EXPECT_EQ(Own(row.eventName), row.parameters);
    }
}

TEST_F(Analytics, LogEventReplacesByNameAndSkipsWhatItCannotSend) {
    // A repeated name leaves one parameter with the last value.
    ZTRAnalytics::LogEvent("e", {{"a", "1"}, {"a", "2"}});
    EXPECT_EQ(Own("e"), (Pairs{{"a", "2"}}));

    // A caller's own sdkVersion is kept and no second one is added. Single is used here because
    // Own insists on the builder's version in first place.
    ZTRAnalytics::LogEvent("e", {{"b", "x"}, {"sdkVersion", "mine"}});
    Pairs own = Single("e");
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0], (std::pair<std::string, std::string>{"b", "x"}));
    EXPECT_EQ(own[1], (std::pair<std::string, std::string>{"sdkVersion", "mine"}));
    EXPECT_EQ(own[2].first, "utcTime");

    // Only an empty parameter name is dropped; a single space counts as a name. Event and task
    // names are stricter, as blank ones are refused below.
    ZTRAnalytics::LogEvent("e", {{"", "lost"}, {" ", "kept"}});
    EXPECT_EQ(Own("e"), (Pairs{{" ", "kept"}}));
    EXPECT_TRUE(log.Contains("Parameter name is null or empty!!"));

    for (const char* blank : {"", "  \t"}) {
        ZTRAnalytics::LogEvent(blank, {{"a", "1"}});
        ZTRAnalytics::TaskQuestLog("1", blank, 1, ZTR::TaskQuestStatus::start);
    }
    ZTRAnalytics::LogUserData("", "{}");
    ZTRAnalytics::LogUserData("label", "");
    // The fraction is dropped, so 0.9 becomes 0 and no event is queued.
    ZTRAnalytics::TimePlayRealTimeLog(0.9f);
    EXPECT_TRUE(Queued().empty());
    for (const char* said : {"eventName is null or empty!!", "taskName is null or empty!!",
                             "the label is Null or Empty", "the jsonContent is Null or Empty"}) {
        EXPECT_TRUE(log.Contains(said)) << said;
    }
}

TEST_F(Analytics, LevelsAndTasksAreTimedOnTheCoreCounter) {
    using ZTR::LevelTrackingStatus;
    // Each call takes the event off the queue, so ask once for each event. "none" keeps a missing
    // duration apart from a real "0".
    auto duration = [&](const std::string& eventName) {
        for (const auto& [name, value] : Own(eventName)) {
            if (name == "duration") return value;
        }
        return std::string("none");
    };
    ZTRAnalytics::LevelLog("12", LevelTrackingStatus::start);
    EXPECT_EQ(duration("level_log"), "0");
    core->PassSeconds(75);
    ZTRAnalytics::LevelLog("12", LevelTrackingStatus::win);
    EXPECT_EQ(duration("level_log"), "75");
    // The first win ended the timing of level 12, so a second one finds no start and reports 0.
    ZTRAnalytics::LevelLog("12", LevelTrackingStatus::win);
    EXPECT_EQ(duration("level_log"), "0") << "a level ends once";

    ZTRAnalytics::LevelLog("12", LevelTrackingStatus::start);
    core->PassSeconds(10);
    ZTRAnalytics::LevelLog("13", LevelTrackingStatus::start);
    // Throws away the two start events, because `duration` expects to find a single event later.
    Queued();
    EXPECT_FALSE(ZTR::ZTRLevelDuration::GetInstance().Exist("12")) << "13 took 12's place";
    core->PassSeconds(5);
    // Only one level is timed at a time. Starting 13 dropped the start of 12, so this reports 0
    // and not the 15 seconds since that start.
    ZTRAnalytics::LevelLog("12", LevelTrackingStatus::quit);
    EXPECT_EQ(duration("level_log"), "0");

    ZTRAnalytics::TaskQuestLog("3", "Bake bread", 1, ZTR::TaskQuestStatus::start);
    Queued();
    core->PassSeconds(20);
    // Reaching candone reads the time without ending it, so done below still measures from the
    // start: 20 + 15 = 35. After done the task is forgotten.
    ZTRAnalytics::TaskQuestLog("3", "Bake bread", 1, ZTR::TaskQuestStatus::candone);
    EXPECT_EQ(duration("task_quest_log"), "20");
    core->PassSeconds(15);
    ZTRAnalytics::TaskQuestLog("3", "Bake bread", 1, ZTR::TaskQuestStatus::done);
    EXPECT_EQ(duration("task_quest_log"), "35");
    EXPECT_FALSE(ZTR::ZTRTaskQuestDuration::GetInstance().Exist("Bake bread"));
}

TEST_F(Analytics, ASubscriberThatThrowsIsLoggedAndTheEventStillGoes) {
    std::vector<std::string> heard;
    // The handler records what it heard before it throws, so the test can tell a caught exception
    // from a handler that never ran.
    int level = ZTRAnalytics::OnMainLevelLog.Add(
        [&](const std::string& name, ZTR::LevelTrackingStatus status) {
            heard.push_back(name + "/" + std::string(ZTR::ToString(status)));
            throw std::runtime_error("level subscriber boom");
        });
    int impression =
        ZTRAnalytics::OnAdimpressionLog.Add([&](const std::string& name, const std::string& type) {
            heard.push_back(name + "/" + type);
            throw std::runtime_error("impression subscriber boom");
        });
    EXPECT_NO_THROW(ZTRAnalytics::LevelLog("4", ZTR::LevelTrackingStatus::start));
    EXPECT_NO_THROW(ZTRAnalytics::AdImpressionLog("4", "max", "admob", "video", 0.5));
    // The events are static and the handlers capture the local `heard` by reference, so they must
    // be removed before the test ends.
    ZTRAnalytics::OnMainLevelLog.Remove(level);
    ZTRAnalytics::OnAdimpressionLog.Remove(impression);
    EXPECT_EQ(heard, (std::vector<std::string>{"4/start", "4/video"}));
    auto items = Queued();
    // Both events are queued even though each one's subscriber threw.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].eventName, "level_log");
    EXPECT_EQ(items[1].eventName, "ad_impression_log");
    EXPECT_TRUE(log.Contains("level subscriber boom"));
    EXPECT_TRUE(log.Contains("impression subscriber boom"));
}

// A global locale whose lower case of 'I' is the dotless i, as in Turkish.
struct DotlessLower : std::ctype<char> {
    char do_tolower(char c) const override {
        return c == 'I' ? '\xFD' : std::ctype<char>::do_tolower(c);
    }
    // The range form has to be overridden as well, since the standard one need not go through the
    // single-character override.
    const char* do_tolower(char* begin, const char* end) const override {
        for (; begin != end; ++begin) *begin = do_tolower(*begin);
        return end;
    }
};

TEST(AdTypeNames, NetworkNamesMapWithoutCaseWhateverTheLocale) {
    using ZTR::AdType;
    using ZTR::Utilities::Utils;
    // Names with a capital I, such as "INTERSTITIAL", are the ones that break if the mapping
    // lowers letters with the global locale. A bare "video" and an empty name have no type.
    const std::vector<std::pair<const char*, std::optional<AdType>>> cases = {
        {"Rewarded_Video", AdType::videoReward},
        {"video", std::nullopt},
        {"INTERSTITIAL", AdType::interstitial},
        {"Interstitial_Reward", AdType::interstitialReward},
        {"Leader", AdType::banner},
        {"banner300x250", AdType::banner300x250},
        {"App_Open", AdType::appOpenAd},
        {"MREC", AdType::MREC},
        {"OfferWall", AdType::offerWall},
        {"Collapsible_Banner", AdType::collapsibleBanner},
        {"Native_Ad", AdType::native},
        {"", std::nullopt},
    };
    // The locale takes ownership of the facet made with `new`, so nothing here deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new DotlessLower));
    for (const auto& [text, expected] : cases) {
        // EXPECT and not ASSERT: a fatal failure would return before the old locale is put back,
        // and later tests would run with the changed one.
        EXPECT_EQ(Utils::GetAdType(text), expected) << text;
    }
    std::locale::global(previous);
}

TEST_F(Analytics, UtcTimeFollowsTheServerClockAndTheBatchKeepsTheOrder) {
    Answer("POST", "/api/analytic/log/event/batch", "");
    // Puts the server clock 90 * 10,000,000 = 900,000,000 ticks ahead of the device.
    ScriptLogin(200, testing_support::LoginAnswer("tok", DeviceTicks() + 90 * 10'000'000LL), true);
    core->Init();
    ASSERT_TRUE(RunUntilRequests("/api/auth/sdk/login", 1));
    ASSERT_TRUE(core->IsLoggedIn());
    // Drops whatever the login queued, so Single finds just the "clock" event.
    Queued();

    ZTRAnalytics::LogEvent("clock", {});
    Pairs clock = Single("clock");
    ASSERT_EQ(clock.size(), 2u);
    // The tolerance of 1e7 ticks is a ninetieth of the shift, so a time taken from the unshifted
    // device clock would fail.
    EXPECT_NEAR(std::stod(clock[1].second), static_cast<double>(DeviceTicks() + 900'000'000LL),
                1e7);

    ZTRAnalytics::LevelLog("12", ZTR::LevelTrackingStatus::start, 0, "g");
    ZTRAnalytics::CounterLog({{"earn_Coin", 5}, {"earn_Gem", 1}, {"earn_Coin", 7}}, "event");
    std::vector<std::string> level, counter;
    // Runs again on each poll and decodes the batches from the start. A list that already has
    // names is skipped, so they are not added twice. An event is its name followed by its
    // parameters, each of which has its own name first.
    auto decoded = [&] {
        for (const auto& batch : backend.received("/api/analytic/log/event/batch")) {
            for (const auto& event : FakeBackend::DecodeMessagePack(batch.body)) {
                std::vector<std::string>* names = event[0] == "level_log"     ? &level
                                                  : event[0] == "counter_log" ? &counter
                                                                              : nullptr;
                if (!names || !names->empty()) continue;
                for (const auto& parameter : event[1]) names->push_back(parameter[0]);
            }
        }
        return !level.empty() && !counter.empty();
    };
    // Here frames do run, so the background sender can take the events from the queue and post
    // them.
    ASSERT_TRUE(world.RunUntilWorkersDone(decoded, 60));
    // In the queue utcTime comes last; installChannel is added behind it on the way to the
    // backend.
    EXPECT_EQ(level, (std::vector<std::string>{"sdkVersion", "currentLevel", "levelStatus",
                                               "duration", "group", "subGroup", "userType",
                                               "utcTime", "installChannel"}));
    EXPECT_EQ(counter, (std::vector<std::string>{"sdkVersion", "counterType", "group", "subGroup",
                                                 "userType", "mainLevel", "earn_Coin", "earn_Gem",
                                                 "utcTime", "installChannel"}));
}

TEST_F(Analytics, TheSessionTimeIsSentAtOnceAndMarksTheFirstSessionOnce) {
    constexpr const char* kPath = "/api/analytic/log/sessiontime";
    LogIn(core);
    Answer("GET", kPath, "ignored");
    ZTR::ZTRSessionTime::Restart();
    // No second has passed since Restart, so the duration is 0. Such a session must not set the
    // stored flag, or the first real one would no longer count as first.
    ZTRAnalytics::SessionTimeLog(true);
    EXPECT_FALSE(engine::Prefs().HasKey("is_first_session_time")) << "an empty session";

    ZTR::ZTRSessionTime::Restart();
    core->PassSeconds(30);
    ZTRAnalytics::SessionTimeLog(true);
    // Waits for the first request before the next session begins, so the two arrive in a known
    // order.
    ASSERT_TRUE(RunUntilRequests(kPath, 1));
    ZTR::ZTRSessionTime::Restart();
    core->PassSeconds(12);
    ZTRAnalytics::SessionTimeLog(true);
    ASSERT_TRUE(RunUntilRequests(kPath, 2));
    auto sent = backend.received(kPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "GET");
    // The flag is written as "True" or "False" with a capital. The 30-second session is the first
    // and uses the mark up, so the 12-second one carries False.
    EXPECT_EQ(sent[0].query, "duration=30&isFirstSessionTime=True");
    EXPECT_EQ(sent[1].query, "duration=12&isFirstSessionTime=False");
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer tok");
}

}  // namespace
