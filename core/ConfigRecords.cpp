/*
 * Fills the configuration records from JSON, with one ReadRecord overload per record that passes
 * each key and its field to Member. The key strings are the format of the tables, so a field can
 * be renamed freely but a key cannot. InitItemIDs is also written back, and its readers and writer
 * share one key list through VisitInitItemIDs.
 */
#include "core/ConfigRecords.h"

#include <algorithm>

#include "core/JsonRecord.h"

using json_record::Member;

// Returns a copy, so the result does not depend on how long the table lives. The key must match
// exactly, case included.
std::optional<KeyValue> ShopItemConfig::GetCost(const std::string& costType) const {
    auto it = std::find_if(Cost.begin(), Cost.end(),
                           [&](const KeyValue& kv) { return kv.Key == costType; });
    if (it == Cost.end()) return std::nullopt;
    return *it;
}

void ReadRecord(const nlohmann::json& j, GameTask& r) {
    Member(j, "TaskID", r.TaskID);
    Member(j, "TaskType", r.TaskType);
    Member(j, "UnlockRequirements", r.UnlockRequirements);
    Member(j, "CompleteCondition", r.CompleteCondition);
    // Keys are used as spelled; correcting this one alone would leave the field at its default for
    // tables that use it.
    Member(j, "FunitureID", r.FunitureID);
    Member(j, "Rewards", r.Rewards);
    Member(j, "BoardConfig", r.BoardConfig);
}

void ReadRecord(const nlohmann::json& j, DailyGameTask& r) {
    // The task's own keys sit one level down in this object, not beside ItemType and the rest.
    Member(j, "GameTask", r.GameTask);
    Member(j, "ItemType", r.ItemType);
    Member(j, "LevelUnlock", r.LevelUnlock);
    Member(j, "SetNo", r.SetNo);
    Member(j, "TimeLimit", r.TimeLimit);
}

namespace {

// A field added here is both read and saved. Record is deduced as const for the writer, so one
// template serves both directions.
template <class Record, class Visit>
void VisitInitItemIDs(Record& r, Visit&& visit) {
    visit("ItemIDRoots", r.ItemIDRoots);
    visit("DropIDs", r.DropIDs);
}

}  // namespace

void ReadRecord(const nlohmann::json& j, InitItemIDs& r) {
    VisitInitItemIDs(r, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, InitItemIDs& r) {
    VisitInitItemIDs(r, json_record::MemberReader{j});
}

// ordered_json keeps insertion order, so the order of the visits decides the order of the saved
// keys.
void to_json(nlohmann::ordered_json& j, const InitItemIDs& r) {
    VisitInitItemIDs(r, json_record::MemberWriter(j));
}

void ReadRecord(const nlohmann::json& j, PlayerLevelData& r) {
    // GetPlayerLevelData searches by this number; a row without it keeps 0 and is not found for
    // level 1.
    Member(j, "Level", r.Level);
    Member(j, "Exp", r.Exp);
    Member(j, "Rewards", r.Rewards);
    Member(j, "TaskRequire", r.TaskRequire);
    Member(j, "FunitureID", r.FunitureID);
    Member(j, "StoryID", r.StoryID);
    Member(j, "IconID", r.IconID);
}

void ReadRecord(const nlohmann::json& j, MilestonesData& r) {
    // Matched against the record's Day; of two rows with the same ID, the earlier one is used.
    Member(j, "ID", r.ID);
    Member(j, "Exp", r.Exp);
    Member(j, "Rewards", r.Rewards);
    Member(j, "LevelRequire", r.LevelRequire);
    Member(j, "IconID", r.IconID);
}

void ReadRecord(const nlohmann::json& j, DiscoveryReward& r) {
    Member(j, "Level", r.Level);
    Member(j, "Rewards", r.Rewards);
}

void ReadRecord(const nlohmann::json& j, DoubleBubbleConfig& r) {
    Member(j, "UnlockLevelID", r.UnlockLevelID);
    Member(j, "NoneDropBubble", r.NoneDropBubble);
    Member(j, "BasePercent", r.BasePercent);
    Member(j, "PerLevel", r.PerLevel);
    Member(j, "Max", r.Max);
    Member(j, "Change209_4_1_Percent", r.Change209_4_1_Percent);
    Member(j, "LuckyGiftPercent", r.LuckyGiftPercent);
    Member(j, "MainTaskRequiredPercent", r.MainTaskRequiredPercent);
    Member(j, "MainTaskRequiredItemTypeIDPercent", r.MainTaskRequiredItemTypeIDPercent);
    Member(j, "GemBonus", r.GemBonus);
    Member(j, "GemBonusMax", r.GemBonusMax);
    Member(j, "MaxDoubleBubble", r.MaxDoubleBubble);
    Member(j, "LinkedItemTypeID", r.LinkedItemTypeID);
    Member(j, "ItemPackMilestone", r.ItemPackMilestone);
}

void ReadRecord(const nlohmann::json& j, ShopItemConfig& r) {
    Member(j, "ID", r.ID);
    Member(j, "Cost", r.Cost);
    Member(j, "Ads", r.Ads);
    Member(j, "Type_ID", r.Type_ID);
    Member(j, "LevelThreshold", r.LevelThreshold);
    Member(j, "Limit", r.Limit);
}

// Shares its key names with KeyValue, but here Key is a number and Value a list, so the two are
// not interchangeable.
void ReadRecord(const nlohmann::json& j, TipSpawnConfig& r) {
    Member(j, "Key", r.Key);
    Member(j, "Value", r.Value);
}

void ReadRecord(const nlohmann::json& j, MultiplierConfig& r) {
    Member(j, "Item_Cost", r.Item_Cost);
    Member(j, "StackRecharge_Type2", r.StackRecharge_Type2);
    Member(j, "Start_Energy_Cost", r.Start_Energy_Cost);
    Member(j, "Event_1001_Task_Reward", r.Event_1001_Task_Reward);
    Member(j, "Event_1001_DailyTask_Reward", r.Event_1001_DailyTask_Reward);
    Member(j, "Event_1001_Shop_Cost", r.Event_1001_Shop_Cost);
    Member(j, "Event_1001_EndTime", r.Event_1001_EndTime);
}
