#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "board/ItemDataBase.h"

// Developer check of the built-in item table: logs, as errors, every
// reference to an item id the table does not define and every malformed drop
// table. It changes nothing.
class CheckValidItemdatabase {
public:
    std::vector<ItemDataBase> ItemDataBases;

    // Checks the item table text; false (with a logged error) when it cannot
    // be read at all.
    bool Run(std::string_view itemData);
    // True when `ItemID` is an item of the table; otherwise logs
    // `noteCheck` + "Invalid ItemID " + the id.
    bool CheckValidDataBase(const std::string& ItemID, const std::string& noteCheck) const;

private:
    void CheckItem(const ItemDataBase& item) const;
    // Each drop must be a known id with a forced-drop counter in the table's
    // "...Point" list.
    void CheckDrops(const ItemDataBase& item, const std::vector<KeyValue>& drops,
                    const std::vector<KeyValue>& counters, const std::string& table) const;
    std::unordered_set<std::string> ids_;
};
