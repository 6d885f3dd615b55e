#include "board/InventoryItemController.h"

#include "board/IngameItemData.h"
#include "board/InventoryPanelController.h"
#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ui/DisplayItem.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Text.h"

void InventoryItemController::SetUpData(const std::string& IDItem) {
    if (DisplayItem* shown = picture.Get()) shown->SetUpData(engine::art::kItemIconPrefix + IDItem);
}

void InventoryItemController::SetUpData(std::shared_ptr<IngameItemData> item) {
    iid = std::move(item);
    if (!iid) return;
    DataController* data = DataController::Instance();
    idb = data ? data->GetItemDataBase(iid->ID) : nullptr;
    SetUpData(iid->ID);
    const int board = idb ? idb->BoardConfig : -1;
    const int inPlay = data ? data->CurrentBoard : 0;
    if (engine::GameObject* cover = mask.Get()) cover->SetActive(board != -1 && board != inPlay);
}

void InventoryItemController::ActiveNewTag() {
    if (engine::GameObject* tag = newTag.Get()) tag->SetActive(true);
}

void InventoryItemController::OnItemClick() {
    engine::GameObject* cover = mask.Get();
    if (!iid || !panel || (cover && cover->activeSelf())) return;
    if (!panel->OnItemClick(iid)) return;
    MessageManager::Send(Message(RuvoMessageType::OnUpdateInventory));
    panel->ForgetCell(this);
    engine::Object::Destroy(&gameObject());
}

void InventoryItemBuySlotController::SetUpData(const std::string& Cost) {
    if (engine::Text* label = txtCost.Get()) label->text = Cost;
}

void InventoryItemBuySlotController::OnItemClick() {
    if (panel) panel->OnBuySlot();
}
