/*
 * Owns the engine's services and drives them through each frame in a fixed order. Run paces calls
 * to Frame, which works out the frame's times, then runs posted jobs, scene work, fixed steps,
 * updates, rendering hooks and destruction. Worker threads take queued work beside it, while Post
 * lets other threads hand jobs to the frame under a lock. Pausing stops frames and, like quitting
 * and losing focus, flushes pending writes.
 */
#include "engine/Application.h"

#include <algorithm>
#include <chrono>

#include "engine/JsonInput.h"
#include "engine/Log.h"

namespace engine {
namespace {
Application* g_current = nullptr;
// The longest frame the game sees; a longer stall is cut so physics and
// tweens do not jump.
constexpr double kMaxDeltaTime = 1.0 / 3.0;
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kWorkerThreads = 2;
}  // namespace

Application::Application(std::shared_ptr<Clock> clock, AppPaths paths)
    : clock_(std::move(clock)),
      storage_(paths.persistentData, paths.readOnlyData),
      prefs_(paths.persistentData / "prefs.json"),
      assets_(paths.readOnlyData),
      startMonotonic_(clock_->MonotonicSeconds()),
      lastFrameMonotonic_(startMonotonic_),
      localization_(assets_),
      audio_([this] { return realtimeSinceStartup(); }) {
    if (g_current) log::Warning("a second Application replaces the current one");
    g_current = this;
    // The overlay goes over the base settings, and the JSON limits are taken from the result, so
    // this order matters.
    settings_.LoadBase(paths.readOnlyData / "settings.json");
    if (!paths.settingsOverlay.empty()) settings_.Overlay(paths.settingsOverlay);
    ApplyJsonLimits(settings_);
    for (int i = 0; i < kWorkerThreads; ++i) workers_.emplace_back([this] { RunWorker(); });
    http_ = std::make_unique<Http>(*this);
}

Application::~Application() {
    // Transfers still running are dropped unanswered.
    http_.reset();
    {
        // The flag is set under the mutex so that a worker about to wait cannot miss the wake-up.
        std::lock_guard lock(workMutex_);
        stopWorkers_ = true;
    }
    workReady_.notify_all();
    for (auto& t : workers_) t.join();
    // Teardown callbacks may still change preferences, so saving and flushing come after it.
    world_.Shutdown();
    if (prefs_.dirty()) prefs_.Save();
    BackgroundWriter::Shared().Flush();
    // Cleared last, so Current() still works during teardown, and only if a later Application has
    // not taken the place.
    if (g_current == this) g_current = nullptr;
}

Application* Application::Current() {
    return g_current;
}

void Application::RunWorker() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(workMutex_);
            workReady_.wait(lock, [&] { return stopWorkers_ || !work_.empty(); });
            // Stopping wins over waiting work: jobs not yet begun are dropped, while a running one
            // finishes before the join.
            if (stopWorkers_) return;
            job = std::move(work_.front());
            work_.pop_front();
        }
        // Runs without the lock, so the other worker can take work and the job may queue more.
        job();
    }
}

void Application::Post(std::function<void()> job) {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back(std::move(job));
}

size_t Application::pendingJobs() const {
    std::lock_guard lock(jobsMutex_);
    return jobs_.size();
}

void Application::DrainJobs() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(jobsMutex_);
        if (jobs_.empty()) return;
        // Taking the whole list lets the jobs run unlocked, so a job can call Post without
        // deadlock.
        jobs.swap(jobs_);
    }
    // Jobs posted while these run wait for the next frame.
    for (auto& job : jobs) job();
}

void Application::AddStartupHook(StartupStage stage, std::function<void()> hook) {
    startupHooks_[stage].push_back(std::move(hook));
}

Scene* Application::LoadFirstScene(const std::string& name) {
    for (auto& hook : startupHooks_[StartupStage::BeforeFirstScene]) hook();
    Scene* scene = world_.LoadSceneNow(name, LoadSceneMode::Single);
    for (auto& hook : startupHooks_[StartupStage::AfterFirstScene]) hook();
    // Time spent building the scene does not count towards the first frame's delta.
    lastFrameMonotonic_ = clock_->MonotonicSeconds();
    return scene;
}

int Application::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Application::RemoveFrameHook(int id) {
    if (hookPasses_ == 0) {
        std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
        return;
    }
    // Hooks are running (maybe this one): it is only marked, and goes after the pass.
    for (auto& h : hooks_) {
        if (h.id == id) h.removed = true;
    }
    hooksRemoved_ = true;
}

// Passes can nest, and hookPasses_ counts the depth. Only the outermost erases marked hooks,
// because erasing inside would shift the indexes an outer pass is walking.
void Application::RunHooks(FramePhase phase) {
    // Hooks added by a hook wait for the next pass; a removed one is not called.
    ++hookPasses_;
    const size_t count = hooks_.size();
    for (size_t i = 0; i < count; ++i) {
        const Hook& h = hooks_[i];
        if (h.phase == phase && !h.removed) h.fn();
    }
    if (--hookPasses_ == 0 && hooksRemoved_) {
        std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
        hooksRemoved_ = false;
    }
}

void Application::Frame() {
    if (paused_) return;
    double now = clock_->MonotonicSeconds();
    // A stall of 2 seconds counts as 1/3 second. The lost time is not made up later, so
    // unscaledTime_ can fall behind the real clock.
    unscaledDelta_ = std::clamp(now - lastFrameMonotonic_, 0.0, kMaxDeltaTime);
    lastFrameMonotonic_ = now;
    deltaTime_ = unscaledDelta_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta_;
    ++frame_;
    // Routines and tweens learn the frame number before any job or hook can start new ones in this
    // frame.
    world_.routines().BeginFrame(frame_);
    tweens_.BeginFrame(frame_);

    DrainJobs();
    keyboard_.NextFrame();
    RunHooks(FramePhase::BeginFrame);
    world_.ProgressSceneOperations();
    world_.StartPending();

    // Game time is saved up and spent in whole fixed steps, so a frame may run none or several.
    // The cap keeps slow steps from piling up ever more work.
    fixedAccumulator_ += deltaTime_;
    for (int steps = 0; fixedAccumulator_ >= fixedDelta_ && steps < kMaxFixedStepsPerFrame;
         ++steps) {
        fixedAccumulator_ -= fixedDelta_;
        world_.FixedUpdate();
        RunHooks(FramePhase::FixedStep);
    }
    // Drops the backlog left by the cap. With a fixed step of 0.02, a delta of 1/3 runs 8 steps
    // and leaves about 0.173, which is cut to 0.02: one step for the next frame.
    fixedAccumulator_ = std::min(fixedAccumulator_, fixedDelta_);

    world_.Update();
    world_.routines().ResumeFrameWaits(frame_, time_, realtimeSinceStartup());
    tweens_.Update(deltaTime_, unscaledDelta_);
    audio_.Update();
    // Comes after routines and tweens, so LateUpdate sees the positions they set this frame, and
    // rendering follows it.
    world_.LateUpdate();
    RunHooks(FramePhase::Render);
    world_.routines().ResumeEndOfFrameWaits(frame_);
    RunHooks(FramePhase::EndOfFrame);
    world_.ProcessDestroys(time_);
}

void Application::Run() {
    using namespace std::chrono;
    auto next = steady_clock::now();
    while (!quit_) {
        Frame();
        int fps = targetFrameRate > 0 ? targetFrameRate : 60;
        // Adding to the planned time rather than to now keeps the average rate steady. At 60 fps
        // the plan moves by about 16.7 ms; a frame of 40 ms overruns it, and the next starts at
        // once.
        next += duration_cast<steady_clock::duration>(duration<double>(1.0 / fps));
        auto now = steady_clock::now();
        if (next < now) next = now;  // fell behind: do not try to catch up
        std::this_thread::sleep_until(next);
    }
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused) return;
    if (paused) {
        // Callbacks run before the save below, so preferences they change on pausing are written
        // too.
        world_.BroadcastPause(true);
        paused_ = true;
        // A phone may end a paused application without warning.
        if (prefs_.dirty()) prefs_.Save();
        BackgroundWriter::Shared().Flush();
    } else {
        paused_ = false;
        // Frames resume from now; the real time that passed shows in
        // realtimeSinceStartup and in the device clock.
        lastFrameMonotonic_ = clock_->MonotonicSeconds();
        world_.BroadcastPause(false);
    }
}

void Application::NotifyQuit() {
    // The quit broadcast goes out once, however often this is called.
    if (quitNotified_) return;
    quitNotified_ = true;
    world_.BroadcastQuit();
    BackgroundWriter::Shared().Flush();
}

void Application::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    world_.BroadcastFocus(focused);
    if (!focused) BackgroundWriter::Shared().Flush();
}

}  // namespace engine
