/*
 * Builds the energy popup in code, fills it from the player's data and the ad service, and pays
 * out energy by two routes that both end in OnHide. Spawn creates the widgets with price, quota
 * and countdown left blank; Start then settles the price, the ad button, the tutorial and the pack
 * on offer. A gem purchase finishes inside OnBtngemClick, while an ad reward travels from
 * ClickWatchAd through OnEarnReward to the DelayEarnReward routine. The two routes share bought_,
 * which admits one payout per popup, and both clear actionAfterClose before closing so that OnHide
 * opens nothing further.
 */
#include "progression/BuyEnergyController.h"

#include <algorithm>
#include <cmath>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/offers/RelaxCornerIcon.h"
#include "monetization/shop/Pack.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/APIController.h"
#include "progression/DailyMissionsController.h"
#include "progression/RewardPanelController.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"
#include "restaurant/Tutorial.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{940, 1320};
// Index i here belongs to energyPacks[i]: Spawn builds button i with this id and ShowDailyPack
// asks about the same id. The order is also the order in which the packs come on offer.
constexpr const char* kPackIds[] = {"halvex.tarnvale.energy1", "halvex.tarnvale.energy2",
                                    "halvex.tarnvale.energy3", "halvex.tarnvale.energy4"};
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);

GameObject* AddIcon(GameObject* parent, const std::string& name, const std::string& icon, Vec2 at,
                    Vec2 size) {
    GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size);
    engine::AddImage(object, art::ItemIconAtlas(), icon)->raycastTarget = false;
    return object;
}

void OfferNotificationPrompt() {
    if (UIController* hub = UIController::Instance())
        hub->ShowNotificationPermissionPanel("", 0.25f);
}

// A true result means the instance exists, which is why OnBtngemClick and OnHide call
// StarterPackIcon::Instance() right after it without a null test.
bool StarterPackOnOffer() {
    StarterPackIcon* starter = StarterPackIcon::Instance();
    return starter && starter->IsPackActive();
}

}  // namespace

// Doubles the base once per earlier purchase and caps the result at kMostCost. With base 5 the
// prices run 5, 10, 20, 40, 80, 160 and then stay at 320. A base that does not double exactly onto
// the cap is cut there: a factor of 1.5 gives trunc(7.5) = 7, which climbs to 224, and the next
// step, 448, becomes 320. A count of zero or less returns the base, itself capped.
int BuyEnergyController::CostOf(int bought) {
    const MultiplierConfig* config = nullptr;
    if (DataController* data = DataController::Instance()) config = &data->MultiplierConfig;
    int base = config ? static_cast<int>(std::trunc(config->Start_Energy_Cost * kDefaultBaseCost))
                      : kDefaultBaseCost;
    // The remote check admits small factors; a price must still cost a gem.
    if (base < 1) {
        engine::log::Warning("an energy price factor below one gem is not used");
        // Doubling cannot lift a base of zero: a factor of 0.1 gives trunc(0.5) = 0, and the later
        // prices would be 0 as well.
        base = kDefaultBaseCost;
    }
    int price = base;
    // Stopping at the cap keeps price from overflowing however large the count is: the last
    // doubling starts below 320 and so ends below 640.
    for (int n = 0; n < bought && price < kMostCost; ++n) price *= 2;
    return std::min(price, kMostCost);
}

BuyEnergyController* BuyEnergyController::Spawn(bool actionAfterClose) {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("BuyEnergy", kWindowSize, texts.Get("txt_buy_energy_title"));
    auto* panel = popup.root->AddComponent<BuyEnergyController>();
    panel->actionAfterClose = actionAfterClose;
    GameObject* window = popup.window;
    // The click handlers hold this Ref and test it before the call, so a click that arrives once
    // the panel is gone does nothing.
    engine::Ref<BuyEnergyController> self = panel;

    AddIcon(window, "EnergyIcon", "icon_202_4_5", {0, 380}, {260, 260});
    AddBodyText(window, "Offer", texts.Get("txt_buy_energy_offer"), {0, 200}, {820, 110}, 44);

    engine::Button* gems =
        AddLabelledButton(window, "BtnBuyGem", "", ui::kButtonGreen, {-210, 20}, {360, 170});
    gems->onClick.Add([self] {
        if (self) self->OnBtngemClick();
    });
    AddIcon(&gems->gameObject(), "Gem", "icon_Gem", {-90, 8}, {90, 90});
    panel->txtGem = AddLabel(
        engine::CreateUiObject("Price", &gems->gameObject(), {0.5f, 0.5f}, {50, 8}, {180, 90}), "",
        60, Color::White(), kOutline);
    AddLabel(engine::CreateUiObject("Amount", &gems->gameObject(), {0.5f, 1}, {0, 30}, {300, 50}),
             "+" + std::to_string(kEnergyForGems), 40, Color::White(), kOutline);

    engine::Button* ad =
        AddLabelledButton(window, "BtnWatchAd", "", ui::kButtonOrange, {210, 20}, {360, 170});
    ad->onClick.Add([self] {
        if (self) self->ClickWatchAd();
    });
    AddLabel(engine::CreateUiObject("Free", &ad->gameObject(), {0.5f, 0.5f}, {0, 12}, {320, 80}),
             texts.Get("txt_free") + " +" + std::to_string(kEnergyForAd), 50, Color::White(),
             kOutline);
    panel->freeQuotaLeft =
        AddLabel(engine::CreateUiObject("Quota", &ad->gameObject(), {0.5f, 0}, {0, 30}, {300, 44}),
                 "", 34, Color::White(), kOutline);
    panel->watchAdsBtn = &ad->gameObject();
    // Same position and size as the ad button: SetUpData shows one and hides the other, so a
    // change to the place of one has to be made to both.
    GameObject* wait =
        engine::CreateUiObject("AdWait", window, {0.5f, 0.5f}, {210, 20}, {360, 170});
    engine::AddImage(wait, engine::art::kUiAtlas, ui::kButtonGrey, engine::Image::Type::Sliced);
    engine::AddImage(engine::CreateUiObject("Clock", wait, {0, 0.5f}, {70, 6}, {70, 70}),
                     engine::art::kUiAtlas, ui::kHourglass)
        ->raycastTarget = false;
    panel->countDownText =
        AddLabel(engine::CreateUiObject("CountDown", wait, {0.5f, 0.5f}, {40, 6}, {240, 80}), "",
                 48, Color::White(), kOutline);
    panel->waitBtn = wait;

    AddLabel(engine::CreateUiObject("PacksTitle", window, {0.5f, 0.5f}, {0, -180}, {700, 60}),
             texts.Get("txt_energy_pack_title"), 42, kBrown, Color::Clear());
    for (size_t i = 0; i < panel->energyPacks.size(); ++i) {
        engine::Button* pack =
            AddLabelledButton(window, kPackIds[i], "", ui::kButtonBlue, {0, -340}, {620, 180});
        // The pack buttons share one spot and ShowDailyPack leaves one of them active. The icon
        // number runs 3, 4, 5 and stays at 5 for the fourth pack.
        AddIcon(&pack->gameObject(), "Icon",
                "icon_202_4_" + std::to_string(std::min<size_t>(i + 3, 5)), {-200, 0}, {130, 130});
        AddLabel(
            engine::CreateUiObject("Label", &pack->gameObject(), {0.5f, 0.5f}, {60, 0}, {400, 90}),
            texts.Get("txt_energy_pack_" + std::to_string(i + 1)), 48, Color::White(), kOutline);
        const std::string id = kPackIds[i];
        pack->onClick.Add([self, id] {
            if (self) self->BuyPack(id);
        });
        panel->energyPacks[i] = &pack->gameObject();
    }
    panel->miniPack = engine::CreateUiObject("MiniPack", window, {0.5f, 0}, {0, 90}, {820, 120});
    popup.close->onClick.Add([self] {
        if (self) self->OnHide();
    });
    return panel;
}

// Relies on the widgets that Spawn has built. The price is taken once here; since a gem purchase
// closes the popup, the raised count is picked up when the next one starts. Without a
// DataController the price is that of a first purchase and the tutorial is skipped.
void BuyEnergyController::Start() {
    DataController* data = DataController::Instance();
    cost = CostOf(data ? data->GetGameData().BuyEnergyByGem : 0);
    if (engine::Text* text = txtGem.Get()) text->text = "x" + std::to_string(cost);
    SetUpData();
    isTutorial = false;
    AdsController* ads = AdsController::Instance();
    // The negation of the test in SetUpData, so the countdown starts in the case where the wait
    // panel is shown.
    if (!ads || !ads->CanShowAds(adsName) || !ads->IsRewardVideoAdsReady()) {
        StartRoutine(AdsCountDown());
    }
    if (data && !data->IsDoneTutorial(kTutorialKey)) {
        // The key is set when the tutorial is shown, not when it is finished, so the next popup
        // does not create it again. isTutorial then keeps OnHide from leading the player
        // elsewhere.
        data->AddDoneTutorial(kTutorialKey);
        Tutorial::Create(tutorialTemplate, kTutorialKey);
        isTutorial = true;
    }
    StarterPackIcon* starter = StarterPackIcon::Instance();
    engine::SetActive(miniPack, starter && starter->SpwanMiniPack(miniPack.Get()));
    ShowDailyPack();
}

// Looks at the first three packs in order and shows the first one not yet bought. The last is
// never asked about: it is the fallback and stays on offer even after it has been bought. With the
// first two bought, the loop stops at index 2 and shows the third; without a DataController the
// first is shown.
void BuyEnergyController::ShowDailyPack() {
    DataController* data = DataController::Instance();
    for (auto& pack : energyPacks) engine::SetActive(pack, false);
    for (size_t i = 0; i + 1 < energyPacks.size(); ++i) {
        if (!data || !data->IsBuyIAPDailyPack(kPackIds[i])) {
            engine::SetActive(energyPacks[i], true);
            return;
        }
    }
    engine::SetActive(energyPacks.back(), true);
}

// Decides afresh at each call between the ad button and the wait panel, so AdsCountDown can run it
// again once the cooldown is over. No AdsController counts as no ad available and leaves the quota
// text as it is.
void BuyEnergyController::SetUpData() {
    AdsController* ads = AdsController::Instance();
    const bool available = ads && ads->CanShowAds(adsName) && ads->IsRewardVideoAdsReady();
    engine::SetActive(watchAdsBtn, available);
    engine::SetActive(waitBtn, !available);
    if (engine::Text* text = freeQuotaLeft.Get(); text && ads) {
        // A quota of 5 with 2 ads counted shows 3; a count above the quota gives a negative
        // number, which is shown as 0.
        const int left =
            ads->GetAdsSettingByName(adsName).adsQuota - ads->GetAdsDataByName(adsName).adsCount;
        text->text = engine::Texts().Format("txt_ads_left", std::max(0, left));
    }
    if (available) FirebaseServiceController::LogAdsShow(adsName);
}

// Counts down a number read once at the start. It is lowered before it is written, so a cooldown
// of 10 first shows 9, and the 0 stands for a second before the loop ends. With no cooldown left,
// as when the video is merely not ready, the loop is skipped and the buttons are refreshed after
// the final wait.
engine::Routine BuyEnergyController::AdsCountDown() {
    AdsController* ads = AdsController::Instance();
    int left = ads ? ads->GetAdsCooldownSecond(adsName) : 0;
    while (left > 0) {
        left -= 1;
        if (engine::Text* text = countDownText.Get()) text->text = ToolHelper::GetTextTime(left);
        co_await engine::WaitForSecondsRealtime(1);
    }
    co_await engine::WaitForSeconds(1.25);
    SetUpData();
}

void BuyEnergyController::ClickWatchAd() {
    AdsController* ads = AdsController::Instance();
    if (!ads || bought_) return;
    engine::Ref<BuyEnergyController> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [] {});
    APIController::TrackingAdsClick(adsName);
}

// Sets bought_ at once, ahead of the delayed payout, so that a repeated callback or a click on the
// gem button in the meantime finds it set and pays nothing more.
void BuyEnergyController::OnEarnReward() {
    if (bought_) return;
    bought_ = true;
    StartRoutine(DelayEarnReward());
}

engine::Routine BuyEnergyController::DelayEarnReward() {
    co_await engine::WaitForSeconds(0.15);
    engine::SetActive(watchAdsBtn, false);
    engine::SetActive(waitBtn, true);
    if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    if (DataController* data = DataController::Instance()) {
        data->AddEnergy(kEnergyForAd, false);
        data->SaveData(false);
    }
    Pack reward;
    reward.Items = {{"Energy", std::to_string(kEnergyForAd)}};
    RewardPanelController::Spawn({}, reward, false);
    FirebaseServiceController::LogEarn("energy", kEnergyForAd, "energy_earn_ads");
    APIController::LogResourceEarn("energy", kEnergyForAd, "feature", kAdsName);
    actionAfterClose = false;
    OnHide();
}

// With too few gems the player is sent to the starter pack, or to the gem shop if that is not on
// offer; the popup stays open and bought_ stays false, so a later click can still buy. An exact
// balance is enough: 40 gems pay a price of 40 and leave 0.
void BuyEnergyController::OnBtngemClick() {
    DataController* data = DataController::Instance();
    if (!data || bought_) return;
    if (data->Gem() < cost) {
        engine::SetActive(miniPack, false);
        if (StarterPackOnOffer()) {
            StarterPackIcon::Instance()->OnClick({});
        } else if (TopBarController* top = TopBarController::Instance()) {
            top->OnClickOpenShop("GemsShop");
        }
        return;
    }
    // Set before the balances change, so a second click returns at the top and cannot pay twice.
    bought_ = true;
    data->SetGem(data->Gem() - cost);
    FirebaseServiceController::LogSpend("gem", cost, "gem_spend_energy_buy");
    APIController::LogResourceSpend("gem", cost, "gameplay", "energy_buy");
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    data->AddEnergy(kEnergyForGems, false);
    // Raises the price for the next popup: at the default base a count going from 2 to 3 moves it
    // from 20 to 40. Gems, energy and count are changed before SaveData so that one save follows
    // them all.
    data->GetGameData().BuyEnergyByGem += 1;
    data->SaveData(false);
    Pack reward;
    reward.Items = {{"202_4_5", "1"}};
    RewardPanelController::Spawn({}, reward, false);
    FirebaseServiceController::LogEarn("energy", kEnergyForGems, "energy_earn_gem");
    APIController::LogResourceEarn("energy", kEnergyForGems, "feature", "buy_gem");
    actionAfterClose = false;
    DailyMissionsController::OnAddDailyMissionsDataValue(6, 1);
    OnHide();
}

void BuyEnergyController::BuyPack(const std::string& productId) {
    ServiceCalls::Record("BuyEnergyController::BuyPack", {{"productId", productId}});
}

// Grants no energy itself; it closes the popup and suppresses the follow-up.
void BuyEnergyController::OnBuyIapComplete() {
    actionAfterClose = false;
    OnHide();
}

// The common exit for the close button and the purchases; hidden_ stops a second call from opening
// another follow-up. One branch runs at most, in a fixed order: the notification prompt below
// level 5, the relax corner if isClickOpenShop is set, the starter pack with the prompt as its
// callback, and last the prompt again, with the gem shop as fallback when the call returns false
// or there is no UIController. A missing DataController is treated like level 5 or above.
void BuyEnergyController::OnHide() {
    if (hidden_) return;
    hidden_ = true;
    PlayDisappearAndDestroy(gameObject());
    if (!actionAfterClose || isTutorial) return;
    DataController* data = DataController::Instance();
    if (data && data->Level() < 5) {
        OfferNotificationPrompt();
    } else if (isClickOpenShop) {
        if (RelaxCornerIcon* relax = RelaxCornerIcon::Instance()) relax->OnClick();
    } else if (StarterPackOnOffer()) {
        StarterPackIcon::Instance()->OnClick(OfferNotificationPrompt);
    } else {
        UIController* hub = UIController::Instance();
        if (!hub || !hub->ShowNotificationPermissionPanel("", 0.25f)) {
            if (TopBarController* top = TopBarController::Instance())
                top->OnClickOpenShop("GemsShop");
        }
    }
}
