#pragma once

#include <optional>
#include <string>

#include "liveops/ranking/RaceRewards.h"

// One displayed row of a race: place, name, avatar, points and the reward of
// the place (none when the text is empty or is no reward object).
struct LeaderboardElementData {
    int rank = 0;
    std::string username;
    std::string avatar;
    int score = 0;
    std::optional<race_rewards::RewardCounts> reward;

    LeaderboardElementData() = default;
    LeaderboardElementData(int rank, std::string username, std::string avatar, int score,
                           const std::string& rewardText)
        : rank(rank),
          username(std::move(username)),
          avatar(std::move(avatar)),
          score(score),
          reward(race_rewards::Parse(rewardText, "place " + std::to_string(rank))) {}

    bool HasReward() const { return reward && !reward->empty(); }
};
