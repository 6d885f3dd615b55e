#pragma once

#include <string>

namespace app {

// The first scene until the game's own scenes exist: a board with a few
// items, the top bar, and a button that drops the next item onto the board.
inline constexpr const char* kDemoScene = "Start";
void BuildDemoScene();

}  // namespace app
