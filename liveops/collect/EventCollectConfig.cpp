/*
 * Copies the collect event's JSON into its structs, one ReadRecord overload per struct. The
 * strings given to visit are the JSON keys, so they must follow the data format even if a struct's
 * field is renamed.
 */
#include "liveops/collect/EventCollectConfig.h"

#include "core/JsonRecord.h"

void ReadRecord(const nlohmann::json& j, RewardsDropCollect& r) {
    json_record::MemberReader visit{j};
    visit("ItemLv", r.ItemLv);
    visit("RewardID", r.RewardID);
}

void ReadRecord(const nlohmann::json& j, FirstInQueue& r) {
    json_record::MemberReader visit{j};
    visit("TypeID", r.TypeID);
    visit("Items", r.Items);
}

void ReadRecord(const nlohmann::json& j, EventCollectConfig& r) {
    json_record::MemberReader visit{j};
    visit("SpawnPercent", r.SpawnPercent);
    visit("MergePercent", r.MergePercent);
    visit("RewardThresholds", r.RewardThresholds);
    visit("RewardsDrop", r.RewardsDrop);
    visit("FirstInQueue", r.FirstInQueue);
}
