/*
 * Pins down the weekly calendar behind the events: which windows are open, when a new week clears
 * the progress, and which clock decides. The collect and achievement windows follow the device's
 * local week, while ranking and rush follow the UTC week as the server sees it, which is device
 * UTC plus DiffTime. Tests move the fake clock, call InitTime or CheckEvent on the hub and compare
 * its windows, flags and the saved record. Saved window ends are what lets the hub tell a later
 * week from a clock that was set back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/ToolHelper.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "liveops/LiveopsController.h"
#include "liveops/WeeklySchedule.h"
#include "online/APIController.h"

using testing_support::GameScene;
using testing_support::TestWorld;

namespace {

// Text that does not parse fails the test but does not stop it; the time is returned anyway.
DateTime At(const std::string& iso) {
    DateTime time;
    EXPECT_TRUE(engine::ParseIsoLocalTime(iso, time)) << iso;
    return time;
}

// Converts a wall-clock time as written, with no zone applied, which is the form of the saved
// window ends.
double Stamp(const std::string& iso) {
    return Utils::ConvertToUnixTime(At(iso));
}

struct WeekFixture : testing::Test {
    // Puts the device's local wall clock at `iso` in a zone `offsetHours` from UTC.
    void SetLocal(const std::string& iso, double offsetHours = 0) {
        // UTC is the local time minus the offset: 10:00 on 12 January at +13 is 21:00 UTC on the
        // 11th.
        const int offset = static_cast<int>(offsetHours * 3600);
        w.clock().SetUtcOffsetSeconds(offset);
        w.clock().SetUtc(At(iso) - std::chrono::seconds(offset));
    }
    LiveopsData& saved() { return scene.data->LiveopsData(); }
    void SetLevel(int level) { scene.data->GetGameData().Level = level; }

    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    APIController* api = engine::GameObject::Create("API")->AddComponent<APIController>();
};

}  // namespace

TEST_F(WeekFixture, WindowsFollowTheLocalAndTheUtcWeek) {
    struct Case {
        const char* now;
        double offsetHours;
        const char* collectStart;  // local
        int collectIndex;
        const char* lbStart;  // UTC
    };
    // The last two rows split the weeks. At +13 the device is in Monday while UTC is still in
    // Sunday, so the collect week is new and the ranking week old; at -10 it is the other way
    // round. The indexes agree with (day of year of the Monday - 1) / 7, wrapped at four: 12
    // January gives 11 / 7 = 1, 29 January gives 4 and so 0, and 28 December, day 362, gives 51
    // and so 3.
    for (const Case& c : std::initializer_list<Case>{
             {"2026-01-11T12:00:00", 0, "2026-01-05T00:00:00", 0, "2026-01-08T00:00:00"},  // Sunday
             {"2026-01-11T23:59:00", 0, "2026-01-05T00:00:00", 0, "2026-01-08T00:00:00"},
             {"2026-01-12T00:00:00", 0, "2026-01-12T00:00:00", 1, "2026-01-15T00:00:00"},
             {"2029-01-01T08:00:00", 0, "2029-01-01T00:00:00", 0, "2029-01-04T00:00:00"},  // day 1
             {"2024-01-29T08:00:00", 0, "2024-01-29T00:00:00", 0, "2024-02-01T00:00:00"},  // day 29
             {"2027-01-02T08:00:00", 0, "2026-12-28T00:00:00", 3,
              "2026-12-31T00:00:00"},  // last year
             {"2026-01-12T10:00:00", 13, "2026-01-12T00:00:00", 1, "2026-01-08T00:00:00"},
             {"2026-01-11T20:00:00", -10, "2026-01-05T00:00:00", 0, "2026-01-15T00:00:00"},
         }) {
        SCOPED_TRACE(c.now);
        SetLocal(c.now, c.offsetHours);
        hub->InitTime();
        const DateTime monday = At(c.collectStart);
        EXPECT_EQ(hub->CollectStartTime, monday);
        // Collect runs from Monday to Thursday and the achievement from Friday to the next Monday,
        // so Thursday belongs to neither.
        EXPECT_EQ(hub->CollectEndTime, monday + std::chrono::days(3));
        EXPECT_EQ(hub->AchievementStartTime, monday + std::chrono::days(4));
        EXPECT_EQ(hub->AchievementEndTime, monday + std::chrono::days(7));
        EXPECT_EQ(hub->CollectIndex, c.collectIndex);
        EXPECT_EQ(hub->CollectID, 6001 + c.collectIndex);
        EXPECT_EQ(hub->CollectItem, std::to_string(6001 + c.collectIndex) + "_1_1");
        const DateTime lbStart = At(c.lbStart);
        EXPECT_EQ(hub->LBStartTime, lbStart);
        EXPECT_EQ(hub->LBEndTime, lbStart + std::chrono::days(4));
        // The rush takes the two days before the ranking and ends at the instant the ranking
        // starts.
        EXPECT_EQ(hub->RushStartTime, lbStart - std::chrono::days(2));
        EXPECT_EQ(hub->RushEndTime, lbStart);
    }
}

TEST_F(WeekFixture, SundayNightKeepsTheAchievementOpenAndTheCollectClosed) {
    SetLevel(12);
    // The last minute before the achievement window ends at midnight, the edge where a wrong
    // Sunday would show up.
    SetLocal("2026-01-11T23:59:00");
    hub->CheckEvent();
    EXPECT_TRUE(hub->IsInAchievementEvent);
    EXPECT_FALSE(hub->IsInCollectEvent);
}

TEST_F(WeekFixture, FlagsFollowLevelWindowsSwitchesAndTheServer) {
    hub->EventCollectConfig.MergePercent = 10;
    hub->EventCollectConfig.SpawnPercent = 15;
    struct Case {
        const char* what;
        int level;
        const char* now;
        int cheatDay;
        bool collectOn;
        const char* scoreType;
        bool collect, achievement, dice, ranking, rush;
    };
    // The rows change one condition at a time. Collect opens at level 7, dice at 8, and the
    // ranking is still closed at 10 but open at 11. Ranking and rush also need a score type from
    // the server, TR for the ranking and RU for the rush. Cheat day 3 moves Tuesday into the
    // achievement days but leaves the rush of that Tuesday open.
    for (const Case& c : std::initializer_list<Case>{
             {"level 6", 6, "2026-01-05T10:00:00", 0, true, "TR01", false, false, false, false,
              false},
             {"level 7", 7, "2026-01-05T10:00:00", 0, true, "TR01", true, false, false, false,
              false},
             {"level 8", 8, "2026-01-05T10:00:00", 0, true, "TR01", true, false, true, false,
              false},
             {"level 10", 10, "2026-01-09T10:00:00", 0, true, "TR01", false, true, true, false,
              false},
             {"level 11 ranking", 11, "2026-01-09T10:00:00", 0, true, "TR01", false, true, true,
              true, false},
             {"level 11 rush", 11, "2026-01-06T10:00:00", 0, true, "RU02", true, false, true, false,
              true},
             {"no backend event", 11, "2026-01-09T10:00:00", 0, true, "", false, true, true, false,
              false},
             {"cheat day 3", 11, "2026-01-06T10:00:00", 3, true, "RU01", false, true, true, false,
              true},
             {"switch off", 11, "2026-01-06T10:00:00", 0, false, "RU01", false, false, true, false,
              true},
         }) {
        SCOPED_TRACE(c.what);
        SetLevel(c.level);
        SetLocal(c.now);
        // Set in every row, including back to 0, because the hub is shared and an earlier cheat
        // day would carry over.
        hub->SetCheatDay(c.cheatDay);
        hub->liveopsConfig.Collect = c.collectOn;
        api->ScoreType = c.scoreType;
        hub->CheckEvent();
        EXPECT_EQ(hub->IsInCollectEvent, c.collect);
        EXPECT_EQ(hub->IsInAchievementEvent, c.achievement);
        EXPECT_EQ(hub->IsInEvent1001, c.dice);
        EXPECT_EQ(hub->IsInLBEvent, c.ranking);
        EXPECT_EQ(hub->IsInRushEvent, c.rush);
        // Only the running theme's factor is set; week of 5 January is theme 0.
        EXPECT_EQ(hub->CollectMergePercent, c.collect ? 10.f : 0.f);
        EXPECT_EQ(hub->CollectSpawnPercent, 0.f);
    }
}

TEST_F(WeekFixture, ServerWindowBoundsAreInclusiveInServerTime) {
    SetLevel(11);
    api->ScoreType = "TR01";
    SetLocal("2026-01-09T10:00:00");
    api->DiffTime = 120;
    // The first check computes the weekly windows, so the end set by hand below has to come after
    // it. The next check must keep that end and not compute it again.
    hub->CheckEvent();
    const DateTime serverNow = w.clock().UtcNow() + std::chrono::seconds(120);
    // The end equals the server's present second and still counts as open; one second earlier,
    // below, it is closed.
    hub->LBEndTime = std::chrono::floor<std::chrono::seconds>(serverNow);
    hub->CheckEvent();
    EXPECT_TRUE(hub->IsInLBEvent);
    hub->LBEndTime -= std::chrono::seconds(1);
    hub->CheckEvent();
    EXPECT_FALSE(hub->IsInLBEvent);
}

TEST_F(WeekFixture, ARunningEventOpensAtOnceWhenTheServerClockIsBehind) {
    SetLevel(11);
    api->ScoreType = "RU01";
    SetLocal("2026-01-09T10:00:00");  // Friday: outside the weekly rush window
    api->DiffTime = -900;
    hub->CheckEvent();
    EXPECT_FALSE(hub->IsInRushEvent);
    // The window given by the running event replaces the weekly one, so a rush can be open on a
    // Friday. It must count as started even though the server is 15 minutes behind the device.
    hub->SetRunningEventWindow(false, At("2026-01-10T00:00:00"));
    hub->CheckEvent();
    EXPECT_TRUE(hub->IsInRushEvent);
}

TEST_F(WeekFixture, TheServerDateTurnsTheUtcWeek) {
    SetLocal("2026-01-11T23:59:00");
    hub->CheckEvent();
    // By its own clock the device is in the last minute of the week that ends on 12 January.
    EXPECT_EQ(hub->LBEndTime, At("2026-01-12T00:00:00"));
    api->DiffTime = 120;  // the server is already in Monday
    hub->CheckEvent();
    EXPECT_EQ(hub->LBEndTime, At("2026-01-19T00:00:00"));
}

TEST_F(WeekFixture, WeeklyResetsOnlyForALaterWeek) {
    SetLevel(12);
    struct Step {
        const char* what;
        const char* now;
        double offsetHours;
        bool reset;
        bool collectOpen;
    };
    // Each case starts from a saved week ending on Thursday 8 January.
    for (const Step& s : std::initializer_list<Step>{
             {"same week", "2026-01-06T10:00:00", 0, false, true},
             {"new week", "2026-01-12T10:00:00", 0, true, true},
             {"clock back 1 h", "2026-01-05T00:30:00", 0, false, true},
             {"daylight saving ends", "2026-01-06T02:30:00", 1, false, true},
             {"9 h zone change", "2026-01-05T01:00:00", -9, false, true},
             {"back into last week", "2026-01-04T22:00:00", 0, false, false},
         }) {
        SCOPED_TRACE(s.what);
        // Starts each row from a fresh record, so that points cleared by the row before do not
        // count.
        saved() = LiveopsData{};
        saved().TimeStamp = Stamp("2026-01-07T10:00:00");
        saved().CollectEndTime = Stamp("2026-01-08T00:00:00");
        saved().AchievementEndTime = Stamp("2026-01-12T00:00:00");
        saved().CollectPoint = 40;
        saved().AchievementPoint = 30;
        SetLocal(s.now, s.offsetHours);
        hub->CheckEvent();
        EXPECT_EQ(saved().CollectPoint, s.reset ? 0 : 40);
        EXPECT_EQ(saved().AchievementPoint, s.reset ? 0 : 30);
        EXPECT_EQ(hub->IsInCollectEvent, s.collectOpen);
        // The time stamp follows the clock in every row, also when the clock has gone back.
        EXPECT_EQ(saved().TimeStamp, Utils::ConvertToUnixTime(ToolHelper::LocalNow()));
    }
}

TEST_F(WeekFixture, BackIntoLastWeekAndForwardKeepsTheProgress) {
    SetLevel(12);
    SetLocal("2026-01-06T10:00:00");
    hub->CheckEvent();
    saved().CollectPoint = 25;
    // 31 December is a Wednesday, inside the collect days of its own week. The event is closed
    // only because that week lies before the saved one.
    SetLocal("2025-12-31T10:00:00");
    hub->CheckEvent();
    EXPECT_FALSE(hub->IsInCollectEvent);
    EXPECT_FALSE(hub->IsInAchievementEvent);
    SetLocal("2026-01-06T11:00:00");
    hub->CheckEvent();
    EXPECT_TRUE(hub->IsInCollectEvent);
    EXPECT_EQ(saved().CollectPoint, 25);
    // The step back has not moved the saved end. Had it done so, the return to January would look
    // like a later week and clear the 25 points.
    EXPECT_EQ(saved().CollectEndTime, Stamp("2026-01-08T00:00:00"));
}

TEST_F(WeekFixture, ACollectResetStartsTheThemeBoardAndQueue) {
    SetLevel(12);
    // An end of 0 is earlier than any window's, so this counts as a new week and the old threshold
    // and tutorial flag must go.
    saved().CollectEndTime = 0;  // never run
    saved().CollectThreshold = 2;
    saved().IsShowCollectTut = true;
    hub->Init();  // reads the local configurations
    // The queue checked below is filled from this configuration, so an empty one would make those
    // checks pointless.
    ASSERT_FALSE(hub->EventCollectConfig.FirstInQueue.empty());
    EXPECT_EQ(saved().CollectThreshold, 0);
    EXPECT_FALSE(saved().IsShowCollectTut);
    EXPECT_EQ(saved().CollectEndTime, Stamp("2026-01-08T00:00:00"));
    const GameplayCollectData& board = saved().GameplayCollectData;
    EXPECT_FALSE(board.IIDOnBoard.empty());
    ASSERT_EQ(board.ListItemInQueue.size(), 3u);
    // The item names start with 6001, the collect ID of theme 0, which runs in the week of 5
    // January.
    EXPECT_EQ(board.ListItemInQueue[0]->ID, "6001_1_1");
    EXPECT_EQ(board.ListItemInQueue[2]->ID, "6001_1_2");
    EXPECT_EQ(saved().AchievementEndTime, Stamp("2026-01-12T00:00:00"));
}

TEST(WeeklySchedule, ASavedEndMustBeWholeSecondsWithinTheYears2000To9999) {
    // The stamps count seconds from the start of 2000. The 8000 years up to 10000 average 365.2425
    // days, which makes 2921940 days, and the last second is one less than their total.
    constexpr double kLastSecondOf9999 = 2921940.0 * 86400 - 1;
    // Fractions, negative values, values past the last second and NaN all come back as 0, which
    // the hub takes as no saved end.
    for (auto [value, kept] : {std::pair{0.0, 0.0},
                               {Stamp("2026-01-08T00:00:00"), Stamp("2026-01-08T00:00:00")},
                               {Stamp("2026-01-08T00:00:00") + 0.5, 0.0},
                               {-86400.0, 0.0},
                               {kLastSecondOf9999, kLastSecondOf9999},
                               {kLastSecondOf9999 + 1, 0.0},
                               {std::nan(""), 0.0}}) {
        EXPECT_EQ(weekly_schedule::TrustedWindowEnd(value, "CollectEndTime"), kept) << value;
    }
}

TEST_F(WeekFixture, AnUnreadableSavedEndCountsAsNone) {
    SetLevel(12);
    // Far outside the accepted years, so it is read as 0 and the week starts anew, clearing the 9
    // points.
    saved().CollectEndTime = 1e300;
    saved().CollectPoint = 9;
    hub->CheckEvent();
    EXPECT_EQ(saved().CollectPoint, 0);
    EXPECT_EQ(saved().CollectEndTime, Stamp("2026-01-08T00:00:00"));
}

TEST_F(WeekFixture, AClockSetBackKeepsTheServerTime) {
    SetLevel(11);
    api->ScoreType = "TR01";
    SetLocal("2026-01-09T10:00:00");
    api->DiffTime = -900;
    w.Frame();
    w.Frames(30, 1);  // time that passes is no jump
    EXPECT_EQ(api->DiffTime, -900);
    w.clock().SetUtc(w.clock().UtcNow() - std::chrono::hours(40));  // back into Wednesday
    // The jump is noticed while a frame runs, so one is needed before the check.
    w.Frame();
    hub->CheckEvent();
    // The 40 hours lost by the device are added to the difference: 144000 - 900 = 143100. Device
    // time plus difference is thus the same server time as before.
    EXPECT_EQ(api->DiffTime, 40 * 3600 - 900);
    EXPECT_TRUE(hub->IsInLBEvent);  // the server is still in Friday's ranking
}
