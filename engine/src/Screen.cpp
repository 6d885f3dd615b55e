/*
 * Keeps one screen size and safe area for the whole program; SetSize also resets the safe area to
 * the full screen, so SetSafeArea must come after it.
 */
#include "engine/Screen.h"

namespace engine {
namespace {
Vec2 g_size = Screen::kDefaultSize;
Rect g_safeArea{0, 0, Screen::kDefaultSize.x, Screen::kDefaultSize.y};
}  // namespace

Vec2 Screen::size() {
    return g_size;
}
Rect Screen::safeArea() {
    return g_safeArea;
}

void Screen::SetSize(Vec2 size) {
    g_size = size;
    g_safeArea = {0, 0, size.x, size.y};
}

void Screen::SetSafeArea(Rect area) {
    g_safeArea = area;
}

void Screen::Reset() {
    SetSize(kDefaultSize);
}

}  // namespace engine
