/*
 * Finds the band between two reward thresholds that a point total falls in.
 */
#include "liveops/achievement/AchievementBand.h"

#include <algorithm>

AchievementBand FindAchievementBand(const std::vector<RewardsThreshold>& steps, int points) {
    // Steps 100, 250, 500 and 300 points give step 2, have 50, need 250; exactly 250 already
    // counts as reached.
    auto band = std::find_if(steps.begin(), steps.end(),
                             [&](const RewardsThreshold& s) { return points < s.Point; });
    if (band == steps.end()) return {};
    const int floor = band == steps.begin() ? 0 : std::prev(band)->Point;
    return {static_cast<int>(band - steps.begin()), points - floor, band->Point - floor, false};
}
