#pragma once

#include <functional>
#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace ZTR {

// Runs one pass of work, waits its delay in real time, and repeats until
// stopped; never two passes at once. A pass that ends by an exception is
// logged and the next one follows after the failure delay.
class ScheduledTaskRunnerService {
public:
    using Work = std::function<engine::Routine()>;

    explicit ScheduledTaskRunnerService(int delayMilliseconds);

    // Starts the loop as routines of `owner`; the result completes when the
    // runner stops.
    std::shared_ptr<engine::AsyncOperation> StartAsync(engine::Component& owner, Work work);
    // The delay used after the current pass.
    void SetDelayMiliseconds(int milliseconds) { delayMilliseconds = milliseconds; }
    // The delay after a pass that failed.
    void SetFailureDelayMiliseconds(int milliseconds) { failureDelayMilliseconds = milliseconds; }
    // Lets the current pass finish, cancels the following delay and ends the
    // loop for good. Safe when not started.
    void RequestStop();
    // Ends the loop and the pass under way at once: the pass's routine is
    // destroyed, so what it holds is handed back now (at quit, before what is
    // queued is saved). Safe when not started.
    void StopNow();
    bool IsStopped() const { return !cts; }
    bool IsPassRunning() const { return passRunning; }

private:
    struct Cancellation {
        bool requested = false;
    };

    engine::Routine Loop(engine::Ref<engine::Component> owner, Work work,
                         std::shared_ptr<Cancellation> cancellation,
                         std::shared_ptr<engine::AsyncOperation> finished);
    static engine::Routine Pass(Work work, std::shared_ptr<bool> completed);

    bool passRunning = false;  // the one slot: taken for the length of a pass
    engine::Ref<engine::Component> owner_;
    engine::RoutineHandle pass_;  // the pass under way
    int delayMilliseconds;
    int failureDelayMilliseconds;
    std::shared_ptr<Cancellation> cts;
};

}  // namespace ZTR
