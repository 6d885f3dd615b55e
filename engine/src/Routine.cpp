/*
 * Runs coroutines across frames. A routine that awaits another forms a chain, whose root promise
 * holds the current wait and the leaf, the coroutine to resume next; the scheduler reads its state
 * from the root alone. Awaiting a child moves the leaf down, and the child's end moves it back up.
 * Stopping marks an entry dead, and Compact removes it once no walk or resume is in progress,
 * which walking_ counts.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    // A finished child continues its parent at once, in the same resume. After a failure the
    // parents are not continued, and control returns to whoever resumed the chain.
    if (p.continuation && !p.root->failed) {
        p.root->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Set on the root, not on this promise, so that the final awaiter at any depth of the chain
    // sees it.
    root->failed = true;
    try {
        // Rethrown only to sort it by type; the exception goes no further than this function.
        throw;
    } catch (const std::exception& e) {
        log::Error(Cat("routine stopped by an exception: ", e.what()));
    } catch (...) {
        log::Error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check a self-assignment would destroy the frame it is about to keep.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    promise_type* root = parent.promise().root;
    // The child takes over the parent's root, so a grandchild's waits also land where the
    // scheduler looks.
    child.root = root;
    child.continuation = parent;
    root->leaf = handle_;
    root->wait = {};
    // Returning the child's handle starts it right away, without waiting for a frame.
    return handle_;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
    RoutineWait w = std::move(wait);
    // `until` arrives as a duration and becomes a point in time here, at the await:
    // WaitForSeconds(2) awaited at time 10 ends at 12. An awaiter made earlier counts from the
    // await, not from its making.
    if (w.kind == RoutineWait::Kind::GameSeconds) w.until += Time::time();
    if (w.kind == RoutineWait::Kind::RealSeconds) w.until += Time::realtimeSinceStartup();
    handle.promise().root->wait = std::move(w);
}

namespace {
detail::WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0) {
    RoutineWait w;
    w.kind = kind;
    w.until = seconds;
    return {std::move(w)};
}
}  // namespace

detail::WaitAwaiter NextFrame() {
    return MakeWait(RoutineWait::Kind::NextFrame);
}
detail::WaitAwaiter WaitForSeconds(double s) {
    return MakeWait(RoutineWait::Kind::GameSeconds, s);
}
detail::WaitAwaiter WaitForSecondsRealtime(double s) {
    return MakeWait(RoutineWait::Kind::RealSeconds, s);
}
detail::WaitAwaiter WaitForEndOfFrame() {
    return MakeWait(RoutineWait::Kind::EndOfFrame);
}
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto w = MakeWait(RoutineWait::Kind::Until);
    w.wait.predicate = std::move(predicate);
    return w;
}
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    auto w = MakeWait(RoutineWait::Kind::Operation);
    w.wait.operation = std::move(operation);
    return w;
}

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (owner && !owner->IsActiveAndEnabled()) {
        log::Warning(Cat("routine not started: '", owner->name(), "' is inactive"));
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    // Kept apart from the reference, so that an owner since destroyed can be told from a routine
    // that never had one.
    entry->owned = owner != nullptr;
    entry->routine = std::move(routine);
    auto& promise = entry->routine.handle_.promise();
    // Until it awaits another routine, the root is its own leaf.
    promise.leaf = entry->routine.handle_;
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    // Made before the first run, because a routine that ends in that run is freed by Compact
    // below, and `raw` with it.
    RoutineHandle handle{raw->id};
    // The first run may start further routines: entries_ can grow, raw stays valid.
    Resume(*raw);
    if (walking_ == 0) Compact();
    return handle;
}

void RoutineScheduler::Resume(Entry& entry) {
    auto& root = entry.routine.handle_.promise();
    root.wait = {};
    entry.running = true;
    // Raised while the coroutine runs, so a Stop made from inside it just marks entries and cannot
    // destroy the frame being executed.
    ++walking_;
    root.leaf.resume();
    --walking_;
    entry.running = false;
    // The frame and pass of the suspension let the two walks below avoid resuming a routine twice.
    entry.suspendedFrame = frame_;
    entry.suspendedPass = pass_;
    if (entry.routine.done()) entry.dead = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        // Marking does not interrupt a running routine: one that stops itself goes on to its next
        // suspension and is not resumed after it.
        if (e->id == handle.id) e->dead = true;
    }
    if (walking_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        // The `owned` test keeps a null owner from matching routines that were started without
        // one.
        if (e->owned && e->owner.Refers(owner)) e->dead = true;
    }
    if (walking_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->dead; });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; });
}

bool RoutineScheduler::Ready(const Entry& e, double gameTime, double realTime) const {
    const RoutineWait& w = e.routine.handle_.promise().wait;
    using K = RoutineWait::Kind;
    switch (w.kind) {
        case K::None:
        case K::NextFrame:
            return true;
        case K::EndOfFrame:
            // These waits are served by ResumeEndOfFrameWaits alone.
            return false;
        case K::GameSeconds:
            return gameTime >= w.until;
        case K::RealSeconds:
            return realTime >= w.until;
        case K::Until:
            // A missing predicate, like a missing operation below, counts as fulfilled and does
            // not hang the routine.
            return !w.predicate || w.predicate();
        case K::Operation:
            return !w.operation || w.operation->isDone();
    }
    return true;
}

void RoutineScheduler::ResumeFrameWaits(uint64_t frame, double gameTime, double realTime) {
    frame_ = frame;
    ++pass_;
    ++walking_;
    // Index walk: routines started during the walk are appended and wait for
    // the next frame.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // A routine that last ran in frame 7 is next looked at in frame 8, even when its wait is
        // already over.
        if (e.dead || e.running || e.suspendedFrame >= frame) continue;
        // The owner is gone, so the routine ends without being resumed.
        if (e.owned && !e.owner) {
            e.dead = true;
            continue;
        }
        if (Ready(e, gameTime, realTime)) Resume(*entries_[i]);
    }
    --walking_;
    if (walking_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaits(uint64_t frame) {
    frame_ = frame;
    ++pass_;
    ++walking_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // Compares passes, not frames: a routine resumed earlier in this frame may still get its
        // end of frame now, while one that waits for it again during this walk has to stay until
        // the next.
        if (e.dead || e.running || e.suspendedPass == pass_) continue;
        if (e.routine.handle_.promise().wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        if (e.owned && !e.owner) {
            e.dead = true;
            continue;
        }
        Resume(*entries_[i]);
    }
    --walking_;
    if (walking_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    // Destroying a routine frame can run destructors that stop other routines;
    // move the dead entries out first so the vector is stable meanwhile.
    std::vector<std::unique_ptr<Entry>> dead;
    // The stable partition keeps the survivors in their order, which is the order they are resumed
    // in.
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !e->dead || e->running; });
    std::move(keep, entries_.end(), std::back_inserter(dead));
    entries_.erase(keep, entries_.end());
    // Keeps a Stop called from those destructors from starting another Compact; it marks the
    // entry, and a later Compact removes it.
    ++walking_;
    dead.clear();
    --walking_;
}

}  // namespace engine
