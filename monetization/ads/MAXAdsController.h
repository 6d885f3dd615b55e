#pragma once

#include <functional>
#include <string>

#include "backend_client/inhouse_ads/IAdsInterface.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace platform {
struct AdInfo;
}

// The game's ad source on the mediation: rewarded ads, interstitials and the
// banner. It decides when each format may start loading (the player's level
// against the gates player classification wrote, and no interstitials or
// banner for paying players), keeps the formats loaded with backed-off
// retries, relays the show and close callbacks, and reports clicks, views
// and revenue. Main thread only.
class MAXAdsController : public engine::Component, public IAdsInterface {
public:
    std::string maxSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::function<void()> onUserEarnedReward;
    std::function<void()> onAdClosed;
    std::function<void()> onInterstitialAdsClosed;
    int interstitialRetryAttempy = 0;
    int rewardRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    bool isBannerLoaded = false;
    bool isBannerShowed = false;
    bool isInit = false;
    bool isInitAdsReward = false;
    bool isInitAdsInterstitial = false;
    bool isInitAdsBanner = false;
    bool isInterstitialClick = false;
    bool isRewardedClick = false;

    // Starts the mediation (the consent step calls it); `onSdkInitialized`
    // runs first once it has started.
    void StartInit(std::function<void()> onSdkInitialized);

    bool CanLoadAdsInterstitial(bool checkLevelUp) const;
    bool CanLoadAdsRewarded(bool checkLevelUp) const;
    bool CanLoadAdsBanner(bool checkLevelUp) const;
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void LoadBanner();
    static bool IsPaidUser();

    void CheckLoadAds() override;
    void LoadRewardedVideo() override;
    bool IsVideoRewardAdsReady() override;
    void ShowVideoAds(std::function<void()> onUserEarnedReward,
                      std::function<void()> onAdClosed) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void()> onAdClosed) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShowwed() override;

protected:
    void OnDestroy() override;

private:
    engine::Routine IInit(std::function<void()> onSdkInitialized);
    void OnSdkInitialized(const std::function<void()>& onSdkInitialized);
    void RegisterRevenue();
    // Calls `load` again after 2, 4, 8 ... up to 64 s by the failures so far.
    void Retry(int& attempts, void (MAXAdsController::*load)());
    void OnRevenuePaid(const platform::AdInfo& info);
    // An event of a full-screen ad that is not on screen is logged and ignored.
    bool ShowUnderWay(bool showing, const char* event) const;

    void OnInterstitialDisplayed(const platform::AdInfo& info);
    void OnInterstitialDisplayFailed();
    void OnInterstitialClicked();
    void OnInterstitialHidden();
    void OnRewardedDisplayed(const platform::AdInfo& info);
    void OnRewardedDisplayFailed();
    void OnRewardedClicked();
    void OnRewardedHidden();
    void OnRewardReceived();
    void OnBannerLoaded();
    void OnBannerLoadFailed();

    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
};
