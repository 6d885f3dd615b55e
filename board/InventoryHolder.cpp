/*
 * Drives the inventory button of the board: a fill label, a tag for unseen slots, a tap that opens
 * the panel and a drop that accepts or refuses an item. The label is reread from the game data at
 * start and at an OnUpdateInventory message, so code that changes the inventory has to send that
 * message. OnDrop does not store the item: it sets the dragged item's IsDropInventory flag, which
 * the item's own end of drag acts on.
 */
#include "board/InventoryHolder.h"

#include <string>

#include "board/BaseItemController.h"
#include "board/GamePlayController.h"
#include "board/InventoryPanelController.h"
#include "board/InventoryRules.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/art/ItemIconArt.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "monetization/shop/StarterPackIcon.h"
#include "progression/UIController.h"

namespace {

constexpr int kBoardSwitchType = 10;
constexpr int kChestType = 6;

// The item type of an id ("202_4_5" is of type 4); -1 for other shapes.
int ItemTypeOf(const std::string& id) {
    const auto parsed = art::ItemId::Parse(id);
    return parsed ? parsed->itemType : -1;
}

void ShowNotice(const std::string& key) {
    if (UIController* hub = UIController::Instance())
        hub->ShowNotification(engine::Texts().Get(key));
}

}  // namespace

void InventoryHolder::Start() {
    if (DataController* data = DataController::Instance()) {
        if (engine::GameObject* tag = newTag.Get()) {
            tag->SetActive(InventoryRules::UnseenGrantedSlots(data->GetGameData()) > 0);
        }
    }
    UpdateDisplay();
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnUpdateInventory, this);
    }
}

void InventoryHolder::OnDestroy() {
    // The bus was given this object's address in Start, so the subscription must end with the
    // object.
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnUpdateInventory, this);
    }
}

void InventoryHolder::Handle(const Message&) {
    UpdateDisplay();
}

void InventoryHolder::UpdateDisplay() {
    DataController* data = DataController::Instance();
    engine::Text* label = txtSlot.Get();
    if (!data || !label) return;
    const GameData& record = data->GetGameData();
    label->text =
        std::to_string(record.IIDInInventory.size()) + "/" + std::to_string(record.InventorySlot);
}

void InventoryHolder::OnPointerClick() {
    // A blocked tap leaves the tag on too. Otherwise the tag can go after OnShow, as the panel
    // marks the granted slots as seen when it fills.
    if (!CanClick) return;
    if (ipc) ipc->OnShow();
    if (engine::GameObject* tag = newTag.Get()) tag->SetActive(false);
}

void InventoryHolder::OnDrop(engine::PointerEventData& pointer) {
    GamePlayController* board = GamePlayController::Instance();
    if (!board || !board->CurrentMoveItem) return;
    engine::GameObject* dragged = pointer.pointerDrag();
    auto* item = dragged ? dragged->GetComponent<BaseItemController>() : nullptr;
    DataController* data = DataController::Instance();
    if (item && item->itemData && data) {
        const IngameItemData& record = *item->itemData;
        // A bubble or a cobwebbed item with room left falls through both branches: it is neither
        // accepted nor answered with a notice.
        if (data->CanPutItemInInventory() && record.ITEM_STATUS == ITEM_STATUS::NONE) {
            const int type = ItemTypeOf(record.ID);
            // Both refusals by type return early, so the tutorial message at the end is not sent;
            // a full inventory still sends it.
            if (type == kBoardSwitchType) {
                item->IsDropInventory = false;
                return;
            }
            if (type == kChestType && record.UnlockStart == 1) {
                ShowNotice("noti_cant_put_into_inventory");
                item->IsDropInventory = false;
                return;
            }
            item->IsDropInventory = true;
            if (engine::GameObject* glow = effect.Get()) glow->SetActive(true);
            if (AudioController* audio = AudioController::Instance()) {
                audio->PlaySoundGamePlay("sfx_spawn_manual");
            }
            StartRoutine(HideEffect());
        } else if (!data->CanPutItemInInventory()) {
            ShowNotice("noti_inventory_full");
            if (StarterPackIcon* offer = StarterPackIcon::Instance()) offer->SpawnInventoryPack();
        }
    }
    MessageManager::Send(Message(RuvoMessageType::OnTutorial20000000));
}

engine::Routine InventoryHolder::HideEffect() {
    co_await engine::WaitForSeconds(kEffectSeconds);
    // Fetched again after the wait, as the glow may be gone by then.
    if (engine::GameObject* glow = effect.Get()) glow->SetActive(false);
}
