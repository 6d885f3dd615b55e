#pragma once

#include <memory>

namespace engine {
struct Sprite;
}

// The players' built-in avatars (atlas "Avatars"): fifteen round chef
// portraits, each with its own backdrop, skin, hair and hat, and a default
// silhouette for avatars that match none.
namespace avatar_art {

inline constexpr const char* kAtlas = "Avatars";
inline constexpr int kBuiltInCount = 15;

// "avatar_0" ... "avatar_14", and "avatar_default".
std::shared_ptr<engine::Sprite> BuiltIn(int index);
std::shared_ptr<engine::Sprite> Default();

}  // namespace avatar_art
