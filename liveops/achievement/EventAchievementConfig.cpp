/*
 * Reads the achievement event's missions and reward thresholds from JSON.
 */
#include "liveops/achievement/EventAchievementConfig.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, EventAchievementMission& r) {
    json_record::MemberReader visit{j};
    visit("ID", r.ID);
    visit("Count", r.Count);
    visit("Reward", r.Reward);
}

// The thresholds must already rise in the data: nothing here sorts them, and FindAchievementBand
// stops at the first one above the points.
void ReadRecord(const nlohmann::json& j, EventAchievementConfig& r) {
    json_record::MemberReader visit{j};
    visit("Missions", r.Missions);
    visit("RewardThresholds", r.RewardThresholds);
}
