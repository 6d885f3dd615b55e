/*
 * Draws one slot of the item shop and sells what it offers for coins, gems or a watched ad. Create
 * builds the card once with the buttons for all price kinds; Init later gives it an item and a
 * kind, and SetUpData shows the matching state. A coin or gem purchase pays first and then calls
 * Grant, while an ad view reaches the same Grant through OnEarnReward. GrantSale does the actual
 * handover and lowers the count kept in preferences, which the view reads back through Left, so a
 * sale is followed by SetUpData.
 */
#include "monetization/shop/ItemFreebiesElement.h"

#include <algorithm>

#include "board/ListItemInfoPanelController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/ItemFreebiesController.h"
#include "monetization/shop/ShopArt.h"
#include "monetization/shop/ShopPanelController.h"
#include "online/APIController.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardPanelController.h"
#include "progression/RewardRule.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kCardSize{300, 430};
constexpr Vec2 kButtonSize{240, 100};
constexpr Vec2 kButtonAt{0, -150};
constexpr int kBuyMissionId = 10;
// The first three follow the order of the names and icons in Create, and SetUpData picks a sprite
// by the same index as its button.
const char* const kButtonSprites[] = {ui::kButtonGreen, ui::kButtonBlue, ui::kButtonOrange,
                                      ui::kButtonGrey};
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);

bool IsCurrencySlot(int currency) {
    return currency == ItemFreebiesElement::Coin || currency == ItemFreebiesElement::Gem;
}

}  // namespace

// The card doesn't know its price kind yet, so all buttons are stacked at the same place;
// SetUpData turns them all off and then shows at most one.
ItemFreebiesElement* ItemFreebiesElement::Create(GameObject* parent, int slot, Vec2 at) {
    const std::string suffix = "_" + std::to_string(slot);
    GameObject* card = shop_art::AddCard(parent, "ItemSlot" + suffix, at, kCardSize);
    auto* element = card->AddComponent<ItemFreebiesElement>();
    element->slot = slot;
    // The click handlers hold this reference and not the raw pointer, so a click does nothing once
    // the view is gone.
    engine::Ref<ItemFreebiesElement> self(element);

    GameObject* glow = engine::CreateUiObject("Glow", card, {0.5f, 0.5f}, {0, 60}, {240, 240});
    engine::Image* halo = engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow);
    halo->color = Color::Bytes(0xFF, 0xE7, 0xA0, 0xB0);
    halo->raycastTarget = false;
    element->itemIcon = shop_art::AddIcon(card, "Item", "icon_QuestionMask", {0, 60}, {190, 190});

    GameObject* limit = engine::CreateUiObject("Limit", card, {0.5f, 1}, {0, -34}, {220, 56});
    engine::AddImage(limit, engine::art::kUiAtlas, ui::kButtonOrange, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    element->boxLimit = limit;
    element->amountLeft =
        AddLabel(engine::CreateUiObject("Left", card, {0.5f, 0.5f}, {0, -62}, {260, 50}), "", 34,
                 kBrown, Color::Clear());
    AddLabel(engine::CreateUiObject("Label", limit, {0.5f, 0.5f}, {0, 2}, {220, 56}), "LIMITED", 30,
             Color::White(), Color::Bytes(0x7A, 0x3A, 0x10));

    const char* names[] = {"ItemSlotCoin", "ItemSlotGem", "ItemSlotAd"};
    const char* icons[] = {"icon_gold", "icon_Gem", "icon_Ads"};
    for (int i = 0; i < 3; ++i) {
        shop_art::PriceButton price =
            shop_art::AddPriceButton(card, names[i] + suffix, icons[i], i == Ad ? "Free" : "",
                                     kButtonSprites[i], kButtonAt, kButtonSize);
        element->purchaseBtns[i] = &price.button->gameObject();
        element->iconPurchaseBtns[i] = price.icon;
        if (i == Ad) {
            price.button->onClick.Add([self] {
                if (self) self->ClickWatchAd();
            });
        } else {
            // Only the coin and gem buttons store a label, so `priceTexts` must not be used for
            // the ad kind.
            element->priceTexts[i] = price.label;
            price.button->onClick.Add([self] {
                if (self) self->OnClickPurchaseBtn();
            });
        }
    }
    engine::Text* countDown = nullptr;
    element->purchaseBtns[WaitButton] =
        shop_art::AddWaitButton(card, "ItemSlotWait" + suffix, kButtonAt, kButtonSize, &countDown);
    element->countDownText = countDown;

    engine::Button* info =
        AddLabelledButton(card, "ItemSlotInfo" + suffix, "i", ui::kButtonBlue,
                          {kCardSize.x / 2 - 40, kCardSize.y / 2 - 40}, {64, 64});
    info->onClick.Add([self] {
        if (self) self->OnClickInfoBtn();
    });
    element->soldOut = shop_art::AddSoldOutStamp(card);
    return element;
}

// Can be called again on the same card, as a new roll does: the item, kind, icon and buttons are
// all set afresh. An empty slot gets the question mark icon.
void ItemFreebiesElement::Init(const std::optional<ShopItemConfig>& item, int currencyKind) {
    itemData = item;
    currency = currencyKind;
    if (engine::Image* icon = itemIcon.Get()) {
        icon->sprite = engine::SpriteAtlases::Find(
            art::ItemIconAtlas(),
            item ? art::kItemIconPrefix + item->ID : std::string("icon_QuestionMask"));
    }
    engine::SetActive(boxLimit, currency == Gem || currency == Ad);
    SetUpData();
}

int ItemFreebiesElement::Left() const {
    if (!itemData) return 0;
    // Without a stored count the item's full limit applies, the same fallback GrantSale uses when
    // it subtracts.
    return engine::Prefs().GetInt(ItemFreebiesController::SlotRemainKey(slot), itemData->Limit);
}

int ItemFreebiesElement::Price() const {
    if (!itemData) return 0;
    // Any kind other than Coin reads the gem cost, so the result means something only for coin and
    // gem slots; the callers check that with IsCurrencySlot.
    const auto cost = itemData->GetCost(currency == Coin ? "Coin" : "Gem");
    return cost ? cost->GetValueToInt() : 0;
}

void ItemFreebiesElement::SetUpData() {
    const int left = Left();
    if (engine::Text* text = amountLeft.Get())
        text->text = itemData ? engine::Texts().Format("txt_left", left) : "";
    // Everything is switched off first, so no button of an earlier state stays visible under the
    // one chosen below.
    for (auto& button : purchaseBtns) engine::SetActive(button, false);
    engine::SetActive(soldOut, itemData && left <= 0);
    // An empty slot ends here with no button and no sold-out stamp.
    if (!itemData) return;
    auto show = [this](int index, bool available) {
        GameObject* object = purchaseBtns[index].Get();
        if (!object) return;
        object->SetActive(true);
        if (auto* button = object->GetComponent<engine::Button>())
            shop_art::SetAvailable(*button, iconPurchaseBtns[index].Get(), available,
                                   kButtonSprites[index]);
    };
    if (IsCurrencySlot(currency)) {
        // A sold-out slot still shows its price button, but as unavailable, together with the
        // stamp.
        show(currency, left > 0);
        if (engine::Text* label = priceTexts[currency].Get()) label->text = std::to_string(Price());
        return;
    }
    AdsController* ads = AdsController::Instance();
    // These cases show the ad button as unavailable; the cooldown below has a button of its own
    // because it ends by itself.
    if (!ads || !ads->CanShowAdsWithQuota(adsName) || left <= 0 || !ads->IsRewardVideoAdsReady()) {
        show(AdButton, false);
        return;
    }
    if (ads->HasCooldown(adsName)) {
        engine::SetActive(purchaseBtns[WaitButton], true);
        // The routine calls SetUpData when it finishes, which then replaces the wait button with
        // whatever state applies.
        StartRoutine(CountDown());
    } else if (ads->CanShowAds(adsName)) {
        FirebaseServiceController::LogAdsShow(adsName);
        show(AdButton, true);
    }
}

// Counts in real time, one pass a second. With 2 seconds left it shows 1, then 0 on the next pass,
// waits a last second and leaves the loop.
engine::Routine ItemFreebiesElement::CountDown() {
    AdsController* ads = AdsController::Instance();
    int left = ads ? ads->GetAdsCooldownSecond(adsName) : 0;
    while (left > 0) {
        // Looked up again on each pass, because the ads controller may have gone during the wait;
        // a missing one ends the count.
        ads = AdsController::Instance();
        left = ads ? ads->GetAdsCooldownSecond(adsName) - 1 : 0;
        if (engine::Text* text = countDownText.Get())
            text->text = ToolHelper::GetTextTime(std::max(0, left));
        co_await engine::WaitForSecondsRealtime(1);
    }
    SetUpData();
}

void ItemFreebiesElement::OnClickPurchaseBtn() {
    DataController* data = DataController::Instance();
    if (!data || !itemData || !IsCurrencySlot(currency)) return;
    const bool gems = currency == Gem;
    const int price = Price();
    const int owned = gems ? data->Gem() : data->Gold();
    ShopPanelController* shop = ShopPanelController::Instance();
    // Checked before the price, so a sold-out slot just refuses and doesn't send the player to buy
    // currency.
    if (Left() <= 0) {
        shop_art::Sound(shop_art::kRefuseSound);
        return;
    }
    if (owned < price) {
        shop_art::Sound(shop_art::kRefuseSound);
        // Opens the tab that sells the currency that is lacking; nothing is charged or granted.
        if (shop) shop->ChooseShopElement(gems ? "GemsShop" : "CoinShop");
    } else {
        const std::string kind = gems ? "gem" : "coin";
        if (gems) {
            // Payment comes before Grant and uses the balance read above: 50 gems and a price of
            // 30 leave 20.
            data->SetGem(owned - price);
        } else {
            data->SetGold(owned - price);
        }
        FirebaseServiceController::LogSpend(kind, price, kind + "_spend_item_buy");
        APIController::LogResourceSpend(kind, price, "gameplay", "item_buy");
        Grant();
        platform::FirebaseAnalytics::LogEvent(gems ? "buy_item_gem" : "buy_item_coin",
                                              {{"source", itemData->ID}});
        DailyMissionsController::OnAddDailyMissionsDataValue(kBuyMissionId, 1);
        if (shop) shop->SetActionAfterClose(false);
        MessageManager::Send(Message(RuvoMessageType::OnItemInShopChange));
        shop_art::Sound(shop_art::kBuySound);
    }
    // Runs after both the payment and Grant, so one save covers the two.
    data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
}

void ItemFreebiesElement::ClickWatchAd() {
    AdsController* ads = AdsController::Instance();
    if (!ads || !itemData) return;
    // The reward callback may arrive after the card is gone, and then it does nothing.
    engine::Ref<ItemFreebiesElement> self(this);
    ads->ShowVideoReward(
        [self] {
            if (ItemFreebiesElement* element = self.Get()) element->OnEarnReward();
        },
        [] {});
    APIController::TrackingAdsClick(adsName);
}

void ItemFreebiesElement::OnEarnReward() {
    // A second reward arriving within the 0.15 s wait is ignored, so one view gives one item.
    if (earning_ || !itemData) return;
    earning_ = true;
    // The view has paid: the item is granted even when the shop closes
    // during the short wait.
    engine::Ref<ItemFreebiesElement> self(this);
    // The placement, slot and item are copied by value, since the callback must be able to grant
    // the sale without this view.
    const std::string placement = adsName;
    const int slotIndex = slot;
    const ShopItemConfig item = *itemData;
    engine::Tweens().NewSequence().InsertCallback(0.15, [self, placement, slotIndex, item] {
        if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(placement);
        ItemFreebiesElement* element = self.Get();
        // With no card left there is nothing to refresh and no reward panel is opened, but the
        // item is still granted and saved.
        if (!element) {
            ItemFreebiesElement::GrantSale(slotIndex, item);
            if (DataController* data = DataController::Instance()) data->SaveData(false);
            return;
        }
        element->earning_ = false;
        engine::SetActive(element->purchaseBtns[AdButton], false);
        engine::SetActive(element->purchaseBtns[WaitButton], true);
        element->ShowReward();
    });
}

void ItemFreebiesElement::ShowReward() {
    if (!itemData) return;
    Grant();
    if (DataController* data = DataController::Instance()) data->SaveData(false);
}

// Static, so that a sale can be completed after its card is destroyed. It does not save the
// player's data; the callers do that afterwards.
void ItemFreebiesElement::GrantSale(int slotIndex, const ShopItemConfig& item) {
    engine::Preferences& prefs = engine::Prefs();
    const std::string key = ItemFreebiesController::SlotRemainKey(slotIndex);
    // With a limit of 3 and no stored count, the first sale writes 2.
    prefs.SetInt(key, prefs.GetInt(key, item.Limit) - 1);
    DataController* data = DataController::Instance();
    if (!data) return;
    const auto granted = reward_rule::ReadItem(item.ID, "item_shop");
    // An energy item with a readable amount goes straight to the player's energy; anything else is
    // queued as an item.
    if (granted && granted->typeId == reward_rule::kEnergyItem && granted->amount) {
        data->AddEnergy(*granted->amount, false);
    } else {
        data->AddItemInQueue(std::make_shared<IngameItemData>(item.ID, Point{}), true);
    }
}

// Needs `itemData` to be set, which the callers check before they get here.
void ItemFreebiesElement::Grant() {
    GrantSale(slot, *itemData);
    Pack shown;
    // One sale hands over one item, whatever number is left in the slot.
    shown.Items = {{itemData->ID, "1"}};
    UIController* hub = UIController::Instance();
    RewardPanelController::Spawn(hub ? hub->RewardPanel : RewardPanelTemplate{}, std::move(shown),
                                 false);
    // Must follow GrantSale, so that the card shows the lowered count, the sold-out stamp or the
    // new ad state.
    SetUpData();
}

void ItemFreebiesElement::OnClickInfoBtn() {
    if (itemData) ListItemInfoPanelController::Spawn(itemData->ID);
}
