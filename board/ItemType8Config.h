#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One way a recipe item turns into its result.
struct ItemType8Receipt {
    std::string Target;               // the id the recipe item becomes
    std::vector<std::string> Source;  // the ingredients of slots 0, 1 and 2
    std::string Final;
};

// A recipe item ("Item_Type_8_Data").
struct ItemType8Config {
    std::string ItemID;
    std::vector<std::string> Slot1;  // the ingredients it accepts
    std::string Slot1Icon;
    std::vector<ItemType8Receipt> Receipts;  // tried in order
};

void ReadRecord(const nlohmann::json& j, ItemType8Receipt& r);
void ReadRecord(const nlohmann::json& j, ItemType8Config& r);
