#include "online/PushNotificationController.h"

#include "core/DataController.h"
#include "core/ServiceCalls.h"

namespace {

constexpr int kItemRechargedId = 9;

}  // namespace

void PushNotificationController::ReSetNoti_ItemRecharged() {
    CancelNotification(kItemRechargedId);
    DataController* data = DataController::Instance();
    if (!data) return;
    for (const auto& item : data->GetGameData().IIDOnBoard) {
        if (item->DropItemTimeStamp == 0 || item->CurrentItemCandrop > 0) continue;
        const ItemDataBase* kind = data->GetItemDataBase(item->ID);
        if (!kind || kind->ItemType != 2) continue;
        if (item->DropItemTimeStamp == -1) return;
        ServiceCalls::Record("PushNotificationController::SendNotification",
                             {{"id", kItemRechargedId},
                              {"title", "txt_Noti_ItemRecharged_title"},
                              {"name", "name_" + item->ID},
                              {"body", "txt_Noti_ItemRecharged_text"},
                              {"seconds", int64_t{kind->MaxStack} * kind->StackRecharge}});
        return;
    }
}

void PushNotificationController::CancelNotification(int id) {
    ServiceCalls::Record("PushNotificationController::CancelNotification", {{"id", id}});
}
