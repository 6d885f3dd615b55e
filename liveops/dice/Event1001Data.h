#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "core/KeyValue.h"

// The dice types of the dice-board event; a die of type n is the item "1001_1_n".
enum class EEvent1001Dice { White = 1, Yellow = 2, Red = 3, Green = 4 };

// The shop progress of one stage of a zone.
struct Event1001ShopStageData {
    int ID = 0;                               // the stage
    std::vector<KeyIntValueBool> ListBought;  // slot index -> bought
};

// The shop progress of one zone.
struct Event1001ShopZoneData {
    int ID = 0;     // the zone
    int Stage = 1;  // the zone's current shop stage
    std::vector<Event1001ShopStageData> ListStageData;
};

// The saved state of the dice-board event.
struct Event1001Data {
    int Zone = 0;  // 0 not started, 1 to 5 the running zone, 6 all done
    double EndTime = 0;
    int Level = 0;                         // laps completed in this zone
    int Step = 0;                          // cells moved in this zone
    int Point = 0;                         // event points of this zone
    std::vector<KeyIntValueInt> ListDice;  // dice type -> count, one entry per type
    int BuyDiceByGem = 0;
    std::vector<Event1001ShopZoneData> ListShopZoneData;
    bool IsShowInfo = false;

    // Adds `amount` dice of `type` (a negative amount spends them).
    void AddDice(EEvent1001Dice type, int amount);
    int GetDiceAmount(EEvent1001Dice type) const;
};

void ReadRecord(const nlohmann::json& j, Event1001ShopStageData& r);
void ReadRecord(const nlohmann::json& j, Event1001ShopZoneData& r);
void ReadRecord(const nlohmann::json& j, Event1001Data& r);
void to_json(nlohmann::ordered_json& j, const Event1001ShopStageData& r);
void to_json(nlohmann::ordered_json& j, const Event1001ShopZoneData& r);
void to_json(nlohmann::ordered_json& j, const Event1001Data& r);
