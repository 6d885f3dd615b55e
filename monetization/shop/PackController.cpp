#include "monetization/shop/PackController.h"

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/ui/MessagePanel.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "liveops/dice/TagDiceController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/IAPTransactionStatus.h"
#include "monetization/shop/Packs.h"
#include "monetization/shop/ShopPanelController.h"
#include "monetization/shop/StorePurchases.h"
#include "platform/Store.h"

namespace {

constexpr const char* kLoginOfferKey = "ShowLoginPanelPrefab";
const engine::Vec2 kWindowSize{940, 1180};
const engine::Vec2 kBuySize{460, 160};
constexpr float kCellStep = 250;

engine::GameObject* AddPackArt(engine::GameObject* window, const Pack& pack) {
    using engine::Color;
    engine::GameObject* art =
        engine::CreateUiObject("PackArt", window, {0.5f, 1}, {0, -330}, {420, 300});
    engine::GameObject* glow =
        engine::CreateUiObject("PackGlow", art, {0.5f, 0.5f}, {}, {460, 460});
    engine::AddImage(glow, engine::art::kUiAtlas, engine::art::ui::kGlow)->color =
        Color::Bytes(0xFF, 0xD8, 0x6A);
    engine::GameObject* chest =
        engine::CreateUiObject("PackBox", art, {0.5f, 0.5f}, {}, {300, 220});
    engine::AddImage(chest, engine::art::kUiAtlas, engine::art::ui::kBadge)->color =
        Color::Bytes(0xE8, 0x5A, 0x3C);
    AddLabel(chest, pack.PackName, 54, Color::White(), Color::Bytes(0x7A, 0x20, 0x10));
    return art;
}

void AddItemCells(engine::GameObject* window, const Pack& pack) {
    engine::GameObject* cells =
        engine::CreateUiObject("PackItems", window, {0.5f, 0.5f}, {0, -40}, {880, 500});
    const int count = static_cast<int>(std::min<size_t>(pack.Items.size(), 6));
    for (int i = 0; i < count; ++i) {
        const int row = i / 3;
        const int inRow = std::min(3, count - row * 3);
        RewardElement* cell = RewardElement::Spawn(pack.Items[i], cells);
        cell->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(i % 3 - (inRow - 1) / 2.0f) * kCellStep, 110 - row * 260.0f});
    }
}

void Sound(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

}  // namespace

void TMPPrice::OnEnable() {
    if (auto* button = gameObject().GetComponent<StorePurchaseButton>())
        productId = button->productId;
    if (priceText && platform::Store::IsInitialized()) {
        const std::string price = platform::Store::LocalizedPrice(productId);
        if (!price.empty()) priceText->text = price;
    }
}

PackController* PackController::Spawn(const std::string& productId) {
    const std::optional<Pack> pack = IAPPackHelper::GetPack(productId);
    if (!pack) {
        engine::log::Error("no pack panel for '" + productId + "': the catalogue lacks it");
        return nullptr;
    }
    PopupParts popup = CreatePopup("PackPanel", kWindowSize, "Special Offer");
    popup.close->gameObject().SetName("PackClose");
    popup.root->SetActive(false);
    auto* panel = popup.root->AddComponent<PackController>();
    AddPackArt(popup.window, *pack);
    AddItemCells(popup.window, *pack);
    engine::Button* buy = AddLabelledButton(popup.window, "Buy_" + productId, "Buy",
                                            engine::art::ui::kButtonGreen, {0, -430}, kBuySize);
    buy->gameObject().AddComponent<StorePurchaseButton>()->productId = productId;
    auto* price = buy->gameObject().AddComponent<TMPPrice>();
    if (engine::GameObject* label = buy->gameObject().Find("Label"))
        price->priceText = label->GetComponent<engine::Text>();
    buy->onClick.Add([panel] { panel->OnClickPurchase(); }, panel);
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    popup.root->SetActive(true);
    return panel;
}

StorePurchaseButton* PackController::Button() const {
    return gameObject().GetComponentInChildren<StorePurchaseButton>();
}

void PackController::OnEnable() {
    StorePurchaseButton* button = Button();
    if (!button) return;
    packId = button->productId;
    diceAmount = StorePurchases::DiceAmountOf(packId);
    if (diceAmount <= 0 || tagDice) return;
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

void PackController::OnClickPurchase() {
    if (AdsController* ads = AdsController::Instance()) ads->SetCantShowOpenAds();
    ServiceCalls::Record("APIController::TrackInApp", {{"packId", packId}, {"status", -1}});
    if (IAPTransactionStatus* status = IAPTransactionStatus::Instance())
        status->OpenTransactionOverlay();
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
    engine::Ref<PackController> self(this);
    const StorePurchases::Outcome outcome =
        StorePurchases::Receive(product, [self](const Pack& shown, int dice) {
            if (PackController* panel = self.Get()) panel->OnRecieveItem(shown, dice);
        });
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

void PackController::OnPurchaseFailed(const platform::StoreProduct& product,
                                      platform::PurchaseFailureReason reason) {
    const std::string name = platform::FailureReasonName(reason);
    if (hasMessagePanel) MessagePanel::Spawn("Purchase failed: " + name);
    if (IAPPackHelper::GetPack(product.id)) {
        ServiceCalls::Record("APIController::TrackInApp",
                             {{"packId", packId}, {"status", static_cast<int>(reason)}});
    }
    if (IAPTransactionStatus* status = IAPTransactionStatus::Instance())
        status->ShowStatus(false, product.id, name);
    Sound("sfx_purchase_fail");
}

void PackController::OnBuyIapComplete() {
    if (closeAfterPurchase) OnClickClose();
}

void PackController::OnClickClose() {
    if (closing_) return;
    closing_ = true;
    PlayDisappearAndDestroy(gameObject());
    DataController* data = DataController::Instance();
    if (!data || data->IsDoneTutorial(kLoginOfferKey)) return;
    data->AddDoneTutorial(kLoginOfferKey);
    ServiceCalls::Record("MainMenuState::ShowLoginPanel");
}
