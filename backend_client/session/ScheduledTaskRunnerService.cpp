/*
 * Repeats a background job through two nested routines: an outer loop that keeps the timing and an
 * inner pass that runs the work. The runner and its loop share a cancellation flag, which the loop
 * checks before a pass, after it and during the delay. Whether the pass reached its last statement
 * decides which delay follows.
 */
#include "backend_client/session/ScheduledTaskRunnerService.h"

#include "backend_client/transport/LogUtil.h"
#include "engine/Component.h"
#include "engine/Engine.h"

namespace ZTR {

ScheduledTaskRunnerService::ScheduledTaskRunnerService(int delay)
    : delayMilliseconds(delay), failureDelayMilliseconds(delay) {}

std::shared_ptr<engine::AsyncOperation> ScheduledTaskRunnerService::StartAsync(
    engine::Component& owner, Work work) {
    auto finished = std::make_shared<engine::AsyncOperation>();
    cts = std::make_shared<Cancellation>();
    owner_ = &owner;
    owner.StartRoutine(Loop(&owner, std::move(work), cts, finished));
    return finished;
}

void ScheduledTaskRunnerService::RequestStop() {
    // The loop holds its own pointer to this flag, so it still sees the request after the runner
    // drops its pointer.
    if (cts) cts->requested = true;
    cts.reset();
}

void ScheduledTaskRunnerService::StopNow() {
    // The flag is raised before the pass is destroyed, so the loop, on noticing the end of the
    // pass, leaves instead of logging a failure.
    RequestStop();
    if (passRunning && owner_) owner_->StopRoutine(pass_);
}

engine::Routine ScheduledTaskRunnerService::Pass(Work work, std::shared_ptr<bool> completed) {
    engine::Routine pass = work();
    // An exception in the work skips the line below, which leaves `completed` false for the loop
    // to read.
    co_await pass;
    *completed = true;
}

engine::Routine ScheduledTaskRunnerService::Loop(engine::Ref<engine::Component> owner, Work work,
                                                 std::shared_ptr<Cancellation> cancellation,
                                                 std::shared_ptr<engine::AsyncOperation> finished) {
    auto& routines = engine::App().routines();
    while (!cancellation->requested && owner) {
        int delay = delayMilliseconds;
        if (!passRunning) {
            passRunning = true;
            // Each pass is a routine of its own, so an exception ends the pass
            // and not the loop.
            auto completed = std::make_shared<bool>(false);
            engine::RoutineHandle pass = owner->StartRoutine(Pass(work, completed));
            pass_ = pass;
            auto passEnded =
                engine::WaitUntil([&routines, pass] { return !routines.IsRunning(pass); });
            co_await passEnded;
            passRunning = false;
            if (cancellation->requested) break;
            if (!*completed) {
                delay = failureDelayMilliseconds;
                LogUtil::LogError("a background pass failed; the next one follows in " +
                                  std::to_string(delay) + " ms");
            } else {
                // Read again because the pass may have changed it through SetDelayMiliseconds.
                delay = delayMilliseconds;
            }
        }
        // A delay of 1500 ms ends 1.5 seconds of real time from now.
        double until = engine::App().realtimeSinceStartup() + delay / 1000.0;
        // Awaiters are built before the await: the compiler mishandles
        // temporaries inside one.
        const Cancellation* stop = cancellation.get();
        auto delayOver = engine::WaitUntil([stop, until] {
            return stop->requested || engine::App().realtimeSinceStartup() >= until;
        });
        co_await delayOver;
    }
    finished->Complete();
}

}  // namespace ZTR
