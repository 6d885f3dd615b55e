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
struct IngameItemData;
struct ItemDataBase;

// A cell of the inventory panel: a stored item (a tap takes it out), or an
// empty slot. Items of the other board are masked and ignore taps.
class InventoryItemController : public engine::Component {
public:
    std::shared_ptr<IngameItemData> iid;
    const ItemDataBase* idb = nullptr;
    engine::Ref<engine::GameObject> newTag;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<DisplayItem> picture;
    InventoryPanelController* panel = nullptr;

    // Shows the picture of an item id.
    virtual void SetUpData(const std::string& IDItem);
    // Keeps the stored record and shows it, masked when the item belongs to
    // the other board.
    void SetUpData(std::shared_ptr<IngameItemData> item);
    void ActiveNewTag();
    // Takes the stored item out onto the board; an empty or masked cell does
    // nothing.
    virtual void OnItemClick();
};

// The cell that sells one more slot for gems.
class InventoryItemBuySlotController : public InventoryItemController {
public:
    engine::Ref<engine::Text> txtCost;

    // Writes the price.
    void SetUpData(const std::string& Cost) override;
    void OnItemClick() override;
};
