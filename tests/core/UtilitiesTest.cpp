/*
 * Checks the helpers for countdown text, dates, number parsing, JSON records and scrambled text,
 * then the resource tables, the main-thread job queue and the random pick. Pure functions are
 * called directly on tables of inputs and expected results. Tests that depend on the clock, a
 * scene or recorded events first build a TestWorld, and components there do their work only as the
 * test steps frames. Where bad input must be logged, a LogCapture is opened before the failing
 * calls and its error count is compared with the number of failures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <set>
#include <thread>

#include "TestWorld.h"
#include "core/JsonHelper.h"
#include "core/KeyValue.h"
#include "core/MainThreadQueue.h"
#include "core/Numbers.h"
#include "core/ResourceHelper.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/FirebaseAnalytics.h"

using namespace std::chrono;
using testing::ElementsAre;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// The fields are taken as they stand, with no time zone applied: At(2026, 3, 14, 23, 59) is
// midnight of the 14th plus 23 hours and 59 minutes. That lets the tests use it for local
// wall-clock times.
DateTime At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0) {
    return sys_days{year{y} / m / d} + hours{hh} + minutes{mm};
}

}  // namespace

TEST(GetTextTimeTest, FormatsCountdowns) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions and smaller units are dropped, not rounded: 59.4 stays 00:59, and 3h 7m loses its
    // 59 seconds. Negative and NaN input count as zero. The last text is what 1e15 seconds would
    // give: 11574074074 days take 999999999993600 of them, and the 6400 left hold one whole hour.
    for (auto [seconds, text] : std::initializer_list<Case>{
             {0, "00:00"},
             {-5, "00:00"},
             {std::numeric_limits<double>::quiet_NaN(), "00:00"},
             {0.4, "00:00"},
             {59.4, "00:59"},
             {249, "04:09"},
             {3599, "59:59"},
             {3600, "1h 0m"},
             {3 * 3600 + 7 * 60 + 59, "3h 7m"},
             {86400, "1d 0h"},
             {86400 + 3600 + 1, "1d 1h"},
             {2 * 86400 + 5 * 3600, "2d 5h"},
             {1e300, "11574074074d 1h"},
         }) {
        EXPECT_EQ(ToolHelper::GetTextTime(seconds), text) << seconds;
    }
}

TEST(IsPassNextDayTest, ComparesWholeCalendarDates) {
    TestWorld w("2026-03-15T10:00:00");
    struct Case {
        DateTime when;
        bool newDay;
        const char* what;
    };
    // Comparing only the day number, or only month and day, would fail here: February 20 has a
    // later day than March 15, and December 31 a later month. Dates after today give false, so a
    // clock set back does not count as a new day.
    for (auto [when, newDay, what] : std::initializer_list<Case>{
             {At(2026, 3, 14, 23, 59), true, "yesterday 23:59"},
             {At(2026, 3, 15), false, "today 00:00"},
             {At(2026, 3, 15, 23, 59), false, "later today"},
             {At(2026, 2, 20), true, "an earlier month, later day"},
             {At(2025, 12, 31), true, "last year"},
             {At(2025, 6, 20), true, "last year, later month"},
             {At(2026, 4, 1), false, "next month (a clock set back)"},
             {At(2026, 4, 10), false, "next month, earlier day"},
             {At(2027, 1, 1), false, "next year"},
         }) {
        EXPECT_EQ(ToolHelper::IsPassNextDay(when), newDay) << what;
        // The overload taking seconds must agree with the one taking a date.
        EXPECT_EQ(ToolHelper::IsPassNextDay(ToolHelper::ConvertToUnixTime(when)), newDay) << what;
    }
}

TEST(TimeStampTest, CountsLocalWallClockSecondsFrom2000) {
    TestWorld w("2026-01-05T10:00:00", 3 * 3600);  // a device three hours east of UTC
    // Counting starts at midnight on 2000-01-01, so one day later is 86400.
    EXPECT_DOUBLE_EQ(ToolHelper::ConvertToUnixTime(At(2000, 1, 2)), 86400);
    const double now = ToolHelper::ConvertToUnixTimeNow();
    // The world's start time is read as local time, so the stamp is that of 10:00 with no
    // three-hour shift.
    EXPECT_DOUBLE_EQ(now, ToolHelper::ConvertToUnixTime(At(2026, 1, 5, 10)));
    EXPECT_EQ(ToolHelper::ConvertFromUnixTime(now), At(2026, 1, 5, 10));
    // Stamps below zero are valid and reach back before 2000.
    EXPECT_EQ(ToolHelper::ConvertFromUnixTime(-86400), At(1999, 12, 31));
}

TEST(TimeStampTest, AStampOutsideTheDateRangeIsReportedAndGives2000) {
    TestWorld w;
    for (double bad : {1e18, -1e18, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(Utils::ConvertFromUnixTime(bad), std::nullopt) << bad;
        EXPECT_EQ(ToolHelper::ConvertFromUnixTime(bad), At(2000, 1, 1)) << bad;
    }
    // Four bad values went through both functions, eight calls in all, yet only four events are
    // expected: one for each value.
    EXPECT_EQ(platform::FirebaseAnalytics::Events().Count("ErrorConvertFromUnixTime"), 4u);
}

// XOR with the same key undoes itself, so one function both scrambles and restores. It works on
// 16-bit units and keeps the length, even where a result unit is zero.
TEST(XOROperatorTest, ScramblesAndUnscramblesUtf16Text) {
    const std::u16string key = u"k3yK3yk3y";
    for (const std::u16string& text :
         {std::u16string(u"plain {\"Level\":3}"), std::u16string(u"Spieler Jürgen – café ñ"),
          std::u16string(u"名前 🐉🎲 end"),  // surrogate pairs
          std::u16string(u"")}) {
        std::u16string scrambled = Utils::XOROperator(text, key);
        ASSERT_EQ(scrambled.size(), text.size());
        // Empty text comes back equal to itself, so the inequality holds only for text with at
        // least one unit.
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
        EXPECT_EQ(Utils::XOROperator(scrambled, key), text);
    }
    // Unit by unit, the key repeating: 'a' ^ 'a' is 0, 'b' ^ 'a' is 3.
    EXPECT_EQ(Utils::XOROperator(u"ab", u"a"), (std::u16string{u'\0', u'\x03'}));
    // A lone half of a surrogate pair is just another unit.
    std::u16string half{u'\xD83D', u'x'};
    EXPECT_EQ(Utils::XOROperator(Utils::XOROperator(half, key), key), half);
}

TEST(XOROperatorTest, AnEmptyKeyLeavesTheTextAndIsLogged) {
    LogCapture log;
    EXPECT_EQ(Utils::XOROperator(u"text", u""), u"text");
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
}

TEST(NumbersTest, ReadTheSameEverywhere) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("-7"), -7);
    // The whole text must be a plain decimal integer: spaces, a plus sign, exponents and hex are
    // refused. 2147483648 is one more than a 32-bit int can hold.
    for (const char* bad : {"", " 1", "1 ", "+1", "1.0", "1e3", "0x10", "2147483648", "abc"}) {
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseFloat("2.5e1"), 25.0f);
    // A decimal comma is refused, as are the words for non-finite values; 1e999 is beyond the
    // range of a double.
    for (const char* bad : {"1,5", "nan", "inf", "1e999", "", "1.5x"}) {
        EXPECT_EQ(ParseDouble(bad), std::nullopt) << bad;
    }
}

TEST(KeyValueTest, ReadersParseNumberTextAndLogWhatIsNot) {
    KeyValue kv("202", "12.75");
    EXPECT_EQ(kv.GetKeyToInt(), 202);
    EXPECT_FLOAT_EQ(kv.GetValueToFloat(), 12.75f);
    EXPECT_DOUBLE_EQ(kv.GetValueToDouble(), 12.75);
    LogCapture log;
    EXPECT_EQ(KeyValue("Coin", "5").GetKeyToInt(), 0);
    // The value is 12.75, and the integer reader gives 0 and logs an error instead of cutting it
    // to 12.
    EXPECT_EQ(kv.GetValueToInt(), 0);  // not a whole number
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2);
    EXPECT_EQ(KeyValueMaxLevel("204", "204_4_1,204_4_2").GetKeyToInt(), 204);
}

TEST(JsonHelperTest, ArrayFromJsonReadsRecordsOrSaysWhereItFails) {
    std::string error;
    auto rewards = JsonHelper::ArrayFromJson<KeyValue>(
        R"([{"Key":"Coin","Value":"50"},{"Key":"202_4_1","Value":3}])", error);
    ASSERT_TRUE(rewards);
    // The second record's Value was the JSON number 3 and arrives as the text "3"; a boolean in
    // the same place is refused below.
    EXPECT_THAT(*rewards, ElementsAre(KeyValue("Coin", "50"), KeyValue("202_4_1", "3")));

    struct Case {
        const char* text;
        const char* error;
    };
    for (auto [text, expected] : std::initializer_list<Case>{
             {R"({"Key":"Coin"})", "expected a list"},
             {R"([{"Key":"Coin","Value":true}])", "[0].Value: expected text"},
             {R"([{"Key":"a"},7])", "[1]: expected an object"},
             {R"([{"Key":)", "parse error"},
         }) {
        // Cleared so that a message left by the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(JsonHelper::ArrayFromJson<KeyValue>(text, error)) << text;
        EXPECT_THAT(error, testing::HasSubstr(expected)) << text;
    }
}

TEST(ResourceHelperTest, AmountsByItemTypeAndLevelWithinTheTables) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* resources = engine::GameObject::Create("Resources")->AddComponent<ResourceHelper>();
    // Wrong values set before the first frame show that starting the component overwrites them;
    // otherwise type 206 at level 4 would not give 16.
    resources->GemItem = {9, 9, 9, 9};
    w.Frame();  // starting restores the gem values
    struct Case {
        int type, level;
        std::optional<int> amount;
    };
    LogCapture log;
    // Levels count from 1, so level 0 is outside the table, as is level 7 of type 204. An amount
    // of 0, as for type 211, is a real answer and differs from no amount, which is also logged.
    for (auto [type, level, amount] : std::initializer_list<Case>{
             {204, 6, 120},
             {206, 4, 16},
             {211, 2, 0},
             {202, 1, 1},
             {210, 6, 7200},
             {209, 5, 480},
             {5001, 3, 8},
             {204, 7, std::nullopt},
             {206, 0, std::nullopt},
             {999, 1, std::nullopt},
         }) {
        EXPECT_EQ(resources->AmountOf(type, level), amount) << type << " level " << level;
    }
    EXPECT_EQ(log.Count(engine::log::Level::Error), 3);
}

TEST(MainThreadQueueTest, JobsFromAnotherThreadRunOnTheMainThreadInOrder) {
    TestWorld w;
    w.OpenEmptyScene();
    engine::GameObject::Create("Queue")->AddComponent<MainThreadQueue>();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool onMain = true;
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i) {
            // The loop variable is captured by value because the jobs run after the loop has
            // ended; the other captures are locals of the test, which outlive the jobs.
            MainThreadQueue::Instance()->AddJob([&, i] {
                ran.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    // Joining first means all three jobs are queued and the worker no longer runs, so an empty
    // list proves that AddJob itself runs nothing.
    worker.join();
    EXPECT_TRUE(ran.empty());
    w.Frame();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    EXPECT_TRUE(onMain);
}

namespace {
struct OnUpdate : engine::Component {
    std::function<void()> once;
    void Update() override {
        // The function is moved out and the member emptied before the call, so it runs on one
        // update only, even if it sets a new one.
        if (once) std::exchange(once, nullptr)();
    }
};
}  // namespace

TEST(MainThreadQueueTest, JobsOfADestroyedQueueAreDropped) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* holder = engine::GameObject::Create("Queue");
    holder->AddComponent<MainThreadQueue>();
    bool ran = false;
    // Added, then the queue destroyed at the end of the same frame.
    engine::GameObject::Create("Poster")->AddComponent<OnUpdate>()->once = [&] {
        MainThreadQueue::Instance()->AddJob([&] { ran = true; });
        engine::Object::Destroy(holder);
    };
    // The first frame posts the job and destroys the queue; the second would give a surviving job
    // its chance to run.
    w.Frames(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThreadQueue::Instance(), nullptr);
}

TEST(GetRandomInListTest, PicksAnyElementAndNothingFromAnEmptyList) {
    engine::Random random(7);
    std::vector<int> list{1, 2, 3};
    std::set<int> seen;
    // With a fixed seed the draws are the same on every run, and 200 of them make missing one of
    // three values practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(*ToolHelper::GetRandomInList(list, random));
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    LogCapture log;
    EXPECT_EQ(ToolHelper::GetRandomInList(std::vector<int>{}, random), std::nullopt);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
}
