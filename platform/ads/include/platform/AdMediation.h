#pragma once

#include <functional>

#include "platform/CallJournal.h"

namespace platform {

// The ad mediation service: rewarded videos, interstitials and a banner. The
// stand-in simulates fill and playback: a full-screen ad "plays" for some
// frames, then its callbacks run on the main thread. Every request is
// recorded in Calls(). Tests script what the service does through script().
class AdMediation {
public:
    enum class RewardedEnd { EarnThenClose, CloseWithoutReward };

    struct Script {
        bool rewardedReady = true;
        RewardedEnd rewardedEnd = RewardedEnd::EarnThenClose;
        bool interstitialReady = true;
        int playFrames = 30;  // frames a full-screen ad plays before it closes
    };

    static bool IsRewardedReady();
    // Plays a rewarded video: when it ends, `onEarned` runs if the video was
    // watched to the end, then `onClosed`. Nothing plays when none is ready.
    static void ShowRewarded(std::function<void()> onEarned, std::function<void()> onClosed);
    static bool IsInterstitialReady();
    static void ShowInterstitial(std::function<void()> onClosed);
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerShown();
    static void LoadAds();

    static CallJournal& Calls();
    static Script& script();
    static void Reset();
};

}  // namespace platform
