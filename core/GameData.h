#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/IngameItemData.h"
#include "core/ConfigRecords.h"
#include "core/KeyValue.h"
#include "liveops/LiveopsData.h"
#include "monetization/ads/InMobiPPSData.h"
#include "monetization/offers/FreeGiftData.h"
#include "restaurant/DecorationState.h"

// One currency amount of the player's record; ids 1000000 coins, 2000000
// gems, 3000000 energy, 4000000 experience.
struct Collectible {
    int id = 0;
    int amount = 0;
};

// The starting amounts of a new game (the text asset "collectible_data").
struct Collectibles {
    std::vector<Collectible> collectibles;
};

// The player's whole progress: one record, saved as one JSON object whose
// members are these fields in this order. Time stamps are seconds since
// 2000-01-01 00:00 of the device's local wall clock; -1 marks "not set"
// where noted.
struct GameData {
    // The level up to which energy regenerates (not saved).
    static constexpr int MAX_ENERGY = 100;

    IngameItemList IIDOnBoard;      // the first board
    IngameItemList IIDOnBoard1;     // the second board
    IngameItemList IIDInInventory;  // kept sorted by item value
    std::vector<InitItemIDs> ListInitItemIDs;
    std::vector<InitItemIDs> ListInitItemIDs1;  // carried in the file, unused
    IngameItemList ListItemInQueue;
    std::vector<std::string> CurrentTasks;
    std::vector<std::string> DoneTasks;
    std::vector<std::string> CheckFADoneTasks;     // open tasks whose condition is met
    std::vector<KeyValue> CurrentUnlockItemLevel;  // item type id -> highest level made
    std::vector<std::string> Tutorials;            // done-keys of tutorials and tracking
    std::vector<DecorationState> decorationStates;
    std::vector<Collectible> collectibles;
    std::vector<std::string> ListDiscoveryID;
    std::vector<KeyValue> ListCurrentDailyTasks;
    std::vector<KeyValue> ListDailyMission;
    std::vector<KeyValue> ListTimeStamp;  // name -> seconds as decimal text
    double EnergyTimeStamp = 0;           // now at creation
    int Level = 1;
    int Day = 1;
    int InventorySlot = 3;
    int InventorySlotBought = 0;
    int InventorySlotBoughtNewActive = 0;
    double SaveTime = 0;
    std::string userID;
    std::string CurrentUnlockChest;  // instance id of the unlocking chest, "" when none
    int PlayerTier = 0;
    double AdsSpeedUpTimeStamp = 0;
    float user_iap_value = 0;
    int BuyEnergyByGem = 0;
    int DailyMissionMilstone = 0;
    double InfinityEnergyTimeStamp = -1;
    int InfinityEnergyDuration = -1;
    int CurrentProgressPack = -1;
    double ProgressPackTimeStamp = -1;
    std::vector<KeyValue> ListIAP;       // product id -> purchases
    std::vector<KeyValue> ListIAPDaily;  // the same for today
    int AdsFullCount = 0;
    int EnergyLogCount = 0;
    int FreeType = -1;
    std::vector<FreeGiftData> ListFreeGift;
    std::string PlayerName;
    std::string PlayerAvatar;
    std::string FacebookID;
    bool UseFBAvatar = false;
    ::LiveopsData LiveopsData;
    ::InMobiPPSData InMobiPPSData;

    // The record a reader fills: no currencies, energy stamped now.
    GameData();
    // A new game's record with the starting currencies.
    explicit GameData(std::vector<Collectible> startingCollectibles);

    void ResetListDailyMission() { ListDailyMission.clear(); }
};

namespace json_record {
class TextObject;
class TextWriter;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, Collectible& r);
void ReadRecord(json_record::TextObject& j, Collectible& r);
void ReadRecord(const nlohmann::json& j, Collectibles& r);
void ReadRecord(const nlohmann::json& j, GameData& r);
void ReadRecord(json_record::TextObject& j, GameData& r);
void to_json(nlohmann::ordered_json& j, const Collectible& r);
void to_json(nlohmann::ordered_json& j, const GameData& r);
// The record's JSON text written directly (json_record::WriteText).
void WriteRecordText(json_record::TextWriter& w, const GameData& r);
