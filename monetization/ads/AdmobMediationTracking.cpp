/*
 * Turns one paid ad impression into three reports that share a source name, a format text and a
 * revenue figure. The app-open overload takes the response information from the ad and passes it
 * to the general overload, which checks its input, settles the source name, converts the value and
 * calls the Firebase, Adjust and ZTR trackers in turn. Nothing is kept between calls, so a second
 * call for the same impression reports it again.
 */
#include "monetization/ads/AdmobMediationTracking.h"

#include "engine/Log.h"
#include "platform/AppOpenAds.h"
#include "platform/Attribution.h"

namespace {

constexpr const char* kPlatform = "Google AdMob";

struct KindNames {
    const char* unitName;
    const char* format;
};

// There is no default case, so a compiler that checks switches over enums can point out a kind
// added without its texts. The texts are literals, so the returned pointers stay valid.
KindNames NamesOf(AdmobAdKind kind) {
    switch (kind) {
        case AdmobAdKind::AppOpen:
            return {"App Open Ads", "app_open"};
        case AdmobAdKind::Banner:
            return {"Banner", "banner"};
        case AdmobAdKind::CollapsibleBanner:
            return {"Collapsible Banner", "collapsible_banner"};
        case AdmobAdKind::Interstitial:
            return {"Interstitial", "interstitial"};
        case AdmobAdKind::Rewarded:
            return {"Rewarded", "rewarded"};
        case AdmobAdKind::RewardedInterstitial:
            return {"Interstitial Reward", "interstitial_reward"};
        case AdmobAdKind::Banner300x250:
            return {"Banner 300x250", "banner300x250"};
    }
    return {"", ""};
}

}  // namespace

void AdmobMediationTracking::LogImpression(const platform::AppOpenAd* ad,
                                           const platform::AdValue* adValue,
                                           const ImpressionGetter& getTargetLevel,
                                           const ImpressionGetter& getGroup,
                                           const ImpressionGetter& getSubGroup,
                                           const ImpressionGetter& getUserType) {
    // Checked here because the response information is read from the ad before the other overload
    // can test anything.
    if (!ad) return;
    LogImpression(AdmobAdKind::AppOpen, ad->GetResponseInfo(), adValue, getTargetLevel, getGroup,
                  getSubGroup, getUserType);
}

void AdmobMediationTracking::LogImpression(AdmobAdKind kind, const platform::ResponseInfo* response,
                                           const platform::AdValue* adValue,
                                           const ImpressionGetter& getTargetLevel,
                                           const ImpressionGetter& getGroup,
                                           const ImpressionGetter& getSubGroup,
                                           const ImpressionGetter& getUserType) {
    if (!adValue || !response || !response->loadedAdapterResponseInfo) return;
    const platform::AdapterResponseInfo& adapter = *response->loadedAdapterResponseInfo;
    std::string adSource = adapter.adSourceName;
    // An error replaces only the name; the impression and its revenue are still reported.
    if (!adapter.adSourceNameError.empty()) {
        engine::log::Error("Get AdsSourceName Error: " + adapter.adSourceNameError);
        adSource = "na";
    }
    const double revenue = GetAdmobRevenue(*adValue);
    const KindNames names = NamesOf(kind);
    FirebaseImpressionTracking::LogImpression(kPlatform, adSource, names.unitName, names.format,
                                              revenue, adValue->currencyCode);
    platform::AdRevenue record{.source = "admob_sdk"};
    AdjustImpressionTracking::LogImpression(record, adSource, names.unitName, names.format, revenue,
                                            adValue->currencyCode, "");
    // Takes neither the unit name nor the currency, and is the only one of the three reports that
    // gets the four getters.
    ZTRImpressionTracking::LogImpression(kPlatform, adSource, names.format, revenue, getTargetLevel,
                                         getGroup, getSubGroup, getUserType);
}

float AdmobMediationTracking::GetAdmobRevenue(const platform::AdValue& adValue) {
    // 1,500,000 micro-units give 1.5.
    return static_cast<float>(adValue.valueMicros) / 1000000.0f;
}
