/*
 * Works out the player's class from spend and level and looks up that class's ad rules in the
 * parsed tuning. LoadData replaces the tuning record and copies its ad gates to the preferences.
 * The getters compute the class anew on each call, so a change in spend or level takes effect
 * without a reload. Before the first successful load the record's defaults apply, and their rule
 * lists are empty.
 */
#include "monetization/ads/PlayerClassifyController.h"

#include <algorithm>

#include "core/FirebaseServiceController.h"
#include "core/JsonRecord.h"
#include "core/PlayerLevel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "monetization/ads/AdsController.h"

namespace {

template <class T>
const T* ForClass(const std::vector<T>& list, int classLevel) {
    // The result points into the list, so it must not be kept across a LoadData, which replaces
    // the lists.
    return classLevel < static_cast<int>(list.size()) ? &list[static_cast<size_t>(classLevel)]
                                                      : nullptr;
}

// The highest index whose threshold is reached, or -1.
template <class T>
int ReachedThreshold(const std::vector<T>& thresholds, T value) {
    int reached = -1;
    // Reading at most three thresholds keeps the class within 0 to 6 however long the tuned list
    // is.
    for (size_t i = 0; i < thresholds.size() && i < 3; ++i) {
        if (value >= thresholds[i]) reached = static_cast<int>(i);
    }
    return reached;
}

}  // namespace

void PlayerClassifyController::LoadData() {
    FirebaseServiceController* firebase = FirebaseServiceController::Instance();
    std::string text = firebase ? firebase->GetPlayerClassifyData() : "";
    std::string error;
    if (auto data = json_record::Parse<PlayerClassifyData>(text, error)) {
        playerClassifyData = std::move(*data);
    } else {
        // The previous record stays in place, and the preferences below are still written from it.
        engine::log::Error("player classification cannot be read (" + error +
                           "); the default rules apply");
    }
    const PlayerClassifyData& d = playerClassifyData;
    engine::Preferences& prefs = engine::Prefs();
    prefs.SetInt("level_open_ads", d.LevelOpenAds);
    if (AdsController* ads = AdsController::Instance())
        ads->ShowOpenAdsAfterAds = d.ShowOpenAdsAfterAds;
    prefs.SetInt("level_load_ads_rewarded", d.LevelLoadAdsRewarded);
    prefs.SetInt("level_load_ads_interstitial", d.LevelLoadAdsInterstital);
    // The banner and open gates are stored one level early but not below 1: the defaults 7 and 10
    // become 6 and 9.
    prefs.SetInt("level_load_ads_banner", std::max(d.LevelBannerAds - 1, 1));
    prefs.SetInt("level_load_ads_open", std::max(d.LevelOpenAds - 1, 1));
    prefs.SetInt("ad_remove_inter_time", d.AdRemoveInterTime);
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
    const float spend = engine::Prefs().GetFloat("total_spended");
    int paying = ReachedThreshold(playerClassifyData.moneyThreshold, spend);
    // Spend outranks level: 12 reaches 9.99 but not 19.99, giving index 1 and class 5 at any
    // level.
    if (paying >= 0) return 4 + paying;
    // No threshold reached gives -1 and so class 0; level 16 against 7, 15, 21 gives class 2.
    return 1 + ReachedThreshold(playerClassifyData.LevelThresholds, CurrentPlayerLevel());
}

const AdsSettings* PlayerClassifyController::GetAdsSettings() const {
    return ForClass(playerClassifyData.adsSettingsCollection, GetPlayerClassifyLevel());
}

const AdsFullCondition* PlayerClassifyController::GetAdsFullCondition() const {
    return ForClass(playerClassifyData.adsFullConditions, GetPlayerClassifyLevel());
}

bool PlayerClassifyController::CanShowOpenAds() const {
    // Stricter than the class: a spend below the first money threshold also rules these ads out.
    if (engine::Prefs().GetFloat("total_spended") != 0) return false;
    return CurrentPlayerLevel() >= playerClassifyData.LevelOpenAds;
}

int PlayerClassifyController::GetAdRemoveInterTime() const {
    return engine::Prefs().GetInt("ad_remove_inter_time", 900);
}
