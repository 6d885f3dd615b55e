/*
 * Two flows share one consent state: the start-up routine that brings up the mediation, and the
 * scene listener that may open the question over the restaurant. consent_ starts from the stored
 * answer, is Asked while the popup is open, and is read again from the preference when the popup
 * reports back through OnPopupClosed. After Start, changes go through UpdateConsent, which reports
 * only when the state differs.
 */
#include "monetization/ads/GDPRController.h"

#include <algorithm>

#include "core/SceneController.h"
#include "core/ui/ATTPermissionRequest.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/GDPRPopup.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/MAXAdsController.h"
#include "monetization/ads/OpenAdsController.h"
#include "platform/AdMediation.h"

namespace {

constexpr const char* kRestaurantScene = "Decoration";

MAXAdsController* Mediation() {
    AdsController* ads = AdsController::Instance();
    if (!ads) return nullptr;
    // Sources are held by interface, so the cast picks out the first one that is the mediation.
    // IInitAds copes with the null given when there is none.
    for (IAdsInterface* source : ads->adsController)
        if (auto* mediation = dynamic_cast<MAXAdsController*>(source)) return mediation;
    return nullptr;
}

ConsentState StoredConsent() {
    const int answer = engine::Prefs().GetInt(GDPRPopup::GDPR, -1);
    if (answer == 1) return ConsentState::Given;
    if (answer == 0) return ConsentState::Refused;
    return ConsentState::NotAsked;
}

const char* NameOf(ConsentState state) {
    switch (state) {
        case ConsentState::NotAsked:
            return "not asked";
        case ConsentState::Asked:
            return "asked";
        case ConsentState::Given:
            return "given";
        case ConsentState::Refused:
            return "refused";
    }
    return "";
}

// No ad loads below the lowest of the formats' load gates.
int FirstAdLevel() {
    const engine::Preferences& prefs = engine::Prefs();
    // With the defaults 3, 4, 5 and 8 the result is 3; setting the banner gate to 2 would lower it
    // to 2.
    return std::min(
        {prefs.GetInt("level_load_ads_rewarded", 3), prefs.GetInt("level_load_ads_interstitial", 4),
         prefs.GetInt("level_load_ads_banner", 5), prefs.GetInt("level_load_ads_open", 8)});
}

}  // namespace

void GDPRController::Start() {
    consent_ = StoredConsent();
    // Called directly because UpdateConsent would return early, and report nothing, when the
    // stored state equals the initial NotAsked.
    ReportConsent();
    sceneListener_ = engine::SceneManager::AddSceneLoadedListener(
        [self = engine::Ref<GDPRController>(this)](engine::Scene& scene, engine::LoadSceneMode) {
            if (self && scene.name() == kRestaurantScene) self->OnRestaurantLoaded();
        });
    StartRoutine(IInitAds());
}

void GDPRController::OnDestroy() {
    // -1 means no listener is registered, so destruction before Start removes nothing.
    if (sceneListener_ >= 0) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = -1;
}

engine::Routine GDPRController::IInitAds() {
    co_await engine::WaitForSeconds(0.1);
    if (MAXAdsController* mediation = Mediation()) {
        mediation->StartInit([self = engine::Ref<GDPRController>(this)] {
            if (self) self->onSdkInitialized();
        });
        co_return;
    }
    // Without a mediation the same follow-up runs at once, since SetIsGDPRLoaded(true) must still
    // be called for the first scene change to go on.
    engine::log::Warning("no ad mediation to start");
    onSdkInitialized();
}

void GDPRController::onSdkInitialized() {
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsGDPRLoaded(true);
    if (OpenAdsController* openAds = OpenAdsController::Instance()) openAds->LoadAppOpenAd(true);
    StartRoutine(ATTPermissionRequest::ShowATT());
    if (InMobiPPSController* signals = InMobiPPSController::Instance()) signals->InitPlugin();
}

void GDPRController::OnPopupClosed() {
    // An unanswered popup takes the state from Asked back to NotAsked, so the next load of the
    // restaurant can ask again.
    UpdateConsent(StoredConsent());
}

void GDPRController::UpdateConsent(ConsentState state) {
    if (state == consent_) return;
    consent_ = state;
    ReportConsent();
}

void GDPRController::ReportConsent() {
    // Taken from the popup's rule rather than from consent_, because NotAsked still means
    // personalised ads outside the consent region.
    const bool personalised = GDPRPopup::IsUserAllowAdsConsent();
    engine::log::Info(engine::Cat("ads consent ", NameOf(consent_), ": ads are ",
                                  personalised ? "personalised" : "not personalised"));
    // Asking changes nothing for the ads until the answer.
    if (consent_ != ConsentState::Asked) platform::AdMediation::SetHasUserConsent(personalised);
}

bool GDPRController::ShouldAsk() const {
    // While the popup is open no answer is stored, so CanDisplayGDPRPopup alone would still say
    // yes; the Asked test prevents a second popup.
    return consent_ != ConsentState::Asked && GDPRPopup::CanDisplayGDPRPopup() &&
           engine::Prefs().GetInt("CURRENT_PLAYER_LEVEL", 1) >= FirstAdLevel();
}

void GDPRController::OnRestaurantLoaded() {
    if (ShouldAsk()) StartRoutine(IAskOverRestaurant());
}

// The popup belongs to the restaurant scene, which becomes the active scene
// a moment after it has loaded.
engine::Routine GDPRController::IAskOverRestaurant() {
    const auto restaurantActive = [] {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->name() == kRestaurantScene;
    };
    // The wait also ends when the restaurant is no longer loaded, or the routine would wait on for
    // a scene that has gone. The captured lambda lives in the coroutine's frame and stays valid
    // while it is suspended.
    co_await engine::WaitUntil([&restaurantActive] {
        return restaurantActive() || !engine::SceneManager::GetSceneByName(kRestaurantScene);
    });
    // Tested again because things may change during the wait: if two loads started two routines,
    // the first sets Asked and the second stops here.
    if (!restaurantActive() || !ShouldAsk()) co_return;
    GDPRPopup::Spawn();
    UpdateConsent(ConsentState::Asked);
}
