#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Assets.h"
#include "engine/AsyncOperation.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace engine {

// Points of the frame where subsystems (input, rendering, audio, HTTP) plug in.
enum class FramePhase {
    BeginFrame,  // after the job queue: input dispatch, network pumps
    FixedStep,   // once per fixed step, after the components' FixedUpdate
    Render,      // after LateUpdate
    EndOfFrame,  // after the end-of-frame routines
};

enum class StartupStage { BeforeFirstScene, AfterFirstScene };

// Where an application keeps its data.
struct AppPaths {
    std::filesystem::path persistentData;   // saves, preferences ("prefs.json"), spools
    std::filesystem::path readOnlyData;     // assets, with "settings.json" at the top
    std::filesystem::path settingsOverlay;  // optional JSON merged over the settings
};

// The frame loop. One application runs at a time; Application::Current()
// reaches it. Frame order: jobs, BeginFrame hooks, scene loads, Start,
// FixedUpdate steps, Update, routines, tweens and audio fades, LateUpdate,
// Render hooks, end-of-frame routines, EndOfFrame hooks, destruction.
class Application {
public:
    Application(std::shared_ptr<Clock> clock, AppPaths paths);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    Clock& clock() { return *clock_; }
    World& world() { return world_; }
    Storage& storage() { return storage_; }
    Preferences& prefs() { return prefs_; }
    Settings& settings() { return settings_; }
    const AssetCatalog& assets() const { return assets_; }
    InputQueue& input() { return input_; }
    Keyboard& keyboard() { return keyboard_; }
    RoutineScheduler& routines() { return world_.routines(); }
    TweenManager& tweens() { return tweens_; }
    Localization& localization() { return localization_; }
    AudioPlayer& audio() { return audio_; }
    Http& http() { return *http_; }

    // --- time ---
    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    double realtimeSinceStartup() const { return clock_->MonotonicSeconds() - startMonotonic_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double fixedDeltaTime() const { return fixedDelta_; }
    uint64_t frameCount() const { return frame_; }
    int targetFrameRate = 60;
    bool vSync = false;

    // --- main-thread jobs ---
    // Thread-safe: runs `job` on the main thread at the start of the next frame.
    void Post(std::function<void()> job);
    // Runs `work` on a worker thread; the result is resolved on the main thread.
    template <class T>
    std::shared_ptr<AsyncResult<T>> RunInBackground(std::function<T()> work);
    size_t pendingJobs() const;

    // --- start-up ---
    void AddStartupHook(StartupStage stage, std::function<void()> hook);
    // Loads the first scene synchronously, with the hooks before and after.
    Scene* LoadFirstScene(const std::string& name);

    // --- frames ---
    // Runs one frame, timed by the clock's monotonic time since the last one.
    // Does nothing while paused.
    void Frame();
    // Runs frames in real time at targetFrameRate until Quit().
    void Run();
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // --- phone life cycle ---
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocused(bool focused);
    bool focused() const { return focused_; }
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Tells every component that the application is leaving (OnApplicationQuit).
    // The host calls it once, whatever ended the run; later calls do nothing.
    void NotifyQuit();

private:
    void DrainJobs();
    void RunHooks(FramePhase phase);
    void RunWorker();

    std::shared_ptr<Clock> clock_;
    Storage storage_;
    Preferences prefs_;
    Settings settings_;
    AssetCatalog assets_;
    InputQueue input_;
    Keyboard keyboard_;
    double startMonotonic_;
    double lastFrameMonotonic_;
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledTime_ = 0;
    double unscaledDelta_ = 0;
    double timeScale_ = 1;
    double fixedDelta_ = 0.02;
    double fixedAccumulator_ = 0;
    uint64_t frame_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
    bool quitNotified_ = false;

    mutable std::mutex jobsMutex_;
    std::vector<std::function<void()>> jobs_;

    std::map<StartupStage, std::vector<std::function<void()>>> startupHooks_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    // A deque: hooks added while hooks run leave the running ones in place.
    std::deque<Hook> hooks_;
    int hookPasses_ = 0;  // RunHooks calls under way
    bool hooksRemoved_ = false;
    int nextHook_ = 1;

    // Before the world, so components still reach them while it is torn down.
    TweenManager tweens_;
    Localization localization_;
    AudioPlayer audio_;
    World world_;
    std::unique_ptr<Http> http_;

    // Worker threads for RunInBackground; joined before anything else goes.
    std::mutex workMutex_;
    std::condition_variable workReady_;
    std::deque<std::function<void()>> work_;
    bool stopWorkers_ = false;
    std::vector<std::thread> workers_;
};

template <class T>
std::shared_ptr<AsyncResult<T>> Application::RunInBackground(std::function<T()> work) {
    auto result = std::make_shared<AsyncResult<T>>();
    {
        std::lock_guard lock(workMutex_);
        work_.push_back([this, result, work = std::move(work)]() mutable {
            try {
                auto value = std::make_shared<T>(work());
                Post([result, value] { result->Resolve(std::move(*value)); });
            } catch (const std::exception& e) {
                std::string what = e.what();
                Post([result, what] { result->Fail(what); });
            }
        });
    }
    workReady_.notify_one();
    return result;
}

}  // namespace engine
