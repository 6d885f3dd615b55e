#pragma once

#include "engine/Manager.h"

// The app-open ads. Until they are built no app-open ad is to be loaded, so
// the first one counts as given up as soon as the controller starts, which
// lets the first scene change go on; what the ad code asks of it is recorded.
class OpenAdsController : public engine::Manager<OpenAdsController> {
public:
    // Cleared before every rewarded or interstitial show, so that the return
    // from it does not open an app-open ad.
    bool CanShowOpenAds = true;

    void InitAppState();
    void CheckLoadAds();
    void ShowAppOpenAd();

protected:
    void Start() override;
};
