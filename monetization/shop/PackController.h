#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "monetization/shop/PackCountDown.h"
#include "progression/RewardPanelController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace platform {
struct StoreProduct;
enum class PurchaseFailureReason;
}  // namespace platform
class OnBtnInfoClick;
class TagDiceController;
struct Pack;

// A store purchase button: carries a product id and, when clicked, opens the
// store's purchase for it; the store's reports go to its panel.
class StorePurchaseButton : public engine::Component {
public:
    std::string productId;
};

// The label of a product's price: the store's localised text once the store
// is ready, else the text it has.
class TMPPrice : public engine::Component {
public:
    std::string productId;
    engine::Ref<engine::Text> priceText;

protected:
    void OnEnable() override;
};

// How a timed offer's panel counts its window down.
struct PackTimer {
    PACK_TYPE type = PACK_TYPE::normal;
    bool repeat = false;  // the window starts again when it ends
};

// A store pack panel: the pack's items, the store's price on its buy button
// ("Buy_" + product id), the dice tag during the dice event. A completed
// purchase takes the one purchase path (granted once), shows the reward
// popup and, when `closeAfterPurchase`, closes the panel.
class PackController : public engine::Component {
public:
    std::string packId = "halvex.corvane.coinpack1";
    RewardPanelTemplate rewardPanelTemplate;
    bool hasMessagePanel = true;  // a failure also opens a message popup
    int diceAmount = 0;
    engine::Ref<TagDiceController> tagDice;
    bool closeAfterPurchase = true;

    // Opens the panel of a catalogue pack, with a ribbon and its clock when
    // `timer` is given; null (logged) when the catalogue lacks it.
    static PackController* Spawn(const std::string& productId,
                                 std::optional<PackTimer> timer = std::nullopt);

    void OnClickPurchase();
    virtual void OnCompletePurchase(const platform::StoreProduct& product);
    // Shows what a purchase granted: the reward popup and the overlay's success.
    void OnRecieveItem(const Pack& shown, int dice);
    void OnPurchaseFailed(const platform::StoreProduct& product,
                          platform::PurchaseFailureReason reason);
    void OnBuyIapComplete();
    void OnClickClose();

protected:
    void OnEnable() override;

protected:
    // The purchase path, granting `chosenItem` with the pack when given.
    void CompletePurchase(const platform::StoreProduct& product, const std::string& chosenItem);

private:
    StorePurchaseButton* Button() const;
    bool closing_ = false;
};

// A pack panel sold around one chosen item: the item shows above the pack,
// with its catalogue behind the info button, and is granted with the pack.
class PackItemController : public PackController {
public:
    std::string ItemID;
    engine::Ref<engine::Image> iconItem;
    engine::Ref<OnBtnInfoClick> obic;

    static PackItemController* Spawn(const std::string& productId, const std::string& itemId);

    void SetUpData(const std::string& itemId);
    void OnCompletePurchase(const platform::StoreProduct& product) override;
};
