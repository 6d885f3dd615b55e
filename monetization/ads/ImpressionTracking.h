#pragma once

#include <functional>
#include <string>

namespace platform {
struct AdRevenue;
}

// Gives one text of the player's description for a revenue report (the
// level, a group, a subgroup, a user type); an unset getter gives "".
using ImpressionGetter = std::function<std::string()>;

// The three places each paid ad impression is reported to.

// The analytics event "ad_impression".
class FirebaseImpressionTracking {
public:
    static void LogImpression(const std::string& ad_platform, const std::string& ad_source,
                              const std::string& ad_unit_name, const std::string& ad_format,
                              double revenue, const std::string& currencyCode);
};

// The attribution service's ad revenue, on a record the caller made with the
// mediation's source name.
class AdjustImpressionTracking {
public:
    static void LogImpression(platform::AdRevenue& adjustAdRevenue, const std::string& adSource,
                              const std::string& adUnitName, const std::string& adFormat,
                              double revenue, const std::string& currencyCode,
                              const std::string& placement);
};

// The backend's ad impression event; nothing without a level getter.
class ZTRImpressionTracking {
public:
    static void LogImpression(const std::string& adPlatform, const std::string& adSource,
                              const std::string& adFormat, double revenue,
                              const ImpressionGetter& getTargetLevel,
                              const ImpressionGetter& getGroup = nullptr,
                              const ImpressionGetter& getSubGroup = nullptr,
                              const ImpressionGetter& getUserType = nullptr);
};
