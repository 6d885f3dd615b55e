/*
 * Adds the collect board's rules to the shared item behaviour. Taps, merges and status changes
 * arrive through overrides, which do the event's part and leave the common work to ItemController.
 * An item counts as the event item when its type id equals the hub's CollectID. A merge runs in a
 * fixed order: the new item is made, its drops are placed, the merge is ended, and then rewards,
 * missions, the discovery track and the hint button are brought up to date.
 */
#include "liveops/collect/ItemCollectController.h"

#include <algorithm>

#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/GameplayCollectController.h"
#include "progression/DailyMissionsController.h"
#include "progression/UIController.h"

namespace Tarnvale::Liveops::Collect {

namespace {

constexpr const char* kCoinItem = "204_4_1";
constexpr int kTimeSkipType = 209;
constexpr int kScoreTokenType = 5001;
// Event items from this level show their overlay of secondary drops.
constexpr int kLevelWithSubLook = 4;

}  // namespace

// The checked cast gives null when no board is set or when it is another kind of board, so callers
// test the result.
GameplayCollectController* ItemCollectController::BoardCollectController() const {
    return dynamic_cast<GameplayCollectController*>(BoardController);
}

bool ItemCollectController::IsCollectItem() const {
    LiveopsController* hub = LiveopsController::Instance();
    return hub && itemDataBase && itemDataBase->ItemTypeID == hub->CollectID;
}

// Fills the board in only when none is set, so one assigned earlier is kept.
void ItemCollectController::SetBoadController() {
    if (!BoardController) BoardController = GameplayCollectController::instance();
}

const ItemDataBase* ItemCollectController::GetItemDataBase(const std::string& ID) {
    DataController* data = DataController::Instance();
    if (!data) return nullptr;
    if (const ItemDataBase* db = data->GetItemDataBase(ID)) return db;
    // An unknown id on the event's board becomes a coin in its place.
    engine::log::Warning("item " + ID + " is not in the item catalogue; it becomes " + kCoinItem);
    // The coin takes over the old record's Point and so stands on the same cell. The old record
    // has to leave the board's list while itemData still points to it; after the reassignment
    // below its address would no longer be at hand.
    auto coin = std::make_shared<IngameItemData>(kCoinItem, itemData->Point);
    if (BoardController) {
        BoardController->RemoveIngameItemData(itemData.get());
        BoardController->AddIngameItemData(coin);
    }
    itemData = coin;
    return data->GetItemDataBase(kCoinItem);
}

void ItemCollectController::SetUpItemStatus() {
    ItemController::SetUpItemStatus();
    // With no collect board the theme is 0, which falls through to the 6001 pictures, as does any
    // id other than 6002, 6003 and 6004.
    const int theme = BoardCollectController() ? BoardCollectController()->CollectID : 0;
    const auto& pictures = theme == 6002   ? itemStatus6002
                           : theme == 6003 ? itemStatus6003
                           : theme == 6004 ? itemStatus6004
                                           : itemStatus6001;
    switch (itemData->ITEM_STATUS) {
        case ITEM_STATUS::SEAL_CARTON:
        case ITEM_STATUS::SEAL_TO_NONE:
            EffectItemController->SetImgEffect(pictures[0]);
            break;
        case ITEM_STATUS::COBWEBBED:
            EffectItemController->SetImgEffect(pictures[1]);
            break;
        case ITEM_STATUS::NONE:
            // Sets the overlay both on and off, so a view whose item changed does not keep an old
            // one. The comparison is strict: an event item of level 4 has it off, one of level 5
            // has it on.
            EffectItemController->SetActiveItemEff(
                ITEM_EFFECT::effCanDropSub,
                IsCollectItem() && itemDataBase->ItemLevel > kLevelWithSubLook);
            break;
        default:
            break;
    }
}

bool ItemCollectController::UseConsumable() {
    switch (itemDataBase->ItemTypeID) {
        case kTimeSkipType:
            // A time skip works on the main board: it joins its queue.
            if (UIController* hub = UIController::Instance()) {
                hub->SpawnReward(itemData->ID, transform().Position(), "event", "collect", true);
            }
            return true;
        // Answers true without any effect here, so the base class does not get to handle this
        // type.
        case kScoreTokenType:
            return true;
        default:
            return ItemController::UseConsumable();
    }
}

void ItemCollectController::OnPointerClick(engine::PointerEventData&) {
    if (!itemData || !itemDataBase) return;
    if (GameplayCollectController* board = BoardCollectController()) {
        // Comes before the tap check, so an item that cannot be tapped still puts its id in the
        // cheat field.
        board->SetCheatText(itemDataBase->ID);
    }
    if (itemData->CanTap() && canTap) OnSelectItem(false);
}

void ItemCollectController::OnMerge() {
    // Asked before the merge, so the answer describes the item as it was dragged.
    const bool eventItem = IsCollectItem();
    const auto [made, from, kind] = MergeIntoPartner();
    // The drops start from this item's own Point and position, so they are placed before EndMerge.
    // When kind is null, the drops, the reward check and the track are skipped, while the mission
    // count and the hint button are still updated.
    if (kind && eventItem) CheckCollectDrops(kind->ItemLevel);
    EndMerge();

    DataController* data = DataController::Instance();
    if (data && kind) data->CheckGetReward(made->ID, kind->ItemLevel);
    DailyMissionsController::OnAddDailyMissionsDataValue(4, 1);
    GameplayCollectController* board = BoardCollectController();
    if (!board) return;
    if (eventItem && kind) board->OnItemMerge(made->ID, kind->ItemLevel);
    board->CheckCanMergeBtn();
    board->SetCheatText(made->ID);
}

void ItemCollectController::CheckCollectDrops(int level) {
    LiveopsController* hub = LiveopsController::Instance();
    GameplayCollectController* board = BoardCollectController();
    if (!hub || !board) return;
    // The loop does not stop at the first match: two entries for the same level both pay out, each
    // with its whole reward list.
    for (const RewardsDropCollect& drop : hub->EventCollectConfig.RewardsDrop) {
        if (drop.ItemLv != level) continue;
        for (const std::string& id : drop.RewardID) {
            // The free cell is looked up again for each reward, because the one spawned before may
            // have taken the nearest. With one free cell and three rewards, the first lands on the
            // board and the other two go to the queue.
            if (IHolder* cell = board->GetEmptyItemHolderNearest(itemData->Point)) {
                board->SpawnItemController(id, cell, transform().Position(), ITEM_STATUS::NONE);
            } else {
                board->SpawnReward(id, transform().Position(), true);
            }
        }
    }
}

std::shared_ptr<const engine::Prefab> EffectItemCollectController::GetEffect(int index) const {
    const GameplayCollectController* board = GameplayCollectController::instance();
    // The range test comes before the cast to size_t, since a negative index would turn into a
    // huge one. Without a board, or past the end of its templates, the base class's effect is
    // used.
    if (!board || index < 0 || index >= static_cast<int>(board->ItemsEffect.size())) {
        return EffectItemController::GetEffect(index);
    }
    return board->ItemsEffect[static_cast<size_t>(index)];
}

BoardController* ItemCollectHolder::OwnBoard() const {
    return GameplayCollectController::instance();
}

}  // namespace Tarnvale::Liveops::Collect
