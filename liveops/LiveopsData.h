#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "liveops/collect/GameplayCollectData.h"
#include "liveops/dice/Event1001Data.h"

// The live-ops state, kept in the player's record.
struct LiveopsData {
    double TimeStamp = 0;  // local time of the last event check
    bool IsShowLBTut = false;
    bool IsShowRushTut = false;
    bool IsShowCollectTut = false;
    bool IsShowAchievementTut = false;
    int LBPoint = 0;  // the player's points in the running ranking or rush
    int LBTop = 0;    // the place last shown to the player
    bool IsEndRush = false;
    int CollectPoint = 0;
    int CollectThreshold = 0;
    std::vector<KeyValue> ListAchievement;  // mission id -> progress, "-1" when claimed
    int AchievementPoint = 0;
    int AchievementThreshold = 0;  // reward thresholds claimed
    double LBEndTime = 0;
    double CollectEndTime = 0;
    double AchievementEndTime = 0;
    ::GameplayCollectData GameplayCollectData;
    Event1001Data Event1001;
    // The last timeline events whose reward claim succeeded, oldest first.
    std::vector<std::string> SettledEventIDs;
};

namespace json_record {
class TextObject;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, LiveopsData& r);
void ReadRecord(json_record::TextObject& j, LiveopsData& r);
void to_json(nlohmann::ordered_json& j, const LiveopsData& r);
