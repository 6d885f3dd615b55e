#pragma once

#include <string>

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

// The shop's currency offers: a box for coins whose price grows with each
// purchase, gems exchanged for coins, and a currency box paid by watching a
// rewarded ad.

// A box bought with coins; each purchase raises its price by kPriceStep.
class BoxesShopElement : public engine::Component {
public:
    static constexpr const char* BOX_SHOP_TIMESTAMP = "box_shop_timestamp";
    static constexpr int kPriceStep = 15;

    engine::Ref<engine::Text> costText;
    std::string boxId;
    int itemCost = 0;  // the base price: the box's item configuration cost

    // Its row under `parent`; the buy button is "Box_" + box id.
    static BoxesShopElement* Create(engine::GameObject* parent, const std::string& boxId,
                                    engine::Vec2 at);
    // How many times the box was bought ("box_shop_timestamp" + box id).
    int BoughtCount() const;
    int Price() const { return itemCost + kPriceStep * BoughtCount(); }
    void OnClickPurchaseBtn();

protected:
    void Start() override;

private:
    void ShowPrice();
};

// Gems for coins at a fixed rate.
class CashPackController : public engine::Component {
public:
    int reward = 0;  // coins
    int cost = 0;    // gems
    engine::Ref<engine::GameObject> icon;

    // Its row under `parent`; the button is "CashPack_" + gem cost.
    static CashPackController* Create(engine::GameObject* parent, int coins, int gems,
                                      engine::Vec2 at);
    void OnBtnBuyClick();
};

// Coins, gems or an item for watching a rewarded ad of `adsName`; the amount
// of the next view is drawn ahead and kept until granted or the day ends.
class GemCoinShopElement : public engine::Component {
public:
    int rewardValueMin = 0;
    int rewardValueMax = 0;  // exclusive
    std::string adsName;
    std::string itemId;  // "Coin", "Gem" or an item id
    engine::Ref<engine::Button> watchAdsBtn;
    engine::Ref<engine::GameObject> waitBtn;
    engine::Ref<engine::Image> iconWatchAdsBtn;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Text> rewardValueText;
    engine::Ref<engine::Text> freeQuotaLeft;

    // Its card under `parent`; the watch button is "AdBox_" + placement.
    static GemCoinShopElement* Create(engine::GameObject* parent, const std::string& adsName,
                                      const std::string& itemId, int rewardMin, int rewardMax,
                                      engine::Vec2 at);
    // The amount the next view grants (placement + "reward_value"), 0 for none.
    int StoredValue() const;
    void SetUpData();
    void ClickWatchAd();
    void OnEarnReward();
    // Draws the next amount: min inclusive to max exclusive (min when the
    // range is empty).
    void RewardValueReset();

protected:
    void Start() override;

private:
    engine::Routine CoolDown();
    engine::Routine MidnightReset();
    bool earning_ = false;
    bool midnightRunning_ = false;
};
