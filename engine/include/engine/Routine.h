#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"

namespace engine {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, Operation };
    Kind kind = Kind::None;
    double until = 0;  // game or real time at which the wait ends
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

// A step routine: a C++20 coroutine resumed by the frame loop. Write it as a
// function returning Routine and suspend with co_await on the waits below, or
// on another Routine to run it to completion first.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type* root = this;
        Handle leaf;          // kept by the root: the innermost running routine
        Handle continuation;  // the routine awaiting this one
        RoutineWait wait;     // kept by the root
        bool failed = false;  // kept by the root: an exception ended it

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done() || handle_.promise().failed; }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
// Resumes after this many seconds of game time (stands still at time scale 0).
detail::WaitAwaiter WaitForSeconds(double seconds);
// Resumes after this many seconds of real time, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
// Resumes at the end of this frame, after rendering.
detail::WaitAwaiter WaitForEndOfFrame();
// Resumes in the first frame in which `predicate` holds (checked once per frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Resumes once `operation` has completed or failed.
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs the routines of all components. Routines with an owner stop when the
// owner is disabled or destroyed; a routine may stop itself or its owner.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // Marks the start of a frame: routines suspending from now on wait at least
    // until the next frame (except for the end-of-frame wait).
    void BeginFrame(uint64_t frame) { frame_ = frame; }
    // Resumes every routine whose wait (other than end of frame) is over.
    void ResumeFrameWaits(uint64_t frame, double gameTime, double realTime);
    void ResumeEndOfFrameWaits(uint64_t frame);

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        bool owned = false;
        Routine routine;
        bool running = false;
        bool dead = false;
        uint64_t suspendedFrame = 0;
        uint64_t suspendedPass = 0;
    };

    void Resume(Entry& entry);
    void Compact();
    bool Ready(const Entry& entry, double gameTime, double realTime) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t frame_ = 0;
    uint64_t pass_ = 0;
    int walking_ = 0;
};

}  // namespace engine
