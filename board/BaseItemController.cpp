/*
 * Keeps a pooled board view in step with the record bound to it. SetUpData binds the record and
 * hands over to ReSetUpData, which chooses the look for the status, registers the view with its
 * parent cell and refreshes the order markers. Clock ticks and time skips then work from the
 * record's time stamps and may break a bubble or refresh the drop look. Change2OtherItem puts a
 * new record in at the end of the frame by way of SetUpData, while OnRemove gives up the clock,
 * the cell, the pooled parts, the tweens and the routines. Awake has to run before any of this,
 * because the effect controller it finds is used unchecked.
 */
#include "board/BaseItemController.h"

#include <algorithm>

#include "board/BoardController.h"
#include "board/EffectItemController.h"
#include "board/GamePlayController.h"
#include "board/IHolder.h"
#include "board/ItemController.h"
#include "board/ItemDataBase.h"
#include "board/ItemSourceController.h"
#include "board/ItemTy8EffectController.h"
#include "board/SubTypeController.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SmartPool.h"
#include "core/art/ItemIconArt.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "progression/DailyTasksManager.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace {

// Seconds the view takes to glide into its cell, and the sparkle after.
constexpr double kGlideSeconds = 0.5;
constexpr float kSparkleSeconds = 0.5f;
constexpr float kTimeSkipSeconds = 0.5f;
constexpr int kPriority = 1000;
// The status pictures: [0] bubble, [1] lucky-gift bubble in the dice
// event, [2] cobweb, [3] to [5] sealed cartons.
constexpr size_t kBubblePicture = 0;
constexpr size_t kGiftBubblePicture = 1;
constexpr size_t kCobwebPicture = 2;
constexpr int kFirstCartonPicture = 3;
// The first carton picture plus the offset has to stay inside the six entries of itemStatus, so
// the offset may be 0 to 2.
constexpr int kCartonPictures = 3;
// Item type ids of event items that leave the board when their event ends.
constexpr int kFirstCollectItem = 2001;
constexpr int kLastCollectItem = 2004;
constexpr int kRankingToken = 5001;

// Null without a board; the callers take that to mean that no order can be filled.
NewTaskUIController* OrderStrip() {
    GamePlayController* board = GamePlayController::Instance();
    return board ? board->NewTaskUIController : nullptr;
}

// Gives back the whole object that carries the component. Without a pool the object is just hidden
// and stays where it is.
void Despawn(engine::Component* component) {
    if (!component) return;
    if (SmartPool* pool = SmartPool::Instance()) {
        pool->Despawn(&component->gameObject());
    } else {
        component->gameObject().SetActive(false);
    }
}

}  // namespace

void BaseItemController::Awake() {
    // The leading colons name the type, because inside the class the member of the same name hides
    // it.
    EffectItemController = gameObject().GetComponent<::EffectItemController>();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

::Point BaseItemController::Point() const {
    return itemData ? itemData->Point : ::Point();
}

double BaseItemController::Now() {
    return GlobalTimer::GameNow();
}

void BaseItemController::PlaySound(const std::string& name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySoundGamePlay(name);
}

// The slot is a pointer to a member of ResourceHelper, so a caller can name a template before
// anyone knows whether the registry exists.
engine::GameObject* BaseItemController::TakePooledObject(
    std::shared_ptr<const engine::Prefab> ResourceHelper::*templateSlot) {
    ResourceHelper* resources = ResourceHelper::Instance();
    SmartPool* pool = SmartPool::Instance();
    return resources && pool ? pool->Spawn(resources->*templateSlot, &gameObject()) : nullptr;
}

IHolder* BaseItemController::ParentCell() const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<IHolder>() : nullptr;
}

void BaseItemController::SubscribeClock() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
}

void BaseItemController::UnsubscribeClock() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

// --- binding and look ---

void BaseItemController::SetBoadController() {
    // A controller that is already set is kept, so rebinding a pooled view does not look it up
    // again.
    if (BoardController) return;
    if (ResourceHelper* resources = ResourceHelper::Instance()) {
        BoardController = resources->BoardController;
    }
}

void BaseItemController::SetUpData(std::shared_ptr<IngameItemData> data) {
    SetBoadController();
    WatchingAdsBubble = false;
    EffectItemController->HideAllEffect();
    // A pooled view may have shown another kind of item before.
    ReturnComponents();
    // SetUpItemStatusNone is what sets this flag, and it runs just for status NONE. Without the
    // reset, a cobwebbed item in a reused view would still be ticked as the producer shown before
    // it.
    isSource = false;
    isPlaceholder_ = false;
    itemData = std::move(data);
    // The lookup is virtual and the base version returns null, in which case ReSetUpData leaves
    // without drawing anything. It has to come before that call.
    itemDataBase = GetItemDataBase(itemData->ID);
    ReSetUpData();
    IsDropInventory = false;
    IgnoreByTutorial = false;
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

void BaseItemController::ReSetUpData() {
    if (!itemData || !itemDataBase) return;
    EffectItemController->SetActiveCanOpenChest(false);
    // Has to run before the isSource test below, since it may set that flag for the record.
    SetUpItemStatus();
    if (IHolder* cell = ParentCell()) cell->SetIItem(this);
    if (isSource) CheckCanDropItem();
    CheckTaskComplete();
    // A chest can be opened while no other chest is unlocking and its own unlock has not begun.
    // The goOpenMe hint needs the same and also goes away once task 0_1_12 is done.
    if (itemDataBase->ItemType == 6) {
        DataController* data = DataController::Instance();
        bool active =
            data && data->GetGameData().CurrentUnlockChest.empty() && itemData->UnlockStart == 0;
        EffectItemController->SetActiveCanOpenChest(active);
        EffectItemController->SetActiveItemEff(ITEM_EFFECT::goOpenMe,
                                               active && !(data && data->IsDoneTask("0_1_12")));
    }
}

void BaseItemController::SetUpItemStatus() {
    EffectItemController->PlayAnimationDefault();
    const ITEM_STATUS status = itemData->ITEM_STATUS;
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::goImgEffect, status != ITEM_STATUS::NONE);
    // Undoes what a carton (icon off) or a cobweb (grey) left behind, as the same view passes
    // through several statuses.
    Icon->SetEnabled(true);
    Icon->grayscale = false;
    switch (status) {
        case ITEM_STATUS::NONE:
            SetUpItemStatusNone();
            break;
        case ITEM_STATUS::DOUBLE_BUBBLE: {
            SetIcon();
            LiveopsController* live = LiveopsController::Instance();
            bool gift =
                itemData->ID == ItemController::kLuckyGiftBubble && live && live->IsInEvent1001;
            EffectItemController->SetImgEffect(
                itemStatus[gift ? kGiftBubblePicture : kBubblePicture]);
            if (Now() - itemData->BubbleTimeStamp >= kBubbleLifetime) {
                // A bubble that ran out before this setup breaks without a sound and is not put on
                // the clock. The change to a coin waits for the end of the frame, so the rest of
                // the setup still works on the bubble's record.
                BreakBubble(false);
            } else {
                EffectItemController->PlayAnimationItemBubble();
                SubscribeClock();
            }
            break;
        }
        case ITEM_STATUS::COBWEBBED:
            SetIcon();
            Icon->grayscale = true;
            EffectItemController->SetImgEffect(itemStatus[kCobwebPicture]);
            break;
        case ITEM_STATUS::SEAL_CARTON:
        case ITEM_STATUS::SEAL_TO_NONE: {
            int carton = kFirstCartonPicture;
            // The variant is drawn anew at each setup and is not stored in the record. An offset
            // of 2 gives picture 5, the last one; without a board the first carton is used.
            if (BoardController) carton += BoardController->random(0, kCartonPictures);
            EffectItemController->SetImgEffect(itemStatus[static_cast<size_t>(carton)]);
            Icon->SetEnabled(false);
            break;
        }
    }
    Icon->transform().localScale = {1, 1};
}

void BaseItemController::SetUpItemStatusNone() {
    SetIcon();
    // Decided before the parts below are fetched, because they and the clock subscription depend
    // on it.
    isSource = itemDataBase->CanDropItem();
    if (isSource || itemData->UnlockStart > 0) {
        // ReSetUpData can run again on the same record without returning the parts, so a part
        // already held is bound again instead of taking a second one from the pool.
        if (!ItemSourceController) {
            ItemSourceController =
                TakePooled<::ItemSourceController>(&ResourceHelper::pfItemSourceController);
        }
        if (ItemSourceController) {
            ItemSourceController->SetUpData(itemData, itemDataBase, EffectItemController);
            SetCurrentItemCandrop();
        }
    }
    if (itemDataBase->SubType == 1) {
        // Brings the sub-type charges up to the present before the part and the drop look use
        // them.
        itemData->SetCurrentSubTypeItemCandrop(*itemDataBase, Now());
        if (!SubTypeController) {
            SubTypeController =
                TakePooled<::SubTypeController>(&ResourceHelper::pfSubTypeController);
        }
        if (SubTypeController) {
            SubTypeController->SetUpData(itemData, itemDataBase, EffectItemController,
                                         BoardController);
        }
        CheckCanDropItem();
    }
    // Plain items stay off the clock. An unlock counts here just while UnlockStart is 1, although
    // the part above is fetched for any value over 0.
    if (itemDataBase->SubType == 1 || isSource || itemData->UnlockStart == 1) SubscribeClock();
    ResourceHelper* resources = ResourceHelper::Instance();
    EffectItemController->SetActiveItemEff(
        ITEM_EFFECT::effItemType4,
        resources && resources->CanEffectItemHightLightBlue(itemData->ID));
    EffectItemController->SetActiveMax(itemDataBase->MergeID == "0");
}

void BaseItemController::SetIcon() {
    const std::string key = itemDataBase->IconID.empty() ? itemDataBase->ID : itemDataBase->IconID;
    // Stored before the load starts, since the callback reads the key from the view and not from
    // this call.
    iconKey_ = key;
    // The atlas comes a frame after it is first asked for and at once after that.
    static std::shared_ptr<engine::SpriteAtlas> atlas;
    if (atlas) {
        Icon->color = engine::Color::White();
        Icon->sprite = atlas->GetSprite(art::kItemIconPrefix + key);
        return;
    }
    // Transparent while waiting, so the icon of the item shown before does not stay visible.
    Icon->color = engine::Color::Clear();
    auto load = engine::SpriteAtlases::LoadAsync(art::ItemIconAtlas());
    // The view may be destroyed before the load ends; the reference can be tested then, a plain
    // pointer could not.
    engine::Ref<BaseItemController> self = this;
    load->OnCompleted([load, self](engine::AsyncOperation&) {
        // A load without a value leaves the icon transparent and the atlas unset, so the next
        // SetIcon asks again.
        if (!load->value()) return;
        atlas = *load->value();
        // A pooled view may show another item by the time the atlas arrives.
        if (self && self->Icon) {
            self->Icon->color = engine::Color::White();
            self->Icon->sprite = atlas->GetSprite(art::kItemIconPrefix + self->iconKey_);
        }
    });
}

// --- order markers ---

void BaseItemController::CheckTaskComplete() {
    if (!itemData || itemData->ITEM_STATUS != ITEM_STATUS::NONE || isPlaceholder_) {
        // Orders take plain items only.
        bTaskComplete = bTaskCanDone = bDailyTaskComplete = bDailyTaskCanDone = false;
        EffectItemController->SetActiveTaskComplete(false);
        EffectItemController->SetActiveDailyTaskComplete(false);
        EffectItemController->SetActiveTaskCanDone(false);
        return;
    }
    DataController* data = DataController::Instance();
    // Ordinary orders go first: when one wants the item, the method returns before it looks at the
    // daily tasks and leaves their flags as they are.
    bTaskComplete = data && data->TaskConditionContainItem(itemData->ID);
    EffectItemController->SetActiveTaskComplete(bTaskComplete);
    if (bTaskComplete) {
        // A flag that is already set is not worked out again here; calling CheckTaskCanDone
        // directly does that.
        if (!bTaskCanDone) CheckTaskCanDone();
        return;
    }
    if (bTaskCanDone) {
        bTaskCanDone = false;
        // Both kinds of order share this marker, so it stays lit if a daily task can still be
        // filled.
        EffectItemController->SetActiveTaskCanDone(bDailyTaskCanDone);
    }
    DailyTasksManager* daily = DailyTasksManager::Instance();
    bDailyTaskComplete = daily && daily->DailyTaskConditionContainItem(itemData->ID);
    EffectItemController->SetActiveDailyTaskComplete(bDailyTaskComplete);
    // Equal flags need no work. Wanted but not yet marked asks the strip; marked but no longer
    // wanted asks it too, so that the mark can go.
    if (bDailyTaskCanDone != bDailyTaskComplete) CheckDailyTaskCanDone();
}

void BaseItemController::CheckTaskCanDone() {
    NewTaskUIController* strip = OrderStrip();
    bTaskCanDone = itemData && strip && strip->TaskCanDoneConditionContainItem(itemData->ID);
    EffectItemController->SetActiveTaskCanDone(bTaskCanDone || bDailyTaskCanDone);
}

void BaseItemController::CheckDailyTaskCanDone() {
    NewTaskUIController* strip = OrderStrip();
    bDailyTaskCanDone =
        itemData && strip && strip->DailyTaskCanDoneConditionContainItem(itemData->ID);
    EffectItemController->SetActiveTaskCanDone(bTaskCanDone || bDailyTaskCanDone);
}

bool BaseItemController::TaskRequired() {
    return EffectItemController->TaskRequired();
}

bool BaseItemController::DailyGameTaskRequired() {
    return EffectItemController->DailyGameTaskRequired();
}

// --- predicates ---

bool BaseItemController::CanMove() {
    // canTap is false during a glide, which keeps the player from picking the item up halfway.
    return itemData && itemData->CanMove() && canTap;
}

// Leaves canTap out, unlike CanMove, so an item that is still gliding can be displaced by another.
bool BaseItemController::CanSwap() {
    return itemData && itemData->CanMove();
}

// Compares ids and the top level but not the status, so a caller that cares about bubbles or
// cartons has to test for them.
bool BaseItemController::CanMerge(const std::string& ID) {
    return !IsMaxLevel() && itemData && ID == itemData->ID;
}

bool BaseItemController::IsMaxLevel() {
    // An empty id and "0" both mean there is nothing to merge into. A view without a catalogue
    // kind counts as top level too, which makes CanMerge refuse it.
    return !itemDataBase || itemDataBase->MergeID.empty() || itemDataBase->MergeID == "0";
}

// The result is 0, 1000 or 2000. A cobwebbed item next to a sealed carton gets 1000 + 1000 = 2000;
// a plain item next to two cartons gets 1000, because the loop ends at the first one found. A
// record has to be bound.
void BaseItemController::CalculatePriority() {
    const ITEM_STATUS status = itemData->ITEM_STATUS;
    Priority =
        status == ITEM_STATUS::COBWEBBED || status == ITEM_STATUS::SEAL_TO_NONE ? kPriority : 0;
    if (!BoardController) return;
    for (IHolder* cell : BoardController->GetNeighbor10Point(itemData->Point)) {
        auto neighbour = cell->GetChildIngameItemData();
        if (neighbour && neighbour->ITEM_STATUS == ITEM_STATUS::SEAL_CARTON) {
            Priority += kPriority;
            return;
        }
    }
}

// --- selection and markers ---

void BaseItemController::OnReSelectItem() {
    EffectItemController->SetActiveSelecting(true);
    if (BoardController) {
        BoardController->OnShowInfo(itemData);
        BoardController->CurrentSelectedItem = this;
    }
}

void BaseItemController::OnDeselectItem() {
    EffectItemController->SetActiveSelecting(false);
}

void BaseItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active) {
    EffectItemController->SetActiveItemEff(effect, active);
}

void BaseItemController::SetEnableCanOpenChest(bool active) {
    if (itemData) EffectItemController->SetEnableCanOpenChest(active, itemData->UnlockStart);
}

// --- movement ---

void BaseItemController::RemovePlaceHolder() {
    // Forgets the two cells without telling them, so what they hold must be settled before this
    // call.
    parentToReturnTo = nullptr;
    placeHolderParent = nullptr;
}

void BaseItemController::SetTranformParent(engine::GameObject* parent) {
    // The local position would mean another place under the new parent. Saving the world position
    // and putting it back keeps the view where it is seen, so a glide can start from there.
    const engine::Vec2 world = transform().Position();
    gameObject().SetParent(parent);
    transform().SetPosition(world);
}

void BaseItemController::SetPoint(::Point point) {
    if (itemData) itemData->Point = point;
}

void BaseItemController::ChangePointAfterDrag() {
    // Needs a target cell and a bound record; neither is checked here.
    SetTranformParent(&placeHolderParent->GetTransform().gameObject());
    if (BoardController) BoardController->CurrentMoveItem = nullptr;
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    itemData->Point = placeHolderParent->GetPoint();
    // Puts the view at the centre at once, with no glide. It comes after the change of parent,
    // which would otherwise keep the dragged position.
    transform().localPosition = {0, 0};
}

void BaseItemController::OnMoveToPlaceHolderParent() {
    ChangePointAfterDrag();
    placeHolderParent->SetIItem(this);
    // The start cell is emptied after the target is filled, so the two must be different cells.
    if (parentToReturnTo) parentToReturnTo->SetIItem(nullptr);
    RemovePlaceHolder();
}

void BaseItemController::OnSwap() {
    IHolder* target = placeHolderParent;
    ChangePointAfterDrag();
    // Read before the target is given this view, after which the cell would no longer lead to the
    // item being pushed out.
    auto displacedData = target->GetChildIngameItemData();
    IItem* displaced = displacedData && BoardController
                           ? BoardController->GetItemController(displacedData->InstanceID)
                           : nullptr;
    target->SetIItem(this);
    // The record's point is already the target's, so the search starts from the cell the two items
    // met in.
    IHolder* cell =
        BoardController ? BoardController->GetEmptyItemHolderNearest(itemData->Point) : nullptr;
    // The start cell is free now, so a cell is found; a drag from nowhere
    // sends the displaced item back where this one came from.
    if (!cell) cell = parentToReturnTo;
    // Has to come before the displaced item is placed: the cell found may be this very one, and
    // clearing it later would wipe out the new occupant.
    if (parentToReturnTo) parentToReturnTo->SetIItem(nullptr);
    if (displaced && cell) {
        cell->SetIItem(displaced);
        // The record's point, the parent and the cell's item must all name the same cell. The
        // change of parent keeps the screen position, so the displaced item glides from where it
        // stood.
        displaced->SetPoint(cell->GetPoint());
        displaced->RemovePlaceHolder();
        displaced->SetTranformParent(&cell->GetTransform().gameObject());
        displaced->DoMoveToCenter(false);
    }
    RemovePlaceHolder();
    OnReSelectItem();
}

void BaseItemController::DoResetLocalPosition() {
    // Without a start cell there is nowhere to go back to. That cell's item and the record's point
    // are not touched here, just the view's parent and place.
    if (!parentToReturnTo) return;
    SetTranformParent(&parentToReturnTo->GetTransform().gameObject());
    if (BoardController) BoardController->CurrentMoveItem = nullptr;
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    DoMoveToCenter(false);
}

void BaseItemController::DoMoveToCenter(bool ShowEffect) {
    canTap = false;
    engine::GameObject* cell = gameObject().parent();
    if (cell) {
        // The whole cell moves to the end of its siblings, so the gliding view is drawn over its
        // neighbours. The old index is kept to put the cell back on arrival.
        siblingIndex = cell->SiblingIndex();
        cell->SetAsLastSibling();
    }
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    engine::Ref<engine::GameObject> cellRef = cell;
    // The callback uses a plain pointer to the view. Making the view the owner lets OnRemove stop
    // the glide through KillOwner before that callback runs.
    engine::Tweens()
        .MoveLocal(transform(), {0, 0}, kGlideSeconds)
        .SetOwner(this)
        .OnComplete([this, cellRef, ShowEffect] {
            if (cellRef) cellRef->SetSiblingIndex(siblingIndex);
            canTap = true;
            if (ShowEffect) {
                EffectItemController->SetActiveItemEff(ITEM_EFFECT::effSpawn, true);
                EffectItemController->SetDelayActiveItemEff(ITEM_EFFECT::effSpawn, false,
                                                            kSparkleSeconds);
            }
        });
}

void BaseItemController::DropIntoInventory() {
    // The cell lets go first: the record's point leaves the board.
    IHolder* cell = BoardController ? BoardController->GetItemHolder(itemData->Point) : nullptr;
    if (cell && cell->GetIItem() == this) cell->SetIItem(nullptr);
    // The start cell may be another one than the cell at the record's point. Each is emptied just
    // if it still holds this view.
    if (parentToReturnTo && parentToReturnTo->GetIItem() == this)
        parentToReturnTo->SetIItem(nullptr);
    itemData->Point = ::Point(kOffBoard, kOffBoard);
    itemData->InInventoryTimeStamp = Now();
    // The inventory gets the record before OnRemove takes it off the board's list.
    if (DataController* data = DataController::Instance()) data->AddItemInventory(itemData);
    if (BoardController) {
        BoardController->OnShowInfo(nullptr);
        BoardController->CurrentSelectedItem = nullptr;
        BoardController->CurrentMoveItem = nullptr;
    }
    // An unlock in progress is called off, so the item comes back from the inventory with its
    // unlock not started.
    if (itemData->UnlockStart == 1) itemData->UnlockStart = 0;
    OnRemove();
    // Sent last, so that listeners find the item already off the board.
    MessageManager::Send(Message(RuvoMessageType::OnUpdateInventory));
}

// --- tick and time ---

void BaseItemController::OnTick() {
    if (!itemData || !itemDataBase) return;
    if (itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
        // With a stamp of 100 the bubble breaks at the first tick from 159 on. While an
        // advertisement is being watched it waits, and a later tick breaks it.
        if (Now() - itemData->BubbleTimeStamp >= kBubbleLifetime && !WatchingAdsBubble) {
            BreakBubble(BoardController && BoardController->IsInGamePlay());
        }
        return;
    }
    // The part has to be ticked each time; the drop look is refreshed just when it reports a
    // change.
    if (isSource && ItemSourceController && ItemSourceController->OnTick()) CheckCanDropItem();
    if (itemDataBase->SubType == 1 && SubTypeController && SubTypeController->OnTick()) {
        CheckCanDropItem();
    }
}

void BaseItemController::BreakBubble(bool withSound) {
    const std::string id = itemData->ID;
    if (DataController* data = DataController::Instance()) data->RemoveListBubbleID(id);
    // Does not save the game. The bubble's record stays bound until the end of the frame.
    Change2OtherItem(kBubbleCoin, false);
    if (withSound) PlaySound("sfx_bubble_break");
    // These two flags are shared by the whole game and not held per view, so the end of the bubble
    // has to set them again.
    if (id == ItemController::kTimeSkipBubble) ItemController::canAddBubble209_4_1 = true;
    if (id == ItemController::kLuckyGiftBubble) ItemController::canAddBubbleLuckyGift = true;
}

void BaseItemController::OnPopBubble() {
    if (itemData && itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) BreakBubble(true);
}

void BaseItemController::OnAddTime(int sec) {
    if (!itemData || !itemDataBase) return;
    bool skipped = false;
    if (itemDataBase->SubType == 1) {
        // Moving the stamp back makes more time seem to have passed. With a stamp of 1000, a clock
        // at 1030 and a skip of 60, the stamp becomes 940 and the elapsed time grows from 30 to 90
        // seconds.
        itemData->SubTypeDropTimeStamp -= sec;
        skipped = true;
    }
    // Producers and unlocking chests share one stamp, so the two cases exclude each other and it
    // is not moved twice.
    if (isSource) {
        itemData->DropItemTimeStamp -= sec;
        skipped = true;
    } else if ((itemDataBase->ItemType == 6 || itemDataBase->ItemType == 9) &&
               itemData->UnlockStart == 1) {
        itemData->DropItemTimeStamp -= sec;
        skipped = true;
    }
    if (skipped) {
        EffectItemController->SetActiveItemEff(ITEM_EFFECT::effUseTimeSkip, true);
        EffectItemController->SetDelayActiveItemEff(ITEM_EFFECT::effUseTimeSkip, false,
                                                    kTimeSkipSeconds);
    }
    // Applies the skipped time at once instead of at the next clock tick.
    OnTick();
}

void BaseItemController::DoAddTimeAnimation(float percent) {
    // The view may be gone or show another record when the callback comes, so both the reference
    // and the kind of item are tested again there.
    EffectItemController->ShowClock(percent, true, [self = engine::Ref<BaseItemController>(this)] {
        if (self && (self->isSource || (self->itemDataBase && self->itemDataBase->SubType == 1))) {
            self->CheckCanDropItem();
        }
    });
}

// --- changes and removal ---

void BaseItemController::Change2OtherItem(const std::string& itemID, bool saveData) {
    // The flag turns away a second request until the first is carried out, so a bubble tapped in
    // the frame it expires gives one coin and not two. Outside gameplay nothing changes.
    if (isChange2OtherItem || !BoardController || !BoardController->IsInGamePlay()) return;
    isChange2OtherItem = true;
    if (ItemTy8EffectController) {
        engine::Object::Destroy(&ItemTy8EffectController->gameObject());
        ItemTy8EffectController = nullptr;
    }
    EffectItemController->PlayAnimationDefault();
    BoardController->CheckKillCanMergeAnimation(this, false);
    EffectItemController->HideAllEffect();
    // The swap waits for the end of the frame because callers further up, such as ReSetUpData, are
    // still using the current record.
    StartRoutine(Change2OtherItemAtEndOfFrame(itemID, saveData));
}

// The id is taken by value. BreakBubble passes a literal, which lives in a temporary string that
// is gone by the time the routine resumes.
engine::Routine BaseItemController::Change2OtherItemAtEndOfFrame(std::string itemID,
                                                                 bool saveData) {
    co_await engine::WaitForEndOfFrame();
    BoardController->RemoveIngameItemData(itemData.get());
    // Takes the cell from the old record, so it has to come before SetUpData replaces that record.
    auto changed = std::make_shared<IngameItemData>(itemID, itemData->Point);
    BoardController->AddIngameItemData(changed);
    // The old item's subscription ends here; SetUpData subscribes again if the new item needs
    // ticks.
    UnsubscribeClock();
    BoardController->ReSetCanMerge(this);
    SetUpData(changed);
    if (itemDataBase && itemDataBase->ItemType != 3) DOSpawnAnimation();
    // Change2OtherItem hid all effects, the selection frame among them, so a view that is still
    // selected gets its frame and info back.
    if (BoardController->CurrentSelectedItem == this) {
        EffectItemController->SetActiveSelecting(true);
        BoardController->OnShowInfo(itemData);
    }
    if (saveData) {
        if (DataController* data = DataController::Instance()) data->SaveData(false);
    }
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
    isChange2OtherItem = false;
}

// A carton opens in two stages: SEAL_CARTON turns into a cobweb, while SEAL_TO_NONE goes straight
// to a plain item. Other statuses return before any redraw or animation.
void BaseItemController::UnLockSealCarton() {
    if (!itemData) return;
    if (itemData->ITEM_STATUS == ITEM_STATUS::SEAL_TO_NONE) {
        itemData->ITEM_STATUS = ITEM_STATUS::NONE;
    } else if (itemData->ITEM_STATUS == ITEM_STATUS::SEAL_CARTON) {
        itemData->ITEM_STATUS = ITEM_STATUS::COBWEBBED;
    } else {
        return;
    }
    ReSetUpData();
    DOSpawnAnimation();
}

void BaseItemController::ReturnComponents() {
    Despawn(SubTypeController);
    // Cleared so that the next setup takes a new part and does not reuse one that is back in the
    // pool and may serve another view.
    SubTypeController = nullptr;
    Despawn(ItemSourceController);
    ItemSourceController = nullptr;
    if (ItemTy8EffectController) {
        engine::Object::Destroy(&ItemTy8EffectController->gameObject());
        ItemTy8EffectController = nullptr;
    }
}

void BaseItemController::OnRemove() {
    // Comes first, so that no tick reaches a view that is being taken down.
    UnsubscribeClock();
    if (BoardController && itemData) {
        BoardController->RemoveIngameItemData(itemData.get());
        BoardController->RemoveItemController(this);
        BoardController->ReSetCanMerge(this);
        if (BoardController->CurrentSelectedItem == this)
            BoardController->CurrentSelectedItem = nullptr;
    }
    UIController* hub = UIController::Instance();
    if (hub && hub->IsInGameplay && itemData) {
        if (DataController* data = DataController::Instance()) {
            data->CheckCurrentUnlockChest(itemData->InstanceID);
        }
    }
    if (BoardController && itemData) {
        IHolder* cell = BoardController->GetItemHolder(itemData->Point);
        // Another view may have taken the cell already, and its entry must stay.
        if (cell && cell->GetIItem() == this) cell->SetIItem(nullptr);
    }
    ReturnComponents();
    EffectItemController->HideAllEffect();
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::goFull, false);
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::goRecharging, false);
    // Tweens are filed under three keys: those owned by the view, those owned by its effect
    // controller and those aimed at the object. Missing one would let an old animation go on in a
    // reused view.
    engine::Tweens().KillOwner(this);
    engine::Tweens().KillOwner(EffectItemController);
    engine::Tweens().KillTarget(&gameObject());
    // This also drops a change of item that was waiting for the end of the frame. The routine then
    // cannot clear its own flag, so the next line does; left set, it would block later changes in
    // a reused view.
    StopAllRoutines();
    isChange2OtherItem = false;
}

void BaseItemController::OnEndEventCollect() {
    // Both ends belong to the range: 2001 to 2004 are removed.
    if (itemDataBase && itemDataBase->ItemTypeID >= kFirstCollectItem &&
        itemDataBase->ItemTypeID <= kLastCollectItem) {
        OnRemove();
    }
}

void BaseItemController::OnEndEventRanking() {
    if (itemDataBase && itemDataBase->ItemTypeID == kRankingToken) OnRemove();
}

// --- animation ---

void BaseItemController::DOCanMergeAnimation(engine::Vec2 direction) {
    EffectItemController->DOCanMergeAnimation(direction);
}

void BaseItemController::DOSpawnAnimation() {
    EffectItemController->DOSpawnAnimation();
}

void BaseItemController::DOSeeMeAnimation() {
    EffectItemController->DOSeeMeAnimation();
}

void BaseItemController::KillCanMergeAnimation() {
    EffectItemController->KillNudge();
    // Items with a look of their own go back to it.
    if (!itemData) return;
    // The order decides the look: a bubble comes before any charges, and main charges before
    // sub-type ones. An item with 2 main and 1 sub-type charge therefore gets the touch-idle look.
    if (itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
        EffectItemController->PlayAnimationItemBubble();
    } else if (itemData->CurrentItemCandrop > 0) {
        EffectItemController->PlayAnimationItemTouchIdle();
    } else if (itemData->CurrentSubTypeItemCandrop > 0) {
        EffectItemController->PlayAnimationItemMergeOn();
    } else {
        EffectItemController->PlayAnimationDefault();
    }
}
