#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Presentation.h"
#include "engine/Renderer.h"

namespace testing_support {

// A temporary folder removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Whether `file` exists once the background writer has ended its writes of it.
bool ExistsOnceWritten(const std::filesystem::path& file);

// Holds the background writer before each write until opened, and counts
// the writes it let through. Opened, flushed and removed when it ends.
class WriterGate {
public:
    WriterGate();
    ~WriterGate();
    // Waits until `count` writes have come to the gate.
    void WaitForArrival(int count = 1);
    void Open();
    // The file names of the writes let through, in order.
    std::vector<std::string> written();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    bool open_ = false;
    std::vector<std::string> written_;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    int Count(engine::log::Level level) const;

private:
    int sink_;
    std::vector<std::string> lines_;
    std::vector<engine::log::Level> levels_;
};

// A headless engine for tests: a fake clock (UTC 2026-01-05 10:00:00, offset 0
// unless given), the project's assets (or a fixture folder), a temporary data
// folder, the outside-service stand-ins in their first state, the recording
// renderer, and helpers to step frames, move time and touch the screen
// without sleeping.
class TestWorld {
public:
    explicit TestWorld(std::string clockStart = "2026-01-05T10:00:00", int utcOffsetSeconds = 0,
                       std::filesystem::path assetsDir = TARNVALE_ASSETS_DIR);
    ~TestWorld();

    engine::Application& app() { return *app_; }
    engine::FakeClock& clock() { return *clock_; }
    engine::World& world() { return app_->world(); }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    engine::Presentation& presentation() { return *presentation_; }
    // What the last frame drew.
    const engine::DrawList& drawn() const { return presentation_->lastFrame(); }

    // Registers an empty scene "Test" and makes it the active scene.
    engine::Scene& OpenEmptyScene(const std::string& name = "Test");

    // One frame of `seconds` (default 1/60 s) of device time.
    void Frame(double seconds = 1.0 / 60.0);
    void Frames(int count, double secondsEach = 1.0 / 60.0);
    // Runs frames of 1/60 s until `seconds` of device time have passed.
    void RunFor(double seconds);
    // Runs frames until `done` holds, letting the HTTP client wait up to 20 ms
    // for the network before each; false when `maxFrames` were not enough.
    bool RunUntilAnswered(const std::function<bool()>& done, int maxFrames = 500);
    // Runs frames until `done` holds, giving worker threads the processor
    // between frames; false after `realSeconds` of wall-clock time.
    bool RunUntilWorkersDone(const std::function<bool()>& done, double realSeconds = 10);
    // Rebuilds the application on the same data folder (a restart).
    void Restart();

    // Queues a pointer event (screen coordinates) for the next frame.
    void Pointer(engine::PointerEvent::Type type, engine::Vec2 at, int pointer = 0);
    // A press and a release one frame apart, and a frame after.
    void Tap(engine::Vec2 at, int pointer = 0);
    // A press, `steps` moves on the way (a frame each), a release.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8, int pointer = 0);

private:
    TempDir data_;
    std::filesystem::path assets_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::Presentation> presentation_;
};

}  // namespace testing_support
