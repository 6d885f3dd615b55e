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
};

void ReadRecord(const nlohmann::json& j, GameplayCollectData& r);
void to_json(nlohmann::ordered_json& j, const GameplayCollectData& r);
