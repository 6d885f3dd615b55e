#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend_client/ranking/ZTREventTimeline.h"

// One row of a leaderboard.
struct LBUserData {
    std::string username;
    std::string avatar;
    int score = 0;
    std::string reward;  // the reward of this place, as JSON text; "" for none

    // Puts another player's name, avatar and score on this row; the row's
    // reward belongs to its place and stays.
    void UpdateLeaderboard(std::string name, std::string picture, int points) {
        username = std::move(name);
        avatar = std::move(picture);
        score = points;
    }
};

// The running ranking event's leaderboard as last received from the backend.
struct LeaderboardData {
    std::vector<LBUserData> userDatas;  // place = index + 1
    // The player's own row.
    std::string username;
    std::string avatar;
    int score = 0;
    int top = 0;  // the player's place, 1-based; 0 when not placed
    std::string reward;

    LeaderboardData() = default;
    // The server's rows in place order; each row gets the reward of its
    // place, `rewardOf(place)`, and the player's own row (the last marked
    // one) gives the player's fields.
    LeaderboardData(const std::vector<ZTR::ZTREventTimeline::UserData>& rows,
                    const std::function<std::string(int place)>& rewardOf) {
        for (const auto& row : rows) {
            const int place = static_cast<int>(userDatas.size()) + 1;
            userDatas.push_back({row.userName, row.avatar, row.score, rewardOf(place)});
            if (!row.isSelf) continue;
            username = row.userName;
            avatar = row.avatar;
            score = row.score;
            top = place;
            reward = userDatas.back().reward;
        }
    }
};
