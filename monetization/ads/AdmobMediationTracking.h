#pragma once

#include "monetization/ads/ImpressionTracking.h"

namespace platform {
class AppOpenAd;
struct AdValue;
struct ResponseInfo;
}  // namespace platform

// The kinds of ads the app-open ads' SDK serves; each reports under its own
// unit name and format text.
enum class AdmobAdKind {
    AppOpen,
    Banner,
    CollapsibleBanner,
    Interstitial,
    Rewarded,
    RewardedInterstitial,
    Banner300x250,
};

// Reports a paid impression of the app-open ads' SDK three ways, as
// MAXImpressionTracking does for the mediation. Without the ad, its value,
// its response information or the information of the adapter that loaded it
// nothing is reported; an unreadable source name reports as "na".
class AdmobMediationTracking {
public:
    static void LogImpression(const platform::AppOpenAd* ad, const platform::AdValue* adValue,
                              const ImpressionGetter& getTargetLevel,
                              const ImpressionGetter& getGroup = nullptr,
                              const ImpressionGetter& getSubGroup = nullptr,
                              const ImpressionGetter& getUserType = nullptr);
    static void LogImpression(AdmobAdKind kind, const platform::ResponseInfo* response,
                              const platform::AdValue* adValue,
                              const ImpressionGetter& getTargetLevel,
                              const ImpressionGetter& getGroup = nullptr,
                              const ImpressionGetter& getSubGroup = nullptr,
                              const ImpressionGetter& getUserType = nullptr);
    // The value in the currency: micro-units / 1,000,000, in single precision.
    static float GetAdmobRevenue(const platform::AdValue& adValue);
};
