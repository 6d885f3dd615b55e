/*
 * Fills and answers the cells of the inventory panel: stored item, ad slot and slot on sale. A
 * cell shows its data through a SetUpData and passes a tap on to the panel, which changes the game
 * data; for the ad slot that happens only after the video. A cell that leaves by itself calls
 * ForgetCell before it destroys itself, so the panel's list keeps no pointer to a dead cell.
 */
#include "board/InventoryItemController.h"

#include "board/IngameItemData.h"
#include "board/InventoryPanelController.h"
#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DisplayItem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/offers/FreeGiftConfig.h"
#include "online/APIController.h"
#include "progression/UIController.h"

void InventoryItemController::SetUpData(const std::string& IDItem) {
    if (DisplayItem* shown = picture.Get()) shown->SetUpData(art::kItemIconPrefix + IDItem);
}

void InventoryItemController::SetUpData(const std::string& IDItem, bool showCobweeb) {
    SetUpData(IDItem);
    engine::GameObject* cobweb = Cobweeb.Get();
    if (!cobweb) return;
    cobweb->SetActive(showCobweeb);
    if (DisplayItem* shown = picture.Get(); shown && shown->image) {
        shown->image->grayscale = showCobweeb;
    }
}

void InventoryItemController::SetUpData(std::shared_ptr<IngameItemData> item) {
    iid = std::move(item);
    if (!iid) return;
    DataController* data = DataController::Instance();
    idb = data ? data->GetItemDataBase(iid->ID) : nullptr;
    SetUpData(iid->ID);
    if (engine::GameObject* cover = mask.Get()) {
        cover->SetActive(data && !data->IsForCurrentBoard(iid->ID));
    }
}

void InventoryItemController::ActiveNewTag() {
    if (engine::GameObject* tag = newTag.Get()) tag->SetActive(true);
}

void InventoryItemController::OnItemClick() {
    engine::GameObject* cover = mask.Get();
    // The mask is the lock as well as the look: while it is shown, the tap is dropped.
    if (!iid || !panel || (cover && cover->activeSelf())) return;
    if (!panel->OnItemClick(iid)) return;
    // The record has already left the inventory, so listeners count it without this item.
    MessageManager::Send(Message(RuvoMessageType::OnUpdateInventory));
    panel->ForgetCell(this);
    engine::Object::Destroy(&gameObject());
}

void InventoryItemController::OnBtnInfoClick() {
    UIController* hub = UIController::Instance();
    if (hub && iid) hub->ShowLisItemByItemTypeID(iid->ID);
}

bool InventoryItemAdsSlotController::SetUpData() {
    DataController* data = DataController::Instance();
    freeGift = nullptr;
    if (data) {
        for (const FreeGifts& tier : data->FreeGiftConfig.FreeGifts) {
            if (tier.Type != data->GetGameData().FreeType) continue;
            for (size_t i = 0; i < tier.Items.size(); ++i) {
                if (tier.Items[i].Reward.Key != kSlotReward) continue;
                freeGift = &tier.Items[i];
                ID = static_cast<int>(i);
                // Leaves the inner loop only: the first slot gift of a tier counts, and its index
                // is the key to the stored counters.
                break;
            }
        }
    }
    // A gift with a quota of 3 shows at 0 to 2 stored claims; at 3 the cell leaves. A found gift
    // implies that data is set.
    if (freeGift && data->GetFreeGiftData(ID).Quota < freeGift->Quota) {
        UpdateDisplay();
        if (engine::GameObject* content = goChild.Get()) content->SetActive(true);
        APIController::TrackingAdsShow(adsName);
        return true;
    }
    // Nothing to earn today: the cell leaves the panel and goes a moment later.
    if (panel) panel->ForgetCell(this);
    // Hidden at once, so the panel's layout closes the gap while the object still waits to be
    // destroyed.
    gameObject().SetActive(false);
    engine::Object::Destroy(&gameObject(), kLeaveSeconds);
    return false;
}

void InventoryItemAdsSlotController::UpdateDisplay() {
    DataController* data = DataController::Instance();
    engine::Text* label = txtProgress.Get();
    if (!data || !label || !freeGift) return;
    label->text = std::to_string(data->GetFreeGiftData(ID).Progress) + "/" +
                  std::to_string(freeGift->Progress);
}

void InventoryItemAdsSlotController::OnItemClick() {
    AdsController* ads = AdsController::Instance();
    if (!ads || !freeGift) return;
    APIController::TrackingAdsClick(adsName);
    // The video ends later, when the panel may have rebuilt its cells; the reference then yields
    // null where a plain this would dangle.
    engine::Ref<InventoryItemAdsSlotController> self(this);
    ads->ShowVideoReward([self] {
        InventoryItemAdsSlotController* row = self.Get();
        if (!row) return;
        if (row->panel) row->panel->OnAfterWatchAd(row, row->transform().Position());
        if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    });
}

// AddCell returns the base type; being virtual, this still runs for the panel's call and writes a
// price instead of a picture.
void InventoryItemBuySlotController::SetUpData(const std::string& Cost) {
    if (engine::Text* label = txtCost.Get()) label->text = Cost;
}

void InventoryItemBuySlotController::OnItemClick() {
    if (panel) panel->OnBuySlot();
}
