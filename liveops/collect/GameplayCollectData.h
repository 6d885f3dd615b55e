#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "board/IngameItemData.h"
#include "core/KeyValue.h"

// The collect event's own board, kept in the player's record.
struct GameplayCollectData {
    IngameItemList IIDOnBoard;
    IngameItemList ListItemInQueue;                // items waiting for a cell, oldest first
    std::vector<KeyValue> CurrentUnlockItemLevel;  // item type id -> highest level reached

    void AddItemInQueue(std::shared_ptr<IngameItemData> item);
    // Removes that record from the queue (from the board) when it is there.
    void RemoveItemInQueue(const IngameItemData* item);
    void RemoveIngameItemData(const IngameItemData* item);
    // The highest level reached of item type `ID`, or 0.
    int GetCurrentUnlockItemLevel(int ID) const;
};

namespace json_record {
class TextObject;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, GameplayCollectData& r);
void ReadRecord(json_record::TextObject& j, GameplayCollectData& r);
void to_json(nlohmann::ordered_json& j, const GameplayCollectData& r);
