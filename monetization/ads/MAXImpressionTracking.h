#pragma once

#include <string>

#include "monetization/ads/ImpressionTracking.h"

namespace platform {
struct AdInfo;
}

// Reports the revenue of each impression the mediation served, three ways:
// the analytics event, the attribution service's ad revenue and the backend.
class MAXImpressionTracking {
public:
    // Nothing without ad information.
    static void LogImpression(const platform::AdInfo* adInfo,
                              const ImpressionGetter& getTargetLevel,
                              const ImpressionGetter& getGroup = nullptr,
                              const ImpressionGetter& getSubGroup = nullptr,
                              const ImpressionGetter& getUserType = nullptr);
    static void LogImpression(const std::string& adSource, const std::string& adUnitName,
                              const std::string& adFormat, const std::string& placement,
                              double revenue, const ImpressionGetter& getTargetLevel,
                              const ImpressionGetter& getGroup = nullptr,
                              const ImpressionGetter& getSubGroup = nullptr,
                              const ImpressionGetter& getUserType = nullptr);
};
