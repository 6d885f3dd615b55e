/*
 * Carries one board item through drags, taps, merges and timed unlocking. A drag lifts the item
 * out of its cell, and the release picks one outcome: inventory, return, move, recipe slot, swap
 * or merge. A tap on an unselected item selects it, and a further tap uses it or makes it drop
 * something. A merge builds a new record at the partner's cell and sets this same view up with it,
 * then rolls for bonus items on nearby empty cells. Code that needs the old item after a merge or
 * a removal therefore has to copy what it needs first.
 */
#include "board/ItemController.h"

#include <algorithm>

#include "board/BoardController.h"
#include "board/BoardMessages.h"
#include "board/EffectItemController.h"
#include "board/GamePlayController.h"
#include "board/GamePlayState.h"
#include "board/IBoardCheat.h"
#include "board/IHolder.h"
#include "board/InfoDetailController.h"
#include "board/ItemDataBase.h"
#include "board/ItemSourceController.h"
#include "board/ItemTy8EffectController.h"
#include "board/MergeRules.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SmartPool.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/GameplayCollectData.h"
#include "online/APIController.h"
#include "online/PushNotificationController.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "progression/NewTaskUIController.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

namespace {

constexpr float kNoticeSeconds = 1.2f;
constexpr float kSparkleSeconds = 0.5f;
// Merge sounds go up to this level; higher levels share its sound.
constexpr int kLoudestMergeLevel = 8;
// A merge up to this level or beyond drops a bonus coin.
constexpr int kBonusCoinLevel = 7;
constexpr int kCoinTypeId = 204;
constexpr const char* kBonusCoin = "204_4_3";
// A consumable of this type id never brings a bonus bubble.
constexpr int kNoBubbleConsumable = 36;
constexpr int kMostBubblesWithGift = 3;
constexpr const char* kToBoard1 = "901_10_1";
constexpr const char* kToBoard0 = "902_10_1";
// Generator taps on an empty generator with no recharge time wait this share.
constexpr float kUnknownWait = 0.25f;

GamePlayState* ScreenState() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->GamePlayState : nullptr;
}

void ShowCheatText(const std::string& id) {
    if (IBoardCheat* cheat = IBoardCheat::InPlay()) cheat->SetCheatText(id);
}

// An entry of a per-type configuration list; lists shorter than the four
// item kinds they are indexed by read 0.
int Entry(const std::vector<int>& list, size_t index) {
    return index < list.size() ? list[index] : 0;
}

// Merges of these types are left out of the live event's collect roll in CheckDropItemAfterMerge.
bool IsEventItem(int typeId) {
    return (typeId >= 2001 && typeId <= 2004) || typeId == 5001;
}

// A null component gives the zero vector, so a reward can still be given a target when its task
// card does not exist.
engine::Vec2 PositionOf(engine::Component* component) {
    return component ? component->transform().Position() : engine::Vec2{};
}

}  // namespace

// --- the catalogue and the look ---

const ItemDataBase* ItemController::GetItemDataBase(const std::string& ID) {
    DataController* data = DataController::Instance();
    if (!data) return nullptr;
    if (const ItemDataBase* db = data->GetItemDataBase(ID)) return db;
    // An id the catalogue does not know keeps its record (and its place in
    // the save); the view shows it as a coin that does nothing.
    engine::log::Warning("item " + ID + " is not in the item catalogue; shown as a placeholder");
    // The record keeps its unknown ID; only the catalogue entry is replaced. This flag is what
    // stops the view from acting as the coin it shows: merging, dropping into a recipe and use by
    // tap all test it.
    isPlaceholder_ = true;
    return data->GetItemDataBase(kPlaceholderID);
}

void ItemController::SetUpItemStatusNone() {
    if (itemDataBase->ItemType == 8 && !isPlaceholder_) {
        DataController* data = DataController::Instance();
        // The config is looked up again on each setup, while the effect view is taken from the
        // pool only when this item has none yet, so a repeated setup does not take a second one.
        itemType8Config = data ? data->GetType8Config(itemData->ID) : nullptr;
        if (!ItemTy8EffectController) {
            ItemTy8EffectController =
                TakePooled<::ItemTy8EffectController>(&ResourceHelper::pfItemType8Effect);
        }
        if (ItemTy8EffectController && itemType8Config) {
            ItemTy8EffectController->SetUpData(*itemType8Config);
        }
    }
    // Only an oven still at 0 is started. One that is set up again at a later stage keeps its
    // DropItemTimeStamp, so its progress is not reset.
    if (itemDataBase->ItemType == 9 && itemData->UnlockStart == 0) {
        // An oven starts working the moment it is placed.
        itemData->UnlockStart = 1;
        itemData->DropItemTimeStamp = Now();
    }
    BaseItemController::SetUpItemStatusNone();
}

std::string ItemController::GetInitItemID(const std::string& root) {
    GamePlayController* board = GamePlayController::Instance();
    return board ? board->GetInitItemID(root) : "";
}

// Judges this item's side only: placeholders, bubbles and sealed cartons never merge, whatever the
// base rule says about the ID. OnEndDrag asks the partner's record separately.
bool ItemController::CanMerge(const std::string& ID) {
    if (!itemData || isPlaceholder_) return false;
    switch (itemData->ITEM_STATUS) {
        case ITEM_STATUS::DOUBLE_BUBBLE:
        case ITEM_STATUS::SEAL_CARTON:
        case ITEM_STATUS::SEAL_TO_NONE:
            return false;
        default:
            return BaseItemController::CanMerge(ID);
    }
}

void ItemController::OnRemove() {
    BaseItemController::OnRemove();
    // The view goes back to the pool below and may be reused for another item, so neither a
    // running drag nor a placeholder may stay attached to it.
    dragging_ = false;
    RemovePlaceHolder();
    if (SmartPool* pool = SmartPool::Instance()) {
        pool->Despawn(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

// --- chests and ovens ---

void ItemController::OnTick() {
    BaseItemController::OnTick();
    // UnlockStart 1 means the work is running. At 0 it has not begun, and at 2 a tap on the item
    // makes it drop, so neither of those needs the clock.
    if (!itemData || !itemDataBase || itemData->UnlockStart != 1) return;
    const int type = itemDataBase->ItemType;
    if (type != 6 && type != 9) return;
    const double elapsed = Now() - itemData->DropItemTimeStamp;
    // With a StackRecharge of 60, an elapsed time of 15 shows the clock at 0.25, and 60 counts as
    // finished. A StackRecharge of 0 falls through from an elapsed time of 0 on, which also avoids
    // the division.
    if (elapsed < itemDataBase->StackRecharge) {
        EffectItemController->ShowClock(static_cast<float>(elapsed / itemDataBase->StackRecharge));
        return;
    }
    if (type == 9) PlaySound("sfx_oven_complete");
    if (ItemSourceController && ItemSourceController->SetCurrentItemCandrop()) CheckCanDropItem();
}

// --- recipe items ---

bool ItemController::CheckType8SlotIDs(const std::vector<std::string>& list, int slot,
                                       const std::string& ItemID) {
    std::vector<std::string>& slots = itemData->Type8SlotIDs;
    // The three slots are created on first use, so even this query can write to the record. An
    // empty string marks a free slot.
    if (slots.empty()) slots.assign(3, "");
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return false;
    return slots[static_cast<size_t>(slot)].empty() &&
           std::find(list.begin(), list.end(), ItemID) != list.end();
}

// Returns the slot that would take the ID, or -1 for none. Only slot 0 is tried, against Slot1 of
// the config, and it must still be free.
int ItemController::CanDropIntoType8(const std::string& ID) {
    if (!itemData || !itemDataBase || itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE ||
        itemDataBase->ItemType != 8 || !itemType8Config) {
        return -1;
    }
    return CheckType8SlotIDs(itemType8Config->Slot1, 0, ID) ? 0 : -1;
}

// Runs on the dragged ingredient, not on the recipe: it writes its own catalogue ID into the
// recipe's record, lets the recipe look for a finished receipt, then removes itself. The caller
// must have got the slot from CanDropIntoType8, as it is used as an index unchecked.
void ItemController::OnDropIntoItemType8(int slot) {
    auto* recipe = dynamic_cast<ItemController*>(placeHolderParent->GetIItem());
    if (!recipe) return;
    std::vector<std::string>& slots = recipe->itemData->Type8SlotIDs;
    if (slots.empty()) slots.assign(3, "");
    slots[static_cast<size_t>(slot)] = itemDataBase->ID;
    recipe->CheckItemType8Slot();
    // Cleared before OnRemove, so the board does not go on pointing at a view that is back in the
    // pool.
    if (BoardController) BoardController->CurrentMoveItem = nullptr;
    OnRemove();
}

void ItemController::CheckItemType8Slot() {
    KillCanMergeAnimation();
    const std::vector<std::string>& slots = itemData->Type8SlotIDs;
    if (itemType8Config && !slots.empty() && !slots[0].empty()) {
        auto slotIs = [&](size_t i, const std::string& id) {
            return i < slots.size() && slots[i] == id;
        };
        // The first receipt whose sources all match wins. Sources are compared by position: a
        // receipt of A, B needs A in slot 0 and B in slot 1, and slots past its own length are
        // ignored. A receipt without sources never matches.
        for (const ItemType8Receipt& receipt : itemType8Config->Receipts) {
            bool match = !receipt.Source.empty();
            for (size_t i = 0; match && i < receipt.Source.size(); ++i) {
                match = slotIs(i, receipt.Source[i]);
            }
            if (match) {
                Change2OtherItem(receipt.Target, true);
                // Stopping here also keeps the slots and the config from being read after the item
                // has turned into another one.
                break;
            }
        }
    }
    OnReSelectItem();
}

// --- drag ---

void ItemController::FollowPointer(engine::Vec2 screen) {
    transform().SetPosition(engine::ScreenToWorldPoint(gameObject(), screen));
}

void ItemController::OnBeginDrag(engine::PointerEventData& data) {
    if (GamePlayState* screen = ScreenState()) screen->OnPointer();
    if (!BoardController || !itemData) return;
    // The home cell is noted before the CanMove test. If the item cannot move, dragging_ stays
    // false and the rest of the gesture is ignored by OnDrag and OnEndDrag.
    parentToReturnTo = BoardController->GetItemHolder(itemData->Point);
    placeHolderParent = nullptr;
    if (!CanMove()) return;
    dragging_ = true;
    BoardController->CheckKillCanMergeAnimation(this, true);
    BoardController->OnDeselectCurrentItem();
    // Moved under the shared container and made the last sibling, so the dragged item is drawn
    // over the other items there.
    SetTranformParent(BoardController->itemHoldersContain);
    gameObject().SetAsLastSibling();
    BoardController->CurrentMoveItem = this;
    // The item sits right under the finger. Unless it lets raycasts through, the cell below could
    // not receive the pointer.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    FollowPointer(data.position);
    EffectItemController->SetActiveSelecting(false);
}

void ItemController::OnDrag(engine::PointerEventData& data) {
    // Asked on every move, because input can become blocked in the middle of a drag.
    if (dragging_ && BoardController && BoardController->GlobalMove() && CanMove()) {
        FollowPointer(data.position);
    }
}

void ItemController::OnEndDrag(engine::PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!BoardController->GlobalMove() || !CanMove()) {
        // Input was blocked meanwhile: the item goes back rather than stay
        // where the finger left it.
        DoResetLocalPosition();
        RemovePlaceHolder();
        return;
    }
    if (IsDropInventory) {
        IsDropInventory = false;
        // Copied first, since the message is sent after the item has left the board.
        const std::string id = itemData->ID;
        const ITEM_STATUS status = itemData->ITEM_STATUS;
        DropIntoInventory();
        MessageManager::Send(MakeMessage(ItemSpawnedPayload{id, status}));
        MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
        return;
    }
    IHolder* target = placeHolderParent;
    if (!target) {
        DoResetLocalPosition();
        OnReSelectItem();
        RemovePlaceHolder();
    } else if (target->IsEmptyHolder()) {
        OnMoveToPlaceHolderParent();
        OnReSelectItem();
    } else {
        IItem* other = target->GetIItem();
        auto otherData = other->GetIngameItemData();
        // A recipe slot is tried before a merge, and only a plain item may go in; bubbles, sealed
        // items and placeholders fall through to the tests below.
        const int slot = other->CanDropIntoType8(itemDataBase->ID);
        if (slot != -1 && itemData->ITEM_STATUS == ITEM_STATUS::NONE && !isPlaceholder_) {
            OnDropIntoItemType8(slot);
        } else if (!CanMerge(otherData->ID)) {
            // Both sides must agree to a merge: this item through CanMerge with the partner's ID,
            // and the partner through its own record. If either refuses, the two swap places.
            OnSwap();
        } else if (otherData->CanMerge()) {
            OnMerge();
            // Read after OnMerge, when this view has been set up with the new record, so the
            // message carries the ID of the merged item.
            MessageManager::Send(MakeMessage(ItemMergedPayload{itemData->ID}));
        } else {
            OnSwap();
        }
    }
    BoardController->CheckSubTypeDrop();
}

// --- merge ---

ItemController::Merged ItemController::MergeIntoPartner() {
    DataController* data = DataController::Instance();
    IItem* partner = placeHolderParent->GetIItem();
    auto partnerData = partner->GetIngameItemData();
    // Kept now because SetUpData below gives this view the new item, while callers still need the
    // old entry for its level and ID.
    const ItemDataBase* from = itemDataBase;
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    ChangePointAfterDrag();
    // Done while itemData is still the old record, whose InstanceID identifies the chest.
    if (data) data->CheckCurrentUnlockChest(itemData->InstanceID);
    BoardController->RemoveIngameItemData(itemData.get());

    // The new item takes the partner's point, so it appears where the drag ended and not where it
    // began.
    auto made = std::make_shared<IngameItemData>(from->MergeID, partnerData->Point);
    const ItemDataBase* kind = data ? data->GetItemDataBase(made->ID) : nullptr;
    // Named after the level merged from, not the one reached: level 3 plays sfx_merge_03, and
    // level 11 is clamped to sfx_merge_08.
    PlaySound("sfx_merge_0" + std::to_string(std::clamp(from->ItemLevel, 1, kLoudestMergeLevel)));
    // Needs both old records, so it runs before the partner is removed and before this view takes
    // the new one.
    merge_rules::ChargeMergedRecord(*made, *from, kind, *itemData, *partnerData, Now());
    BoardController->AddIngameItemData(made);
    partner->OnRemove();
    SetUpData(made);
    // The cell the drag started from would otherwise still refer to this view, which now belongs
    // to the partner's cell.
    if (parentToReturnTo) parentToReturnTo->SetIItem(nullptr);
    // Must follow SetUpData: it reads itemData->Point, which is then the merged item's cell, so
    // the cartons around that cell open.
    CheckSealCarton();
    DOSpawnAnimation();
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::effSpawn, true);
    EffectItemController->SetDelayActiveItemEff(ITEM_EFFECT::effSpawn, false, kSparkleSeconds);
    OnReSelectItem();
    return {made, from, kind};
}

void ItemController::EndMerge() {
    RemovePlaceHolder();
    // Ticks at once, so a merged item with a running clock shows it without waiting for the next
    // regular tick.
    OnTick();
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
}

void ItemController::OnMerge() {
    DataController* data = DataController::Instance();
    const auto [made, from, kind] = MergeIntoPartner();
    // Bonus items are spawned before EndMerge, so the board-change message goes out when they are
    // already in place.
    CheckDropItemAfterMerge(made);
    EndMerge();

    if (GamePlayController* board = GamePlayController::Instance(); board && data) {
        if (made->ID == "202_4_5" && !data->IsDoneTutorial("202_4_5")) board->Spawn202_4_5();
        if (made->ID == "206_4_4" && !data->IsDoneTutorial("206_4_4")) board->Spawn206_4_4();
    }
    if (data && kind) data->CheckGetReward(made->ID, kind->ItemLevel);
    DailyMissionsController::OnAddDailyMissionsDataValue(4, 1);
    ShowCheatText(from->ID);
    if (!data) return;
    if (data->Level() == 2 && made->ID == "1_2_5") APIController::TrackingFunnel(26, "lv2_merge");
    if (data->Level() == 4) {
        struct Funnel {
            const char* id;
            int step;
            const char* key;
        };
        for (const Funnel& f :
             {Funnel{"5_1_6", 40, "lv4_merge1"}, Funnel{"4_2_6", 41, "lv4_merge2"}}) {
            // Each of these two steps is reported once per player: the key is stored after the
            // first report and checked before the next.
            if (made->ID == f.id && !data->IsDoneTracking(f.key)) {
                APIController::TrackingFunnel(f.step, f.key);
                data->AddDoneTracking(f.key);
            }
        }
    }
}

void ItemController::CheckSealCarton() {
    for (IHolder* cell : BoardController->GetNeighbor10Point(itemData->Point)) {
        if (IItem* neighbour = cell->GetIItem(); neighbour && neighbour != this) {
            neighbour->UnLockSealCarton();
        }
    }
}

// The record gets its bubble status and start time before the view is made from it. The bubble
// starts at this item's position and belongs to the given cell, which must not be null.
void ItemController::SpawnBubble(const std::string& id, IHolder* cell) {
    auto bubble = std::make_shared<IngameItemData>(id, cell->GetPoint());
    bubble->ITEM_STATUS = ITEM_STATUS::DOUBLE_BUBBLE;
    bubble->BubbleTimeStamp = Now();
    BoardController->SpawnItemController(bubble, cell, transform().Position());
    MessageManager::Send(MakeMessage(ItemSpawnedPayload{id, ITEM_STATUS::DOUBLE_BUBBLE}));
    PlaySound("sfx_bubble_spawn");
}

// Makes up to three independent bonus rolls after a merge: a coin, a collect item, then a bubble
// with perhaps a gift bubble. Each spawn looks for an empty cell afresh, so earlier ones take the
// nearest cells and a full board yields none.
void ItemController::CheckDropItemAfterMerge(const std::shared_ptr<IngameItemData>& merged) {
    DataController* data = DataController::Instance();
    const ItemDataBase* kind = data ? data->GetItemDataBase(merged->ID) : nullptr;
    if (!kind) return;
    const ::Point p = merged->Point;
    // Coins are excluded, so merging coins does not produce further coins. For other kinds there
    // is no roll: level 7 and up gives a coin whenever a cell is free.
    if (kind->ItemLevel >= kBonusCoinLevel && kind->ItemTypeID != kCoinTypeId) {
        if (IHolder* cell = BoardController->GetEmptyItemHolderNearest(p)) {
            BoardController->SpawnItemController(kBonusCoin, cell, transform().Position(),
                                                 ITEM_STATUS::NONE);
        }
    }
    LiveopsController* live = LiveopsController::Instance();
    if (live && live->CollectMergePercent > 0 && !IsEventItem(kind->ItemTypeID) &&
        live->CollectMergePercent > BoardController->random(0, 100)) {
        FlyCollectItem();
    }

    const DoubleBubbleConfig& config = data->DoubleBubbleConfig;
    if (!data->CanDropBubble ||
        std::find(config.NoneDropBubble.begin(), config.NoneDropBubble.end(), merged->ID) !=
            config.NoneDropBubble.end()) {
        return;
    }
    int chance = 0;
    bool copyOfNext = false;
    switch (kind->ItemType) {
        case 1: {
            // The cap applies to the level part only. With 3 per level and a maximum of 15, level
            // 4 gives 12 and level 6 gives 15; a task bonus of 20 is then added on top, making 35.
            chance = std::min(Entry(config.Max, 0), kind->ItemLevel * Entry(config.PerLevel, 0));
            DailyTasksManager* daily = DailyTasksManager::Instance();
            auto needed = [daily](int typeId) {
                return daily && daily->IsMainTaskRequiredItemTypeID(typeId);
            };
            bool chainNeeded = needed(kind->ItemTypeID);
            for (int linked : data->GetListLinkedItemTypeID(kind->ItemTypeID)) {
                chainNeeded = chainNeeded || needed(linked);
            }
            // Looks at what the merged item would merge into. If a task wants that, a copy of the
            // merged item is the missing half, so copyOfNext steers the bubble towards a copy. A
            // need for the chain in general only raises the chance.
            if (data->TaskConditionContainItem(kind->MergeID)) {
                chance += config.MainTaskRequiredPercent;
                copyOfNext = true;
            } else if (chainNeeded) {
                chance += config.MainTaskRequiredItemTypeIDPercent;
            }
            break;
        }
        case 2:
            chance = std::min(Entry(config.Max, 1), kind->ItemLevel * Entry(config.PerLevel, 1));
            break;
        case 3:
            // Unlike type 1, this kind is matched by its own ID, and it has no chance at all
            // unless a task asks for it.
            chance = data->TaskConditionContainItem(merged->ID) ? Entry(config.BasePercent, 2) : 0;
            break;
        case 4:
            chance = kind->ItemTypeID == kNoBubbleConsumable ? 0 : Entry(config.BasePercent, 3);
            break;
        default:
            break;
    }
    // A chance of 12 succeeds on rolls 0 to 11, and a chance of 0 on none. The cap on bubbles
    // already on the board holds even for a winning roll.
    if (BoardController->random(0, 100) >= chance ||
        BoardController->CountBubbleItem() >= config.MaxDoubleBubble) {
        return;
    }
    IHolder* cell = BoardController->GetEmptyItemHolderNearest(p);
    if (!cell) return;
    // With Change209_4_1_Percent at 40, rolls below 40 give the time-skip bubble and the rest a
    // copy. The fixed 99 gives a copy for any setting up to 99. Until the bubble tutorial is done,
    // the time-skip bubble is given whatever the roll.
    const int roll = copyOfNext ? 99 : BoardController->random(0, 100);
    const bool copies =
        roll >= config.Change209_4_1_Percent && data->IsDoneTutorial("tutorialDoubBubble");
    const std::string bubble = copies ? merged->ID : kTimeSkipBubble;
    // An ID already in the list ends the method, so the gift bubble below is skipped as well.
    if (data->IsContainInListBubbleID(bubble)) return;
    SpawnBubble(bubble, cell);
    data->AddListBubbleID(bubble);

    if (!data->IsDoneTutorial("tutorialDoubBubble") ||
        BoardController->CountBubbleItem() >= kMostBubblesWithGift || !canAddBubbleLuckyGift) {
        return;
    }
    // Searched again because the first bubble has just taken the cell found above.
    IHolder* giftCell = BoardController->GetEmptyItemHolderNearest(p);
    if (!giftCell || BoardController->random(0, 100) >= config.LuckyGiftPercent) return;
    // Lets this view give the gift at most once until something sets the flag again. It is cleared
    // only when a gift really spawns, so a failed roll leaves the chance open.
    canAddBubbleLuckyGift = false;
    SpawnBubble(kLuckyGiftBubble, giftCell);
}

// --- tap ---

void ItemController::OnPointerClick(engine::PointerEventData&) {
    if (!itemData || !itemDataBase) return;
    ShowCheatText(itemDataBase->ID);
    if (IBoardCheat* cheat = IBoardCheat::Editing()) {
        // In cheat editing the tap opens the panel and nothing else, even on items that normally
        // cannot be tapped.
        cheat->OnShowCheatPanel(this);
        return;
    }
    if (!itemData->CanTap() || !canTap) return;
    OnSelectItem(false);
    if (GamePlayState* screen = ScreenState()) screen->OnPointer();
    if (itemDataBase->ItemType == 2 && itemData->CurrentItemCandrop <= 0 && BoardController) {
        // The wait is the share of the recharge still to go: with a period of 100 and 30 elapsed
        // it is 0.7. The clamp covers a clock that has run past its period or lies in the future.
        const int period = itemDataBase->StackRecharge;
        const float wait =
            period > 0
                ? std::clamp(static_cast<float>(1 - (Now() - itemData->DropItemTimeStamp) / period),
                             0.0f, 1.0f)
                : kUnknownWait;
        BoardController->CheckItem209Tutorial(itemData->ID, wait);
    }
}

void ItemController::OnSelectItem(bool irgnoreDOKill) {
    if (!itemData || !BoardController) return;
    // These two items act on the first tap, before the selection test below, and still go on to be
    // selected.
    if (itemData->ID == kToBoard1 || itemData->ID == kToBoard0) {
        if (GamePlayState* screen = ScreenState()) {
            screen->MoveToBoard(itemData->ID == kToBoard1 ? 1 : 0);
        }
    }
    EffectItemController->DOSelectAnimation(irgnoreDOKill);
    IItem* selected = BoardController->CurrentSelectedItem;
    auto selectedData = selected ? selected->GetIngameItemData() : nullptr;
    // Compared by InstanceID because several items on the board can share an ID. A tap on any item
    // but the selected one only moves the selection, so nothing is used up by a first tap.
    if (!selectedData || selectedData->InstanceID != itemData->InstanceID) {
        PlaySound(itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE ? "sfx_bubble_spawn"
                                                                      : "sfx_spawn_manual");
        BoardController->OnDeselectCurrentItem();
        OnReSelectItem();
        return;
    }
    if (itemData->ITEM_STATUS != ITEM_STATUS::NONE || isPlaceholder_) return;
    const int type = itemDataBase->ItemType;
    if (type == 4) {
        // False means nothing was spent, so the item stays on the board and remains selected.
        if (!UseConsumable()) return;
        ::BoardController* board = BoardController;
        // The board pointer was copied above because the view may be back in the pool after this
        // call; the steps below use only that copy. The selection is cleared so that it does not
        // keep pointing at the removed item.
        OnRemove();
        board->OnShowInfo(nullptr);
        board->CheckSubTypeDrop();
        board->CurrentSelectedItem = nullptr;
        return;
    }
    if ((type == 6 || type == 9) && itemData->UnlockStart == 2) {
        DropItemWhenClick();
        return;
    }
    if (!isSource) return;
    if (itemData->CurrentItemCandrop > 0) {
        DropItemWhenClick();
        return;
    }
    // Reached only by a source with nothing left to drop: the tap draws attention to the recharge
    // button and shows the recharging notice for a moment.
    PlaySound("sfx_cant_spawn");
    CheckCanDropItem();
    UIController* hub = UIController::Instance();
    if (hub && hub->InfoDetailController) hub->InfoDetailController->DoEffectBtnRecharge();
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::goRecharging, true);
    EffectItemController->SetDelayActiveItemEff(ITEM_EFFECT::goRecharging, false, kNoticeSeconds);
    DataController* data = DataController::Instance();
    GamePlayController* board = GamePlayController::Instance();
    if (data && board && data->IsDoneTutorial("209_4_5")) board->CheckShowOfferHourglass();
}

// Applies the item's effect and returns true when it was spent. It does not remove the item
// itself; OnSelectItem does that on true, so a new case must return false if it had no effect.
bool ItemController::UseConsumable() {
    DataController* data = DataController::Instance();
    ResourceHelper* resources = ResourceHelper::Instance();
    if (!data || !resources) return false;
    const int typeId = itemDataBase->ItemTypeID;
    const std::optional<int> amount = resources->AmountOf(typeId, itemDataBase->ItemLevel);
    if (!amount) return false;  // no use: the item stays
    const engine::Vec2 at = transform().Position();
    TopBarController* topBar = TopBarController::Instance();
    // A currency: added at once, reported twice, flown to its counter.
    auto earn = [&](const char* currency, const char* source,
                    void (TopBarController::*flyIn)(engine::Vec2, int)) {
        // Only reports and animates: each case adds the amount to the player's data before calling
        // this, so a missing top bar costs the animation but not the currency. It returns true so
        // that a case can return its result directly.
        FirebaseServiceController::LogEarn(currency, *amount, source);
        APIController::LogResourceEarn(currency, *amount, "gameplay", "item");
        if (topBar) (topBar->*flyIn)(at, *amount);
        return true;
    };
    switch (typeId) {
        case 202:
            data->AddEnergy(*amount, true);
            return earn("energy", "energy_earn_item", &TopBarController::SpawnEarnEnergyEffect);
        case 204:
            data->SetGold(data->Gold() + *amount);
            return earn("coin", "coin_earn_item_use", &TopBarController::SpawnEarnGoldEffect);
        case 206:
            data->SetGem(data->Gem() + *amount);
            return earn("gem", "gem_earn_item_use", &TopBarController::SpawnEarnRubyEffect);
        case 209:
            BoardController->OnUseItemSpeedUp(*amount);
            DailyMissionsController::OnAddDailyMissionsDataValue(8, 1);
            if (LiveopsController* live = LiveopsController::Instance()) {
                live->OnAddAchievementDataValue(3, 1);
            }
            PlaySound("sfx_activate_timeskip");
            FirebaseServiceController::LogEventBoosterUsed(itemData->ID);
            APIController::LogResourceSpend("time_skip", 1, "gameplay", "item");
            if (auto* notices = PushNotificationController::Instance()) {
                notices->ReSetNoti_ItemRecharged();
            }
            return true;
        case 210:
            data->ActiveInfinityEnergy(*amount);
            if (topBar) topBar->SpawnEarnUnlimitEnergyEffect(at);
            return true;
        case 5001: {
            PlaySound("sfx_collect_energy");
            if (APIController* api = APIController::Instance()) api->PostScore(*amount);
            GamePlayController* board = GamePlayController::Instance();
            NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
            engine::Ref<EventLeaderboardTaskController> card = strip ? strip->EventLBTask : nullptr;
            if (UIController* hub = UIController::Instance()) {
                // The callback takes its own copy of the card reference, since it may run after
                // this method has returned and the item is gone. The reference is tested again
                // inside for the same reason.
                hub->SpawnEventItemReward("5001_4_5", *amount, at, PositionOf(card.Get()), [card] {
                    if (card) card->UpdateData();
                });
            }
            return true;
        }
        // A type with an amount but no case here is not used up.
        default:
            return false;
    }
}
