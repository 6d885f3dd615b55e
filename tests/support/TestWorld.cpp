/*
 * Runs a whole engine application inside a test, on a clock that moves only when the test steps a
 * frame. Input is queued first and then a frame is run, so taps and drags are series of pushes and
 * frames. The two waiting loops also step frames, but pause in real time between them so that
 * network or worker threads can get on. Separate helpers give the test a throwaway data folder,
 * hold back background file writes and collect log lines; the last two hook into the engine when
 * built and unhook when destroyed.
 */
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/StandIns.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    // No "-" before the digits: tests that look for short values such as
    // "t-1" in a log would find them in the folder's name.
    path_ = std::filesystem::temp_directory_path() /
            ("tarnvale_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, since an exception leaving a
    // destructor would end the test program.
    std::filesystem::remove_all(path_, ec);
}

bool ExistsOnceWritten(const std::filesystem::path& file) {
    engine::BackgroundWriter::Shared().WaitFor(file);
    return std::filesystem::exists(file);
}

WriterGate::WriterGate() {
    // Runs for each write before it happens. The wait gives up the mutex while blocked, which lets
    // WaitForArrival and Open take it. Nothing sets open_ back to false, so after Open later
    // writes pass straight through.
    engine::BackgroundWriter::Shared().SetBeforeWriteHook([this](const auto& path) {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        written_.push_back(path.filename().string());
    });
}

WriterGate::~WriterGate() {
    // Opening comes first because a flush could not finish while a write is held at the gate. The
    // hook goes last, as it captures this object.
    Open();
    engine::BackgroundWriter::Shared().Flush();
    engine::BackgroundWriter::Shared().SetBeforeWriteHook({});
}

void WriterGate::WaitForArrival(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return arrived_ >= count; });
}

void WriterGate::Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
}

std::vector<std::string> WriterGate::written() {
    std::lock_guard lock(mutex_);
    return written_;
}

LogCapture::LogCapture() {
    sink_ = engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
        lines_.emplace_back(message);
        levels_.push_back(level);
    });
}

LogCapture::~LogCapture() {
    engine::log::RemoveSink(sink_);
}

bool LogCapture::Contains(const std::string& text) const {
    for (auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(engine::log::Level level) const {
    int n = 0;
    for (auto l : levels_) n += l == level;
    return n;
}

TestWorld::TestWorld(std::string clockStart, int utcOffsetSeconds, std::filesystem::path assetsDir)
    : assets_(std::move(assetsDir)) {
    platform::ResetStandIns();
    engine::Clock::WallTime local;
    if (!engine::ParseIsoLocalTime(clockStart, local)) ADD_FAILURE() << "bad clock " << clockStart;
    // The start time is given as local time, so the offset is taken off to get UTC: 10:00:00 with
    // an offset of 3600 starts the clock at 09:00:00 UTC.
    clock_ = std::make_shared<engine::FakeClock>(local - std::chrono::seconds(utcOffsetSeconds),
                                                 utcOffsetSeconds);
    Restart();
}

TestWorld::~TestWorld() {
    presentation_.reset();
    app_.reset();
}

void TestWorld::Restart() {
    // The presentation refers to the application, so it goes first. Both are gone before the new
    // ones are built, so two applications never share the data folder. The clock carries on from
    // its current time.
    presentation_.reset();
    app_.reset();
    engine::AppPaths paths{data_.path(), assets_, {}};
    app_ = std::make_unique<engine::Application>(clock_, paths);
    presentation_ = std::make_unique<engine::Presentation>(
        *app_, std::make_unique<engine::RecordingRenderer>());
    platform::Device::Init(data_.path());
    platform::Device::SetNetworkReachability(platform::Reachability::ViaLocalArea);
}

engine::Scene& TestWorld::OpenEmptyScene(const std::string& name) {
    app_->world().RegisterScene(name, [](engine::Scene&) {});
    return *app_->LoadFirstScene(name);
}

void TestWorld::Frame(double seconds) {
    clock_->Advance(seconds);
    app_->Frame();
}

void TestWorld::Frames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) Frame(secondsEach);
}

void TestWorld::RunFor(double seconds) {
    // Part frames round up: 0.51 s is 30.6 frames and runs 31. The small subtraction keeps a
    // product that floating point left just above a whole number from costing an extra frame.
    int frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
    Frames(frames);
}

bool TestWorld::RunUntilAnswered(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so no frame runs if it already holds. It is
    // called again at the end and must bear repeated calls.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        app_->http().WaitForActivity(std::chrono::milliseconds(20));
        Frame();
    }
    return done();
}

bool TestWorld::RunUntilWorkersDone(const std::function<bool()>& done, double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(realSeconds));
    // The deadline is real time, while each pass moves the fake clock by 1/60 s. How much device
    // time goes by thus depends on the machine's speed.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        Frame();
        if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

void TestWorld::Pointer(engine::PointerEvent::Type type, engine::Vec2 at, int pointer) {
    app_->input().Push({type, pointer, at, 0});
}

void TestWorld::Tap(engine::Vec2 at, int pointer) {
    Pointer(engine::PointerEvent::Type::Down, at, pointer);
    Frame();
    Pointer(engine::PointerEvent::Type::Up, at, pointer);
    Frame();
}

void TestWorld::Drag(engine::Vec2 from, engine::Vec2 to, int steps, int pointer) {
    Pointer(engine::PointerEvent::Type::Down, from, pointer);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 skips the starting point, and the last move lands on the end: 4 steps
        // give 0.25, 0.5, 0.75 and 1. With 0 steps there is only the press and the release.
        Pointer(engine::PointerEvent::Type::Move, engine::Vec2::Lerp(from, to, float(i) / steps),
                pointer);
        Frame();
    }
    Pointer(engine::PointerEvent::Type::Up, to, pointer);
    Frame();
}

}  // namespace testing_support
