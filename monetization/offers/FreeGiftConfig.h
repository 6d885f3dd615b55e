#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/KeyValue.h"

// One free gift: filled by watching rewarded ads, claimed up to Quota times a day.
struct FreeGift {
    KeyValue Reward;
    std::string Description;  // localisation key
    int Progress = 0;         // ads needed per claim
    int Quota = 0;            // claims allowed per day
};

// One tier of gifts.
struct FreeGifts {
    int Type = 0;
    std::vector<FreeGift> Items;
};

// The free-gift configuration ("free_gift_config").
struct FreeGiftConfig {
    std::vector<int> LevelThresholds{7, 9};
    std::vector<float> IAPThresholds{5.99f};
    std::vector<::FreeGifts> FreeGifts;
};

void ReadRecord(const nlohmann::json& j, FreeGift& r);
void ReadRecord(const nlohmann::json& j, FreeGifts& r);
void ReadRecord(const nlohmann::json& j, FreeGiftConfig& r);
