/*
 * Wraps a loaded app-open ad in an object that can be shown once and feeds it the mediation's
 * events. Load fills the format's shared event slots and starts the request; a successful answer
 * hands the caller a new AppOpenAd. Show marks that object as the current one, and the show events
 * then go to whichever ad is marked. The mark is a weak pointer, so the ad must be kept alive
 * elsewhere to hear its events.
 */
#include "platform/AppOpenAds.h"

#include <cmath>
#include <utility>

#include "platform/AdMediation.h"

namespace platform {
namespace {

// The ad whose show is under way receives the format's show events.
std::weak_ptr<AppOpenAd>& Shown() {
    static std::weak_ptr<AppOpenAd> shown;
    return shown;
}

template <class Event, class... Args>
void RaiseOnShown(Event AppOpenAd::*event, Args&&... args) {
    // The locked pointer keeps the ad alive while its handler runs, even if the handler drops the
    // last other reference. With an expired ad or an empty handler the event is skipped.
    std::shared_ptr<AppOpenAd> ad = Shown().lock();
    if (ad && (*ad).*event) ((*ad).*event)(std::forward<Args>(args)...);
}

void RouteShowEvents() {
    AdEvents& events = AdMediation::Events(AdFormat::AppOpen);
    events.onDisplayed = [](const std::string&, const AdInfo&) {
        RaiseOnShown(&AppOpenAd::OnAdFullScreenContentOpened);
        RaiseOnShown(&AppOpenAd::OnAdImpressionRecorded);
    };
    events.onRevenuePaid = [](const std::string&, const AdInfo& info) {
        // Revenue becomes whole millionths, rounded to the nearest: 0.0125 gives 12500.
        const AdValue value{std::llround(info.revenue * 1'000'000), "USD"};
        RaiseOnShown(&AppOpenAd::OnAdPaid, value);
    };
    events.onClicked = [](const std::string&, const AdInfo&) {
        RaiseOnShown(&AppOpenAd::OnAdClicked);
    };
    events.onHidden = [](const std::string&, const AdInfo&) {
        RaiseOnShown(&AppOpenAd::OnAdFullScreenContentClosed);
    };
    events.onDisplayFailed = [](const std::string&, int code, const AdInfo&) {
        RaiseOnShown(&AppOpenAd::OnAdFullScreenContentFailed,
                     "The ad failed to show (error " + std::to_string(code) + ")");
    };
}

}  // namespace

AppOpenAd::AppOpenAd(std::string adUnitId, ResponseInfo response)
    : adUnitId_(std::move(adUnitId)), response_(std::move(response)) {}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
    AdEvents& events = AdMediation::Events(AdFormat::AppOpen);
    // The latest load's callback answers; an earlier one still waiting is dropped.
    events.onLoaded = [onLoaded](const std::string& unit, const AdInfo& info) {
        // One count runs over all successful loads in the process: "app-open-1", then
        // "app-open-2".
        static int responses = 0;
        ResponseInfo response{"app-open-" + std::to_string(++responses),
                              AdapterResponseInfo{info.networkName, ""}};
        if (onLoaded) onLoaded(std::make_shared<AppOpenAd>(unit, std::move(response)), "");
    };
    events.onLoadFailed = [onLoaded](const std::string&, int code) {
        if (onLoaded) onLoaded(nullptr, "No fill (error " + std::to_string(code) + ")");
    };
    RouteShowEvents();
    AdMediation::LoadAppOpenAd(adUnitId, request.personalised);
}

bool AppOpenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && AdMediation::IsAppOpenAdReady(adUnitId_);
}

void AppOpenAd::Show() {
    if (shown_ || destroyed_) {
        if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed("The ad was already used");
        return;
    }
    shown_ = true;
    // Marked before the mediation call, so that events raised during that call already find this
    // ad. An ad not owned by a shared_ptr would leave the mark empty.
    Shown() = weak_from_this();
    AdMediation::ShowAppOpenAd(adUnitId_);
}

void AppOpenAd::Destroy() {
    if (std::exchange(destroyed_, true)) return;
    // Clears the mark only if it is this ad's, so destroying an old ad does not silence one shown
    // later.
    if (Shown().lock().get() == this) Shown().reset();
    // A loaded ad not yet shown leaves the mediation's slot free for the next load.
    if (!shown_) AdMediation::DestroyAppOpenAd(adUnitId_);
}

}  // namespace platform
