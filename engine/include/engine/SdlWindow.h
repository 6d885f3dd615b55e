#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Window;

namespace engine {

class Application;
class SdlRenderer;
class TextInput;

// The game's window. On a machine without a display it opens through SDL's
// "offscreen" video driver, and its renderer paints with the software
// renderer into the window's surface, so the game still runs.
class SdlWindow {
public:
    // Null (with the reason logged) when SDL's video cannot start at all.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, Vec2 size);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool offscreen() const { return offscreen_; }
    std::unique_ptr<SdlRenderer> CreateRenderer();

    // Hands the window's events on: closing quits; losing or regaining the
    // focus and minimising or restoring reach the application; the left
    // mouse button is pointer 0 (in logical screen coordinates) and the wheel
    // pinches; typing goes to `text`, whose focus turns text input on and off.
    void PumpEvents(Application& app, TextInput& text);

private:
    SdlWindow(SDL_Window* window, bool offscreen) : window_(window), offscreen_(offscreen) {}
    Vec2 ToLogical(int x, int y) const;

    SDL_Window* window_;
    bool offscreen_;
    bool mouseDown_ = false;
    Vec2 lastMouse_{};
    bool textInputOn_ = false;
};

}  // namespace engine
