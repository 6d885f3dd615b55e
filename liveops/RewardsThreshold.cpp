/*
 * Loads a reward step from JSON and picks its icon.
 */
#include "liveops/RewardsThreshold.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, RewardsThreshold& r) {
    json_record::MemberReader visit{j};
    visit("Point", r.Point);
    visit("Rewards", r.Rewards);
}

// An empty reward list gets the chest icon too.
std::string RewardsThreshold::Icon() const {
    return Rewards.size() == 1 ? "icon_" + Rewards.front().Key : "icon_300_1_1";
}
