#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "liveops/RewardsThreshold.h"

// The items dropped when an event item of chain level ItemLv is made on the
// collect board.
struct RewardsDropCollect {
    int ItemLv = 0;
    std::vector<std::string> RewardID;
};

// The items queued on the collect board when a week of theme TypeID begins.
struct FirstInQueue {
    int TypeID = 0;  // 6001 to 6004
    std::vector<std::string> Items;
};

// The collect event's configuration ("event_collect_merge_config").
struct EventCollectConfig {
    float SpawnPercent = 0;  // chance of an event item per generator drop
    float MergePercent = 0;  // chance of an event item per merge
    std::vector<RewardsThreshold> RewardThresholds;
    std::vector<RewardsDropCollect> RewardsDrop;
    std::vector<::FirstInQueue> FirstInQueue;
};

void ReadRecord(const nlohmann::json& j, RewardsDropCollect& r);
void ReadRecord(const nlohmann::json& j, FirstInQueue& r);
void ReadRecord(const nlohmann::json& j, EventCollectConfig& r);
