#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/ConfigRecords.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One slot of the item shop: its item, the sales left and the button of its
// price kind (coins, gems or a rewarded ad).
class ItemFreebiesElement : public engine::Component {
public:
    enum Currency { Coin = 0, Gem = 1, Ad = 2 };
    enum ButtonIndex { CoinButton = 0, GemButton = 1, AdButton = 2, WaitButton = 3 };

    engine::Ref<engine::GameObject> boxLimit;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> amountLeft;
    engine::Ref<engine::Text> countDownText;
    std::array<engine::Ref<engine::GameObject>, 4> purchaseBtns;
    std::array<engine::Ref<engine::Image>, 4> iconPurchaseBtns;
    std::array<engine::Ref<engine::Text>, 2> priceTexts;  // of the coin and gem buttons
    engine::Ref<engine::GameObject> soldOut;
    engine::Ref<engine::GameObject> emptyMark;
    int currency = Coin;
    static constexpr const char* kAdsName = "Ad_ShopItem";
    std::string adsName = kAdsName;
    int slot = 0;
    std::optional<ShopItemConfig> itemData;

    // Builds the slot's view under `parent`; its buttons are named
    // "ItemSlot" + Coin, Gem, Ad, Info + "_" + slot.
    static ItemFreebiesElement* Create(engine::GameObject* parent, int slot, engine::Vec2 at);

    // Shows `item` (none: the slot stays empty) sold for `currencyKind`.
    void Init(const std::optional<ShopItemConfig>& item, int currencyKind);
    void SetUpData();
    // Buys one with coins or gems; refused when sold out or too poor (the
    // matching tab opens then).
    void OnClickPurchaseBtn();
    void ClickWatchAd();
    void OnEarnReward();
    // One sale: the count falls by one and the item is granted, then shown.
    void ShowReward();
    void OnClickInfoBtn();
    // A sale of slot `slotIndex`: its count falls by one and the item is
    // granted (an energy item as energy, others queued); nothing is saved.
    static void GrantSale(int slotIndex, const ShopItemConfig& item);
    int Left() const;
    int Price() const;

private:
    engine::Routine CountDown();
    engine::Routine DelayEarnReward();
    void Grant();
    bool earning_ = false;
};
