/*
 * Loads, shows and replaces the app-open ad. The start-up ad races a deadline: whichever finishes
 * first marks the first-ad step as done in the scene controller, and an ad that comes later stays
 * loaded for a return to the game. Showing passes through the player classification and the ad's
 * own readiness, and a closed or failed ad triggers the next load. The controller owns the ad, and
 * its handlers rely on that.
 */
#include "monetization/ads/OpenAdsController.h"

#include "core/SceneController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "monetization/ads/AdmobMediationTracking.h"
#include "monetization/ads/GDPRPopup.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "platform/AppOpenAds.h"

namespace {

// How long the first scene change waits for the start-up's ad.
constexpr double kFirstOpenAdsSeconds = 5;

int PlayerLevel() {
    return engine::Prefs().GetInt("CURRENT_PLAYER_LEVEL", 1);
}

void SetFirstOpenAdsDone() {
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsFirstOpenAds(true);
}

bool FirstOpenAdsDone() {
    SceneController* scenes = SceneController::Instance();
    // Without a scene controller the step counts as done, so no start-up ad is shown.
    return !scenes || scenes->IsFirstOpenAds();
}

}  // namespace

void OpenAdsController::Start() {
    StartRoutine(IFirstOpenAdsDeadline());
}

engine::Routine OpenAdsController::IFirstOpenAdsDeadline() {
    // The clock runs from `Start`, not from the load request, so a slow or failed load cannot hold
    // the step open beyond this.
    co_await engine::WaitForSeconds(kFirstOpenAdsSeconds);
    SetFirstOpenAdsDone();
}

void OpenAdsController::OnDestroy() {
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
}

bool OpenAdsController::CanLoadAds(bool checkLevelUp) const {
    const int level = PlayerLevel();
    const int gate = engine::Prefs().GetInt("level_load_ads_open", 8);
    // With the default gate of 8, level 9 passes the plain test, while `checkLevelUp` accepts
    // level 8 only.
    return checkLevelUp ? level == gate : level >= gate;
}

void OpenAdsController::CheckLoadAds() {
    if (CanLoadAds(true)) LoadAppOpenAd(false);
}

void OpenAdsController::LoadAppOpenAd(bool showFirstOpenAds) {
    // The old ad is dropped before the tests below, so a player who no longer qualifies is not
    // left with one loaded earlier.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    if (engine::Prefs().GetFloat("total_spended") > 0 ||
        engine::Prefs().GetInt("level_open_ads", 0) >= 1000 || !CanLoadAds(false)) {
        // No ad will come, so the step is finished now instead of running to the deadline.
        SetFirstOpenAdsDone();
        return;
    }
    engine::log::Info("loading an app-open ad");
    const std::string unit = engine::GameSettings().GetString("ads", "app_open_unit", "");
    const platform::AdRequest request{GDPRPopup::IsUserAllowAdsConsent()};
    platform::AppOpenAd::Load(
        unit, request,
        [self = engine::Ref<OpenAdsController>(this), showFirstOpenAds](
            std::shared_ptr<platform::AppOpenAd> ad, const std::string& error) {
            // A failed load is not retried here and leaves the first-ad step to the deadline.
            if (!ad) {
                engine::log::Error("the app-open ad failed to load: " + error);
                return;
            }
            if (!self) {
                // The controller went away during the load, so nobody else will take this ad and
                // it is destroyed on arrival.
                ad->Destroy();
                return;
            }
            engine::log::Info("an app-open ad has loaded: " + ad->GetResponseInfo()->responseId);
            self->appOpenAd = ad;
            self->RegisterEventHandlers(*ad);
            if (showFirstOpenAds) self->StartRoutine(self->IShowFirstOpenAds());
        });
}

engine::Routine OpenAdsController::IShowFirstOpenAds() {
    while (!isInit) co_await engine::WaitForSeconds(0.1);
    // Tested after the wait for `isInit`: if that takes 3 seconds the ad can show, but at 6
    // seconds the deadline has passed and it is kept for later.
    if (FirstOpenAdsDone()) co_return;
    ShowAppOpenAd();
    SetFirstOpenAdsDone();
}

void OpenAdsController::ShowAppOpenAd() {
    PlayerClassifyController* classify = PlayerClassifyController::Instance();
    if (!classify || !classify->CanShowOpenAds()) return;
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        engine::log::Info("App open ad is not ready yet.");
        return;
    }
    engine::log::Info("showing the app-open ad");
    appOpenAd->Show();
}

void OpenAdsController::RegisterEventHandlers(platform::AppOpenAd& ad) {
    // The ad belongs to this controller, which destroys it before it goes.
    platform::AppOpenAd* raw = &ad;
    // Capturing the shared pointer instead would make the ad hold itself alive through its own
    // handler.
    ad.OnAdPaid = [raw](const platform::AdValue& value) {
        engine::log::Info("the app-open ad paid " + std::to_string(value.valueMicros) +
                          " micro-units of " + value.currencyCode);
        AdmobMediationTracking::LogImpression(raw, &value,
                                              [] { return std::to_string(PlayerLevel()); });
    };
    ad.OnAdImpressionRecorded = [] { engine::log::Info("the app-open ad made an impression"); };
    ad.OnAdClicked = [] { engine::log::Info("the app-open ad was clicked"); };
    ad.OnAdFullScreenContentOpened = [] { engine::log::Info("the app-open ad opened"); };
    ad.OnAdFullScreenContentClosed = [this] {
        engine::log::Info("the app-open ad closed");
        LoadAppOpenAd(false);
    };
    ad.OnAdFullScreenContentFailed = [this](const std::string& error) {
        engine::log::Error("the app-open ad failed to open: " + error);
        LoadAppOpenAd(false);
    };
}

void OpenAdsController::OnApplicationPause(bool paused) {
    engine::log::Info(paused ? "the game pauses" : "the game resumes");
    if (paused || !isInit) return;
    // Showing leaves the flag set, so later returns may show ads too until something clears it.
    if (CanShowOpenAds)
        ShowAppOpenAd();
    else
        CanShowOpenAds = true;
}
