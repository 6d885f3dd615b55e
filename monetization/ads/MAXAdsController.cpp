/*
 * Drives the mediation's three ad formats from start-up to teardown. Start-up reads the unit ids,
 * starts the SDK, then sets up each format the player's level and spending allow; later level
 * checks set up the rest. Each set-up installs event handlers before the first load, and those
 * handlers reset or advance a retry counter, run the callbacks stored by the show methods and pass
 * figures to the reporting classes. A full-screen show is bracketed by a showing flag: the show
 * method sets it, a hidden or failed event clears it, and events outside that span are dropped.
 * Handlers capture this object, so teardown has to remove them.
 */
#include "monetization/ads/MAXAdsController.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerLevel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/MAXImpressionTracking.h"
#include "monetization/ads/OpenAdsController.h"
#include "platform/AdMediation.h"

namespace {

using platform::AdFormat;
using platform::AdInfo;
using platform::AdMediation;

constexpr int kMaxRetryExponent = 6;

int Gate(const char* key, int fallback) {
    return engine::Prefs().GetInt(key, fallback);
}

// With a gate of 4, level 5 passes the plain test but fails with `checkLevelUp`, which accepts
// level 4 alone. A player with no stored level counts as level 1.
bool LevelMeets(int gate, bool checkLevelUp) {
    const int level = engine::Prefs().GetInt("CURRENT_PLAYER_LEVEL", 1);
    return checkLevelUp ? level == gate : level >= gate;
}

void PublisherClick(PPSAdType type) {
    if (InMobiPPSController* pps = InMobiPPSController::Instance()) pps->OnAdClick(type);
}

void PublisherView(const AdInfo& info, PPSAdType type) {
    if (InMobiPPSController* pps = InMobiPPSController::Instance()) pps->OnAdViewed(info, type);
}

void ShowAppOpenAd() {
    if (OpenAdsController* openAds = OpenAdsController::Instance()) openAds->ShowAppOpenAd();
}

// Runs a callback once: it is cleared before it runs.
void RunOnce(std::function<void()>& callback) {
    // Clearing first lets the callback store a new one, for instance by starting another show,
    // without it being wiped afterwards. An empty callback does nothing, and a second call finds
    // nothing to run.
    if (auto run = std::exchange(callback, nullptr)) run();
}

}  // namespace

void MAXAdsController::StartInit(std::function<void()> onSdkInitialized) {
    StartRoutine(IInit(std::move(onSdkInitialized)));
}

engine::Routine MAXAdsController::IInit(std::function<void()> onSdkInitialized) {
    const engine::Settings& settings = engine::GameSettings();
    maxSdkKey = settings.GetString("ads", "sdk_key", "");
    interstitialAdUnitId = settings.GetString("ads", "interstitial_unit", "");
    rewardedAdUnitId = settings.GetString("ads", "rewarded_unit", "");
    bannerAdUnitId = settings.GetString("ads", "banner_unit", "");
    co_await engine::NextFrame();
    AdMediation::SetSdkKey(maxSdkKey);
    // The start may complete after this component is gone, so the callback holds a checked
    // reference rather than a bare `this`. In that case `done` is not run either.
    AdMediation::InitializeSdk(
        [self = engine::Ref<MAXAdsController>(this), done = std::move(onSdkInitialized)] {
            if (self) self->OnSdkInitialized(done);
        });
}

void MAXAdsController::OnSdkInitialized(const std::function<void()>& onSdkInitialized) {
    // `isInit` is still false while this callback runs, so a `CheckLoadAds` made from it returns
    // at once; the set-up below then covers the same formats.
    if (onSdkInitialized) onSdkInitialized();
    engine::log::Info("the ad mediation has started");
    isInit = true;
    if (!IsPaidUser() && CanLoadAdsInterstitial(false)) InitializeInterstitialAds();
    // Rewarded ads have no spending test: a paying player still gets them, but no interstitials or
    // banner.
    if (CanLoadAdsRewarded(false)) InitializeRewardedAds();
    if (!IsPaidUser() && CanLoadAdsBanner(false)) InitializeBannerAds();
}

bool MAXAdsController::CanLoadAdsInterstitial(bool checkLevelUp) const {
    return LevelMeets(Gate("level_load_ads_interstitial", 4), checkLevelUp);
}

bool MAXAdsController::CanLoadAdsRewarded(bool checkLevelUp) const {
    return LevelMeets(Gate("level_load_ads_rewarded", 3), checkLevelUp);
}

bool MAXAdsController::CanLoadAdsBanner(bool checkLevelUp) const {
    return LevelMeets(Gate("level_load_ads_banner", 5), checkLevelUp);
}

bool MAXAdsController::IsPaidUser() {
    return engine::Prefs().GetFloat("total_spended") > 0;
}

// A level may rise past a gate in one step, so a gate counts once reached;
// each format is set up once per run. Before the start nothing is set up: the
// start reads the level itself.
void MAXAdsController::CheckLoadAds() {
    if (!isInit) return;
    if (!IsPaidUser() && CanLoadAdsInterstitial(false)) InitializeInterstitialAds();
    if (CanLoadAdsRewarded(false)) InitializeRewardedAds();
    if (!IsPaidUser() && CanLoadAdsBanner(false)) InitializeBannerAds();
}

void MAXAdsController::RegisterRevenue() {
    // There is one slot for all formats, and each set-up assigns the same handler to it. Assigning
    // replaces the handler, so a payment is not reported once per format set up.
    AdMediation::OnAnyAdRevenuePaid() = [this](const std::string&, const AdInfo& info) {
        OnRevenuePaid(info);
    };
}

void MAXAdsController::InitializeInterstitialAds() {
    // `CheckLoadAds` comes here again on later level checks; without this test each call would
    // install the handlers anew and request another load.
    if (isInitAdsInterstitial) return;
    isInitAdsInterstitial = true;
    platform::AdEvents& events = AdMediation::Events(AdFormat::Interstitial);
    events.onLoaded = [this](const std::string&, const AdInfo&) { interstitialRetryAttempy = 0; };
    events.onLoadFailed = [this](const std::string&, int) {
        Retry(interstitialRetryAttempy, &MAXAdsController::LoadInterstitial);
    };
    events.onDisplayed = [this](const std::string&, const AdInfo& info) {
        OnInterstitialDisplayed(info);
    };
    events.onDisplayFailed = [this](const std::string&, int, const AdInfo&) {
        OnInterstitialDisplayFailed();
    };
    events.onClicked = [this](const std::string&, const AdInfo&) { OnInterstitialClicked(); };
    events.onHidden = [this](const std::string&, const AdInfo&) { OnInterstitialHidden(); };
    // The handlers and the revenue slot are filled before the load, so even an immediate answer
    // reaches them.
    RegisterRevenue();
    LoadInterstitial();
}

void MAXAdsController::InitializeRewardedAds() {
    if (isInitAdsReward) return;
    isInitAdsReward = true;
    platform::AdEvents& events = AdMediation::Events(AdFormat::Rewarded);
    // A successful load starts the backoff over, so the next failure waits 2 seconds again.
    events.onLoaded = [this](const std::string&, const AdInfo&) { rewardRetryAttempt = 0; };
    events.onLoadFailed = [this](const std::string&, int code) {
        engine::log::Info("a rewarded ad failed to load: error " + std::to_string(code));
        Retry(rewardRetryAttempt, &MAXAdsController::LoadRewardedVideo);
    };
    events.onDisplayed = [this](const std::string&, const AdInfo& info) {
        OnRewardedDisplayed(info);
    };
    events.onDisplayFailed = [this](const std::string&, int, const AdInfo&) {
        OnRewardedDisplayFailed();
    };
    events.onClicked = [this](const std::string&, const AdInfo&) { OnRewardedClicked(); };
    events.onHidden = [this](const std::string&, const AdInfo&) { OnRewardedHidden(); };
    events.onReceivedReward = [this](const std::string&, const AdInfo&) { OnRewardReceived(); };
    RegisterRevenue();
    LoadRewardedVideo();
}

void MAXAdsController::InitializeBannerAds() {
    if (isInitAdsBanner) return;
    isInitAdsBanner = true;
    platform::AdEvents& events = AdMediation::Events(AdFormat::Banner);
    events.onLoaded = [this](const std::string&, const AdInfo&) { OnBannerLoaded(); };
    events.onLoadFailed = [this](const std::string&, int) { OnBannerLoadFailed(); };
    events.onClicked = [](const std::string&, const AdInfo&) { PublisherClick(PPSAdType::Ban); };
    // No displayed handler is set for the banner; its view is counted when revenue is paid. Banner
    // clicks and views also skip the showing-flag test that full-screen ads go through.
    events.onRevenuePaid = [](const std::string&, const AdInfo& info) {
        PublisherView(info, PPSAdType::Ban);
    };
    RegisterRevenue();
    AdMediation::CreateBanner(bannerAdUnitId, "bottom_center");
    AdMediation::SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
    AdMediation::SetBannerBackgroundColor(bannerAdUnitId, 1, 1, 1, 0);
}

// `attempts` is a reference to the format's own counter, the one its loaded handler sets back to
// 0. It keeps growing past the cap while only the exponent is limited: the third failure waits 8
// seconds, the sixth and the ninth both 64.
void MAXAdsController::Retry(int& attempts, void (MAXAdsController::*load)()) {
    attempts += 1;
    const double wait = std::pow(2.0, std::min(kMaxRetryExponent, attempts));
    // The lambda captures nothing and takes its values as parameters, because the lambda object
    // dies at the end of this statement while the coroutine keeps its own copies of the
    // parameters. Captures would dangle after the wait.
    StartRoutine([](MAXAdsController* self, double seconds,
                    void (MAXAdsController::*again)()) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(seconds);
        (self->*again)();
    }(this, wait, load));
}

void MAXAdsController::OnRevenuePaid(const AdInfo& info) {
    // NaN, infinite and negative amounts are kept out of the three revenue reports; a revenue of 0
    // passes.
    if (!std::isfinite(info.revenue) || info.revenue < 0) {
        engine::log::Warning("an ad revenue of " + std::to_string(info.revenue) +
                             " USD was ignored");
        return;
    }
    MAXImpressionTracking::LogImpression(
        &info, [] { return std::to_string(engine::Prefs().GetInt("CURRENT_PLAYER_LEVEL", 1)); });
}

// Callers use the result as their guard: false means the event belongs to no current show and the
// handler must return without touching callbacks or flags.
bool MAXAdsController::ShowUnderWay(bool showing, const char* event) const {
    if (!showing) engine::log::Warning(std::string("an ad event with no ad shown: ") + event);
    return showing;
}

void MAXAdsController::LoadInterstitial() {
    AdMediation::LoadInterstitial(interstitialAdUnitId);
}

void MAXAdsController::LoadRewardedVideo() {
    AdMediation::LoadRewardedAd(rewardedAdUnitId);
}

bool MAXAdsController::IsInterstitialAdsReady() {
    return AdMediation::IsInterstitialReady(interstitialAdUnitId);
}

bool MAXAdsController::IsVideoRewardAdsReady() {
    return AdMediation::IsRewardedAdReady(rewardedAdUnitId);
}

void MAXAdsController::ShowInterstitial(std::function<void()> onClosed) {
    // The callback and flags are set before the mediation is asked to show, so an event raised
    // during that call already finds this show's state.
    onInterstitialAdsClosed = std::move(onClosed);
    isInterstitialClick = false;
    interstitialShowing_ = true;
    AdMediation::ShowInterstitial(interstitialAdUnitId);
}

void MAXAdsController::ShowVideoAds(std::function<void()> onEarned,
                                    std::function<void()> onClosed) {
    // Clicks are remembered per show, so a click on the previous rewarded ad must not carry over
    // to this one.
    isRewardedClick = false;
    onUserEarnedReward = std::move(onEarned);
    onAdClosed = std::move(onClosed);
    rewardedShowing_ = true;
    AdMediation::ShowRewardedAd(rewardedAdUnitId);
}

void MAXAdsController::OnInterstitialDisplayed(const AdInfo& info) {
    if (!ShowUnderWay(interstitialShowing_, "interstitial displayed")) return;
    // An interstitial counts once it is on screen.
    if (AdsController* ads = AdsController::Instance()) ads->OnInterstitialDisplayed();
    PublisherView(info, PPSAdType::Int);
}

void MAXAdsController::OnInterstitialDisplayFailed() {
    if (!ShowUnderWay(interstitialShowing_, "interstitial display failed")) return;
    // The flags are cleared before the callback runs, so a new show started from the callback
    // keeps the flags it sets. The caller's close callback runs on failure too, so a game waiting
    // for the ad to end can go on.
    interstitialShowing_ = false;
    isInterstitialClick = false;
    RunOnce(onInterstitialAdsClosed);
    LoadInterstitial();
}

void MAXAdsController::OnInterstitialClicked() {
    engine::log::Info("an interstitial was clicked");
    // Reports one click per show: if the player taps the same ad three times, the later two are
    // logged but not counted.
    if (!ShowUnderWay(interstitialShowing_, "interstitial clicked") || isInterstitialClick) return;
    isInterstitialClick = true;
    PublisherClick(PPSAdType::Int);
}

void MAXAdsController::OnInterstitialHidden() {
    if (!ShowUnderWay(interstitialShowing_, "interstitial hidden")) return;
    interstitialShowing_ = false;
    // The game hears of the close first, then a clicked ad may be followed by an app-open ad, and
    // the next interstitial is requested last.
    RunOnce(onInterstitialAdsClosed);
    AdsController* ads = AdsController::Instance();
    // The exchange stands first in the condition so that the click flag is cleared even when there
    // is no ads controller or the setting is off.
    if (std::exchange(isInterstitialClick, false) && ads && ads->ShowOpenAdsAfterAds)
        ShowAppOpenAd();
    LoadInterstitial();
}

void MAXAdsController::OnRewardedDisplayed(const AdInfo& info) {
    if (!ShowUnderWay(rewardedShowing_, "rewarded displayed")) return;
    // Unlike the interstitial, a rewarded display is not passed on to the ads controller; it goes
    // to the publisher statistics alone.
    PublisherView(info, PPSAdType::Rew);
}

// A rewarded ad that cannot display closes without reward.
void MAXAdsController::OnRewardedDisplayFailed() {
    if (!ShowUnderWay(rewardedShowing_, "rewarded display failed")) return;
    rewardedShowing_ = false;
    isRewardedClick = false;
    // The reward callback is dropped before the close callback runs, so a failed display cannot
    // pay out.
    onUserEarnedReward = nullptr;
    RunOnce(onAdClosed);
    LoadRewardedVideo();
}

void MAXAdsController::OnRewardedClicked() {
    engine::log::Info("a rewarded ad was clicked");
    if (!ShowUnderWay(rewardedShowing_, "rewarded clicked") || isRewardedClick) return;
    isRewardedClick = true;
    PublisherClick(PPSAdType::Rew);
}

void MAXAdsController::OnRewardReceived() {
    if (!ShowUnderWay(rewardedShowing_, "reward received")) return;
    // A repeated reward event in the same show finds the callback already cleared and grants
    // nothing more. The close callback is left for the hidden event.
    RunOnce(onUserEarnedReward);
}

void MAXAdsController::OnRewardedHidden() {
    if (!ShowUnderWay(rewardedShowing_, "rewarded hidden")) return;
    rewardedShowing_ = false;
    // If the ad was closed early, the reward callback is still stored; dropping it ends this
    // show's claim. After an earned reward it is already empty.
    onUserEarnedReward = nullptr;
    RunOnce(onAdClosed);
    AdsController* ads = AdsController::Instance();
    if (std::exchange(isRewardedClick, false) && ads && ads->ShowOpenAdsAfterAds) ShowAppOpenAd();
    LoadRewardedVideo();
}

// A loaded banner is not on screen yet: the banner rules decide whether it shows.
void MAXAdsController::OnBannerLoaded() {
    engine::log::Info("the banner has loaded");
    isBannerLoaded = true;
    bannerRetryAttempt = 0;
    if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAds();
}

void MAXAdsController::OnBannerLoadFailed() {
    engine::log::Info("the banner failed to load");
    // Both flags fall, so the next `ShowBanner` takes the loading path instead of showing a banner
    // that is not there.
    isBannerLoaded = false;
    isBannerShowed = false;
    AdsController::SendBannerState(false);
    // The retry goes through `LoadBanner`, which tests spending and level again, so the chain of
    // retries ends once the player has paid.
    Retry(bannerRetryAttempt, &MAXAdsController::LoadBanner);
}

// Works in tandem with `LoadBanner`: each hands over to the other according to `isBannerLoaded`.
// As neither changes that flag before handing over, the calls cannot bounce back and forth.
void MAXAdsController::ShowBanner() {
    if (!isBannerLoaded) {
        LoadBanner();
        return;
    }
    // Repeated calls while the banner is up stop here, so one appearance is counted and announced
    // once.
    if (isBannerShowed) return;
    isBannerShowed = true;
    AdsController::SendBannerState(true);
    AdMediation::ShowBanner(bannerAdUnitId);
    if (InMobiPPSController* pps = InMobiPPSController::Instance()) pps->OnAdShow(PPSAdType::Ban);
}

void MAXAdsController::LoadBanner() {
    if (isBannerLoaded) {
        ShowBanner();
    } else if (!IsPaidUser() && CanLoadAdsBanner(false)) {
        AdMediation::LoadBanner(bannerAdUnitId);
    }
}

void MAXAdsController::HideBanner() {
    // `isBannerLoaded` stays set, so the next `ShowBanner` shows the banner without a new load and
    // counts another show.
    isBannerShowed = false;
    AdMediation::HideBanner(bannerAdUnitId);
}

bool MAXAdsController::IsBannerShowwed() {
    return isBannerShowed;
}

void MAXAdsController::OnDestroy() {
    // The handlers hold a bare `this` and would outlive the component. Only formats this object
    // set up are cleared; the shared revenue slot goes if at least one of them was.
    if (isInitAdsInterstitial) AdMediation::Events(AdFormat::Interstitial) = {};
    if (isInitAdsReward) AdMediation::Events(AdFormat::Rewarded) = {};
    if (isInitAdsBanner) AdMediation::Events(AdFormat::Banner) = {};
    if (isInitAdsInterstitial || isInitAdsReward || isInitAdsBanner)
        AdMediation::OnAnyAdRevenuePaid() = nullptr;
}
