/*
 * Keeps the charges and unlock state of an item record in step with game time. OnTick measures the
 * time since the record's drop stamp, then either hands over to SetCurrentItemCandrop after a full
 * period or shows the progress on the clock. SetCurrentItemCandrop branches on the item kind and
 * writes its results into the shared record. SetUpData has to run first, since both return false
 * without a record and catalogue entry.
 */
#include "board/ItemSourceController.h"

#include "board/EffectItemController.h"
#include "board/IngameItemData.h"
#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "online/PushNotificationController.h"

namespace {

void RescheduleRechargeNotice() {
    if (auto* notices = PushNotificationController::Instance()) notices->ReSetNoti_ItemRecharged();
}

}  // namespace

void ItemSourceController::SetUpData(std::shared_ptr<IngameItemData> data, const ItemDataBase* db,
                                     ::EffectItemController* effects) {
    itemData = std::move(data);
    itemDataBase = db;
    EffectItemController = effects;
}

bool ItemSourceController::OnTick() {
    if (!itemData || !itemDataBase || itemDataBase->StackRecharge == 0) return false;
    const double now = GlobalTimer::GameNow();
    const double elapsed = ElapsedOrRestart(itemData->DropItemTimeStamp, itemData->Stack, now);
    if (elapsed >= itemDataBase->StackRecharge) return SetCurrentItemCandrop();
    if (itemData->Stack <= 0 && EffectItemController) {
        // The fraction stays below 1, as a full period has returned above, and the zero period
        // that would divide by zero was turned away at the top.
        EffectItemController->ShowClock(static_cast<float>(elapsed / itemDataBase->StackRecharge));
    }
    return false;
}

bool ItemSourceController::SetCurrentItemCandrop() {
    if (!itemData || !itemDataBase) return false;
    const double now = GlobalTimer::GameNow();
    switch (itemDataBase->ItemType) {
        case 3:
        case 5:
        case 7:
            // Refilled when empty; a producer without a recharge time never is.
            if (itemDataBase->StackRecharge > 0 && itemData->CurrentItemCandrop == 0) {
                itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
            }
            return false;
        case 6:
        case 9:
            // UnlockStart moves from 1 (counting down) to 2 (open), and any other value waits.
            // With a StackRecharge of 60 and a stamp of 1000, the item opens at 1060.
            if (itemData->UnlockStart == 2) return true;
            if (itemData->UnlockStart != 1 ||
                now - itemData->DropItemTimeStamp < itemDataBase->StackRecharge) {
                return false;
            }
            itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
            if (itemDataBase->ItemType == 6) {
                if (DataController* data = DataController::Instance())
                    data->SetCurrentUnlockChest("");
            }
            itemData->UnlockStart = 2;
            if (EffectItemController) EffectItemController->HideClock();
            return true;
        default: {
            // Read before the update, so that only a change from no charges to some reschedules
            // the notice.
            const bool wasEmpty = itemData->CurrentItemCandrop == 0;
            itemData->SetCurrentItemCandrop(*itemDataBase, now);
            if (wasEmpty && itemData->CurrentItemCandrop > 0) RescheduleRechargeNotice();
            return true;
        }
    }
}
