#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend_client/inhouse_ads/IAdsInterface.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace ZTR {

class AdInhouseController;

// Chooses per request between the in-house source and the outside ones: the
// ad server names the source to try first, the other one is the fallback.
class ZTRAdManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Ref<AdInhouseController> adInhouseController;
    std::vector<IAdsInterface*> adOutHouseController;

    void AddAdOutHouseController(IAdsInterface* adController);
    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    virtual bool CanShowAds(const std::string& adsName);
    virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed);
    // `OnShowCompleted` runs as soon as a source took the show.
    virtual void ShowInterstitial(Callback OnShowCompleted, Callback onAdClosed);

    bool ShowVideoAdsOutHouse(const Callback& onUserEarnedReward, const Callback& onAdClosed);
    bool ShowVideoAdsInHouse(const Callback& onUserEarnedReward, const Callback& onAdClosed);
    bool ShowInterstitialOutHouse(const Callback& onShowCompleted, const Callback& onAdClosed);
    bool ShowInterstitialInHouse(const Callback& onShowCompleted, const Callback& onAdClosed);

protected:
    // Collects the outside sources on this object and its active descendants.
    void Start() override;
};

// The ad manager that lives for the whole run; a later copy destroys itself.
class CustomAdsController : public ZTRAdManager {
public:
    static CustomAdsController* Instance() { return instance.Get(); }

protected:
    void Start() override;

private:
    static inline engine::Ref<CustomAdsController> instance;
};

}  // namespace ZTR
