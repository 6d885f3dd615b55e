#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The rule of one ad placement for a player class.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;        // views per day
    int adsCooldown = 1800;  // seconds after a view
};

// The placement rules of one player class.
struct AdsSettings {
    std::vector<AdsSetting> adsSettings;
};

// The interstitial pacing of one player class: an interstitial may follow
// once a counter has gone past its threshold and TimeCheck seconds passed.
struct AdsFullCondition {
    std::string Task_ID = "0_1_1";
    int ToMapCount = 1000;
    int DoneTaskCount = 1000;
    int DoneLevelCount = 1000;
    int DecorCount = 1;
    int TimeCheck = 300;
};

void ReadRecord(const nlohmann::json& j, AdsSetting& r);
void ReadRecord(const nlohmann::json& j, AdsSettings& r);
void ReadRecord(const nlohmann::json& j, AdsFullCondition& r);
