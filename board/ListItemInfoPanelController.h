#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Prefab;
class Text;
}  // namespace engine
class DisplayItem;
class InventoryItemController;
class ListItemInfoItemController;
class ListItemInfoSourceController;

// The catalogue of an item chain, a popup: every level of the chain the item
// belongs to (levels not made yet masked, the item itself ticked), the
// sources that make the chain with a find button pointing at a producer on
// the board, the drops of chests and producers, the longer description of a
// consumable, and the purchase of levels the shop's item slots offer.
class ListItemInfoPanelController : public engine::Component {
public:
    engine::Ref<engine::GameObject> TaskContent;       // the level cells' parent
    engine::Ref<engine::GameObject> TaskContentType6;  // the drop cells'; its parent is the section
    std::shared_ptr<const engine::Prefab> pfItem;      // a level cell
    std::shared_ptr<const engine::Prefab> pfDrop;      // a drop cell
    std::shared_ptr<const engine::Prefab> pfSource;    // a source row
    std::vector<ListItemInfoItemController*> itemInfoItemControllers;
    std::vector<InventoryItemController*> itemInventoryItemControllers;
    engine::Ref<engine::GameObject> Source;  // the source rows' parent
    bool ShowIDS = false;                    // label the levels with their ids
    engine::Ref<engine::Text> txtMoreInfo;   // its parent shows for consumables only
    std::vector<std::string> listTipSource;  // the chain's producers to point at

    static constexpr int kPerRow = 4;
    static constexpr int kVisibleRows = 3;

    // Opens a catalogue popup for that item id.
    static ListItemInfoPanelController* Spawn(const std::string& itemID);

    void OnShow(const std::string& ID);
    void SetUpData(const std::string& IDItem);
    void OnHide();

private:
    // Sizes the levels' view to their rows (at most kVisibleRows, the rest
    // scrolls) and the window to the sections it shows.
    void FitWindow(int levels, bool lowerSection);
    void AddSources(const std::string& sources);
    void AddItemSource(const std::string& id);
    void ShowDrops(const std::string& IDItem, int itemType);
    engine::Routine SettleDropSection();
    void ClearChildren(engine::GameObject* parent);
};

// One level cell of the catalogue, with the purchase the shop's item slots
// offer for it: slots 1 and 2 sell for gems, 3 to 5 for coins.
class ListItemInfoItemController : public engine::Component {
public:
    engine::Ref<engine::GameObject> goNext;      // the arrow to the next level
    engine::Ref<engine::GameObject> addIntemUp;  // the rising "+1" after a purchase
    engine::Ref<engine::Text> costGemText;
    engine::Ref<engine::Text> costCashText;
    std::string iid;
    engine::Ref<engine::GameObject> BuyWithCashBtn;
    engine::Ref<engine::GameObject> BuyWithGemBtn;
    engine::Ref<DisplayItem> picture;
    std::vector<ShopItemConfig> itemsConfig;
    int GemCost = 0;
    int CashCost = 0;
    bool isShowShop = false;  // the shop opened once from this cell
    bool masked = false;      // a level not made yet: never for sale
    ListItemInfoPanelController* panel = nullptr;

    static constexpr int kFirstSlot = 1;
    static constexpr int kLastSlot = 5;
    static constexpr int kFirstCoinSlot = 3;
    static constexpr int kShopLevel = 3;  // no purchases up to this level

    void SetUpData(const std::string& id, const std::string& label, bool ShowNext);
    void SetUpData(const std::string& id, const std::string& label, bool ShowNext,
                   bool showSubObject);
    void Init(const std::string& id, bool ShowNext);
    void SetUpShopData();
    bool CanBuyInShop(const std::string& ID) const;
    // The first paid slot offering the id with purchases left; 0 when none.
    int slotInShop(const std::string& ID) const;
    // The price of the first record of that id in that currency; 0 without
    // one (the cell then offers nothing).
    int GetCost(const std::string& id, const std::string& key) const;
    void OnClickAmount();
    void OnBuyOnGemClick();
    void OnBuyOnCashClick();

private:
    // Takes the price, grants the item and refreshes; `gems` picks the currency.
    void Buy(bool gems);
    void Grant();
    void Refresh();
};

// One source row of the catalogue: a producer (with its level) or a named
// source such as "Reward" or "Shop".
class ListItemInfoSourceController : public engine::Component {
public:
    engine::Ref<engine::GameObject> btnFind;  // hidden unless a target exists
    engine::Ref<DisplayItem> picture;
    engine::Ref<engine::Text> txtLevel;
    // Shows the find button, pressing it runs `action`.
    void Init(std::function<void()> action);
};

// A button that opens the catalogue of its item.
class OnBtnInfoClick : public engine::Component {
public:
    std::string itemID;
    void OnClickInfoBtn();
};
