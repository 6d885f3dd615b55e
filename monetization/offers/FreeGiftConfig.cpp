/*
 * Reads the free-gift configuration from JSON in nested steps: the configuration takes in its
 * tiers, a tier its gifts and a gift its reward, text key and counts, each type through its own
 * ReadRecord.
 */
#include "monetization/offers/FreeGiftConfig.h"

#include "core/JsonRecord.h"

using json_record::Member;

void ReadRecord(const nlohmann::json& j, FreeGift& r) {
    Member(j, "Reward", r.Reward);
    Member(j, "Description", r.Description);
    Member(j, "Progress", r.Progress);
    Member(j, "Quota", r.Quota);
}

void ReadRecord(const nlohmann::json& j, FreeGifts& r) {
    Member(j, "Type", r.Type);
    Member(j, "Items", r.Items);
}

void ReadRecord(const nlohmann::json& j, FreeGiftConfig& r) {
    Member(j, "LevelThresholds", r.LevelThresholds);
    Member(j, "IAPThresholds", r.IAPThresholds);
    Member(j, "FreeGifts", r.FreeGifts);
}
