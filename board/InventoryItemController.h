#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class DisplayItem;
class InventoryPanelController;
struct FreeGift;
struct IngameItemData;
struct ItemDataBase;

// A cell of the inventory panel: a stored item (a tap takes it out), or an
// empty slot. Items of the other board are masked and ignore taps. The
// item-chain catalogue shows its drops in the same cells.
class InventoryItemController : public engine::Component {
public:
    std::shared_ptr<IngameItemData> iid;
    const ItemDataBase* idb = nullptr;
    engine::Ref<engine::GameObject> Cobweeb;  // the cobweb over the picture
    engine::Ref<engine::GameObject> newTag;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<DisplayItem> picture;
    InventoryPanelController* panel = nullptr;

    // Shows the picture of an item id.
    virtual void SetUpData(const std::string& IDItem);
    // The same, with the cobweb shown as told and the picture greyed under it.
    void SetUpData(const std::string& IDItem, bool showCobweeb);
    // Keeps the stored record and shows it, masked when the item belongs to
    // the other board.
    void SetUpData(std::shared_ptr<IngameItemData> item);
    void ActiveNewTag();
    // Takes the stored item out onto the board; an empty or masked cell does
    // nothing.
    virtual void OnItemClick();
    // Opens the item-chain catalogue of the item.
    void OnBtnInfoClick();
};

// The cell that earns one more slot by watching rewarded ads: the first gift
// of today's free-gift tier whose reward is a slot ("211_4_1"), shown while
// it has claims left today.
class InventoryItemAdsSlotController : public InventoryItemController {
public:
    static constexpr const char* adsName = "Ads_more_inventory";
    static constexpr const char* kSlotReward = "211_4_1";

    engine::Ref<engine::GameObject> goChild;  // the visible content
    engine::Ref<engine::Text> txtProgress;
    int ID = 0;  // the gift's index in its tier
    // The gift, or null when today's tier has none.
    const FreeGift* freeGift = nullptr;

    static constexpr float kLeaveSeconds = 0.1f;

    // Finds the gift; false (and the cell goes) when there is none or no
    // claim is left today.
    bool SetUpData();
    // Shows the ads watched towards the next claim.
    void UpdateDisplay();
    // Plays a rewarded ad; the panel rewards it.
    void OnItemClick() override;
};

// The cell that sells one more slot for gems.
class InventoryItemBuySlotController : public InventoryItemController {
public:
    engine::Ref<engine::Text> txtCost;

    // Writes the price.
    void SetUpData(const std::string& Cost) override;
    void OnItemClick() override;
};
