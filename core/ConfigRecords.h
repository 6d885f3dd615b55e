#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/KeyValue.h"

// Records of the configuration tables. Member names are the JSON keys; a
// member the text leaves out keeps the default below.

// One task of a level or one order.
struct GameTask {
    std::string TaskID;
    int TaskType = 0;
    std::vector<KeyValue> UnlockRequirements;  // key 1: a task that must be done; key 2: a level
    std::vector<KeyValue> CompleteCondition;   // item id -> count
    std::string FunitureID;
    std::vector<KeyValue> Rewards;
    int BoardConfig = 0;
};

// One row of the daily-order table.
struct DailyGameTask {
    ::GameTask GameTask;
    int ItemType = 0;
    int LevelUnlock = 0;
    int SetNo = 0;
    int TimeLimit = 0;
};

// The scripted first drops of a generator root.
struct InitItemIDs {
    std::string ItemIDRoots;
    std::vector<std::string> DropIDs;
};

struct PlayerLevelData {
    int Level = 0;
    int Exp = 0;
    std::vector<KeyValue> Rewards;
    std::vector<std::string> TaskRequire;  // task ids
    std::string FunitureID;
    std::string StoryID;
    std::string IconID;
};

struct MilestonesData {
    int ID = 0;  // the day
    int Exp = 0;
    std::vector<KeyValue> Rewards;
    std::vector<int> LevelRequire;
    std::string IconID;
};

struct DiscoveryReward {
    int Level = 0;
    std::vector<KeyValue> Rewards;
};

struct DoubleBubbleConfig {
    int UnlockLevelID = 0;
    std::vector<std::string> NoneDropBubble;
    std::vector<int> BasePercent;
    std::vector<int> PerLevel;
    std::vector<int> Max;
    int Change209_4_1_Percent = 0;
    int LuckyGiftPercent = 0;
    int MainTaskRequiredPercent = 0;
    int MainTaskRequiredItemTypeIDPercent = 0;
    std::vector<int> GemBonus;
    std::vector<int> GemBonusMax;
    int MaxDoubleBubble = 0;
    std::vector<KeyValue> LinkedItemTypeID;
    std::vector<int> ItemPackMilestone;
};

struct ShopItemConfig {
    std::string ID;
    std::vector<KeyValue> Cost;
    int Ads = 0;
    int Type_ID = 0;
    int LevelThreshold = 0;
    int Limit = 0;

    // The first cost entry of that kind, or none.
    std::optional<KeyValue> GetCost(const std::string& costType) const;
};

struct TipSpawnConfig {
    int Key = 0;                     // an item type id
    std::vector<std::string> Value;  // ids of the items it comes from
};

// Tuning factors; a member the text leaves out stays 1.
struct MultiplierConfig {
    float Item_Cost = 1;
    float StackRecharge_Type2 = 1;
    float Start_Energy_Cost = 1;
    float Event_1001_Task_Reward = 1;
    float Event_1001_DailyTask_Reward = 1;
    float Event_1001_Shop_Cost = 1;
    float Event_1001_EndTime = 1;
};

namespace json_record {
class TextObject;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, GameTask& r);
void ReadRecord(const nlohmann::json& j, DailyGameTask& r);
void ReadRecord(const nlohmann::json& j, InitItemIDs& r);
void ReadRecord(json_record::TextObject& j, InitItemIDs& r);
void ReadRecord(const nlohmann::json& j, PlayerLevelData& r);
void ReadRecord(const nlohmann::json& j, MilestonesData& r);
void ReadRecord(const nlohmann::json& j, DiscoveryReward& r);
void ReadRecord(const nlohmann::json& j, DoubleBubbleConfig& r);
void ReadRecord(const nlohmann::json& j, ShopItemConfig& r);
void ReadRecord(const nlohmann::json& j, TipSpawnConfig& r);
void ReadRecord(const nlohmann::json& j, MultiplierConfig& r);

// Saved with the player's record (the scripted first drops of a new game).
void to_json(nlohmann::ordered_json& j, const InitItemIDs& r);
