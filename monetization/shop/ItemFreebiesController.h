#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "core/ITimer.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class ItemFreebiesElement;

// The item shop. It offers items in six slots, kept in preferences: slot 0 is
// paid with an ad, slots 1 and 2 with gems, slots 3 to 5 with coins. The slots
// are rolled from "Shop_Item_Config" on the first opening of a day, on the
// first opening after noon when they were rolled before it, and when the
// player pays for a new roll.
class ItemFreebiesController : public engine::Component, public ITimer {
public:
    static constexpr int kSlotCount = 6;
    static constexpr const char* ITEM_FREE_TIMESTAMP = "freebies_timestamp";
    static constexpr const char* kRulesKey = "reset_freebies";
    static constexpr int kRulesVersion = 11;
    static constexpr int kRefreshGemCost = 20;
    // Draws the three coin slots may make in all to find different chains.
    static constexpr int kMostCoinDraws = 99;

    std::string adsName = "Ad_ShopRefresh";
    std::array<engine::Ref<ItemFreebiesElement>, kSlotCount> itemElements;
    engine::Ref<engine::Button> watchAdsBtn;
    engine::Ref<engine::GameObject> adsCountDownText;
    engine::Ref<engine::GameObject> getFreeText;
    engine::Ref<engine::Text> refreshQuotaLeft;
    engine::Ref<engine::Text> refreshtxtLeft;
    engine::Ref<engine::Image> WatchAdsImage;
    std::vector<ShopItemConfig> itemsConfig;
    std::vector<ShopItemConfig> itemsGoldConfig;
    std::vector<ShopItemConfig> itemsRubyConfig;
    std::vector<ShopItemConfig> itemAdsConfig;
    // The price kind of each slot: 0 coins, 1 gems, 2 a rewarded ad.
    std::array<int, kSlotCount> currencies{2, 1, 1, 0, 0, 0};

    // The item id offered in `slot` ("active_freebies_" + slot), "" when none.
    static std::string OfferedItem(int slot);
    // How many more of it may be bought ("active_freebies_slot_" + slot + "_remain").
    static int RemainingCount(int slot);
    static std::string SlotItemKey(int slot);
    static std::string SlotRemainKey(int slot);

    // Keeps the saved slots or rolls new ones, sets up the slot views, saves
    // the preferences and tells OnItemInShopChange.
    void GenerateItems();
    // Forgets the slots and rolls new ones.
    void RefreshItemList();
    // Forgets the slots, so the next GenerateItems rolls anew, and clears the
    // ad slot's cooldown.
    static void ForgetSlots(const std::string& adSlotPlacement);
    // A new roll for kRefreshGemCost gems; with fewer the gem tab opens.
    void OnClickRefreshItemList();
    void ClickWatchAd();
    void OnEarnReward();
    void SetUpData();
    // The record each slot sells after the last GenerateItems; none for a slot
    // left empty.
    const std::optional<ShopItemConfig>& SlotItem(int slot) const { return slots_[slot]; }

    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool NeedsNewRoll(const std::vector<std::string>& saved) const;
    void Roll();
    void RestoreSaved(const std::vector<std::string>& saved);
    // Records of the gem list that the current main tasks still need, or
    // whose merge result they need; the whole list when none does.
    std::vector<ShopItemConfig> PreferTaskItems(const std::vector<ShopItemConfig>& gems) const;

    std::array<std::optional<ShopItemConfig>, kSlotCount> slots_;
    bool earning_ = false;
};
