#pragma once

#include <string>

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// The board screen's own generated art (atlas "BoardScreen"): the pointing
// hand of the hints, the icons of the home, inventory and task buttons, the
// plus of the buy-slot cell, the film of the ad cell, the lock over items of
// the other board and the wrench of the testers' button.
namespace board_screen_art {

inline constexpr const char* kAtlas = "BoardScreen";
inline constexpr const char* kHand = "hand";
inline constexpr const char* kHome = "home";
inline constexpr const char* kBag = "bag";
inline constexpr const char* kTasks = "tasks";
inline constexpr const char* kPlus = "plus";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kCheat = "cheat";
inline constexpr const char* kVideo = "video";

// Registers the atlas (once).
void Register();

// A pointing hand under `parent`, hidden, with its two animations: "tap"
// (a press and a release, looped by its players) and "idle" (a slow bob).
engine::SkeletonAnimation* CreateHand(engine::GameObject* parent, const std::string& name);

}  // namespace board_screen_art
