#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/KeyValue.h"

// A purchasable or granted bundle of rewards.
struct Pack {
    std::string PackID;  // the store product id; empty in packs built for a reward popup
    float Price = 0;
    std::string PackName;
    std::vector<KeyValue> Items;  // "Coin", "Gem", "Energy" or an item id -> count
    int packLifeTime = 86400;     // seconds of a timed offer's window
};

void ReadRecord(const nlohmann::json& j, Pack& pack);
// The pack's shown name: its "txt_pack_" + PackName text, else PackName.
std::string PackTitle(const Pack& pack);
