#pragma once

#include <string>

// The generated art of the ranking and rush races (atlas "Races"): player
// portraits, the podium crown, gift boxes per reward tier, the reward chests
// in five colours, medals, the racer marker and the finish flag.
namespace race_art {

inline constexpr const char* kAtlas = "Races";
inline constexpr const char* kCrown = "crown";
inline constexpr const char* kRacer = "racer";
inline constexpr const char* kFlag = "flag";
inline constexpr const char* kTrophy = "trophy";
inline constexpr int kGiftTiers = 5;
inline constexpr int kMedals = 5;

// A portrait for a backend avatar text: a built-in avatar number picks its
// face, any other text (a picture id) a face of its own, the same each time.
std::string AvatarSprite(const std::string& avatar);
// Tier 1 to kGiftTiers.
std::string GiftSprite(int tier);
// Place 1 to kMedals.
std::string MedalSprite(int place);
// A chest skin ("red", ... "wood"), shut or open.
std::string ChestSprite(const std::string& skin, bool open);

// Registers the atlas (once).
void Register();

}  // namespace race_art
