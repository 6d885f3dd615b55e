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

    // Marks `slot` bought, listing it when it is not listed yet.
    void OnBuy(int slot);
    // Whether `slot` is bought; asking lists an unlisted slot as unbought.
    bool IsBought(int slot);
};

// The shop progress of one zone.
struct Event1001ShopZoneData {
    int ID = 0;     // the zone
    int Stage = 1;  // the zone's current shop stage
    std::vector<Event1001ShopStageData> ListStageData;

    // The progress of the current stage, added when the zone has none yet.
    Event1001ShopStageData& GetCurrentStage();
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
    bool IsGetFreeDice = false;  // the zone's free first-visit dice were given

    // Adds `amount` dice of `type` (a negative amount spends them).
    void AddDice(EEvent1001Dice type, int amount);
    int GetDiceAmount(EEvent1001Dice type) const;
    void SetDice(EEvent1001Dice type, int value);
    // Empties the wallet; the entries stay listed.
    void ResetDice();

    // The shop progress of the running zone, added when it has none yet.
    Event1001ShopZoneData& GetCurrentShopZoneData();
    // The running zone's shop stage.
    int CurrentStage();
    void SetCurrentStage(int stage);
    Event1001ShopStageData& GetCurrentStage();
    void OnBuyShopItem(int slot);
    // True for every slot of a stage below the current one; else whether
    // `slot` of the current stage is bought.
    bool IsBoughtShopItem(int stage, int slot);
    // When every listed slot of the current stage is bought, moves to the
    // next stage and is true.
    bool CheckDoneStage();
};

void ReadRecord(const nlohmann::json& j, Event1001ShopStageData& r);
void ReadRecord(const nlohmann::json& j, Event1001ShopZoneData& r);
void ReadRecord(const nlohmann::json& j, Event1001Data& r);
void to_json(nlohmann::ordered_json& j, const Event1001ShopStageData& r);
void to_json(nlohmann::ordered_json& j, const Event1001ShopZoneData& r);
void to_json(nlohmann::ordered_json& j, const Event1001Data& r);
