#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
class SkeletonAnimation;
struct Sprite;
}  // namespace engine

// The tutorial's art, painted by code: the speakers' portraits, the speech
// panel, the focus frame and the arrow, in the atlas "Tutorial", with the
// lucky gift's box.
namespace tutorial_art {

inline constexpr const char* kAtlas = "Tutorial";
inline constexpr const char* kChef = "chef";    // the restaurant's chef, white toque
inline constexpr const char* kOwner = "owner";  // the owner, bow tie
inline constexpr const char* kGuest = "guest";  // a smiling guest in a cap
inline constexpr const char* kSpeech = "speech";
inline constexpr const char* kFrame = "focus_frame";
inline constexpr const char* kArrow = "arrow";
inline constexpr const char* kGift = "gift";  // the lucky gift: a wrapped box with a bow

// A sprite of the atlas, or null for an unknown name.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name);

// A pointing hand under `parent`, hidden, with the clips "press" (a tap)
// and "idle" (a slow breath), unscaled so it moves while the game is paused.
engine::SkeletonAnimation* CreateHand(engine::GameObject* parent);

}  // namespace tutorial_art
