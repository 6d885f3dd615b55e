#pragma once

#include <functional>

namespace platform {

// Runs `done` on the main thread at the start of the first frame at least
// `realSeconds` after now (the stand-ins' simulated service delays).
void AfterRealSeconds(double realSeconds, std::function<void()> done);

}  // namespace platform
