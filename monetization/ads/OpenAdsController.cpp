#include "monetization/ads/OpenAdsController.h"

#include "core/SceneController.h"

void OpenAdsController::Start() {
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsFirstOpenAds(true);
}
