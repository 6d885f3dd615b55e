/*
 * Recharges an item's secondary charges over time and spends them on empty neighbour cells. OnTick
 * refills the record after a full period and then asks the board to check for drops, while
 * DropItem does the spending cell by cell. Both work on the shared record, so SetUpData has to
 * come first.
 */
#include "board/SubTypeController.h"

#include "board/BoardController.h"
#include "board/EffectItemController.h"
#include "board/IHolder.h"
#include "board/IngameItemData.h"
#include "board/ItemDataBase.h"
#include "core/AudioController.h"
#include "core/GlobalTimer.h"
#include "engine/Transform.h"

void SubTypeController::SetUpData(std::shared_ptr<IngameItemData> data, const ItemDataBase* db,
                                  ::EffectItemController* effects, ::BoardController* board) {
    itemData = std::move(data);
    itemDataBase = db;
    EffectItemController = effects;
    BoardController = board;
}

bool SubTypeController::OnTick() {
    if (!itemData || !itemDataBase) return false;
    const double now = GlobalTimer::GameNow();
    const double elapsed =
        ElapsedOrRestart(itemData->SubTypeDropTimeStamp, itemData->StackSubType, now);
    const int period = itemDataBase->SubTypeRecharge;
    // Leaving here also keeps the division for the clock below away from a zero period.
    if (period <= 0) return false;  // no timed recharge
    if (elapsed >= period) {
        // The charges have to be in the record before the board checks for drops, or that check
        // would still find the old count.
        itemData->SetCurrentSubTypeItemCandrop(*itemDataBase, now);
        if (BoardController) BoardController->CheckSubTypeDrop();
        return true;
    }
    // The clock shows only once both the stack and the loose charges are used up.
    if (itemData->StackSubType <= 0 && itemData->CurrentSubTypeItemCandrop <= 0 &&
        EffectItemController) {
        EffectItemController->ShowClock(static_cast<float>(elapsed / period));
    }
    return false;
}

bool SubTypeController::DropItem() {
    if (!itemData || !itemDataBase || !BoardController) return true;
    // Shared ending for a drop that used the last charge: the ready effect goes off and the board
    // is told to show the item's info again.
    auto done = [this] {
        if (EffectItemController) {
            EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
        }
        BoardController->OnReShowInfo(itemData);
        return true;
    };
    if (itemData->CurrentSubTypeItemCandrop <= 0) {
        if (EffectItemController) {
            EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
        }
        return true;
    }
    for (IHolder* cell : BoardController->GetNeighborsPoint(itemData->Point)) {
        if (!cell->IsEmptyHolder()) continue;
        if (itemData->CurrentSubTypeItemCandrop <= 0) {
            itemData->CurrentSubTypeItemCandrop = 0;
            return done();
        }
        itemData->CurrentSubTypeItemCandrop -= 1;
        // The stack count is just a flag here: 3 charges drop to 2 with a stack of 1, and the last
        // one spent sets it to 0.
        itemData->StackSubType = itemData->CurrentSubTypeItemCandrop > 0 ? 1 : 0;
        const std::string id = itemData->GetItemSubTypeCanDropID(*itemDataBase);
        if (!id.empty()) {
            BoardController->SpawnItemController(id, cell, transform().Position(),
                                                 ITEM_STATUS::NONE);
        }
        if (AudioController* audio = AudioController::Instance()) {
            audio->PlaySoundGamePlay("sfx_spawn_auto");
        }
        if (itemData->CurrentSubTypeItemCandrop == 0) return done();
    }
    // The neighbours ran out before the charges did. With 3 charges and two empty cells, 1 charge
    // stays in the record for a later call.
    return false;
}
