#pragma once

#include <memory>
#include <string>

#include "engine/Sprite.h"

// The interface's art, painted by code when first asked for: the panels,
// buttons, frames and backgrounds.
namespace engine::art {

inline constexpr const char* kUiAtlas = "UI";

// Sprites of the "UI" atlas. Nine-sliced ones say so.
namespace ui {
inline constexpr const char* kBackground = "background";     // the screen's backdrop
inline constexpr const char* kPanel = "panel";               // cream popup, sliced
inline constexpr const char* kPanelDark = "panel_dark";      // translucent bar, sliced
inline constexpr const char* kHeader = "header";             // popup title ribbon, sliced
inline constexpr const char* kButtonGreen = "button_green";  // sliced, like every button
inline constexpr const char* kButtonBlue = "button_blue";
inline constexpr const char* kButtonOrange = "button_orange";
inline constexpr const char* kButtonRed = "button_red";
inline constexpr const char* kButtonGrey = "button_grey";
inline constexpr const char* kFrame = "frame";           // item slot, sliced
inline constexpr const char* kCellLight = "cell_light";  // board tiles, sliced
inline constexpr const char* kCellDark = "cell_dark";
inline constexpr const char* kBoard = "board";       // board tray, sliced
inline constexpr const char* kPill = "pill";         // counter background, sliced
inline constexpr const char* kBarBack = "bar_back";  // progress bar, sliced
inline constexpr const char* kBarFill = "bar_fill";  // sliced
inline constexpr const char* kToggleOn = "toggle_on";
inline constexpr const char* kToggleOff = "toggle_off";
inline constexpr const char* kKnob = "knob";
inline constexpr const char* kCheck = "check";
inline constexpr const char* kClose = "close";
inline constexpr const char* kClock = "clock";  // disc for radial fills
inline constexpr const char* kClockFrame = "clock_frame";
inline constexpr const char* kBadge = "badge";
inline constexpr const char* kInput = "input";  // text field, sliced
inline constexpr const char* kDot = "dot";      // soft particle
inline constexpr const char* kSparkle = "sparkle";
inline constexpr const char* kGlow = "glow";
inline constexpr const char* kShadow = "shadow";  // soft floor shadow
inline constexpr const char* kHourglass = "hourglass";
inline constexpr const char* kNoWifi = "no_wifi";  // signal arcs with a red cross
}  // namespace ui

// A named sprite of the "UI" atlas, also "rounded_R" and "ring_R_W" (white
// nine-sliced masks of corner radius R pixels, the ring W pixels wide) and
// "circle"; null for other names.
std::shared_ptr<Sprite> MakeUiSprite(const std::string& name);

}  // namespace engine::art
