#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"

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
// unless given), the project's assets, a temporary data folder, and helpers to
// step frames and move time without sleeping.
class TestWorld {
public:
    explicit TestWorld(std::string clockStart = "2026-01-05T10:00:00", int utcOffsetSeconds = 0);
    ~TestWorld();

    engine::Application& app() { return *app_; }
    engine::FakeClock& clock() { return *clock_; }
    engine::World& world() { return app_->world(); }
    const std::filesystem::path& dataDir() const { return data_.path(); }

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

private:
    TempDir data_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace testing_support
