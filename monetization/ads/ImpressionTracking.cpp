/*
 * Passes one paid ad impression on to three services, each through a static method that keeps no
 * state and shapes the data for its own service. The methods do not call one another, so a caller
 * that wants all three reports makes three calls. Revenue is forwarded as given, without
 * conversion or a range check.
 */
#include "monetization/ads/ImpressionTracking.h"

#include "backend_client/analytics/ZTRAnalytics.h"
#include "platform/Attribution.h"
#include "platform/FirebaseAnalytics.h"

namespace {

// Calling an empty std::function throws, so optional getters must go through this test.
std::string Read(const ImpressionGetter& getter) {
    return getter ? getter() : std::string();
}

}  // namespace

void FirebaseImpressionTracking::LogImpression(const std::string& ad_platform,
                                               const std::string& ad_source,
                                               const std::string& ad_unit_name,
                                               const std::string& ad_format, double revenue,
                                               const std::string& currencyCode) {
    // Firebase reads `value` together with `currency`, so both belong in the same event.
    platform::FirebaseAnalytics::LogEvent("ad_impression", {{"ad_platform", ad_platform},
                                                            {"ad_source", ad_source},
                                                            {"ad_unit_name", ad_unit_name},
                                                            {"ad_format", ad_format},
                                                            {"value", revenue},
                                                            {"currency", currencyCode}});
}

void AdjustImpressionTracking::LogImpression(platform::AdRevenue& adjustAdRevenue,
                                             const std::string& adSource,
                                             const std::string& adUnitName,
                                             const std::string& adFormat, double revenue,
                                             const std::string& currencyCode,
                                             const std::string& placement) {
    // Fills the caller's record in place, and the values stay in it afterwards. An empty placement
    // leaves the old one standing, so a record reused after a report for another placement would
    // still carry that name.
    adjustAdRevenue.revenue = revenue;
    adjustAdRevenue.currency = currencyCode;
    adjustAdRevenue.network = adSource;
    adjustAdRevenue.adUnit = adUnitName;
    if (!placement.empty()) adjustAdRevenue.placement = placement;
    adjustAdRevenue.callbackParameters["ad_format"] = adFormat;
    platform::Attribution::TrackAdRevenue(adjustAdRevenue);
}

void ZTRImpressionTracking::LogImpression(const std::string& adPlatform,
                                          const std::string& adSource, const std::string& adFormat,
                                          double revenue, const ImpressionGetter& getTargetLevel,
                                          const ImpressionGetter& getGroup,
                                          const ImpressionGetter& getSubGroup,
                                          const ImpressionGetter& getUserType) {
    if (!getTargetLevel) return;
    // The backend call takes the user type before the subgroup, the reverse of this method's
    // parameters. All are strings, so swapping them would still compile.
    ZTR::ZTRAnalytics::AdImpressionLog(getTargetLevel(), adPlatform, adSource, adFormat, revenue,
                                       Read(getGroup), Read(getUserType), Read(getSubGroup));
}
