#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "liveops/RewardsThreshold.h"

// One achievement mission: reach Count to claim Reward event points.
struct EventAchievementMission {
    int ID = 0;  // 1 to 8
    int Count = 0;
    int Reward = 0;
};

// The achievement event's configuration ("event_achievement_config").
struct EventAchievementConfig {
    std::vector<EventAchievementMission> Missions;
    std::vector<RewardsThreshold> RewardThresholds;  // in rising order
};

void ReadRecord(const nlohmann::json& j, EventAchievementMission& r);
void ReadRecord(const nlohmann::json& j, EventAchievementConfig& r);
