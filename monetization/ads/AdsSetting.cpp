/*
 * Maps the ad rule structs to JSON by handing json_record::Member each field with the key it is
 * stored under; a field added to a struct needs its own line here to be read.
 */
#include "monetization/ads/AdsSetting.h"

#include "core/JsonRecord.h"

using json_record::Member;

void ReadRecord(const nlohmann::json& j, AdsSetting& r) {
    Member(j, "adsName", r.adsName);
    Member(j, "adsQuota", r.adsQuota);
    Member(j, "adsCooldown", r.adsCooldown);
}

void ReadRecord(const nlohmann::json& j, AdsSettings& r) {
    Member(j, "adsSettings", r.adsSettings);
}

void ReadRecord(const nlohmann::json& j, AdsFullCondition& r) {
    Member(j, "Task_ID", r.Task_ID);
    Member(j, "ToMapCount", r.ToMapCount);
    Member(j, "DoneTaskCount", r.DoneTaskCount);
    Member(j, "DoneLevelCount", r.DoneLevelCount);
    Member(j, "DecorCount", r.DecorCount);
    Member(j, "TimeCheck", r.TimeCheck);
}
