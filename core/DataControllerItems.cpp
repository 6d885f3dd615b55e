// The item catalogue and the player's items: boards, inventory, queue,
// chests, bubbles and discoveries.

#include <algorithm>

#include "board/GamePlayController.h"
#include "core/ConfigTables.h"
#include "core/DataController.h"
#include "core/ToolHelper.h"
#include "engine/Log.h"
#include "progression/UIController.h"

namespace {

// The pointer leads into the container itself, and is const when the container is. It stays valid
// only until that container grows, shrinks or is replaced, so callers use it at once and don't
// keep it.
template <class Records, class Match>
auto FindFirst(Records& records, Match match) -> decltype(&*records.begin()) {
    auto it = std::find_if(records.begin(), records.end(), match);
    return it == records.end() ? nullptr : &*it;
}

// Matches by address, not by id, so other items with the same id stay. The address is only
// compared, and one that isn't in the list changes nothing. The list may hold the last reference,
// so the caller must not use the raw pointer afterwards unless it owns the item too.
void RemoveItem(IngameItemList& list, const IngameItemData* item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const auto& i) { return i.get() == item; }),
        list.end());
}

bool IsOneOf(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids of item type ids `first` to `last`, item type 4, levels 1 to 5.
std::vector<std::string> EventItemIds(int first, int last) {
    // One type gives five ids: 5001 to 5001 yields "5001_4_1" up to "5001_4_5", and 2001 to 2004
    // yields twenty.
    std::vector<std::string> ids;
    for (int type = first; type <= last; ++type) {
        for (int level = 1; level <= 5; ++level) {
            ids.push_back(std::to_string(type) + "_4_" + std::to_string(level));
        }
    }
    return ids;
}

}  // namespace

const ItemDataBase* DataController::GetItemDataBase(const std::string& id) {
    if (!ItemDataBases) {
        // A failed read stores an empty table, so the optional is set either way and the read is
        // not repeated on later lookups.
        ItemDataBases = ReadConfigTable<std::vector<ItemDataBase>>(
                            "Item_Data", &FirebaseServiceController::GetItemData)
                            .value_or(std::vector<ItemDataBase>{});
        // The factors are worked into the table once, at this first read, so MultiplierConfig must
        // be filled before anything looks up an item. A later change of the factors doesn't reach
        // the table.
        const float cost = MultiplierConfig.Item_Cost;
        const float recharge = MultiplierConfig.StackRecharge_Type2;
        // The factors apply only together.
        if (cost != 1 && recharge != 1) {
            for (ItemDataBase& item : *ItemDataBases) {
                // The cast drops the fraction: a cost of 5 with a factor of 1.5 gives 7.5 and is
                // stored as 7.
                item.Cost = static_cast<int>(item.Cost * cost);
                if (item.ItemType == 2)
                    item.StackRecharge = static_cast<int>(item.StackRecharge * recharge);
            }
        }
    }
    return FindFirst(*ItemDataBases, [&](const ItemDataBase& item) { return item.ID == id; });
}

bool DataController::IsForCurrentBoard(const std::string& id) {
    const ItemDataBase* kind = GetItemDataBase(id);
    const int board = kind ? kind->BoardConfig : -1;
    return board == -1 || board == CurrentBoard;
}

int DataController::GetItemValue(const IngameItemData& item) {
    const ItemDataBase* db = GetItemDataBase(item.ID);
    // Orders by type first and by level within a type, as long as levels stay below 1000: type
    // 2001 at level 3 gives 2001003. An item without a catalogue record gets 0 and so sorts to the
    // front of the inventory.
    return db ? db->ItemTypeID * 1000 + db->ItemLevel : 0;
}

const ItemType8Config* DataController::GetType8Config(const std::string& itemID) {
    // The test is for an empty table, not for a first call, so a read that brought nothing is
    // tried again at the next lookup.
    if (ItemType8Configs.empty()) {
        ItemType8Configs = ReadConfigTable<std::vector<ItemType8Config>>(
                               "Item_Type_8_Data", &FirebaseServiceController::GetItemType8Config)
                               .value_or(std::vector<ItemType8Config>{});
    }
    return FindFirst(ItemType8Configs,
                     [&](const ItemType8Config& c) { return c.ItemID == itemID; });
}

const KeyValueMaxLevel* DataController::GetInfoMaxLevel(int id) {
    if (!ListInfoMaxLevel) {
        ListInfoMaxLevel = ReadConfigTable<std::vector<KeyValueMaxLevel>>(
                               "Info_Max_Level", &FirebaseServiceController::GetInfoMaxLevel)
                               .value_or(std::vector<KeyValueMaxLevel>{});
    }
    return FindFirst(*ListInfoMaxLevel,
                     [&](const KeyValueMaxLevel& kv) { return kv.GetKeyToInt() == id; });
}

int DataController::GetCurrentUnlockItemLevel(int ID) const {
    // Keys are stored as text and converted for the comparison. A type without an entry counts as
    // level 0.
    const KeyValue* entry = FindFirst(gameData_.CurrentUnlockItemLevel,
                                      [&](const KeyValue& kv) { return kv.GetKeyToInt() == ID; });
    return entry ? entry->GetValueToInt() : 0;
}

int DataController::CountItem(const std::string& itemID) const {
    int count = 0;
    for (const IngameItemList* board : {&gameData_.IIDOnBoard, &gameData_.IIDOnBoard1}) {
        count +=
            static_cast<int>(std::count_if(board->begin(), board->end(), [&](const auto& item) {
                // Items in any other status don't count, and neither do those in the inventory or
                // the queue. The task conditions rest on this count.
                return item->ID == itemID && item->ITEM_STATUS == ITEM_STATUS::NONE;
            }));
    }
    return count;
}

std::shared_ptr<IngameItemData> DataController::GetRandomIngameItemData(
    const std::string& itemID) const {
    IngameItemList found;
    for (const IngameItemList* board : {&gameData_.IIDOnBoard, &gameData_.IIDOnBoard1}) {
        std::copy_if(board->begin(), board->end(), std::back_inserter(found),
                     [&](const auto& item) {
                         return item->ID == itemID && item->ITEM_STATUS == ITEM_STATUS::NONE;
                     });
    }
    // This must come before the pick, whose result is dereferenced. The caller gets a shared
    // pointer to the live item, not a copy of it.
    if (found.empty()) return nullptr;
    return *ToolHelper::GetRandomInList(found);
}

IngameItemList DataController::GetAllItemsByItemID(const std::vector<std::string>& ids) const {
    IngameItemList found;
    for (const IngameItemList* board : {&gameData_.IIDOnBoard, &gameData_.IIDOnBoard1}) {
        // Unlike CountItem, this takes items in every status. The list is new but its pointers are
        // shared, so changing an item through it changes the player's record.
        std::copy_if(board->begin(), board->end(), std::back_inserter(found),
                     [&](const auto& item) { return IsOneOf(ids, item->ID); });
    }
    return found;
}

void DataController::RemoveIngameItemData(const IngameItemData* item) {
    // The caller need not know which board holds the item, since the list without it stays as it
    // was.
    RemoveItem(gameData_.IIDOnBoard, item);
    RemoveItem(gameData_.IIDOnBoard1, item);
}

// --- inventory and item queue ---

bool DataController::CanPutItemInInventory() const {
    // With 5 slots, 4 items leave room and 5 don't. AddItemInventory doesn't test this itself, so
    // callers have to ask first.
    return static_cast<int>(gameData_.IIDInInventory.size()) < gameData_.InventorySlot;
}

void DataController::AddItemInventory(std::shared_ptr<IngameItemData> item) {
    IngameItemList& inventory = gameData_.IIDInInventory;
    inventory.push_back(std::move(item));
    // The values are looked up once per item and kept parallel to the inventory. Both must be
    // swapped together, or later comparisons would use another item's value.
    std::vector<int> values;
    for (const auto& i : inventory) values.push_back(GetItemValue(*i));
    // An exchange sort: equal values are never swapped with each other.
    for (size_t i = 0; i < inventory.size(); ++i) {
        for (size_t j = i + 1; j < inventory.size(); ++j) {
            // Adding 1002 to 1001, 2003, 5001 first swaps it with 2003, giving 1001, 1002, 5001,
            // 2003; the next pass swaps the last two into order.
            if (values[j] < values[i]) {
                std::swap(values[i], values[j]);
                std::swap(inventory[i], inventory[j]);
            }
        }
    }
}

void DataController::RemoveItemInventory(const IngameItemData* item) {
    RemoveItem(gameData_.IIDInInventory, item);
}

void DataController::AddItemInQueue(std::shared_ptr<IngameItemData> item, bool autoInit) {
    gameData_.ListItemInQueue.push_back(std::move(item));
    // The item is queued whether or not a board exists; the board is only told when there is one
    // and the caller asked for it.
    if (GamePlayController* board = GamePlayController::Instance(); board && autoInit) {
        board->InitInQueueItem();
    }
}

void DataController::RemoveItemInQueue(const IngameItemData* item) {
    RemoveItem(gameData_.ListItemInQueue, item);
    if (GamePlayController* board = GamePlayController::Instance()) board->InitInQueueItem();
}

// --- chests, bubbles and discoveries ---

void DataController::SetCurrentUnlockChest(const std::string& instanceID) {
    gameData_.CurrentUnlockChest = instanceID;
    if (GamePlayController* board = GamePlayController::Instance()) {
        // While an id is recorded the board is passed false, and with an empty id it is passed
        // true.
        board->EnableAllChestCanOpen(instanceID.empty());
    }
}

void DataController::CheckCurrentUnlockChest(const std::string& instanceID) {
    // A chest other than the recorded one changes nothing. Going through the setter keeps the
    // board in step with the record.
    if (instanceID == gameData_.CurrentUnlockChest) SetCurrentUnlockChest("");
}

void DataController::CheckCanDropBubble() {
    // The answer is stored, not worked out on each use, so this has to run again after the level
    // or DoubleBubbleConfig changes.
    CanDropBubble = Level() >= DoubleBubbleConfig.UnlockLevelID;
}

std::vector<int> DataController::GetListLinkedItemTypeID(int ItemTypeID) const {
    std::vector<int> linked;
    for (const KeyValue& kv : DoubleBubbleConfig.LinkedItemTypeID) {
        // A lookup from value to keys: with the pairs 11 to 20 and 12 to 20, asking for 20 gives
        // 11 and 12.
        if (kv.GetValueToInt() == ItemTypeID) linked.push_back(kv.GetKeyToInt());
    }
    return linked;
}

bool DataController::IsContainInListBubbleID(const std::string& id) const {
    return IsOneOf(listBubbleID, id);
}

void DataController::RemoveListBubbleID(const std::string& id) {
    auto it = std::find(listBubbleID.begin(), listBubbleID.end(), id);
    // Takes out one entry, the first, even if the id was added twice. The test is needed because
    // erasing at end() is undefined.
    if (it != listBubbleID.end()) listBubbleID.erase(it);
}

void DataController::CheckGetReward(const std::string& itemID, int level) {
    if (!IsOneOf(DiscoveryList, itemID) || IsOneOf(gameData_.ListDiscoveryID, itemID)) return;
    // The id is recorded before the reward is shown, so a repeated call for this item stops at the
    // test above. Saving is left to the caller.
    gameData_.ListDiscoveryID.push_back(itemID);
    if (UIController* hub = UIController::Instance()) hub->ShowDiscoveryReward(itemID, level);
}

// --- the end of events ---

void DataController::RemoveItems(const std::vector<std::string>& ids, bool fromBoards) {
    auto drop = [&](IngameItemList& list) {
        // Matches by id, so every copy goes, whatever its status.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const auto& item) { return IsOneOf(ids, item->ID); }),
                   list.end());
    };
    if (fromBoards) {
        drop(gameData_.IIDOnBoard);
        drop(gameData_.IIDOnBoard1);
    }
    drop(gameData_.IIDInInventory);
    drop(gameData_.ListItemInQueue);
}

void DataController::OnEndEventRanking(bool isResetBoard) {
    RemoveItems(EventItemIds(5001, 5001), isResetBoard);
}

void DataController::OnEndEventCollect(bool isResetBoard) {
    RemoveItems(EventItemIds(2001, 2004), isResetBoard);
}
