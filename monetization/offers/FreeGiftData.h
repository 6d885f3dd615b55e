#pragma once

#include <nlohmann/json.hpp>

// The day's state of one free gift, kept in the player's record.
struct FreeGiftData {
    int ID = 0;        // the gift's index in its tier
    int Progress = 0;  // ads watched towards the next claim
    int Quota = 0;     // claims made today

    FreeGiftData() = default;
    FreeGiftData(int id, int progress, int quota) : ID(id), Progress(progress), Quota(quota) {}
};

namespace json_record {
class TextObject;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, FreeGiftData& gift);
void ReadRecord(json_record::TextObject& j, FreeGiftData& gift);
void to_json(nlohmann::ordered_json& j, const FreeGiftData& gift);
