/*
 * Checks the play-time trackers, which measure durations as differences on the core's second
 * counter. Tests move that counter with PassSeconds and the wall clock separately, which shows
 * which of the two a tracker used. Some trackers save their durations to the preferences on
 * quitting and add to them after the next load. A pause is normally left out, unless the core was
 * told of it beforehand with MarkPause; then its length on the wall clock is added once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "backend_client/analytics/Trackers.h"
#include "engine/Engine.h"

using testing_support::SessionFixture;

namespace {

class Trackers : public SessionFixture {
protected:
    // A restart of the process: the trackers forget everything but what they saved.
    static void Restart() {
        // Clearing comes first, then each saved tracker loads from the preferences. The core and
        // its counter are kept, so only the trackers see a restart.
        ZTR::ResetTrackers();
        ZTR::ZTRLevelDuration::GetInstance().OnLoadGame();
        ZTR::ZTRTaskQuestDuration::GetInstance().OnLoadGame();
        ZTR::ZTRTotalTimePlay::GetInstance().OnLoadGame();
    }

    // This initializer runs after the base constructor, so the world and the backend that MakeCore
    // relies on are ready.
    testing_support::FixedDeviceCore* core = MakeCore();
};

TEST_F(Trackers, KeysCountForegroundSecondsByTheirMode) {
    auto& multiple = ZTR::DurationWatcher::GetInstance();
    // Counted are 10 s before the pause and 5 s after it, which gives 15; the 1000 s in between
    // are dropped.
    ZTR::DurationWatcher::StartWatch("a");
    core->PassSeconds(10);
    multiple.OnPauseChanged(true);
    core->PassSeconds(1000);  // the counter does not run in the background; no matter if it did
    multiple.OnPauseChanged(false);
    core->PassSeconds(5);
    EXPECT_EQ(multiple.GetDuration("a"), 15) << "the pause is left out";

    ZTR::DurationWatcher::StartWatch("b");
    // Starting "a" again discards its 15 s, while "b" runs on beside it. Both then read 3.
    ZTR::DurationWatcher::StartWatch("a");
    core->PassSeconds(3);
    EXPECT_EQ(ZTR::DurationWatcher::StopWatch("a"), 3) << "a second start restarts at 0";
    EXPECT_EQ(ZTR::DurationWatcher::StopWatch("b"), 3);
    EXPECT_EQ(ZTR::DurationWatcher::StopWatch("b"), 0) << "an absent key";
    EXPECT_FALSE(multiple.Exist("b"));

    // This watcher holds one key at a time: starting "b" drops "a".
    auto& single = ZTR::SingleDurationWatcher::GetInstance();
    single.Start("a");
    single.Start("b");
    EXPECT_FALSE(single.Exist("a"));
    EXPECT_TRUE(single.Exist("b"));
}

TEST_F(Trackers, SavedTrackersCountOnAfterARestart) {
    ZTR::ZTRTotalTimePlay::GetInstance().OnLoadGame();
    EXPECT_TRUE(ZTR::ZTRTotalTimePlay::GetInstance().Exist("time_play_no_pause"));
    ZTR::ZTRLevelDuration::StartLevel("12");
    ZTR::ZTRTaskQuestDuration::StartTask("Task 1");
    core->PassSeconds(40);
    // Quitting is what writes the durations; a restart without it would find nothing to load.
    ZTR::ZTRLevelDuration::GetInstance().OnQuitting();
    ZTR::ZTRTaskQuestDuration::GetInstance().OnQuitting();
    ZTR::ZTRTotalTimePlay::GetInstance().OnQuitting();

    Restart();
    core->PassSeconds(20);
    // 40 s were saved before the restart and 20 s passed after it, so each tracker gives 60.
    EXPECT_EQ(ZTR::ZTRLevelDuration::EndLevel("12"), 60);
    EXPECT_EQ(ZTR::ZTRTaskQuestDuration::GetTaskDuration("Task 1"), 60);
    EXPECT_EQ(ZTR::ZTRTotalTimePlay::GetTotalTimePlay(), 60);
    // The saved text still holds the 40 s from quitting: neither loading it nor ending the level
    // has rewritten it.
    EXPECT_EQ(engine::Prefs().GetString("ztr_level_duration"), R"({"12":40.0})");
}

TEST_F(Trackers, ACorruptSavedTextIsLoggedAndOnlyItsGoodKeysStay) {
    struct Case {
        const char* saved;
        std::vector<std::string> keys;
    };
    // Text that is not JSON, or not an object, yields no keys. Inside an object each entry is
    // judged alone, so the negative number, the string and the null are dropped while "a" and "e"
    // stay.
    const std::vector<Case> cases = {
        {"not json", {}},
        {"[1,2]", {}},
        {R"({"a":5,"b":-1,"c":"x","d":null,"e":7})", {"a", "e"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.saved);
        testing_support::LogCapture rowLog;
        engine::Prefs().SetString("ztr_task_duration", row.saved);
        Restart();
        auto& tasks = ZTR::ZTRTaskQuestDuration::GetInstance();
        for (const char* key : {"a", "b", "c", "d", "e"}) {
            const bool kept = std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end();
            EXPECT_EQ(tasks.Exist(key), kept) << key;
        }
        EXPECT_TRUE(rowLog.Contains("ZTRDuration From Cache: "));
    }
    // The last row's load is still in force: "e" was saved with 7 and gains 1.
    core->PassSeconds(1);
    EXPECT_EQ(ZTR::ZTRTaskQuestDuration::GetTaskDuration("e"), 8);
}

TEST_F(Trackers, AMarkedPauseIsAddedOnceOnTheWallClock) {
    ZTR::ZTRTotalTimePlay::GetInstance().OnLoadGame();
    ZTR::ZTRSessionTime::Restart();
    core->PassSeconds(10);
    // The mark must be set before the pause begins. Total play time is then 10 s from the counter
    // plus 30 s from the wall clock, 40 in all.
    core->MarkPause();
    world.app().SetPaused(true);
    world.clock().Advance(30);
    world.app().SetPaused(false);
    core->OnApplicationResume();
    EXPECT_EQ(core->GetTotalTimePlay(), 40);
    EXPECT_EQ(core->GetTotalTimePlay(), 40) << "the pause is added once";
    core->PassSeconds(5);
    // The 10 s before the pause are gone from the session: 30 s of pause plus 5 s after it give
    // 35, not 45.
    EXPECT_EQ(ZTR::ZTRSessionTime::GetDuration(), 35)
        << "the session restarted at the resume, with the pause";
}

TEST_F(Trackers, AMarkWithoutAPauseLeavesThePlayTimeAndWaitsOnTheSession) {
    ZTR::ZTRTotalTimePlay::GetInstance().OnLoadGame();
    ZTR::ZTRSessionTime::Restart();
    core->MarkPause();
    // Resuming without a pause uses up the play-time mark but leaves the session's mark set. The
    // 100 s that follow are not a pause and add nothing; the 40 s pause after them counts for the
    // session alone.
    core->OnApplicationResume();
    world.clock().Advance(100);
    EXPECT_EQ(core->GetTotalTimePlay(), 0);

    world.app().SetPaused(true);
    world.clock().Advance(40);
    world.app().SetPaused(false);
    EXPECT_EQ(core->GetTotalTimePlay(), 0) << "an ordinary pause adds nothing";
    EXPECT_EQ(ZTR::ZTRSessionTime::GetDuration(), 40) << "the session's mark was still set";
}

TEST_F(Trackers, AClockSetBackDuringAMeasuredPauseCountsNothing) {
    ZTR::ZTRTotalTimePlay::GetInstance().OnLoadGame();
    core->PassSeconds(10);
    core->MarkPause();
    world.app().SetPaused(true);
    // The pause now measures minus one hour. It is counted as nothing, so the total stays at 10
    // and does not go down.
    world.clock().SetUtc(world.clock().UtcNow() - std::chrono::hours(1));
    world.app().SetPaused(false);
    EXPECT_EQ(core->GetTotalTimePlay(), 10);
}

// Asking is what sets the mark: the first call returns true and stores 0. The default of -1 tells
// a stored 0 from a missing key.
TEST_F(Trackers, TheFirstSessionIsMarkedOncePerInstallation) {
    EXPECT_TRUE(ZTR::ZTRSessionTime::IsFirstSessionTime());
    EXPECT_FALSE(ZTR::ZTRSessionTime::IsFirstSessionTime());
    EXPECT_EQ(engine::Prefs().GetInt("is_first_session_time", -1), 0);
}

TEST_F(Trackers, WithoutACoreADurationIsZeroAndSaid) {
    ZTR::DurationWatcher::StartWatch("a");
    core->PassSeconds(4);
    // Only the link to the core is taken away; the object and its counter live on. The watch for
    // "a" is not lost either: once the core is back, its 4 s can be read.
    ZTR::ZTRCoreBase::SetInstance(nullptr);
    EXPECT_EQ(ZTR::DurationWatcher::GetInstance().GetDuration("a"), 0);
    EXPECT_TRUE(log.Contains("there is no core"));
    ZTR::ZTRCoreBase::SetInstance(core);
    EXPECT_EQ(ZTR::DurationWatcher::StopWatch("a"), 4);
}

}  // namespace
