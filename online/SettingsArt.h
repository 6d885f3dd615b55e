#pragma once

// The settings' own generated art (atlas "Settings"): the gear of the
// settings button and the rating star.
namespace settings_art {

inline constexpr const char* kAtlas = "Settings";
inline constexpr const char* kGear = "gear";
inline constexpr const char* kStar = "star";

// Registers the atlas (once).
void Register();

}  // namespace settings_art
