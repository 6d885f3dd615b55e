#pragma once

#include <cstdint>

namespace engine {

// Frame time of the running application (like a game engine's Time class).
// "Game" time is scaled by the time scale and stands still at 0; real time
// follows the device's monotonic clock, also while the application is paused.
class Time {
public:
    static double time();               // game seconds since start
    static double deltaTime();          // game seconds of this frame
    static double unscaledTime();       // unscaled seconds of frames run
    static double unscaledDeltaTime();  // unscaled seconds of this frame
    static double realtimeSinceStartup();
    static double timeScale();
    static void SetTimeScale(double scale);
    static double fixedDeltaTime();
    static uint64_t frameCount();
};

}  // namespace engine
