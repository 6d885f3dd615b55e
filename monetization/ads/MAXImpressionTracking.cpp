#include "monetization/ads/MAXImpressionTracking.h"

#include "core/ServiceCalls.h"

void MAXImpressionTracking::LogImpression(const platform::AdInfo& info,
                                          const std::function<std::string()>& level) {
    ServiceCalls::Record("MAXImpressionTracking::LogImpression", {{"format", info.format},
                                                                  {"unit", info.adUnitIdentifier},
                                                                  {"revenue", info.revenue},
                                                                  {"level", level ? level() : ""}});
}
