#include "AdsSource.h"

#include "engine/GameObject.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/MAXAdsController.h"

namespace testing_support {

StartedAds StartAdsWithMediation(TestWorld& world) {
    // Inactive while it is put together, so the controller finds its source
    // when it registers.
    auto* holder = engine::GameObject::Create("Ads", nullptr, false);
    auto* ads = holder->AddComponent<AdsController>();
    auto* mediation =
        engine::GameObject::Create("MAXAds", holder)->AddComponent<MAXAdsController>();
    holder->SetActive(true);
    mediation->StartInit({});
    world.RunFor(0.5);
    return {ads, mediation};
}

}  // namespace testing_support
