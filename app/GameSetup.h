#pragma once

#include "Host.h"

namespace app {

// The game's scenes, first scene and exit summary.
GameSetup MakeGameSetup();

}  // namespace app
