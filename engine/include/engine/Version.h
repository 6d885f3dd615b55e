#pragma once

namespace engine {

// The runtime's version text, as outside SDK reports name the engine.
inline constexpr const char* kEngineVersion = "0.1.0";

}  // namespace engine
