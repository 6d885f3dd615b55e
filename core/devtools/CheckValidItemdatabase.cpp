/*
 * Reads the item table from JSON and logs the references in it that lead to no item. Run first
 * collects the ids of all rows and only then checks the rows, each through CheckItem, which hands
 * the two drop tables to CheckDrops. The id set stays filled afterwards, so other checks can ask
 * CheckValidDataBase about their own ids.
 */
#include "core/devtools/CheckValidItemdatabase.h"

#include <algorithm>

#include "core/JsonRecord.h"
#include "engine/Log.h"

using engine::Cat;
using engine::log::Error;

bool CheckValidItemdatabase::Run(std::string_view itemData) {
    std::string error;
    auto items = json_record::Parse<std::vector<ItemDataBase>>(itemData, error);
    if (!items) {
        Error("Item_Data cannot be read: " + error);
        return false;
    }
    ItemDataBases = std::move(*items);
    ids_.clear();
    // All ids go in before the first check, because an item may refer to one further down the
    // table.
    for (const ItemDataBase& item : ItemDataBases) ids_.insert(item.ID);
    for (const ItemDataBase& item : ItemDataBases) CheckItem(item);
    engine::log::Info("Passs Check ItemDataBase");
    // True says only that the table was read; bad references go to the log and do not alter the
    // result.
    return true;
}

// Needs a successful Run first: until then the id set is empty and any id would be reported.
bool CheckValidItemdatabase::CheckValidDataBase(const std::string& ItemID,
                                                const std::string& noteCheck) const {
    if (ids_.count(ItemID)) return true;
    Error(noteCheck + "Invalid ItemID " + ItemID);
    return false;
}

namespace {

bool HasKey(const std::vector<KeyValue>& list, const std::string& key) {
    return std::any_of(list.begin(), list.end(), [&](const KeyValue& kv) { return kv.Key == key; });
}

}  // namespace

void CheckValidItemdatabase::CheckDrops(const ItemDataBase& item,
                                        const std::vector<KeyValue>& drops,
                                        const std::vector<KeyValue>& counters,
                                        const std::string& table) const {
    for (const KeyValue& drop : drops) {
        CheckValidDataBase(drop.Key, table + " ");
        // An empty counter list is reported once per drop, so three drops give three lines.
        if (counters.empty()) {
            Error("Invalid NO " + table + "Point ItemID " + item.ID);
        } else if (!HasKey(counters, drop.Key)) {
            Error(Cat("Invalid ", item.ID, " ", table, "Point NOT CONTAIN ItemID ", drop.Key));
        }
    }
}

void CheckValidItemdatabase::CheckItem(const ItemDataBase& item) const {
    if (item.MergeID != "" && item.MergeID != "0") CheckValidDataBase(item.MergeID, "MergeID ");

    CheckDrops(item, item.DropItem, item.DropItemPoint, "DropItem");
    long long total = 0;
    for (const KeyValue& drop : item.DropItem) total += drop.GetValueToInt();
    // The values of DropItem must add up to exactly 100: 60 and 40 pass, 60 and 30 are reported.
    // An item without drops is exempt, and SubTypeDrop has no such sum.
    if (!item.DropItem.empty() && total != 100)
        Error(Cat("Invalid ", item.ID, " DropItemPoint Total"));
    for (const KeyValue& point : item.DropItemPoint)
        CheckValidDataBase(point.Key, "DropItemPoint ");

    CheckDrops(item, item.SubTypeDrop, item.SubTypeDropPoint, "SubTypeDrop");
    for (const KeyValue& point : item.SubTypeDropPoint) {
        CheckValidDataBase(point.Key, "SubTypeDropPoint ");
    }

    if (item.DropItemLastID != "" && item.DropItemLastID != "999_999_999") {
        CheckValidDataBase(item.DropItemLastID, "DropItemLastID ");
    }
}
