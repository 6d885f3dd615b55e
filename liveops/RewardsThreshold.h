#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "core/KeyValue.h"

// A reward step of the collect and achievement events.
struct RewardsThreshold {
    int Point = 0;  // points needed for this step
    std::vector<KeyValue> Rewards;
};

void ReadRecord(const nlohmann::json& j, RewardsThreshold& r);
