/*
 * Fans one impression's revenue out to three trackers in turn, with the mediation named as the
 * source and US dollars as the currency where one is passed. The overload taking ad information
 * unpacks it and forwards to the one taking plain values, so both entries report alike.
 */
#include "monetization/ads/MAXImpressionTracking.h"

#include "platform/AdMediation.h"
#include "platform/Attribution.h"

void MAXImpressionTracking::LogImpression(const platform::AdInfo* adInfo,
                                          const ImpressionGetter& getTargetLevel,
                                          const ImpressionGetter& getGroup,
                                          const ImpressionGetter& getSubGroup,
                                          const ImpressionGetter& getUserType) {
    // A null pointer ends the call before any tracker is reached.
    if (!adInfo) return;
    LogImpression(adInfo->networkName, adInfo->adUnitIdentifier, adInfo->format, adInfo->placement,
                  adInfo->revenue, getTargetLevel, getGroup, getSubGroup, getUserType);
}

void MAXImpressionTracking::LogImpression(const std::string& adSource,
                                          const std::string& adUnitName,
                                          const std::string& adFormat, const std::string& placement,
                                          double revenue, const ImpressionGetter& getTargetLevel,
                                          const ImpressionGetter& getGroup,
                                          const ImpressionGetter& getSubGroup,
                                          const ImpressionGetter& getUserType) {
    FirebaseImpressionTracking::LogImpression("AppLovin", adSource, adUnitName, adFormat, revenue,
                                              "USD");
    platform::AdRevenue record{.source = "applovin_max_sdk"};
    // This is the one report that carries the placement.
    AdjustImpressionTracking::LogImpression(record, adSource, adUnitName, adFormat, revenue, "USD",
                                            placement);
    // The player getters are handed to this tracker alone; the ad unit name is not. Getters left
    // at their default arrive as null, so only the target level is required of callers.
    ZTRImpressionTracking::LogImpression("AppLovin", adSource, adFormat, revenue, getTargetLevel,
                                         getGroup, getSubGroup, getUserType);
}
