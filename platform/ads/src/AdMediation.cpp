/*
 * Simulates an ad mediation service with one ad slot per format, driven by a shared clock. Loads
 * and the SDK start become one-shot timers in the state S(); a hook at the start of each
 * application frame runs the due ones, then advances the full-screen ad and the banner. A show
 * turns a loaded slot into S().show, is played by TickShow and ends in EndShow. Handlers run
 * inside these steps and may call back into the class, so the slot and show flags change before
 * the events go out. Drawing is left to ad_views.
 */
#include "platform/AdMediation.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "AdViews.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace platform {
namespace {

// Must equal the number of AdFormat values, since Index turns the enum value into a position in
// arrays of this size.
constexpr size_t kFormats = 4;
constexpr const char* kNetwork = "Tarnvale Ad Network";

size_t Index(AdFormat format) {
    return static_cast<size_t>(format);
}

// One slot per format, whatever the ad unit: a new load does nothing while `loaded` or `loading`
// is set, and showing the ad empties the slot.
struct FormatState {
    bool fill = true;
    bool loaded = false;
    bool loading = false;
    // Used up by the next show, even by one that fails, and then back to Watch.
    ShowOutcome next = ShowOutcome::Watch;
    // Updated even when the load itself is skipped, because SetFill repeats the load with it.
    std::string unit;  // of the last load asked for
};

// A full-screen ad on the screen.
struct Show {
    AdFormat format;
    std::string unit;
    ShowOutcome outcome;
    double startedAt;
    double duration;
    // Set when a held ad has sent its reward at its end, so that closing it later sends no second
    // one.
    bool rewardSent = false;
    // Taken at the open, so the displayed, reward and hidden events report the same revenue even
    // if SetRevenue is called in between.
    AdInfo info;
};

// One-shot work; `at` is a time on the clock of Now().
struct Timer {
    double at;
    std::function<void()> run;
};

struct State {
    bool personalised = false;
    bool initialized = false;
    bool failNextInit = false;
    std::array<AdEvents, kFormats> events;
    AdEvents::Handler anyRevenue;
    std::array<FormatState, kFormats> formats;
    // Empty when no full-screen ad is up; there is one for all formats, so two can't overlap.
    std::optional<Show> show;
    std::string bannerUnit;
    bool bannerVisible = false;
    double nextBannerRefresh = 0;
    // Counts the adverts handed out and picks the one drawn. Banner and full-screen ads share it,
    // so opening a full-screen ad also changes the banner's advert.
    int look = 0;
    // Empty until SetRevenue is called. Being optional, it lets a set value of 0 win over the
    // setting.
    std::optional<double> revenue;
    std::vector<Timer> timers;
    engine::Application* hookedApp = nullptr;
};

State& S() {
    static State state;
    return state;
}

// Asked for at each use rather than kept here; without a running application the fallback applies.
double Setting(const char* key, double fallback) {
    engine::Application* app = engine::Application::Current();
    return app ? app->settings().GetDouble("ads_standin", key, fallback) : fallback;
}

double Revenue() {
    return S().revenue ? *S().revenue : Setting("revenue_usd", 0.0125);
}

double DurationOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return Setting("rewarded_seconds", 1);
        case AdFormat::AppOpen:
            return Setting("app_open_seconds", 1);
        default:
            return Setting("interstitial_seconds", 1);
    }
}

// This overload takes the flag because an app-open request carries its own; the other one uses the
// stored consent.
void Journal(const char* call, const std::string& unit, bool personalised) {
    AdMediation::Calls().Record(call, {{"unit", unit}, {"personalised", personalised}});
}

void Journal(const char* call, const std::string& unit) {
    Journal(call, unit, S().personalised);
}

AdInfo InfoFor(AdFormat format, const std::string& unit) {
    return {kNetwork, unit, AdFormatName(format), "", Revenue()};
}

// Raises one event: journaled, then handed to its handler.
void Raise(AdFormat format, const char* name, const AdEvents::Handler& handler,
           const std::string& unit, const AdInfo& info) {
    AdMediation::Calls().Record("Event", {{"format", AdFormatName(format)}, {"name", name}});
    if (handler) handler(unit, info);
}

// Tells the format's handler first, then the one shared by all formats. One "Event" entry covers
// both.
void PaidRevenue(AdFormat format, const std::string& unit) {
    AdInfo info = InfoFor(format, unit);
    Raise(format, "revenue", S().events[Index(format)].onRevenuePaid, unit, info);
    if (S().anyRevenue) S().anyRevenue(unit, info);
}

// Load latency, show length and banner refresh are all measured on this clock, which stands at 0
// without an application.
double Now() {
    engine::Application* app = engine::Application::Current();
    return app ? app->unscaledTime() : 0;
}

void Tick();

// The stand-in's work runs at the start of each frame of the running application.
void EnsureHook() {
    engine::Application* app = engine::Application::Current();
    if (!app || S().hookedApp == app) return;
    S().hookedApp = app;
    // The hook compares its own application with the hooked one, so the hook of an earlier
    // application does nothing once another has taken its place.
    app->AddFrameHook(engine::FramePhase::BeginFrame, [app] {
        if (S().hookedApp == app) Tick();
    });
}

// The work runs in a later Tick, never inside this call, so callers get their answer after they
// have returned.
void After(double seconds, std::function<void()> run) {
    EnsureHook();
    S().timers.push_back({Now() + seconds, std::move(run)});
}

void Load(AdFormat format, const std::string& unit) {
    FormatState& f = S().formats[Index(format)];
    f.unit = unit;
    if (f.loaded || f.loading) return;
    f.loading = true;
    After(Setting("load_seconds", 0.2), [format, unit] {
        FormatState& state = S().formats[Index(format)];
        // Cleared before the handlers run, so a failure handler can ask for the next load straight
        // away.
        state.loading = false;
        AdEvents& events = S().events[Index(format)];
        // Both conditions are read when the answer is due, not at the request: a load asked for at
        // 0.1 s and due at 0.3 s is filled if the SDK started at 0.2 s. A load answered before the
        // start fails with kNoFill too.
        if (!state.fill || !S().initialized) {
            AdMediation::Calls().Record(
                "Event", {{"format", AdFormatName(format)}, {"name", "load_failed"}});
            if (events.onLoadFailed) events.onLoadFailed(unit, AdMediation::kNoFill);
            return;
        }
        // Set before the event is raised, so the loaded handler already finds the ad ready and can
        // show it.
        state.loaded = true;
        if (format == AdFormat::Banner) {
            S().look += 1;
            S().nextBannerRefresh = Now() + Setting("banner_refresh_seconds", 30);
        }
        Raise(format, "loaded", events.onLoaded, unit, InfoFor(format, unit));
    });
}

// While a full-screen ad is up no format counts as ready, even if its own ad is loaded.
bool Ready(AdFormat format) {
    return S().formats[Index(format)].loaded && !S().show;
}

void ShowFullScreen(AdFormat format, const std::string& unit) {
    FormatState& f = S().formats[Index(format)];
    AdEvents& events = S().events[Index(format)];
    const ShowOutcome outcome = f.next;
    f.next = ShowOutcome::Watch;
    // Showing without a loaded ad, or over another ad, ends here just like a scripted failure. The
    // slot is emptied in each case, so the application has to load again.
    if (!Ready(format) || outcome == ShowOutcome::Fail) {
        AdMediation::Calls().Record("Event",
                                    {{"format", AdFormatName(format)}, {"name", "display_failed"}});
        f.loaded = false;
        if (events.onDisplayFailed)
            events.onDisplayFailed(unit, AdMediation::kDisplayFailed, InfoFor(format, unit));
        return;
    }
    f.loaded = false;
    S().look += 1;
    S().show = Show{format, unit, outcome, Now(), DurationOf(format), false, InfoFor(format, unit)};
    ad_views::OpenFullScreen(format, S().look, S().personalised);
    if (engine::Application* app = engine::Application::Current())
        app->world().BroadcastPause(true);
    Raise(format, "displayed", events.onDisplayed, unit, S().show->info);
    // Paid at the open, once per show: a Repeat outcome doubles the reward and close but not the
    // revenue.
    PaidRevenue(format, unit);
}

// Ends the show: its reward (when earned) and close, twice when scripted so.
void EndShow(bool earned) {
    if (!S().show) return;
    // Copied and cleared before the handlers run: they see no ad showing, and the events below
    // still have their unit and info.
    Show show = *S().show;
    S().show.reset();
    ad_views::CloseFullScreen();
    AdEvents& events = S().events[Index(show.format)];
    const int times = show.outcome == ShowOutcome::Repeat ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        // `earned` is also true for an interstitial that played out, so the format decides whether
        // a reward is sent.
        if (earned && show.format == AdFormat::Rewarded)
            Raise(show.format, "reward", events.onReceivedReward, show.unit, show.info);
        Raise(show.format, "hidden", events.onHidden, show.unit, show.info);
    }
    if (engine::Application* app = engine::Application::Current())
        app->world().BroadcastPause(false);
}

void TickShow() {
    if (!S().show) return;
    Show& show = *S().show;
    const double elapsed = Now() - show.startedAt;
    const bool played = elapsed >= show.duration;
    // With a duration of 1 s the ad closes at 0.5 s, without a reward.
    if (show.outcome == ShowOutcome::Close && elapsed >= show.duration / 2) return EndShow(false);
    if (played && show.outcome == ShowOutcome::Hold && show.format == AdFormat::Rewarded &&
        !show.rewardSent) {
        // A held rewarded ad sends its reward at its end and waits on its end card.
        show.rewardSent = true;
        Raise(show.format, "reward", S().events[Index(show.format)].onReceivedReward, show.unit,
              show.info);
        // The reward handler may have closed the ad, and `show` refers to the object that closing
        // removes.
        if (!S().show) return;
    }
    if (played && show.outcome != ShowOutcome::Hold) return EndShow(true);
    // A held ad stays past its end: 1.5 s into a 1 s ad the clamps give progress 1 and 0 seconds
    // left.
    ad_views::UpdateFullScreen(show.format, std::min(1.0, elapsed / show.duration),
                               std::max(0.0, show.duration - elapsed), played);
}

void TickBanner() {
    FormatState& banner = S().formats[Index(AdFormat::Banner)];
    // With the slot empty there is nothing to refresh, so a refresh that got no ad isn't repeated
    // from here.
    if (!banner.loaded || Now() < S().nextBannerRefresh) return;
    // Each refresh loads a new advert into the banner.
    banner.loaded = false;
    Load(AdFormat::Banner, S().bannerUnit);
}

void Tick() {
    const double now = Now();
    // Due timers are moved out before any runs, because their work may queue new ones and so
    // invalidate iterators into the list. They run in the order they were queued.
    std::vector<Timer> due;
    for (auto it = S().timers.begin(); it != S().timers.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = S().timers.erase(it);
        } else {
            ++it;
        }
    }
    for (Timer& t : due) t.run();
    TickShow();
    TickBanner();
    // The view is matched to the state every frame, after the steps that may change it. During a
    // refresh the slot is empty, so the banner is hidden until the new ad arrives.
    if (S().bannerVisible && S().formats[Index(AdFormat::Banner)].loaded)
        ad_views::ShowBanner(S().look, S().personalised);
    else
        ad_views::HideBanner();
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::AppOpen:
            return "app-open";
    }
    return "";
}

void AdMediation::SetSdkKey(const std::string& key) {
    // The key itself never goes to the journal or the log.
    Calls().Record("SetSdkKey", {{"set", !key.empty()}});
}

void AdMediation::SetHasUserConsent(bool personalised) {
    S().personalised = personalised;
    Calls().Record("SetHasUserConsent", {{"personalised", personalised}});
}

void AdMediation::InitializeSdk(std::function<void()> onInitialized) {
    Journal("InitializeSdk", "");
    After(Setting("init_seconds", 0.2), [done = std::move(onInitialized)] {
        // Read and cleared when the start is due, which lets FailNextInit hit a start already
        // under way and spares the one after it.
        if (std::exchange(S().failNextInit, false)) {
            engine::log::Warning("the ad mediation could not start");
            return;
        }
        S().initialized = true;
        if (done) done();
    });
}

bool AdMediation::IsInitialized() {
    return S().initialized;
}

AdEvents& AdMediation::Events(AdFormat format) {
    return S().events[Index(format)];
}

AdEvents::Handler& AdMediation::OnAnyAdRevenuePaid() {
    return S().anyRevenue;
}

void AdMediation::LoadRewardedAd(const std::string& adUnitId) {
    Journal("LoadRewarded", adUnitId);
    Load(AdFormat::Rewarded, adUnitId);
}

// The ad unit plays no part in the answer, as each format has a single slot.
bool AdMediation::IsRewardedAdReady(const std::string&) {
    return Ready(AdFormat::Rewarded);
}

void AdMediation::ShowRewardedAd(const std::string& adUnitId) {
    Journal("ShowRewarded", adUnitId);
    ShowFullScreen(AdFormat::Rewarded, adUnitId);
}

void AdMediation::LoadInterstitial(const std::string& adUnitId) {
    Journal("LoadInterstitial", adUnitId);
    Load(AdFormat::Interstitial, adUnitId);
}

bool AdMediation::IsInterstitialReady(const std::string&) {
    return Ready(AdFormat::Interstitial);
}

void AdMediation::ShowInterstitial(const std::string& adUnitId) {
    Journal("ShowInterstitial", adUnitId);
    ShowFullScreen(AdFormat::Interstitial, adUnitId);
}

void AdMediation::LoadAppOpenAd(const std::string& adUnitId, bool personalised) {
    Journal("LoadAppOpen", adUnitId, personalised);
    Load(AdFormat::AppOpen, adUnitId);
}

bool AdMediation::IsAppOpenAdReady(const std::string&) {
    return Ready(AdFormat::AppOpen);
}

void AdMediation::ShowAppOpenAd(const std::string& adUnitId) {
    Journal("ShowAppOpen", adUnitId);
    ShowFullScreen(AdFormat::AppOpen, adUnitId);
}

void AdMediation::DestroyAppOpenAd(const std::string& adUnitId) {
    Journal("DestroyAppOpen", adUnitId);
    // Only the slot is emptied; an ad already on screen is held in S().show and plays on.
    S().formats[Index(AdFormat::AppOpen)].loaded = false;
}

void AdMediation::CreateBanner(const std::string& adUnitId, const std::string& position) {
    Calls().Record(
        "CreateBanner",
        {{"unit", adUnitId}, {"position", position}, {"personalised", S().personalised}});
    S().bannerUnit = adUnitId;
    Load(AdFormat::Banner, adUnitId);
}

void AdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                          const std::string& value) {
    // Only journaled: the drawn banner doesn't change. The same holds for the background colour
    // below.
    Calls().Record("SetBannerExtraParameter", {{"unit", adUnitId}, {"key", key}, {"value", value}});
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b,
                                           float a) {
    Calls().Record("SetBannerBackgroundColor", {{"unit", adUnitId}, {"rgba", {r, g, b, a}}});
}

void AdMediation::LoadBanner(const std::string& adUnitId) {
    Journal("LoadBanner", adUnitId);
    // The unit from CreateBanner, or else the first one loaded, stays the one that refreshes and
    // clicks report.
    if (S().bannerUnit.empty()) S().bannerUnit = adUnitId;
    Load(AdFormat::Banner, adUnitId);
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    Journal("ShowBanner", adUnitId);
    EnsureHook();
    // Only turning on a hidden banner with a loaded ad pays here, so repeated calls add no
    // revenue. The flag is set first, so the revenue handler already finds the banner visible.
    if (!S().bannerVisible && S().formats[Index(AdFormat::Banner)].loaded) {
        S().bannerVisible = true;
        PaidRevenue(AdFormat::Banner, adUnitId);
    }
    // Without a loaded ad this just keeps the wish; Tick draws the banner once a load succeeds.
    S().bannerVisible = true;
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    Journal("HideBanner", adUnitId);
    S().bannerVisible = false;
}

// Loads under way are affected too, as they read the flag when they answer.
void AdMediation::SetFill(AdFormat format, bool fill) {
    FormatState& f = S().formats[Index(format)];
    f.fill = fill;
    // Without fill no full-screen ad waits to be shown; the banner shown
    // stays until its refresh. With fill back the last load is tried again.
    if (!fill && format != AdFormat::Banner) f.loaded = false;
    if (fill && !f.unit.empty()) Load(format, f.unit);
}

void AdMediation::SetNextShow(AdFormat format, ShowOutcome outcome) {
    S().formats[Index(format)].next = outcome;
}

void AdMediation::FailNextInit() {
    S().failNextInit = true;
}

void AdMediation::SetRevenue(double usd) {
    S().revenue = usd;
}

// A full-screen ad wins over a banner that is also visible. The click ends nothing: the ad plays
// on.
bool AdMediation::Click() {
    AdFormat format;
    std::string unit;
    if (S().show) {
        format = S().show->format;
        unit = S().show->unit;
    } else if (IsBannerVisible()) {
        format = AdFormat::Banner;
        unit = S().bannerUnit;
    } else {
        return false;
    }
    Raise(format, "clicked", S().events[Index(format)].onClicked, unit, InfoFor(format, unit));
    return true;
}

bool AdMediation::CloseShownAd() {
    if (!S().show) return false;
    const Show& show = *S().show;
    const bool played = Now() - show.startedAt >= show.duration;
    // An interstitial's close button appears once its countdown has run out.
    if (show.format != AdFormat::Rewarded && !played) return false;
    // Closing a rewarded ad at 0.4 s of 1 s gives no reward. A held one closed at 1.5 s has sent
    // its reward already, so only the close is raised.
    EndShow(played && !show.rewardSent);
    return true;
}

bool AdMediation::IsShowing() {
    return S().show.has_value();
}

bool AdMediation::IsBannerVisible() {
    return S().bannerVisible && S().formats[Index(AdFormat::Banner)].loaded;
}

CallJournal& AdMediation::Calls() {
    static CallJournal journal("ads_calls.jsonl");
    return journal;
}

void AdMediation::Reset() {
    // Handlers, waiting timers, consent and scripted outcomes go along with the ads: a load under
    // way is never answered, and handlers have to be set again.
    S() = State();
    ad_views::Reset();
    Calls().Clear();
}

}  // namespace platform
