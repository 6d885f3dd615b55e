#pragma once

#include <functional>

// The interfaces through which any ad source is driven. All callbacks take
// no arguments and either may be empty.

class IVideoRewardAd {
public:
    virtual ~IVideoRewardAd() = default;
    virtual void LoadRewardedVideo() = 0;
    // A show started now would display an ad.
    virtual bool IsVideoRewardAdsReady() = 0;
    // `onUserEarnedReward` runs when the player has earned the reward,
    // `onAdClosed` when the ad is closed.
    virtual void ShowVideoAds(std::function<void()> onUserEarnedReward,
                              std::function<void()> onAdClosed) = 0;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::function<void()> onAdClosed) = 0;
};

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowwed() = 0;
};

class IAdsInterface : public IVideoRewardAd, public IInterstitialAd, public IBannerAd {
public:
    // The conditions for loading some format may have changed (the player's
    // level rose).
    virtual void CheckLoadAds() = 0;
};
