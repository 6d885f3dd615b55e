/*
 * Owns the SDL window and turns SDL's event queue into the engine's own input. Opening falls back
 * to the offscreen driver when video does not start, and the resulting flag is handed on to the
 * renderer. PumpEvents first brings SDL's text input in line with the TextInput, then drains the
 * queue: pointer events go to the application in logical screen coordinates, keys go to the
 * keyboard or, during text entry, to the text field. The press flag and the last pointer position
 * outlive a call, so one drag can span many pumps.
 */
#include "engine/SdlWindow.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SdlRenderer.h"
#include "engine/TextInput.h"

namespace engine {
namespace {

// Asks SDL which driver really started, so a driver chosen from outside counts as well as Open's
// own fallback. SDL returns null while video is not initialised, and a string_view may not be
// built from null.
bool WithoutDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string_view name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// The game's key for an SDL key code, or nothing for a key it does not read.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        default:
            // SDL's letter codes are the lowercase ASCII values, so SDLK_a becomes "a" by a plain
            // cast. The range check has to come first: an arrow key's code has high bits that the
            // cast would drop, leaving some unrelated character.
            if (code < SDLK_a || code > SDLK_z) return std::nullopt;
            return KeyFromName(std::string(1, static_cast<char>(code)));
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, Vec2 size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Warning(Cat("no display (", SDL_GetError(), "); drawing offscreen"));
        // SDL reads this hint while video starts, so it has to be set before the second attempt.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log::Error(Cat("cannot start SDL video: ", SDL_GetError()));
            return nullptr;
        }
    }
    bool offscreen = WithoutDisplay();
    // Without a display the window's pixels stay in memory: no GPU behind them.
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_SHOWN);
    if (!window) {
        log::Error(Cat("cannot open the window: ", SDL_GetError()));
        // No SdlWindow exists yet to give the subsystem back in its destructor, so this path
        // balances the successful init itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL 2 can switch text input on by itself when video starts. PumpEvents calls SDL only on a
    // change, so it would not turn that off.
    SDL_StopTextInput();
    if (offscreen) log::Info("no display: the window is drawn offscreen");
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, offscreen));
}

// The window goes before the subsystem it depends on. SDL counts subsystem users, and SDL_Quit
// runs only when none is left, so audio started elsewhere keeps working.
SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// The renderer gets a borrowed pointer: the window still belongs to this object and is gone after
// its destructor.
std::unique_ptr<SdlRenderer> SdlWindow::CreateRenderer() {
    return SdlRenderer::ForWindow(window_, offscreen_);
}

// Undoes the fit of the logical screen into the window. With scale 0.5 and offset (0, 100), window
// point (270, 580) becomes (540, 960). Points in the margins are not clamped: y = 0 gives -200
// there. The size is read per call, so a resize takes effect at once.
Vec2 SdlWindow::ToLogical(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    auto fit = SdlRenderer::FitInto(Screen::size(), {static_cast<float>(w), static_cast<float>(h)});
    if (fit.scale <= 0) return {};
    return (Vec2{static_cast<float>(x), static_cast<float>(y)} - fit.offset) / fit.scale;
}

void SdlWindow::PumpEvents(Application& app, TextInput& text) {
    using Type = PointerEvent::Type;
    // Done before the queue is read, so the events of this pass are already routed by the new
    // state.
    if (text.active() != textInputOn_) {
        textInputOn_ = text.active();
        if (textInputOn_) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    // Ends the current press at lastMouse_. Clearing the flag makes a second call harmless, so one
    // Down gets one Up.
    auto release = [&] {
        if (!mouseDown_) return;
        mouseDown_ = false;
        app.input().Push({Type::Up, 0, lastMouse_, 0});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                app.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A press the window will not see end is let go.
                        release();
                        app.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        app.SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        app.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        app.SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // A Down that arrives while a press is open closes the old one first, keeping Down
                // and Up in pairs.
                release();
                mouseDown_ = true;
                lastMouse_ = ToLogical(e.button.x, e.button.y);
                app.input().Push({Type::Down, 0, lastMouse_, 0});
                break;
            case SDL_MOUSEMOTION:
                if (!mouseDown_) break;
                lastMouse_ = ToLogical(e.motion.x, e.motion.y);
                app.input().Push({Type::Move, 0, lastMouse_, 0});
                break;
            case SDL_MOUSEBUTTONUP:
                // A press already ended by focus loss gets no second Up. The position is updated
                // before release(), which sends it.
                if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                lastMouse_ = ToLogical(e.button.x, e.button.y);
                release();
                break;
            case SDL_MOUSEWHEEL: {
                float steps = static_cast<float>(e.wheel.y);
                // With flipped scrolling SDL reports the opposite sign, so 1 becomes -1. A purely
                // horizontal scroll has y = 0 and is dropped.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                if (steps != 0) app.input().Push({Type::Wheel, 0, lastMouse_, steps});
                break;
            }
            case SDL_TEXTINPUT:
                if (textInputOn_) text.Push({TextInputEvent::Type::Text, e.text.text});
                break;
            case SDL_KEYDOWN:
                // During text entry keys do not reach the keyboard, or a typed letter would also
                // act as a game key. SDL_TEXTINPUT brings the characters; Backspace and Return
                // produce none and are sent as edits.
                if (!textInputOn_) {
                    if (auto key = KeyOf(e.key.keysym.sym)) app.keyboard().Press(*key);
                    break;
                }
                if (e.key.keysym.sym == SDLK_BACKSPACE)
                    text.Push({TextInputEvent::Type::Backspace, {}});
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    text.Push({TextInputEvent::Type::Submit, {}});
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
