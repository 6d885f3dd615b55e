#pragma once

#include <functional>
#include <string>

#include "platform/AdMediation.h"

// Reports the revenue of each ad impression to the attribution and analytics
// services. Until it is built the report is recorded.
class MAXImpressionTracking {
public:
    static void LogImpression(const platform::AdInfo& info,
                              const std::function<std::string()>& level);
};
