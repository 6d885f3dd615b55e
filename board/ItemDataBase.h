#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/KeyValue.h"

// One item kind of the item catalogue ("Item_Data"). Drop weights and
// counters are decimal text in KeyValue.Value.
struct ItemDataBase {
    std::string ID;
    int ItemType = 0;
    int ItemLevel = 0;
    int ItemTypeID = 0;
    int Rarity = 0;
    int Cost = 0;
    std::string MergeID;  // "" or "0": the top of its chain
    std::string IconID;
    int SellPrice = 0;
    int SubType = 0;
    std::vector<KeyValue> SubTypeDrop;
    std::vector<KeyValue> SubTypeDropPoint;
    int MaxStackSubType = 0;
    int DropPerStackSubType = 0;
    int SubTypeRecharge = 0;
    std::vector<KeyValue> DropItem;
    std::vector<KeyValue> DropItemPoint;
    int NumberDropPerStack = 0;
    int MaxStack = 0;
    int StackRecharge = 0;
    int SpeedUpCost = 0;
    std::string DropItemLastID;  // "": unchanged, "999_999_999": disappears, else becomes that id
    int BoardConfig = 0;

    // Producers that carry charges from the start (types 2, 3, 5 and 7).
    bool CanDropItem() const;
    int MaxItemCanDrop() const { return NumberDropPerStack * MaxStack; }
};

void ReadRecord(const nlohmann::json& j, ItemDataBase& item);
void to_json(nlohmann::ordered_json& j, const ItemDataBase& item);
