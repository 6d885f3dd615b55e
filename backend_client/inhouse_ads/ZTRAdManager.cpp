/*
 * Serves each show request from one of two kinds of ad source. A request first asks the ad server,
 * through ZTRAds::GetAdSource, which kind to prefer; the answer arrives later and the show helpers
 * then try that kind and fall back to the other. Each helper returns true once a ready source has
 * been handed the show, which ends the search. When the in-house source cannot serve, it is told
 * to load so that a later request may succeed. Readiness queries look at the sources directly and
 * do not involve the server.
 */
#include "backend_client/inhouse_ads/ZTRAdManager.h"

#include "backend_client/inhouse_ads/AdInhouseController.h"
#include "backend_client/inhouse_ads/ZTRAds.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "backend_client/transport/LogUtil.h"
#include "engine/GameObject.h"

namespace ZTR {
namespace {

// Goes through the core's own log when there is a core, and straight to LogUtil otherwise.
void Warn(std::string_view message) {
    if (auto* core = ZTRCoreBase::GetInstance()) {
        core->LogWarning(message);
    } else {
        LogUtil::LogWarning(message);
    }
}

}  // namespace

void ZTRAdManager::Start() {
    // Start rebuilds the list from scratch, so a source added by hand has to be added after it has
    // run.
    adOutHouseController.clear();
    for (IAdsInterface* source : gameObject().GetComponentsInChildren<IAdsInterface>()) {
        // The in-house controller is found by the same search. It is left out here because it is
        // reached through adInhouseController and must not count as an outside source.
        if (!dynamic_cast<AdInhouseController*>(source)) adOutHouseController.push_back(source);
    }
}

void ZTRAdManager::AddAdOutHouseController(IAdsInterface* adController) {
    // The list holds plain pointers and owns nothing: a source has to outlive its place in it.
    // List order is also the order in which sources are tried.
    adOutHouseController.push_back(adController);
}

bool ZTRAdManager::IsRewardVideoAdsReady() {
    for (IAdsInterface* source : adOutHouseController) {
        if (source->IsVideoRewardAdsReady()) return true;
    }
    AdInhouseController* inhouse = adInhouseController.Get();
    return inhouse && inhouse->IsVideoRewardAdsReady();
}

bool ZTRAdManager::IsInterstitialReady() {
    for (IAdsInterface* source : adOutHouseController) {
        if (source->IsInterstitialAdsReady()) return true;
    }
    AdInhouseController* inhouse = adInhouseController.Get();
    return inhouse && inhouse->IsInterstitialAdsReady();
}

// The base manager permits every ad name; a derived class can override this to hold some back.
bool ZTRAdManager::CanShowAds(const std::string&) {
    return true;
}

bool ZTRAdManager::ShowVideoAdsOutHouse(const Callback& onUserEarnedReward,
                                        const Callback& onAdClosed) {
    for (IAdsInterface* source : adOutHouseController) {
        // Sources that are not ready are skipped, and the first ready one ends the loop, so at
        // most one ad is started.
        if (!source->IsVideoRewardAdsReady()) continue;
        source->ShowVideoAds(onUserEarnedReward, onAdClosed);
        return true;
    }
    return false;
}

bool ZTRAdManager::ShowVideoAdsInHouse(const Callback& onUserEarnedReward,
                                       const Callback& onAdClosed) {
    AdInhouseController* inhouse = adInhouseController.Get();
    if (!inhouse || !inhouse->IsVideoRewardAdsReady()) return false;
    inhouse->ShowVideoAds(onUserEarnedReward, onAdClosed);
    return true;
}

bool ZTRAdManager::ShowInterstitialOutHouse(const Callback& onShowCompleted,
                                            const Callback& onAdClosed) {
    for (IAdsInterface* source : adOutHouseController) {
        if (!source->IsInterstitialAdsReady()) continue;
        source->ShowInterstitial(onAdClosed);
        // Runs right after the source was given the show, without waiting for the ad to close; the
        // closing is reported separately through `onAdClosed`.
        if (onShowCompleted) onShowCompleted();
        return true;
    }
    return false;
}

bool ZTRAdManager::ShowInterstitialInHouse(const Callback& onShowCompleted,
                                           const Callback& onAdClosed) {
    AdInhouseController* inhouse = adInhouseController.Get();
    if (!inhouse || !inhouse->IsInterstitialAdsReady()) return false;
    inhouse->ShowInterstitial(onAdClosed);
    if (onShowCompleted) onShowCompleted();
    return true;
}

void ZTRAdManager::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
    // With no in-house source there is nothing to choose, so the server is not asked. If no
    // outside source is ready either, neither callback runs.
    if (!adInhouseController) {
        ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed);
        return;
    }
    // The orientation is read when the request is made, not when the server answers.
    const ZTRAdsType asked =
        IsLandscapeScreen() ? ZTRAdsType::VideoAdLandscape : ZTRAdsType::VideoAdPortrait;
    // The answer may come after this manager is destroyed. The callback therefore holds a Ref and
    // checks it instead of capturing `this`.
    engine::Ref<ZTRAdManager> self(this);
    ZTRAds::GetAdSource(asked, [self, onUserEarnedReward, onAdClosed](AdSourceType source) {
        ZTRAdManager* manager = self.Get();
        if (!manager) return;
        if (source == AdSourceType::InHouse) {
            if (manager->ShowVideoAdsInHouse(onUserEarnedReward, onAdClosed)) return;
            // Loads for a later request; the current one moves on to the outside sources at once.
            if (auto* inhouse = manager->adInhouseController.Get()) inhouse->LoadRewardedVideo();
            manager->ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed);
            return;
        }
        // Reached for every answer other than InHouse, including a number that AdSourceType does
        // not name.
        if (manager->ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed)) return;
        if (manager->ShowVideoAdsInHouse(onUserEarnedReward, onAdClosed)) return;
        if (auto* inhouse = manager->adInhouseController.Get()) inhouse->LoadRewardedVideo();
    });
}

void ZTRAdManager::ShowInterstitial(Callback OnShowCompleted, Callback onAdClosed) {
    if (!adInhouseController) {
        ShowInterstitialOutHouse(OnShowCompleted, onAdClosed);
        return;
    }
    const ZTRAdsType asked =
        IsLandscapeScreen() ? ZTRAdsType::AdFullLandscape : ZTRAdsType::AdFullPortrait;
    engine::Ref<ZTRAdManager> self(this);
    // Same path as for videos: an InHouse answer tries in-house, load, outside; any other answer
    // tries outside, in-house, load. If both kinds fail, neither callback runs.
    ZTRAds::GetAdSource(asked, [self, OnShowCompleted, onAdClosed](AdSourceType source) {
        ZTRAdManager* manager = self.Get();
        if (!manager) return;
        if (source == AdSourceType::InHouse) {
            if (manager->ShowInterstitialInHouse(OnShowCompleted, onAdClosed)) return;
            if (auto* inhouse = manager->adInhouseController.Get()) inhouse->LoadInterstitial();
            manager->ShowInterstitialOutHouse(OnShowCompleted, onAdClosed);
            return;
        }
        if (manager->ShowInterstitialOutHouse(OnShowCompleted, onAdClosed)) return;
        Warn("No Ads OutHouse");
        if (manager->ShowInterstitialInHouse(OnShowCompleted, onAdClosed)) return;
        Warn("No Ads Inhouse");
        if (auto* inhouse = manager->adInhouseController.Get()) inhouse->LoadInterstitial();
    });
}

void CustomAdsController::Start() {
    ZTRAdManager::Start();
    // An instance already registered wins: the newcomer destroys its whole game object and leaves
    // `instance` untouched. The check has to come before the assignment, or the newcomer would
    // find itself.
    if (Instance()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

}  // namespace ZTR
