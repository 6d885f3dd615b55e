/*
 * Reads and writes a catalogue record through one shared member list, so both directions use the
 * same keys, and tells from the type number whether a kind is a producer that starts with charges.
 * ReadRecord and to_json pass that list a reader or a writer.
 */
#include "board/ItemDataBase.h"

#include "core/JsonRecord.h"

bool ItemDataBase::CanDropItem() const {
    return ItemType == 2 || ItemType == 3 || ItemType == 5 || ItemType == 7;
}

namespace {

// The catalogue record's members in their order, for reading and writing.
template <class Item, class Visit>
void VisitMembers(Item& item, Visit&& visit) {
    // Key and field are paired once for both directions, so a field left out here is neither read
    // nor written. Item is deduced as mutable when reading and const when writing.
    visit("ID", item.ID);
    visit("ItemType", item.ItemType);
    visit("ItemLevel", item.ItemLevel);
    visit("ItemTypeID", item.ItemTypeID);
    visit("Rarity", item.Rarity);
    visit("Cost", item.Cost);
    visit("MergeID", item.MergeID);
    visit("IconID", item.IconID);
    visit("SellPrice", item.SellPrice);
    visit("SubType", item.SubType);
    visit("SubTypeDrop", item.SubTypeDrop);
    visit("SubTypeDropPoint", item.SubTypeDropPoint);
    visit("MaxStackSubType", item.MaxStackSubType);
    visit("DropPerStackSubType", item.DropPerStackSubType);
    visit("SubTypeRecharge", item.SubTypeRecharge);
    visit("DropItem", item.DropItem);
    visit("DropItemPoint", item.DropItemPoint);
    visit("NumberDropPerStack", item.NumberDropPerStack);
    visit("MaxStack", item.MaxStack);
    visit("StackRecharge", item.StackRecharge);
    visit("SpeedUpCost", item.SpeedUpCost);
    visit("DropItemLastID", item.DropItemLastID);
    visit("BoardConfig", item.BoardConfig);
}

}  // namespace

void ReadRecord(const nlohmann::json& j, ItemDataBase& item) {
    VisitMembers(item, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const ItemDataBase& item) {
    VisitMembers(item, json_record::MemberWriter(j));
}
