// The producing side of an item view: one drop on a tap, the drop look that
// follows the charges, and what an exhausted producer becomes.

#include "board/BaseItemController.h"
#include "board/BoardController.h"
#include "board/BoardMessages.h"
#include "board/EffectItemController.h"
#include "board/GamePlayController.h"
#include "board/IHolder.h"
#include "board/ItemController.h"
#include "board/ItemDataBase.h"
#include "board/ItemSourceController.h"
#include "board/SubTypeController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "engine/Transform.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/GameplayCollectData.h"
#include "online/PushNotificationController.h"
#include "progression/DailyMissionsController.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"

namespace {

// The board-full hint is switched on at once and switched off by a delayed call after this many
// seconds.
constexpr float kNoticeSeconds = 1.2f;
// Below this player level producers with drops show the tap hint.
constexpr int kTapHintLevel = 6;

// A null component gives a default Vec2, so a caller can ask for the place of an optional target
// without testing it first.
engine::Vec2 PositionOf(engine::Component* component) {
    return component ? component->transform().Position() : engine::Vec2{};
}

}  // namespace

// The count is worked out by the ItemSourceController member, which may be null. The look is
// refreshed only when that call returns true.
void BaseItemController::SetCurrentItemCandrop() {
    if (ItemSourceController && ItemSourceController->SetCurrentItemCandrop()) CheckCanDropItem();
}

// Types 6 and 7 get the idle animation without the glow. DropItemWhenClick also lets these two
// types drop without spending energy.
void BaseItemController::DOCanDropItemAnimation() {
    if (itemDataBase->ItemType != 6 && itemDataBase->ItemType != 7) {
        EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDrop, true);
    }
    EffectItemController->PlayAnimationItemTouchIdle();
}

void BaseItemController::DOCanDropSubTypeItemAnimation() {
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, true);
    EffectItemController->PlayAnimationItemMergeOn();
}

// Picks one of three looks in a fixed order: main charges left, sub-type charges left, or none
// left. With 0 main and 2 sub-type charges the clock is hidden, the tap hint and main glow go off,
// and the sub-type glow comes on. The last case can remove this item or change it into another, so
// callers should do little after it.
void BaseItemController::CheckCanDropItem() {
    if (!itemData || !itemDataBase) return;
    if (BoardController) BoardController->OnReShowInfo(itemData);
    if (itemData->CurrentItemCandrop > 0 || itemData->CurrentSubTypeItemCandrop > 0) {
        EffectItemController->HideClock();
    }
    if (itemData->CurrentItemCandrop > 0) {
        if (itemDataBase->ItemType != 2 && itemDataBase->ItemType != 4) {
            EffectItemController->SetActiveItemEff(ITEM_EFFECT::effChestCanDrop, true);
        }
        DOCanDropItemAnimation();
        DataController* data = DataController::Instance();
        // Level 5 still gets the hint and level 6 does not. Without a DataController the level is
        // unknown and no hint is shown.
        if (data && data->Level() < kTapHintLevel) {
            EffectItemController->SetActiveItemEff(ITEM_EFFECT::goTapMe, true);
        }
        return;
    }
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::goTapMe, false);
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDrop, false);
    if (itemData->CurrentSubTypeItemCandrop > 0) {
        DOCanDropSubTypeItemAnimation();
        return;
    }
    EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
    // From here no charges are left, and this id decides what happens. Empty leaves the item in
    // place, kVanish removes it, and any other value is the id it turns into. A negative main
    // count also leaves it in place, whatever the id says.
    const std::string& last = itemDataBase->DropItemLastID;
    if (last.empty() || itemData->CurrentItemCandrop < 0) {
        EffectItemController->PlayAnimationDefault();
    } else if (last == ItemController::kVanish) {
        ::BoardController* board = BoardController;
        // The board pointer was copied to a local beforehand, so nothing after this call reads a
        // member of the removed view.
        OnRemove();
        if (board) {
            board->OnShowInfo(nullptr);
            board->CheckSubTypeDrop();
        }
    } else {
        Change2OtherItem(last, false);
        OnReSelectItem();
    }
}

// The live-ops and UI controllers are required, but the task strip and its card are optional.
// Without a card the item still flies, towards a default position.
void BaseItemController::FlyCollectItem() {
    LiveopsController* live = LiveopsController::Instance();
    UIController* hub = UIController::Instance();
    if (!live || !hub) return;
    NewTaskUIController* strip = GamePlayController::Instance()
                                     ? GamePlayController::Instance()->NewTaskUIController
                                     : nullptr;
    engine::Ref<EventMergeCollectTaskController> card = strip ? strip->EventCollectTask : nullptr;
    const std::string item = live->CollectItem;
    // The callback captures copies of the id and the card and not this view, because the drop that
    // launched the flight may go on to remove the view.
    hub->SpawnItemRewardPoolAjust(item, 1, nullptr, transform().Position(), PositionOf(card.Get()),
                                  [item, card] {
                                      if (DataController* data = DataController::Instance()) {
                                          data->GameplayCollectData().AddItemInQueue(
                                              std::make_shared<IngameItemData>(item, ::Point()));
                                          // Each event item reaching the collect board
                                          // earns a collect point.
                                          data->LiveopsData().CollectPoint += 1;
                                      }
                                      if (card) card->OnAddPoint();
                                  });
}

// The free cell is looked for before energy or a charge is taken, so a tap on a full board costs
// nothing. A charge is taken without testing that one is left, so that test belongs to the caller.
void BaseItemController::DropItemWhenClick() {
    if (!BoardController || !itemData || !itemDataBase) return;
    IHolder* cell = BoardController->GetEmptyItemHolderNearest(itemData->Point);
    if (!cell) {
        PlaySound("sfx_cant_spawn");
        EffectItemController->SetActiveItemEff(ITEM_EFFECT::goFull, true);
        EffectItemController->SetDelayActiveItemEff(ITEM_EFFECT::goFull, false, kNoticeSeconds);
        return;
    }
    DataController* data = DataController::Instance();
    const int type = itemDataBase->ItemType;
    if (type != 6 && type != 7 && data && !data->IsInfinityEnergy) {
        // With 1 energy the drop goes ahead and leaves 0. With 0 the purchase view opens and the
        // charge stays untouched.
        if (data->Energy() <= 0) {
            if (UIController* hub = UIController::Instance()) hub->ShowBuyEnergy();
            return;
        }
        data->AddEnergy(-1, true);
        FirebaseServiceController::LogSpendEnergy();
    }
    PlaySound("sfx_spawn_manual");
    // Read before the decrement, so it is true only for the step from 1 to 0 and the recharge
    // notification is reset once per emptying.
    const bool lastCharge = itemData->CurrentItemCandrop == 1;
    itemData->CurrentItemCandrop -= 1;
    // Stack is a flag here and not a count: going from 3 charges to 2 leaves it at 1, and going
    // from 1 to 0 clears it.
    itemData->Stack = itemData->CurrentItemCandrop > 0 ? 1 : 0;
    if (lastCharge) {
        if (auto* notices = PushNotificationController::Instance())
            notices->ReSetNoti_ItemRecharged();
    }
    // An id set up for this producer wins over the item's own choice. The key joins the two
    // numbers, so ItemTypeID 12 with ItemType 2 asks for "12_2".
    std::string id = GetInitItemID(std::to_string(itemDataBase->ItemTypeID) + "_" +
                                   std::to_string(itemDataBase->ItemType));
    if (id.empty()) id = itemData->GetItemCanDropID(*itemDataBase);
    BoardController->SpawnItemController(id, cell, transform().Position(),
                                         type == 5 ? ITEM_STATUS::COBWEBBED : ITEM_STATUS::NONE);
    LiveopsController* live = LiveopsController::Instance();
    // At 30 percent a draw of 29 launches the item and a draw of 30 does not. At 0 no random
    // number is drawn at all.
    if (live && live->CollectSpawnPercent > 0 &&
        live->CollectSpawnPercent > BoardController->random(0, 100)) {
        FlyCollectItem();
    }
    DailyMissionsController::OnAddDailyMissionsDataValue(3, 1);
    if (live) live->OnAddAchievementDataValue(1, 1);
    MessageManager::Send(MakeMessage(ItemSpawnedPayload{id, itemData->ITEM_STATUS}));
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
    // This stays last because it may remove or change the item, while the spawn message above
    // still reads itemData.
    CheckCanDropItem();
}

// Applies only to items with SubType 1 and a SubTypeController. When DropItem returns false, the
// animations are left as they were.
void BaseItemController::CheckSubTypeDrop() {
    if (!itemDataBase || itemDataBase->SubType != 1 || !SubTypeController) return;
    if (SubTypeController->DropItem()) {
        EffectItemController->PlayAnimationDefault();
        if (BoardController) BoardController->CheckKillCanMergeAnimation(this, false);
    }
}
