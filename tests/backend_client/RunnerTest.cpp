#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "SessionFixture.h"
#include "backend_client/analytics/Trackers.h"
#include "backend_client/session/ScheduledTaskRunnerService.h"
#include "engine/Engine.h"

using testing_support::SessionFixture;
using ZTR::ScheduledTaskRunnerService;

namespace {

class Runner : public SessionFixture {
protected:
    Runner() { owner = MakeCore(); }

    // A pass that takes `seconds` of real time, throwing at its end when told.
    engine::Routine Pass(double seconds, bool fail) {
        starts.push_back(world.app().realtimeSinceStartup());
        ++running;
        co_await engine::WaitForSecondsRealtime(seconds);
        --running;
        ++ends;
        if (fail) throw std::runtime_error("pass boom");
    }

    ZTR::ZTRCoreBase* owner = nullptr;
    std::vector<double> starts;
    int running = 0;
    int ends = 0;
};

TEST_F(Runner, PassesFollowEachOtherAfterTheDelayAndNeverOverlap) {
    ScheduledTaskRunnerService runner(1000);
    int maxRunning = 0;
    runner.StartAsync(*owner, [&] { return Pass(0.5, false); });
    for (int i = 0; i < 60 * 5; ++i) {
        world.Frame();
        maxRunning = std::max(maxRunning, running);
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 1.5, 0.1) << "the pass, then the delay";
    EXPECT_EQ(maxRunning, 1);
}

TEST_F(Runner, AStopDuringAPassLetsItFinishAndEndsTheLoop) {
    ScheduledTaskRunnerService runner(1000);
    auto finished = runner.StartAsync(*owner, [&] { return Pass(0.5, false); });
    world.RunFor(0.2);
    ASSERT_EQ(running, 1);
    runner.RequestStop();
    EXPECT_TRUE(runner.IsStopped());
    world.RunFor(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(finished->isDone());
    runner.RequestStop();  // safe again
}

TEST_F(Runner, AFailedPassIsLoggedAndTheNextFollowsAfterTheFailureDelay) {
    ScheduledTaskRunnerService runner(1000);
    runner.SetFailureDelayMiliseconds(3000);
    bool fail = true;
    runner.StartAsync(*owner, [&] {
        bool now = std::exchange(fail, false);
        return Pass(0, now);
    });
    world.RunFor(6);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 3, 0.1);
    EXPECT_NEAR(starts[2] - starts[1], 1, 0.1);
    EXPECT_TRUE(log.Contains("pass boom"));
    EXPECT_TRUE(log.Contains("a background pass failed; the next one follows in 3000 ms"));
}

TEST_F(Runner, TheCoreStartsItsRunnerAndStopsItOnQuit) {
    auto& queue = ZTR::ZTRCoreBase::requestQueue;
    // Not logged in: each pass spools what is queued.
    queue.Enqueue(ZTR::EventItem("before_quit"));
    ASSERT_TRUE(world.RunUntilWorkersDone([&] { return queue.Count() == 0; }));
    EXPECT_TRUE(ZTR::ZTRTotalTimePlay::GetInstance().Exist("time_play_no_pause"))
        << "the trackers were loaded before the runner started";
    world.app().NotifyQuit();
    queue.Enqueue(ZTR::EventItem("after_quit"));
    world.RunFor(12);
    EXPECT_EQ(queue.Count(), 1u) << "no pass after the quit";
    EXPECT_TRUE(engine::Prefs().HasKey("ZTRTotalTimePlay"))
        << "the trackers were saved at the quit";
}

TEST_F(Runner, PlayTimeIsReportedOnFixedStepsOnlyWhenSwitchedOn) {
    auto reports = [&] {
        return std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
            return line.find("TimePlayRealTimeLog: ") != std::string::npos;
        });
    };
    world.RunFor(5);
    EXPECT_EQ(reports(), 0);
    ZTR::Utilities::Constants::DelaySendTimePlay = 2;
    world.RunFor(4.1);
    EXPECT_EQ(reports(), 2);
    EXPECT_TRUE(log.Contains("TimePlayRealTimeLog: 2"));
}

TEST_F(Runner, PauseSpoolsTheQueueAndResumeRestartsTheSession) {
    world.Frame();
    ZTR::ZTRCoreBase::AddLogRequestToQueue(ZTR::EventItem("paused"));
    world.app().SetPaused(true);
    world.app().SetPaused(false);
    EXPECT_EQ(ZTR::ZTRCoreBase::requestQueue.Count(), 0u) << "spooled at the pause";
    EXPECT_TRUE(ZTR::ZTRSessionTime::GetInstance().Exist("session_time"))
        << "the session was read at the pause and started again at the resume";
}

}  // namespace
