#pragma once

#include <string>

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// The weekly events' mascot (atlas "EventCharacters"): a round painted
// figure in one of the skins "cat", "flower", "gem" and "butterfly", with the
// clips "idle" (breathing), "happy" (a hop) and "smile" (a sway).
namespace event_character_art {

inline constexpr const char* kAtlas = "EventCharacters";
inline constexpr const char* kSkins[] = {"cat", "flower", "gem", "butterfly"};

// A mascot under `parent` in `skin`, playing "idle".
engine::SkeletonAnimation* Create(engine::GameObject* parent, const std::string& skin, float size);
// Shows the skin (an unknown one shows "cat") from the set-up pose.
void SetSkin(engine::SkeletonAnimation& mascot, const std::string& skin);

}  // namespace event_character_art
