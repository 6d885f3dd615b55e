#pragma once

// The account panels' generated art (atlas "Login"): the badges of the three
// account services, the linked-account cloud and the reward gem.
namespace login_art {

inline constexpr const char* kAtlas = "Login";
inline constexpr const char* kFacebook = "facebook";
inline constexpr const char* kGoogle = "google";
inline constexpr const char* kApple = "apple";
inline constexpr const char* kCloud = "cloud";
inline constexpr const char* kGem = "gem";

// Registers the atlas (once).
void Register();

}  // namespace login_art
