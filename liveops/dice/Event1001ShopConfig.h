#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One stage of a zone's point shop: slot i sells Items[i] for Value[i]
// points. An item is an event-restaurant piece (a furniture id such as
// "1101"), "Coin", "Gem", "Energy" or an item id.
struct Event1001ShopStageConfig {
    int Stage = 0;  // counted from 1
    std::vector<std::string> Items;
    std::vector<int> Value;
};

// The point shop of one dice-event zone.
struct Event1001ShopZoneConfig {
    int Zone = 0;
    std::vector<Event1001ShopStageConfig> Stages;
};

void ReadRecord(const nlohmann::json& j, Event1001ShopStageConfig& r);
void ReadRecord(const nlohmann::json& j, Event1001ShopZoneConfig& r);

namespace shop1001 {

inline constexpr int kZones = 5;
inline constexpr int kMaxCost = 10'000'000;
// The event restaurant's pieces.
inline constexpr int kFirstPiece = 1101;
inline constexpr int kLastPiece = 1115;

// The event piece a slot sells, or 0 when it sells a reward.
int PieceOf(const std::string& item);

// The zones of "shop_1001_config" (its local default when the remote value
// is unusable); none, logged, when neither can be read.
std::vector<Event1001ShopZoneConfig> Load();

}  // namespace shop1001
