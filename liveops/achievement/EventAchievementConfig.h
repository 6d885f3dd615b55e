#pragma once

#include <vector>

#include "liveops/RewardsThreshold.h"

// The achievement event's configuration ("event_achievement_config").
struct EventAchievementConfig {
    std::vector<RewardsThreshold> RewardThresholds;  // in rising order
};
