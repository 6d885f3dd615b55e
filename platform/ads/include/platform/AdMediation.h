#pragma once

#include <functional>
#include <string>

#include "platform/CallJournal.h"

namespace platform {

enum class AdFormat { Rewarded, Interstitial, Banner, AppOpen };
// "rewarded", "interstitial", "banner" or "app-open".
const char* AdFormatName(AdFormat format);

// What the mediation tells about the ad an event concerns.
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string format;
    std::string placement;
    double revenue = 0;  // USD of this impression
};

// The callbacks of one format, as the mediation raises them on the main
// thread; an unset one is skipped.
struct AdEvents {
    using Handler = std::function<void(const std::string& adUnitId, const AdInfo& info)>;
    Handler onLoaded;
    std::function<void(const std::string& adUnitId, int errorCode)> onLoadFailed;
    Handler onDisplayed;
    std::function<void(const std::string& adUnitId, int errorCode, const AdInfo& info)>
        onDisplayFailed;
    Handler onClicked;
    Handler onHidden;
    Handler onReceivedReward;
    Handler onRevenuePaid;
    Handler onExpanded;
    Handler onCollapsed;
};

// What the next show of a full-screen format does.
enum class ShowOutcome {
    Watch,   // plays out (a rewarded ad sends its reward) and closes itself
    Close,   // the viewer closes it early
    Fail,    // it fails to display
    Repeat,  // plays out, then reward and close arrive twice
    Hold,    // plays out and waits for its close button
};

// The ad mediation service: rewarded ads, interstitials, app-open ads and a
// banner. The stand-in answers loads after a short latency when its format
// has fill, plays full-screen ads over every scene (they take every touch;
// the application hears a pause at the open and a resume after the close
// callbacks, while frames keep running), draws the banner at the bottom and
// refreshes it. Every call is journaled to "ads_calls.jsonl" by name with its
// ad unit and whether ads are personalised, and every event as "Event".
// Timings and the revenue per impression come from the settings
// "ads_standin". Main thread only.
class AdMediation {
public:
    using ErrorCode = int;
    static constexpr ErrorCode kNoFill = 204;
    static constexpr ErrorCode kInitFailed = -1;
    static constexpr ErrorCode kDisplayFailed = -23;

    // --- the SDK's operations ---
    static void SetSdkKey(const std::string& key);
    static void SetHasUserConsent(bool personalised);
    // `onInitialized` runs once the SDK has started (0.2 s); a failed start
    // reports nothing.
    static void InitializeSdk(std::function<void()> onInitialized);
    static bool IsInitialized();
    static AdEvents& Events(AdFormat format);
    // The revenue handler shared by every format.
    static AdEvents::Handler& OnAnyAdRevenuePaid();

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId);
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId);
    // The app-open ads' own SDK (platform/AppOpenAds.h) runs on these: its
    // request says whether the ad may be personalised.
    static void LoadAppOpenAd(const std::string& adUnitId, bool personalised);
    static bool IsAppOpenAdReady(const std::string& adUnitId);
    static void ShowAppOpenAd(const std::string& adUnitId);
    // Drops the loaded app-open ad.
    static void DestroyAppOpenAd(const std::string& adUnitId);
    // Creates the banner at `position` ("bottom_center"), hidden, and starts
    // loading it.
    static void CreateBanner(const std::string& adUnitId, const std::string& position);
    static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value);
    static void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b,
                                         float a);
    static void LoadBanner(const std::string& adUnitId);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);

    // --- the stand-in's controls (tests, the script command) ---
    // Whether loads of the format are answered with an ad; turning fill off
    // also drops a loaded full-screen ad.
    static void SetFill(AdFormat format, bool fill);
    static void SetNextShow(AdFormat format, ShowOutcome outcome);
    // The start under way, or the next one, fails.
    static void FailNextInit();
    static void SetRevenue(double usd);
    // Clicks the full-screen ad shown, else the banner shown; false when
    // neither is up.
    static bool Click();
    // Closes the full-screen ad shown (its close button); false when none
    // can be closed now.
    static bool CloseShownAd();
    static bool IsShowing();
    static bool IsBannerVisible();

    static CallJournal& Calls();
    static void Reset();
};

}  // namespace platform
