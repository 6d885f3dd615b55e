#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend_client/analytics/ZTRAnalytics.h"

namespace ZTR::Utilities {

struct Utils {
    // The application's package id ("" when the device facts are not known).
    static std::string GetPackageName();
    // The ad type an ad network's format name stands for ("Rewarded_Video",
    // "inter", ...), compared without ASCII case whatever the device's
    // language; nothing for any other text.
    static std::optional<AdType> GetAdType(std::string_view adType);
};

}  // namespace ZTR::Utilities
