#pragma once

#include "engine/Rect.h"

namespace engine {

// The phone's screen in logical pixels (1080x1920 unless set otherwise), and
// its safe area, the part not covered by notches and rounded corners. Screen
// coordinates start at the top-left corner, y downwards. Main thread only.
class Screen {
public:
    static constexpr Vec2 kDefaultSize{1080, 1920};

    static Vec2 size();
    static float width() { return size().x; }
    static float height() { return size().y; }
    static Rect safeArea();
    // Changing the size resets the safe area to the whole screen.
    static void SetSize(Vec2 size);
    static void SetSafeArea(Rect area);
    static void Reset();
};

// Maps a 2D space (a canvas, or the world seen by a camera: y upwards) to the
// screen: screen = origin + (x, -y) * scale.
struct ScreenMapping {
    Vec2 origin;
    float scale = 1;

    Vec2 ToScreen(Vec2 p) const { return {origin.x + p.x * scale, origin.y - p.y * scale}; }
    Vec2 ToSpace(Vec2 screen) const {
        return {(screen.x - origin.x) / scale, (origin.y - screen.y) / scale};
    }
};

}  // namespace engine
