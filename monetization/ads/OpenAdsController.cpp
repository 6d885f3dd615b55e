#include "monetization/ads/OpenAdsController.h"

#include "core/SceneController.h"
#include "core/ServiceCalls.h"

void OpenAdsController::Start() {
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsFirstOpenAds(true);
}

void OpenAdsController::InitAppState() {
    ServiceCalls::Record("OpenAdsController::InitAppState");
}

void OpenAdsController::CheckLoadAds() {
    ServiceCalls::Record("OpenAdsController::CheckLoadAds");
}

void OpenAdsController::ShowAppOpenAd() {
    ServiceCalls::Record("OpenAdsController::ShowAppOpenAd");
}
