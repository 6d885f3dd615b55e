#pragma once

#include <memory>
#include <string>

#include "liveops/dice/Event1001Data.h"

// The dice event's generated art (atlas "Dice1001"): dice of the four
// colours with each face, the board's tiles and their pictures, the chef
// pawn, the festival backdrop of each zone, the chest with its lid, the
// event's point and lap icons and the hint arrow.
namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace dice_art {

inline constexpr const char* kAtlas = "Dice1001";
inline constexpr const char* kTile = "tile";
inline constexpr const char* kStart = "start";
inline constexpr const char* kPawn = "pawn";
inline constexpr const char* kChestBody = "chest_body";
inline constexpr const char* kChestLid = "chest_lid";
inline constexpr const char* kPoint = "point";  // the event point "Point_1001"
inline constexpr const char* kLevel = "level";  // the lap "Level_1001"
inline constexpr const char* kArrow = "arrow";
inline constexpr const char* kTray = "tray";
inline constexpr const char* kRays = "rays";
inline constexpr const char* kShopIcon = "shop";
inline constexpr const char* kInfoIcon = "info";
inline constexpr const char* kStall = "stall";  // a shop slot's card
inline constexpr const char* kTick = "tick";    // a bought slot
inline constexpr const char* kLock = "lock";    // a locked stage
inline constexpr const char* kPiece = "piece";  // a festival piece without its own picture

// A die of `type` showing `face` (1..6).
std::string Die(EEvent1001Dice type, int face);
// One face of a solid die of `type` (1..6), for dice drawn in 3D.
std::shared_ptr<const engine::Texture> DieFace(EEvent1001Dice type, int face);
// The soft shadow under a die.
std::shared_ptr<const engine::Texture> Shadow();
// The tray: a felt inside a wooden frame.
std::shared_ptr<const engine::Texture> Tray();
// The picture of a tile type (1 points, 2 chest, 3 white dice, 4 special die).
std::string TileIcon(int type);
// The backdrop of zone 1..5.
std::string Backdrop(int zone);
// The sprite of an event item or currency of a reward: "Point_1001",
// "Level_1001" and the dice "1001_1_n"; "" for others.
std::string RewardSprite(const std::string& rewardId);

// The picture of a reward: the event's own items, else the item icons
// ("Coin", "Gem", "Energy" or an item id).
std::shared_ptr<engine::Sprite> RewardIcon(const std::string& rewardId);

// Registers the atlas (once).
void Register();

}  // namespace dice_art
