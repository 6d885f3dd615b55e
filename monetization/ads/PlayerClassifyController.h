#pragma once

#include "engine/Manager.h"
#include "monetization/ads/PlayerClassifyData.h"

// Sorts the player into one of seven classes by money spent (the preference
// "total_spended") and level, and serves each class's ad rules.
// Class 0 is a new player, 1 to 3 non-paying players by progress, 4 to 6
// paying players.
class PlayerClassifyController : public engine::Manager<PlayerClassifyController> {
public:
    PlayerClassifyData playerClassifyData;

    // Reads the tuning ("Player_Classify_Data") and stores the ad level gates
    // in the preferences the ad code reads.
    void LoadData();
    int GetPlayerClassifyLevel() const;
    int GetPlayerType() const { return GetPlayerClassifyLevel() + 1; }
    // The current class's rules; null when the tuning has none for it.
    const AdsSettings* GetAdsSettings() const;
    const AdsFullCondition* GetAdsFullCondition() const;
    // App-open ads: only for a player who never spent, from their level gate.
    bool CanShowOpenAds() const;
    // Seconds of the remove-ads window.
    int GetAdRemoveInterTime() const;
};
