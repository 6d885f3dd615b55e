#pragma once

#include <string>

#include "monetization/ads/AdsSetting.h"

// The views of one ad placement: how many on the day of the last one, and
// when the last one was (a time stamp of the local clock). Every operation
// first brings the record to `now`: a stamp after now (the clock was set back)
// becomes now with its count kept, and a stamp on an earlier date counts no
// views today.
struct AdsData {
    std::string adsName;
    int adsCount = 0;
    double adsTimeStamp = 0;

    AdsData() = default;
    explicit AdsData(std::string name) : adsName(std::move(name)) {}

    void StartNewDay(double now);
    // Views left today.
    bool CanShowAdsWithQuota(const AdsSetting& setting, double now);
    // Views left today and the cooldown after the last one over.
    bool CanShowAds(const AdsSetting& setting, double now);
    // The cooldown after the last view is running.
    bool HasCooldown(const AdsSetting& setting, double now);
    // Whole seconds of cooldown left, 0 when it is over.
    int GetAdsCooldownSecond(const AdsSetting& setting, double now);
    void OnWatchAdsCompleted(double now);
    // Sets today's count; a stamp of an earlier date moves to today's start.
    void SetAdsCount(int amount, double now);
    void ResetAdsCount() { adsCount = 0; }
    void ResetAdsCoolDown(const AdsSetting& setting, double now);
};
