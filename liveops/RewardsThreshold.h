#pragma once

#include <vector>

#include "core/KeyValue.h"

// A reward step of the collect and achievement events.
struct RewardsThreshold {
    int Point = 0;  // points needed for this step
    std::vector<KeyValue> Rewards;
};
