#pragma once

// The daily missions' own generated art (atlas "Missions"): the calendar of
// the missions button and the milestone chests, closed and opened.
namespace mission_art {

inline constexpr const char* kAtlas = "Missions";
inline constexpr const char* kCalendar = "calendar";
inline constexpr const char* kChest = "chest";
inline constexpr const char* kChestOpen = "chest_open";

// Registers the atlas (once).
void Register();

}  // namespace mission_art
