#include "monetization/ads/GDPRController.h"

#include "core/SceneController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/MAXAdsController.h"

namespace {

void ConsentDone() {
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsGDPRLoaded(true);
}

}  // namespace

void GDPRController::Start() {
    StartRoutine(IInitAds());
}

engine::Routine GDPRController::IInitAds() {
    co_await engine::WaitForSeconds(0.1);
    AdsController* ads = AdsController::Instance();
    for (IAdsInterface* source : ads ? ads->adsController : std::vector<IAdsInterface*>{}) {
        if (auto* mediation = dynamic_cast<MAXAdsController*>(source)) {
            mediation->StartInit(ConsentDone);
            co_return;
        }
    }
    ConsentDone();
}
