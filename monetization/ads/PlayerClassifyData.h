#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "monetization/ads/AdsSetting.h"

// The player classification tuning ("Player_Classify_Data"): spend and level
// thresholds of the seven classes, and per class the ad rules.
struct PlayerClassifyData {
    std::vector<float> moneyThreshold{0.99f, 9.99f, 19.99f};  // classes 4, 5 and 6
    std::vector<int> LevelThresholds{7, 15, 21};              // classes 1, 2 and 3
    std::vector<AdsSettings> adsSettingsCollection;           // by class 0 to 6
    std::vector<AdsFullCondition> adsFullConditions;          // by class 0 to 6
    int LevelBannerAds = 7;
    int LevelOpenAds = 10;
    bool ShowOpenAdsAfterAds = true;
    int LevelLoadAdsRewarded = 3;
    int LevelLoadAdsInterstital = 4;
    int AdRemoveInterTime = 900;
};

void ReadRecord(const nlohmann::json& j, PlayerClassifyData& r);
