#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Script.h"
#include "engine/Application.h"

namespace engine {
class Presentation;
class SdlWindow;
}  // namespace engine

namespace app {

// What the game hands the host: its scenes, the first scene, and the summary
// line written at exit.
struct GameSetup {
    std::function<void(engine::Application&)> registerScenes;
    std::string firstScene;
    std::function<std::string()> summary;
};

// Runs the game from the command line: builds the application (a fake clock
// that advances 1/60 s per frame when headless, the system clock otherwise)
// and what shows it (the window, or the recording renderer when headless),
// feeds the script, stops at the limits and writes the summary line.
class Host final : public ScriptContext {
public:
    explicit Host(Options options);
    ~Host() override;

    // Returns the process exit code: 0, or 2 for a bad script line.
    int Run(const GameSetup& game);

    engine::Application& application() { return *app_; }
    // Set by the renderer when there is one.
    void SetScreenshotHandler(std::function<bool(const std::string&)> handler) {
        screenshot_ = std::move(handler);
    }

    // ScriptContext
    void RunFrames(long frames) override;
    void RunSeconds(double seconds) override;
    void Tap(engine::Vec2 at) override;
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds) override;

private:
    void Step();
    void FinishTransfers();
    bool Stopped() const;
    bool RunScript(const std::vector<ScriptLine>& lines);
    bool RunLine(const ScriptLine& line, std::string& error);
    void RegisterEngineCommands();
    void AdvanceClock(double seconds);
    // Sets the device's wall clock back; monotonic time keeps going.
    void SetClockBack(double seconds);
    bool Press(const std::string& name, double holdSeconds, std::string& error);
    // Types the words, joined by spaces, into the input field of that name.
    bool Type(const std::string& name, const std::vector<std::string>& words, std::string& error);
    bool StartPresentation();

    Options options_;
    std::shared_ptr<engine::FakeClock> fakeClock_;
    std::shared_ptr<engine::ShiftedClock> shiftedClock_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::Presentation> presentation_;
    std::function<bool(const std::string&)> screenshot_;
};

}  // namespace app
