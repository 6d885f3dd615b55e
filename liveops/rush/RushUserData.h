#pragma once

#include "liveops/ranking/LeaderboardData.h"

// Another racer of a rush: the place and the leaderboard row.
struct RushUserData {
    int top = 0;
    LBUserData userData;
};
