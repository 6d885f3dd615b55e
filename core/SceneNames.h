#pragma once

// The game's scenes, by the names requests use. "Start" (the first scene,
// with the managers) and "Reset" are built into the application; the others
// come from the content catalogue.
namespace scene_names {
inline constexpr const char* kStart = "Start";
inline constexpr const char* kDecoration = "Decoration";  // the restaurant
inline constexpr const char* kMerge = "Merge";            // the board
inline constexpr const char* kEvent1001 = "Event1001";    // the dice-board event
inline constexpr const char* kLoading = "Loading";        // the curtain between two scenes
inline constexpr const char* kReset = "Reset";            // the restart
}  // namespace scene_names
