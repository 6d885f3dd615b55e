#pragma once

#include <vector>

#include "liveops/RewardsThreshold.h"

// Where cumulative event points stand among rising reward thresholds: the
// band of the first threshold not reached yet.
struct AchievementBand {
    int step = 0;      // index of that threshold
    int have = 0;      // points into the band
    int need = 0;      // the band's width
    bool past = true;  // every threshold is reached (all fields 0)
};

AchievementBand FindAchievementBand(const std::vector<RewardsThreshold>& steps, int points);
