/*
 * Fills the recipe structs from JSON objects by member name; the key strings must match the data,
 * whatever the fields are called.
 */
#include "board/ItemType8Config.h"

#include "core/JsonRecord.h"

using json_record::Member;

void ReadRecord(const nlohmann::json& j, ItemType8Receipt& r) {
    Member(j, "Target", r.Target);
    Member(j, "Source", r.Source);
    Member(j, "Final", r.Final);
}

void ReadRecord(const nlohmann::json& j, ItemType8Config& r) {
    Member(j, "ItemID", r.ItemID);
    Member(j, "Slot1", r.Slot1);
    Member(j, "Slot1Icon", r.Slot1Icon);
    Member(j, "Receipts", r.Receipts);
}
