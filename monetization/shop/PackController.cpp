/*
 * Builds and runs the popups that sell store packs. Spawn looks the product up in the catalogue,
 * assembles the window under an inactive root and activates it last, so that the components find
 * the buy button and its product id when they are enabled. A click starts the store purchase,
 * whose completion goes through OnCompletePurchase and CompletePurchase to StorePurchases, which
 * calls back into OnRecieveItem with what to show. PackItemController reuses that path and adds
 * its chosen item. Closing a panel may lead on to the login panel.
 */
#include "monetization/shop/PackController.h"

#include "board/ListItemInfoPanelController.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/MessagePanel.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "liveops/dice/TagDiceController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/IAPTransactionStatus.h"
#include "monetization/shop/Packs.h"
#include "monetization/shop/ShopPanelController.h"
#include "monetization/shop/StorePurchases.h"
#include "online/APIController.h"
#include "platform/Store.h"
#include "progression/MainMenuState.h"

namespace {

constexpr const char* kLoginOfferKey = "ShowLoginPanelPrefab";
const engine::Vec2 kWindowSize{940, 1180};
const engine::Vec2 kBuySize{460, 160};
constexpr float kCellStep = 250;

engine::GameObject* AddPackArt(engine::GameObject* window, const Pack& pack) {
    using engine::Color;
    engine::GameObject* art =
        engine::CreateUiObject("PackArt", window, {0.5f, 1}, {0, -250}, {420, 240});
    engine::GameObject* glow =
        engine::CreateUiObject("PackGlow", art, {0.5f, 0.5f}, {}, {420, 420});
    engine::AddImage(glow, engine::art::kUiAtlas, engine::art::ui::kGlow)->color =
        Color::Bytes(0xFF, 0xD8, 0x6A);
    engine::GameObject* chest =
        engine::CreateUiObject("PackBox", art, {0.5f, 0.5f}, {0, 20}, {190, 190});
    engine::AddImage(chest, art::ItemIconAtlas(), "icon_300_4_3")->raycastTarget = false;
    engine::GameObject* name =
        engine::CreateUiObject("PackName", art, {0.5f, 0}, {0, 6}, {560, 70});
    AddLabel(name, PackTitle(pack), 50, Color::White(), Color::Bytes(0x7A, 0x20, 0x10));
    return art;
}

// Lays the items out in rows of three, with the last row centred by its own count. With five items
// the first row sits at x -250, 0 and 250 and the second at -125 and 125, on y 110 and -150.
void AddItemCells(engine::GameObject* window, const Pack& pack) {
    engine::GameObject* cells =
        engine::CreateUiObject("PackItems", window, {0.5f, 0.5f}, {0, -40}, {880, 500});
    // The area holds two rows, so items after the sixth get no cell; an empty pack gives none at
    // all.
    const int count = static_cast<int>(std::min<size_t>(pack.Items.size(), 6));
    for (int i = 0; i < count; ++i) {
        const int row = i / 3;
        // Cells in this row: for i = 3 of five items, row is 1 and min(3, 5 - 3) gives 2.
        const int inRow = std::min(3, count - row * 3);
        RewardElement* cell = RewardElement::Spawn(pack.Items[i], cells);
        cell->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(i % 3 - (inRow - 1) / 2.0f) * kCellStep, 110 - row * 260.0f});
    }
}

// The ribbon of a timed offer and its clock, which hides when the time is up.
void AddTimedLook(engine::GameObject* window, const std::string& productId, PackTimer timer) {
    using engine::Color;
    engine::GameObject* ribbon =
        engine::CreateUiObject("Ribbon", window, {0, 1}, {150, -110}, {300, 76});
    engine::AddImage(ribbon, engine::art::kUiAtlas, engine::art::ui::kHeader,
                     engine::Image::Type::Sliced)
        ->color = Color::Bytes(0xE8, 0x3C, 0x3C);
    AddLabel(engine::CreateStretchedUiObject("Label", ribbon),
             engine::Texts().Get("txt_limited_offer"), 34, Color::White(),
             Color::Bytes(0x7A, 0x14, 0x14));
    engine::GameObject* clock =
        engine::CreateUiObject("PackClock", window, {1, 1}, {-170, -110}, {280, 70});
    engine::AddImage(clock, engine::art::kUiAtlas, engine::art::ui::kPill,
                     engine::Image::Type::Sliced)
        ->raycastTarget = false;
    engine::AddImage(engine::CreateUiObject("Hourglass", clock, {0, 0.5f}, {36, 0}, {52, 52}),
                     engine::art::kUiAtlas, engine::art::ui::kHourglass)
        ->raycastTarget = false;
    // The popup's root is still inactive here, so these fields are in place when the countdown is
    // enabled. The clock has no purchase button below it, so its OnEnable keeps this packId.
    auto* countDown = clock->AddComponent<PackCountDown>();
    countDown->packType = timer.type;
    countDown->packId = productId;
    countDown->shouldResetPackCountdown = timer.repeat;
    countDown->countDownRoot = clock;
    countDown->coundownText =
        AddLabel(engine::CreateUiObject("Time", clock, {0.5f, 0.5f}, {22, 0}, {200, 60}), "", 34,
                 Color::White(), Color::Bytes(0x1B, 0x25, 0x45));
}

// The purchase button ("Buy_" + product id) with the store's price.
void AddBuyButton(PackController& panel, engine::GameObject* window, const std::string& productId) {
    engine::Button* buy = AddLabelledButton(window, "Buy_" + productId, "Buy",
                                            engine::art::ui::kButtonGreen, {0, -430}, kBuySize);
    // The product id lives on this component: TMPPrice and PackController::OnEnable read it from
    // here, so it must be set before the panel is enabled.
    buy->gameObject().AddComponent<StorePurchaseButton>()->productId = productId;
    auto* price = buy->gameObject().AddComponent<TMPPrice>();
    if (engine::GameObject* label = buy->gameObject().Find("Label"))
        price->priceText = label->GetComponent<engine::Text>();
    PackController* self = &panel;
    buy->onClick.Add([self] { self->OnClickPurchase(); }, self);
}

void Sound(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

}  // namespace

// The button on the same object overrides the product id set on the label. An uninitialised store
// or an empty price keeps the present text, which is "Buy" on the pack panels; the price is looked
// up again at the next enabling.
void TMPPrice::OnEnable() {
    if (auto* button = gameObject().GetComponent<StorePurchaseButton>())
        productId = button->productId;
    if (priceText && platform::Store::IsInitialized()) {
        const std::string price = platform::Store::LocalizedPrice(productId);
        if (!price.empty()) priceText->text = price;
    }
}

PackController* PackController::Spawn(const std::string& productId,
                                      std::optional<PackTimer> timer) {
    const std::optional<Pack> pack = IAPPackHelper::GetPack(productId);
    if (!pack) {
        engine::log::Error("no pack panel for '" + productId + "': the catalogue lacks it");
        return nullptr;
    }
    PopupParts popup = CreatePopup("PackPanel", kWindowSize, "Special Offer");
    popup.close->gameObject().SetName("PackClose");
    // Stays inactive until the buy button exists. If the panel were enabled as it is added, its
    // OnEnable would find no button, keep the default packId and skip the dice tag.
    popup.root->SetActive(false);
    auto* panel = popup.root->AddComponent<PackController>();
    AddPackArt(popup.window, *pack);
    AddItemCells(popup.window, *pack);
    if (timer) AddTimedLook(popup.window, productId, *timer);
    AddBuyButton(*panel, popup.window, productId);
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    popup.root->SetActive(true);
    return panel;
}

StorePurchaseButton* PackController::Button() const {
    return gameObject().GetComponentInChildren<StorePurchaseButton>();
}

// Takes the product id from the buy button in place of the default packId, then hangs a dice tag
// on the button when the product carries dice. A tag that already exists is kept, so enabling the
// panel again adds no second one.
void PackController::OnEnable() {
    StorePurchaseButton* button = Button();
    if (!button) return;
    packId = button->productId;
    diceAmount = StorePurchases::DiceAmountOf(packId);
    if (diceAmount <= 0 || tagDice) return;
    // Half of 460 less 30 and half of 160 put the tag at (200, 80), near the button's upper right
    // corner.
    engine::GameObject* tag =
        engine::CreateUiObject("TagDice", &button->gameObject(), {0.5f, 0.5f},
                               {kBuySize.x / 2 - 30, kBuySize.y / 2}, {150, 80});
    engine::AddImage(tag, engine::art::kUiAtlas, engine::art::ui::kPill)->color =
        engine::Color::Bytes(0x3C, 0x8C, 0xE8);
    auto* dice = tag->AddComponent<TagDiceController>();
    dice->txtAmount = AddLabel(tag, "", 44, engine::Color::White(), engine::Color());
    dice->Init(diceAmount);
    tagDice = dice;
}

// Starts the purchase; the result arrives through the listener. The overlay is opened before the
// store is asked, so a result that comes at once reports to an overlay already opened.
void PackController::OnClickPurchase() {
    if (AdsController* ads = AdsController::Instance()) ads->SetCantShowOpenAds();
    // A click is tracked as -1, while OnPurchaseFailed passes the number of the failure reason.
    APIController::TrackInApp(packId, -1);
    if (IAPTransactionStatus* status = IAPTransactionStatus::Instance())
        status->OpenTransactionOverlay();
    // The panel can be closed and destroyed before the store answers, so the callbacks hold a Ref
    // and check it instead of keeping a bare pointer.
    engine::Ref<PackController> self(this);
    platform::StoreListener button;
    button.onPurchaseCompleted = [self](const platform::StoreProduct& product) {
        if (PackController* panel = self.Get()) panel->OnCompletePurchase(product);
    };
    button.onPurchaseFailed = [self](const platform::StoreProduct& product,
                                     platform::PurchaseFailureReason reason) {
        if (PackController* panel = self.Get()) panel->OnPurchaseFailed(product, reason);
    };
    button.onPurchasePending = [](const platform::StoreProduct&) {
        // Granted when the payment is approved; the overlay closes on its own.
        if (IAPTransactionStatus* status = IAPTransactionStatus::Instance()) status->SetAutoClose();
    };
    platform::Store::Purchase(packId, std::move(button));
}

void PackController::OnCompletePurchase(const platform::StoreProduct& product) {
    CompletePurchase(product, "");
}

// Hands the product to StorePurchases, which calls the lambda with the pack and dice to show. An
// unknown product is reported as a failure and leaves the panel open; Granted and Waiting go on to
// OnBuyIapComplete, and another outcome changes nothing here.
void PackController::CompletePurchase(const platform::StoreProduct& product,
                                      const std::string& chosenItem) {
    engine::Ref<PackController> self(this);
    const StorePurchases::Outcome outcome = StorePurchases::Receive(
        product,
        [self](const Pack& shown, int dice) {
            if (PackController* panel = self.Get()) panel->OnRecieveItem(shown, dice);
        },
        chosenItem);
    if (outcome == StorePurchases::Outcome::UnknownProduct) {
        if (IAPTransactionStatus* status = IAPTransactionStatus::Instance())
            status->ShowStatus(false, product.id, "ProductUnavailable");
        Sound("sfx_purchase_fail");
        return;
    }
    if (outcome == StorePurchases::Outcome::Granted || outcome == StorePurchases::Outcome::Waiting)
        OnBuyIapComplete();
}

void PackController::OnRecieveItem(const Pack& shown, int dice) {
    RewardPanelController::Spawn(rewardPanelTemplate, shown, true);
    if (ShopPanelController* shop = ShopPanelController::Instance())
        shop->SetActionAfterClose(false);
    if (dice > 0) diceAmount = dice;
    if (IAPTransactionStatus* status = IAPTransactionStatus::Instance())
        status->ShowStatus(true, shown.PackID, "");
    Sound("sfx_purchase_success");
}

// Reports a failure to the player and the overlay and leaves the panel open for another try.
// Tracking is limited to products the catalogue has.
void PackController::OnPurchaseFailed(const platform::StoreProduct& product,
                                      platform::PurchaseFailureReason reason) {
    const std::string name = platform::FailureReasonName(reason);
    if (hasMessagePanel) MessagePanel::Spawn("Purchase failed: " + name);
    if (IAPPackHelper::GetPack(product.id)) {
        APIController::TrackInApp(packId, static_cast<int>(reason));
    }
    if (IAPTransactionStatus* status = IAPTransactionStatus::Instance())
        status->ShowStatus(false, product.id, name);
    Sound("sfx_purchase_fail");
}

void PackController::OnBuyIapComplete() {
    if (closeAfterPurchase) OnClickClose();
}

// Both the close button and a completed purchase come here, so the flag lets the first call alone
// play the animation and go on to the login offer.
void PackController::OnClickClose() {
    if (closing_) return;
    closing_ = true;
    PlayDisappearAndDestroy(gameObject());
    DataController* data = DataController::Instance();
    if (!data || data->IsDoneTutorial(kLoginOfferKey)) return;
    // Recorded before the login panel opens, so that the check above ends later closes there and
    // the offer is not repeated.
    data->AddDoneTutorial(kLoginOfferKey);
    MainMenuState::ShowLoginPanel();
}

// Builds like PackController::Spawn, without the clock or the pack art. SetUpData needs iconItem
// and obic, so it runs after they are assigned and before the root is enabled.
PackItemController* PackItemController::Spawn(const std::string& productId,
                                              const std::string& itemId) {
    const std::optional<Pack> pack = IAPPackHelper::GetPack(productId);
    if (!pack) {
        engine::log::Error("no item pack panel for '" + productId + "': the catalogue lacks it");
        return nullptr;
    }
    PopupParts popup = CreatePopup("PackItemPanel", kWindowSize, "Special Offer");
    popup.close->gameObject().SetName("PackClose");
    popup.root->SetActive(false);
    auto* panel = popup.root->AddComponent<PackItemController>();
    engine::GameObject* item =
        engine::CreateUiObject("ChosenItem", popup.window, {0.5f, 1}, {0, -330}, {300, 300});
    engine::AddImage(item, engine::art::kUiAtlas, engine::art::ui::kGlow)->raycastTarget = false;
    engine::GameObject* icon = engine::CreateUiObject("Icon", item, {0.5f, 0.5f}, {}, {220, 220});
    // A placeholder that SetUpData replaces with the item's own icon, and that remains if the
    // atlas cannot be had.
    panel->iconItem = engine::AddImage(icon, art::ItemIconAtlas(), "icon_QuestionMask");
    engine::Button* info = AddLabelledButton(item, "PackItemInfo", "i",
                                             engine::art::ui::kButtonBlue, {120, 110}, {70, 70});
    auto* infoClick = info->gameObject().AddComponent<OnBtnInfoClick>();
    info->onClick.Add([infoClick] { infoClick->OnClickInfoBtn(); }, infoClick);
    panel->obic = infoClick;
    AddItemCells(popup.window, *pack);
    AddBuyButton(*panel, popup.window, productId);
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    panel->SetUpData(itemId);
    popup.root->SetActive(true);
    return panel;
}

// Keeps the id for the grant, the info button and the icon together; setting ItemID alone would
// sell one item while showing another.
void PackItemController::SetUpData(const std::string& itemId) {
    ItemID = itemId;
    if (OnBtnInfoClick* info = obic.Get()) info->itemID = itemId;
    if (engine::Image* icon = iconItem.Get()) {
        if (auto atlas = engine::SpriteAtlases::Get(art::ItemIconAtlas()))
            icon->sprite = atlas->GetSprite(art::kItemIconPrefix + itemId);
    }
}

// The base passes an empty string here; ItemID makes the purchase carry the chosen item.
void PackItemController::OnCompletePurchase(const platform::StoreProduct& product) {
    CompletePurchase(product, ItemID);
}
