#pragma once

// The running ranking event's leaderboard as last received from the backend.
struct LeaderboardData {
    int top = 0;  // the player's place, 1-based; 0 when not placed
};
