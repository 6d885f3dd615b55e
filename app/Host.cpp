/*
 * Drives one run of the application from start to exit code. Run builds the clock, application and
 * presentation, parses the whole script, loads the first scene, plays the script, then goes on
 * stepping frames until Stopped says so. Script commands are lambdas in a shared registry that
 * call back into the host, and those that need time to pass go through RunFrames or RunSeconds,
 * which end in Step or AdvanceClock. Exactly one of fakeClock_ and shiftedClock_ is set, and the
 * code tests fakeClock_ to tell a headless run from a windowed one. Teardown order matters,
 * because the presentation refers to the application.
 */
#include "Host.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Presentation.h"
#include "engine/Random.h"
#include "engine/SdlAudio.h"
#include "engine/SdlRenderer.h"
#include "engine/SdlWindow.h"
#include "engine/Storage.h"
#include "platform/Device.h"
#include "platform/FirebaseDatabase.h"
#include "platform/RemoteConfig.h"

namespace app {
namespace {

// The time one headless frame takes, and the unit in which script durations become frame counts:
// 0.25 s is 15 frames.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kDefaultDragSeconds = 0.25;
// type NAME TEXT...: the most words one line may type.
constexpr int kMaxTypedWords = 100;
// The window shows the 1080x1920 logical screen at half size.
constexpr engine::Vec2 kWindowSize{540, 960};

std::atomic<bool> g_interrupted{false};

// A signal handler may do very little, so this one only sets the flag. Stopped turns it into a
// quit request the next time it is asked.
void OnSignal(int) {
    g_interrupted = true;
}

// "+HH:MM" or "-HH:MM" as seconds east of UTC (up to 14 hours), or none.
std::optional<int> ParseUtcOffset(const std::string& text) {
    // The length is checked first, so the fixed positions read below all exist.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return {};
    for (size_t i : {1, 2, 4, 5}) {
        if (text[i] < '0' || text[i] > '9') return {};
    }
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
    // "+14:00" is 840 minutes and passes, "+14:01" does not. "-05:30" gives 330 minutes, so -19800
    // seconds.
    if (minutes >= 60 || hours * 60 + minutes > 14 * 60) return {};
    const int seconds = (hours * 60 + minutes) * 60;
    return text[0] == '-' ? -seconds : seconds;
}

std::filesystem::path DefaultAssetsDir() {
#ifdef TARNVALE_ASSETS_DIR
    return TARNVALE_ASSETS_DIR;
#else
    return "assets";
#endif
}

// The run functions parse their arguments again and ignore the result, so they count on this check
// having accepted the same text.
bool ValidateNumbers(const std::vector<std::string>& args, std::string& error) {
    for (auto& a : args) {
        double d;
        if (!ParseDouble(a, d)) {
            error = "'" + a + "' is not a number";
            return false;
        }
    }
    return true;
}

// Looks at the last argument only, so it serves both `wait SECONDS` and `hold NAME SECONDS`, where
// the name must not be parsed as a number.
bool ValidateSeconds(const std::vector<std::string>& args, std::string& error) {
    double d;
    if (!ParseDouble(args.back(), d) || d < 0) {
        error = "'" + args.back() + "' is not a number of seconds";
        return false;
    }
    return true;
}

}  // namespace

Host::Host(Options options) : options_(std::move(options)) {}

Host::~Host() {
    // The presentation holds a reference to the application, so it goes first. After a completed
    // Run both are already null and these resets do nothing.
    presentation_.reset();
    app_.reset();
}

// Needs app_ to exist. Returns false when the window cannot be opened or gives no renderer; a
// headless run cannot fail here.
bool Host::StartPresentation() {
    std::unique_ptr<engine::Renderer> renderer;
    if (options_.headless) {
        renderer = std::make_unique<engine::RecordingRenderer>();
    } else {
        window_ = engine::SdlWindow::Open("Tarnvale", kWindowSize);
        if (window_) renderer = window_->CreateRenderer();
        if (!renderer) return false;
    }
    presentation_ = std::make_unique<engine::Presentation>(*app_, std::move(renderer));
    // The handler uses presentation_ at the time of the call, so it must not be called once Run
    // has reset it.
    SetScreenshotHandler(
        [this](const std::string& path) { return presentation_->SaveScreenshot(path); });
    return true;
}

// Each entry gives the least and most arguments, an optional check of them, and the function that
// runs the command. Many of these functions capture this host, so they may run only while it
// lives. Run calls this after the clock and application are built and before the script is parsed.
void Host::RegisterEngineCommands() {
    auto& c = ScriptCommands::Instance();
    c.Add("wait", {1, 1, ValidateSeconds, [](ScriptContext& s, auto& a, std::string&) {
                       double d;
                       ParseDouble(a[0], d);
                       s.RunSeconds(d);
                       return true;
                   }});
    c.Add("frames", {1, 1,
                     [](auto& a, std::string& e) {
                         long n;
                         if (ParseLong(a[0], n) && n >= 0) return true;
                         e = "'" + a[0] + "' is not a number of frames";
                         return false;
                     },
                     [](ScriptContext& s, auto& a, std::string&) {
                         long n;
                         ParseLong(a[0], n);
                         s.RunFrames(n);
                         return true;
                     }});
    c.Add("tap", {2, 2, ValidateNumbers, [](ScriptContext& s, auto& a, std::string&) {
                      double x, y;
                      ParseDouble(a[0], x);
                      ParseDouble(a[1], y);
                      s.Tap({static_cast<float>(x), static_cast<float>(y)});
                      return true;
                  }});
    c.Add("drag", {4, 5, ValidateNumbers, [](ScriptContext& s, auto& a, std::string&) {
                       // With four arguments the fifth slot keeps the default, so `drag 100 200
                       // 300 200` lasts 0.25 s. A negative time passes the check, and Drag then
                       // falls back to its smallest number of steps.
                       double v[5] = {0, 0, 0, 0, kDefaultDragSeconds};
                       for (size_t i = 0; i < a.size(); ++i) ParseDouble(a[i], v[i]);
                       s.Drag({float(v[0]), float(v[1])}, {float(v[2]), float(v[3])}, v[4]);
                       return true;
                   }});
    // "clock +SECONDS" lets time pass; "clock -SECONDS" sets the device's
    // clock back, as a user correcting it would (time that passes never goes back).
    c.Add("clock", {1, 1,
                    [](auto& a, std::string& e) {
                        double d;
                        // The sign is required because it chooses the direction, so `clock 5` is
                        // refused. The size test rejects a sign with nothing after it.
                        if (a[0].size() > 1 && (a[0][0] == '+' || a[0][0] == '-') &&
                            ParseDouble(a[0].substr(1), d)) {
                            return true;
                        }
                        e = "clock takes +SECONDS or -SECONDS, not '" + a[0] + "'";
                        return false;
                    },
                    [this](ScriptContext&, auto& a, std::string&) {
                        double d;
                        ParseDouble(a[0].substr(1), d);
                        if (a[0][0] == '+') {
                            AdvanceClock(d);
                        } else {
                            SetClockBack(d);
                        }
                        return true;
                    }});
    // A change of the device's zone or of daylight saving: "+HH:MM" or "-HH:MM" from UTC.
    c.Add("utc-offset", {1, 1,
                         [](auto& a, std::string& e) {
                             if (ParseUtcOffset(a[0])) return true;
                             e = "utc-offset takes +HH:MM or -HH:MM, not '" + a[0] + "'";
                             return false;
                         },
                         [this](ScriptContext&, auto& a, std::string& e) {
                             // Only the fake clock can change its offset. This is found out when
                             // the line runs, not when the script is parsed.
                             if (!fakeClock_) {
                                 e = "utc-offset needs the headless clock";
                                 return false;
                             }
                             fakeClock_->SetUtcOffsetSeconds(*ParseUtcOffset(a[0]));
                             return true;
                         }});
    c.Add("pause", {0, 0, nullptr, [this](ScriptContext&, auto&, std::string&) {
                        // Focus is lost before the pause and comes back after it ends, so resume
                        // undoes the two steps in reverse. While paused, RunFrames and RunSeconds
                        // let time pass without running frames.
                        app_->SetFocused(false);
                        app_->SetPaused(true);
                        return true;
                    }});
    c.Add("resume", {0, 0, nullptr, [this](ScriptContext&, auto&, std::string&) {
                         app_->SetPaused(false);
                         app_->SetFocused(true);
                         return true;
                     }});
    c.Add("screenshot", {1, 1, nullptr, [this](ScriptContext&, auto& a, std::string& e) {
                             if (!screenshot_) {
                                 e = "screenshots need the renderer, which is not running";
                                 return false;
                             }
                             if (!screenshot_(a[0])) {
                                 e = "cannot write screenshot " + a[0];
                                 return false;
                             }
                             return true;
                         }});
    c.Add("quit", {0, 0, nullptr, [this](ScriptContext&, auto&, std::string&) {
                       // Only asks for the end. RunScript sees the request before the next line,
                       // skips the rest of the script and still counts it as a success.
                       app_->Quit();
                       return true;
                   }});
    // A key press outside a text field, read by the next frame ("key Escape", "key S").
    c.Add("key", {1, 1,
                  [](auto& a, std::string& e) {
                      if (engine::KeyFromName(a[0])) return true;
                      e = "unknown key '" + a[0] + "'";
                      return false;
                  },
                  [this](ScriptContext&, auto& a, std::string&) {
                      app_->keyboard().Press(*engine::KeyFromName(a[0]));
                      return true;
                  }});
    // Types the words, joined by spaces, into the named input field.
    c.Add("type", {2, kMaxTypedWords, nullptr, [this](ScriptContext&, auto& a, std::string& e) {
                       return Type(a[0], {a.begin() + 1, a.end()}, e);
                   }});
    c.Add("press", {1, 1, nullptr,
                    [this](ScriptContext&, auto& a, std::string& e) { return Press(a[0], 0, e); }});
    // A time of 0 behaves as `press` does, with one frame between down and up.
    c.Add("hold", {2, 2, ValidateSeconds, [this](ScriptContext&, auto& a, std::string& e) {
                       double d;
                       ParseDouble(a[1], d);
                       return Press(a[0], d, e);
                   }});
}

// Besides 0, returns 2 when the log file or the script cannot be used or a script line fails, and
// 1 when the window, the first scene or the exit screenshot fails.
int Host::Run(const GameSetup& game) {
    if (!options_.logFile.empty() && !engine::log::SetFile(options_.logFile)) {
        engine::log::Error("cannot open log file " + options_.logFile.string());
        return 2;
    }
    // Seeded before any scene exists, so that scene code already draws from the chosen sequence.
    engine::Random::SetGlobalSeed(options_.seed);

    engine::SystemClock system;
    int offset = system.UtcOffsetSeconds();
    engine::Clock::WallTime start = system.UtcNow();
    if (!options_.clock.empty()) {
        engine::Clock::WallTime local;
        engine::ParseIsoLocalTime(options_.clock, local);
        // The option is a local time while the clocks run on UTC. With an offset of 7200 s, 12:00
        // local becomes 10:00 UTC.
        start = local - std::chrono::seconds(offset);
    }
    std::shared_ptr<engine::Clock> clock;
    if (options_.headless) {
        fakeClock_ = std::make_shared<engine::FakeClock>(start, offset);
        clock = fakeClock_;
    } else {
        // The windowed clock follows the system clock at a fixed distance from it, which is close
        // to zero when no start time was given.
        shiftedClock_ = std::make_shared<engine::ShiftedClock>(start - system.UtcNow());
        clock = shiftedClock_;
    }

    engine::AppPaths paths;
    paths.persistentData = options_.dataDir.empty()
                               ? engine::Storage::DefaultPersistentPath("tarnvale")
                               : options_.dataDir;
    paths.readOnlyData = options_.assetsDir.empty() ? DefaultAssetsDir() : options_.assetsDir;
    paths.settingsOverlay = options_.settings;
    app_ = std::make_unique<engine::Application>(clock, paths);
    app_->audio().SetBackend(engine::OpenAudioBackend(options_.headless, app_->assets()));
    platform::Device::Init(paths.persistentData);
    if (!StartPresentation()) {
        engine::log::Error("cannot show the game: no window could be opened");
        return 1;
    }
    if (!options_.remoteConfig.empty()) {
        platform::RemoteConfig::DefaultInstance().UseServerFile(options_.remoteConfig);
    }
    if (!options_.cloudDir.empty())
        platform::FirebaseDatabase::DefaultInstance().UseFolder(options_.cloudDir);

    RegisterEngineCommands();
    std::vector<ScriptLine> lines;
    if (!options_.script.empty()) {
        auto text = engine::ReadFile(options_.script);
        if (!text) {
            engine::log::Error("cannot read script " + options_.script.string());
            return 2;
        }
        std::string error;
        // The whole script is parsed before any scene loads, so a mistake in its last line ends
        // the run with 2 before a single frame. The commands must be registered by now, as the
        // parser works from the registry.
        if (!ParseScript(*text, ScriptCommands::Instance(), lines, error)) {
            engine::log::Error(options_.script.string() + ": " + error);
            return 2;
        }
    }

    // From here on an interrupt ends the run by way of Stopped, so the quit notice, the last
    // transfers and the summary still happen.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (game.registerScenes) game.registerScenes(*app_);
    if (!app_->LoadFirstScene(game.firstScene)) return 1;

    int code = 0;
    if (!RunScript(lines)) code = 2;
    bool endless = !options_.seconds && !options_.frames;
    // A failed script ends the run at once. A window stays open until it is told to quit or
    // reaches a limit. A headless run goes on to its limit if it has one; without a limit it ends
    // with its script, or, with no script lines, runs until a quit or a signal.
    bool keepRunning = code == 0 && (!options_.headless || !endless || lines.empty());
    while (keepRunning && !Stopped()) Step();
    // Comes before FinishTransfers, so requests sent in answer to the quit get their share of the
    // extra time too.
    app_->NotifyQuit();
    FinishTransfers();

    // Must come before the teardown below, since the handler needs the presentation.
    if (code == 0 && !options_.screenshot.empty()) {
        if (!screenshot_ || !screenshot_(options_.screenshot.string())) {
            engine::log::Error("cannot write screenshot " + options_.screenshot.string());
            code = 1;
        }
    }
    // Built while the scenes are still alive but logged after the teardown, so it follows whatever
    // the teardown logs.
    std::string summary = game.summary ? game.summary() : "summary";
    presentation_.reset();
    app_.reset();
    // The renderer inside the presentation was created from the window, so the window goes last.
    window_.reset();
    engine::log::Info(summary);
    engine::log::SetFile({});
    return code;
}

bool Host::Stopped() const {
    if (g_interrupted) app_->Quit();
    if (app_->quitRequested()) return true;
    // Counts all frames of the application, those run by the script included, so a limit can cut a
    // script short.
    if (options_.frames && static_cast<long>(app_->frameCount()) >= *options_.frames) return true;
    // Unscaled, so a game paused at time scale 0 still reaches the limit.
    if (options_.seconds && app_->unscaledTime() + 1e-9 >= *options_.seconds) return true;
    return false;
}

// Transfers still in flight get up to a second of real time to end, so a
// last report or login is not cut off mid-way.
void Host::FinishTransfers() {
    // Measured on the steady clock, because the game's own clock may be fake or shifted. No more
    // frames run at this stage, so the loop has to pump the transfers itself.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    engine::Http& http = app_->http();
    while (http.inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        http.WaitForActivity(std::chrono::milliseconds(10));
        http.Pump();
    }
}

void Host::Step() {
    if (fakeClock_) {
        // Headless frames run as fast as they can; while a transfer is in
        // flight each gives the network up to a frame's length of real time.
        if (app_->http().inFlight() > 0) {
            app_->http().WaitForActivity(std::chrono::milliseconds(16));
        }
        // Time moves before the frame runs, so each headless frame sees exactly 1/60 s more than
        // the one before.
        fakeClock_->Advance(kFrameSeconds);
        app_->Frame();
        return;
    }
    // The deadline is taken before the work, so the frame's own time counts towards it: at 60
    // frames per second, 5 ms of work leaves about 11.7 ms of sleep. A frame that overruns does
    // not sleep. The lower bound of 1 keeps a zero or negative rate out of the division.
    auto next = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(1.0 / std::max(1, app_->targetFrameRate)));
    if (window_) window_->PumpEvents(*app_, presentation_->textInput());
    app_->Frame();
    std::this_thread::sleep_until(next);
}

// Returns false only when a line fails, and the lines after it are not run. Being stopped midway
// by a quit or a limit counts as success.
bool Host::RunScript(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        if (Stopped()) return true;
        std::string error;
        if (!RunLine(line, error)) {
            engine::log::Error(options_.script.string() + ": line " + std::to_string(line.number) +
                               ": " + error);
            return false;
        }
    }
    return true;
}

bool Host::RunLine(const ScriptLine& line, std::string& error) {
    const ScriptCommand* command = ScriptCommands::Instance().Find(line.command);
    if (!command || !command->run) {
        error = "command '" + line.command + "' cannot run";
        return false;
    }
    return command->run(*this, line.args, error);
}

// Checks for a stop before every frame, so the count is an upper bound. The pause is also tested
// each time round: `frames 60` while paused moves the clock by one second and runs no frame.
void Host::RunFrames(long frames) {
    for (long i = 0; i < frames && !Stopped(); ++i) {
        if (app_->paused()) {
            AdvanceClock(kFrameSeconds);
        } else {
            Step();
        }
    }
}

void Host::RunSeconds(double seconds) {
    if (app_->paused()) {
        AdvanceClock(seconds);  // time passes; no frame runs
        return;
    }
    // Rounds up to whole frames: 0.5 s is 30 frames, and 0.51 s is 30.6, so 31. The tolerance
    // stops a quotient just above a whole number from adding a frame, and 0 s gives none.
    RunFrames(static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-9)));
}

// The fake clock simply jumps. In a window a paused application really waits, so the system clock
// moves by itself, while a running one has its clock shifted and does not wait.
void Host::AdvanceClock(double seconds) {
    if (fakeClock_) {
        fakeClock_->Advance(seconds);
    } else if (app_->paused()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    } else {
        shiftedClock_->Shift(seconds);
    }
}

// Takes the amount without its sign: `clock -3600` arrives as 3600 and is subtracted here.
void Host::SetClockBack(double seconds) {
    const auto back = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
    if (fakeClock_) {
        fakeClock_->SetUtc(fakeClock_->UtcNow() - back);
    } else {
        shiftedClock_->Shift(-seconds);
    }
}

// Down and up are pushed in separate frames, so the game sees the pointer held for a frame before
// it is released.
void Host::Tap(engine::Vec2 at) {
    using T = engine::PointerEvent::Type;
    app_->input().Push({T::Down, 0, at, 0});
    RunFrames(1);
    app_->input().Push({T::Up, 0, at, 0});
    RunFrames(1);
}

void Host::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    using T = engine::PointerEvent::Type;
    app_->input().Push({T::Down, 0, from, 0});
    RunFrames(1);
    // At least two moves, even for a time of zero or less. A drag of 0.25 s makes 15 moves, which
    // with the down and up frames comes to 17 frames.
    long steps = std::max(2L, static_cast<long>(std::ceil(seconds / kFrameSeconds)));
    // Counting from 1 up to steps makes t end at exactly 1, so the last move lands on the target
    // before the release.
    for (long i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        app_->input().Push({T::Move, 0, engine::Vec2::Lerp(from, to, t), 0});
        RunFrames(1);
    }
    app_->input().Push({T::Up, 0, to, 0});
    RunFrames(1);
}

// Works on the named object directly, with no pointer event, so its place on the screen plays no
// part. Fails with a message, before anything is pressed, if the object is missing, inactive or
// not pressable now.
bool Host::Press(const std::string& name, double holdSeconds, std::string& error) {
    engine::GameObject* object = app_->world().FindActiveObject(name);
    engine::IPressable* target = object ? engine::FindPressable(*object) : nullptr;
    if (!target) {
        error = "no active object named '" + name + "' can be pressed";
        return false;
    }
    if (!target->CanPress()) {
        error = "'" + name + "' cannot be pressed now";
        return false;
    }
    target->PressDown();
    if (holdSeconds > 0) {
        RunSeconds(holdSeconds);
    } else {
        RunFrames(1);
    }
    target->PressUp(true);
    // One more frame lets the game react to the release before the next script line runs.
    RunFrames(1);
    return true;
}

// Runs no frame itself, so frame code first meets the new text when a later line or the main loop
// steps.
bool Host::Type(const std::string& name, const std::vector<std::string>& words,
                std::string& error) {
    engine::GameObject* object = app_->world().FindActiveObject(name);
    if (!object) {
        error = "no active object named '" + name + "'";
        return false;
    }
    auto* field = object->GetComponent<engine::InputField>();
    if (!field || !field->interactable) {
        error = "'" + name + "' takes no typing";
        return false;
    }
    std::string text;
    // A space goes before every word but the first: the words "Old" and "Oak" become "Old Oak".
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    field->SetText(text);
    return true;
}

}  // namespace app
