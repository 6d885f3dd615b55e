#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/KeyValue.h"

// A reward step of the collect and achievement events.
struct RewardsThreshold {
    int Point = 0;  // points needed for this step
    std::vector<KeyValue> Rewards;

    // The step's icon: its one reward's, or the chest's for several.
    std::string Icon() const;
};

void ReadRecord(const nlohmann::json& j, RewardsThreshold& r);
