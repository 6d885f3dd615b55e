/*
 * Builds three kinds of shop row and carries out their trades: a box for coins, coins for gems,
 * and a currency reward for watching an ad. Each Create lays out a card and ties its button to a
 * handler that checks the balance or starts the ad, then grants, reports and shows the result.
 * Balances live in DataController, while purchase counts and the ad row's drawn reward live in
 * preferences, so they outlast the row. The ad row moves in a cycle: SetUpData picks its look, a
 * finished view leads to CoolDown, and CoolDown ends by calling SetUpData again. MidnightReset
 * runs beside that cycle and renews the row for the next day.
 */
#include "monetization/shop/ShopOffers.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/ShopArt.h"
#include "monetization/shop/ShopPanelController.h"
#include "online/APIController.h"
#include "progression/RewardPanelController.h"
#include "progression/RewardRule.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"
#include "restaurant/DecorationSkinPanel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kRowSize{300, 400};
constexpr Vec2 kRowButtonSize{240, 100};
// Extra pause after a countdown or midnight has run out, before the row's state is read again.
constexpr double kAfterWaitSeconds = 1.25;
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);

// Without a UIController the caller still gets a default template, so a purchase can go on to
// spawn its reward panel.
RewardPanelTemplate RewardLook() {
    UIController* hub = UIController::Instance();
    return hub ? hub->RewardPanel : RewardPanelTemplate{};
}

// Coins are the exception in icon naming: "Coin" gives "icon_gold", whereas "Gem" gives
// "icon_Gem".
std::string IconOf(const std::string& key) {
    return key == "Coin" ? "icon_gold" : "icon_" + key;
}

// `label` is optional. Only a row whose amount changes after building, such as the ad row, needs
// to keep it.
void AddAmount(GameObject* card, const std::string& text, engine::Text** label = nullptr) {
    engine::Text* amount =
        AddLabel(engine::CreateUiObject("Amount", card, {0.5f, 0.5f}, {0, -50}, {280, 60}), text,
                 44, kBrown, Color::Clear());
    if (label) *label = amount;
}

// Skin cells may sit in any loaded scene, so each scene's roots are searched. It runs after a gem
// trade, once both balances have changed.
void RefreshSkinButtons() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (SkinElement* cell : root->GetComponentsInChildren<SkinElement>()) {
                cell->SetButtonBuy();
            }
        }
    }
}

}  // namespace

// --- the growing-price box ---

BoxesShopElement* BoxesShopElement::Create(GameObject* parent, const std::string& boxId, Vec2 at) {
    // `boxId` is the item's configuration key, the suffix of its icon and object names, and the
    // suffix of the preference that counts purchases. Changing it therefore also starts a new
    // count.
    GameObject* card = shop_art::AddCard(parent, "BoxRow_" + boxId, at, kRowSize);
    auto* box = card->AddComponent<BoxesShopElement>();
    box->boxId = boxId;
    shop_art::AddIcon(card, "Box", "icon_" + boxId, {0, 70}, {200, 200});
    AddAmount(card, "x1");
    shop_art::PriceButton buy = shop_art::AddPriceButton(
        card, "Box_" + boxId, "icon_gold", "", ui::kButtonGreen, {0, -130}, kRowButtonSize);
    box->costText = buy.label;
    // The handler holds a Ref and tests it, so a click that arrives after the row is gone does
    // nothing.
    engine::Ref<BoxesShopElement> self(box);
    buy.button->onClick.Add([self] {
        if (self) self->OnClickPurchaseBtn();
    });
    return box;
}

// The price label stays blank until this runs, because the price needs the configured cost. A
// missing record leaves itemCost at 0, which OnClickPurchaseBtn refuses to sell.
void BoxesShopElement::Start() {
    DataController* data = DataController::Instance();
    const ItemDataBase* record = data ? data->GetItemDataBase(boxId) : nullptr;
    if (!record) engine::log::Error("shop box '" + boxId + "' has no item configuration");
    itemCost = record ? record->Cost : 0;
    ShowPrice();
}

// The preference holds a number of purchases, although its key is named as a timestamp. A box
// never bought reads as 0.
int BoxesShopElement::BoughtCount() const {
    return engine::Prefs().GetInt(BOX_SHOP_TIMESTAMP + boxId, 0);
}

void BoxesShopElement::ShowPrice() {
    if (engine::Text* label = costText.Get()) label->text = std::to_string(Price());
}

// A balance equal to the price is enough: 100 coins buy a box at 100 and leave 0. With too few
// coins nothing is changed, and the player is taken to the coin section instead.
void BoxesShopElement::OnClickPurchaseBtn() {
    DataController* data = DataController::Instance();
    if (!data || itemCost <= 0) return;
    // Read once, before the purchase count goes up, so the check, the deduction and both logs use
    // the same figure.
    const int price = Price();
    if (data->Gold() < price) {
        shop_art::Sound(shop_art::kRefuseSound);
        if (ShopPanelController* shop = ShopPanelController::Instance())
            shop->ChooseShopElement("CoinShop");
        return;
    }
    data->SetGold(data->Gold() - price);
    FirebaseServiceController::LogSpend("coin", price, "coin_spend_box_buy");
    APIController::LogResourceSpend("coin", price, "gameplay", "box_buy");
    engine::Prefs().SetInt(BOX_SHOP_TIMESTAMP + boxId, BoughtCount() + 1);
    auto item = std::make_shared<IngameItemData>();
    item->ID = boxId;
    data->AddItemInQueue(std::move(item), false);
    // One save after every change, so a kill never keeps the coins spent
    // without the box.
    data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    Pack shown;
    shown.Items = {{boxId, "1"}};
    RewardPanelController::Spawn(RewardLook(), std::move(shown), false);
    shop_art::Sound(shop_art::kBuySound);
    // The count went up above, so the label must be written again to show the next price.
    ShowPrice();
}

// --- gems for coins ---

CashPackController* CashPackController::Create(GameObject* parent, int coins, int gems, Vec2 at) {
    // The gem price names both the row and its button, so two packs at the same price under one
    // parent would share names.
    GameObject* card =
        shop_art::AddCard(parent, "CashPackRow_" + std::to_string(gems), at, kRowSize);
    auto* pack = card->AddComponent<CashPackController>();
    pack->reward = coins;
    pack->cost = gems;
    engine::Image* coin = shop_art::AddIcon(card, "Coins", "icon_gold", {0, 70}, {180, 180});
    // Kept as the starting point of the flying coins in OnBtnBuyClick.
    pack->icon = &coin->gameObject();
    AddAmount(card, std::to_string(coins));
    shop_art::PriceButton buy =
        shop_art::AddPriceButton(card, "CashPack_" + std::to_string(gems), "icon_Gem",
                                 std::to_string(gems), ui::kButtonBlue, {0, -130}, kRowButtonSize);
    engine::Ref<CashPackController> self(pack);
    buy.button->onClick.Add([self] {
        if (self) self->OnBtnBuyClick();
    });
    return pack;
}

// Gems are taken and coins added before OnDataChange is sent, so listeners see both new balances.
// Too few gems changes nothing and leads to the gem section.
void CashPackController::OnBtnBuyClick() {
    DataController* data = DataController::Instance();
    if (!data) return;
    ShopPanelController* shop = ShopPanelController::Instance();
    if (data->Gem() < cost) {
        shop_art::Sound(shop_art::kRefuseSound);
        if (shop) shop->ChooseShopElement("GemsShop");
        return;
    }
    data->SetGem(data->Gem() - cost);
    reward_rule::AddGold(reward);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    if (TopBarController* top = TopBarController::Instance()) {
        engine::Random& random = engine::Random::Shared();
        // The effect starts within 1 unit of the coin icon on each axis, so repeated purchases do
        // not all start from one point. If the icon is gone, it starts around the origin.
        const Vec2 at = icon ? icon->transform().Position() : Vec2{};
        top->SpawnEarnGoldEffect(at + Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)},
                                 reward);
    }
    RefreshSkinButtons();
    if (shop) shop->SetActionAfterClose(false);
    APIController::LogResourceSpend("gem", cost, "gameplay", "coin_pack");
    APIController::LogResourceEarn("coin", reward, "gameplay", "coin_pack");
    shop_art::Sound(shop_art::kBuySound);
}

// --- the ad currency box ---

GemCoinShopElement* GemCoinShopElement::Create(GameObject* parent, const std::string& adsName,
                                               const std::string& itemId, int rewardMin,
                                               int rewardMax, Vec2 at) {
    // `adsName` is both the ad placement and the prefix of the stored reward's key, so two rows
    // sharing it would also share quota, cooldown and reward.
    GameObject* card = shop_art::AddCard(parent, "AdBoxRow_" + adsName, at, kRowSize);
    auto* box = card->AddComponent<GemCoinShopElement>();
    box->adsName = adsName;
    box->itemId = itemId;
    box->rewardValueMin = rewardMin;
    box->rewardValueMax = rewardMax;
    shop_art::AddIcon(card, "Reward", IconOf(itemId), {0, 80}, {170, 170});
    engine::Text* amount = nullptr;
    AddAmount(card, "", &amount);
    box->rewardValueText = amount;
    GameObject* quota = engine::CreateUiObject("Quota", card, {0.5f, 1}, {0, -30}, {240, 48});
    engine::AddImage(quota, engine::art::kUiAtlas, ui::kButtonBlue, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    box->freeQuotaLeft =
        AddLabel(engine::CreateUiObject("Label", quota, {0.5f, 0.5f}, {0, 2}, {240, 48}), "", 28,
                 Color::White(), Color::Bytes(0x1E, 0x3C, 0x6E));
    shop_art::PriceButton watch = shop_art::AddPriceButton(
        card, "AdBox_" + adsName, "icon_Ads", "Free", ui::kButtonOrange, {0, -130}, kRowButtonSize);
    box->watchAdsBtn = watch.button;
    box->iconWatchAdsBtn = watch.icon;
    engine::Text* countDown = nullptr;
    // Takes the same place and size as the watch button. SetUpData shows one of the two, depending
    // on the cooldown.
    box->waitBtn = shop_art::AddWaitButton(card, "AdBoxWait_" + adsName, {0, -130}, kRowButtonSize,
                                           &countDown);
    box->countDownText = countDown;
    engine::Ref<GemCoinShopElement> self(box);
    watch.button->onClick.Add([self] {
        if (self) self->ClickWatchAd();
    });
    return box;
}

// SetUpData only shows the wait button, so a cooldown still running from an earlier visit needs
// its countdown started here.
void GemCoinShopElement::Start() {
    if (!rewardValueText) return;
    SetUpData();
    AdsController* ads = AdsController::Instance();
    if (ads && ads->HasCooldown(adsName)) StartRoutine(CoolDown());
}

// 0 means that no reward has been drawn yet. Keeping the value in preferences makes a reopened
// shop offer the same amount as before.
int GemCoinShopElement::StoredValue() const {
    return engine::Prefs().GetInt(adsName + "reward_value", 0);
}

// Brings the whole row in line with the ad state and can be called repeatedly. Readiness decides
// colour and clickability, while the cooldown separately decides whether the watch or the wait
// button is visible.
void GemCoinShopElement::SetUpData() {
    AdsController* ads = AdsController::Instance();
    const bool available = ads && ads->CanShowAds(adsName) && ads->IsRewardVideoAdsReady();
    if (engine::Text* quota = freeQuotaLeft.Get()) {
        if (GameObject* pill = quota->gameObject().parent()) pill->SetActive(available);
        if (ads) {
            // A quota of 5 with 2 views leaves 3. The floor at 0 covers a count above the quota,
            // for instance after the quota was lowered.
            const int left = ads->GetAdsSettingByName(adsName).adsQuota -
                             ads->GetAdsDataByName(adsName).adsCount;
            quota->text = engine::Texts().Format("txt_ads_left", std::max(0, left));
        }
    }
    if (engine::Button* button = watchAdsBtn.Get())
        shop_art::SetAvailable(*button, iconWatchAdsBtn.Get(), available, ui::kButtonOrange);
    // The flag keeps a single midnight wait per row, however often SetUpData runs.
    if (!midnightRunning_) StartRoutine(MidnightReset());
    if (StoredValue() != 0) {
        if (engine::Text* text = rewardValueText.Get())
            text->text = "x" + std::to_string(StoredValue());
    } else {
        RewardValueReset();
    }
    const bool cooling = ads && ads->HasCooldown(adsName);
    if (engine::Button* button = watchAdsBtn.Get()) button->gameObject().SetActive(!cooling);
    engine::SetActive(waitBtn, cooling);
    if (available) FirebaseServiceController::LogAdsShow(adsName);
}

// A range is drawn only when the maximum exceeds the minimum. Equal bounds, such as 5 and 5, give
// the minimum, 5. The result is stored at once, so the amount shown is the amount OnEarnReward
// pays.
void GemCoinShopElement::RewardValueReset() {
    const int value = rewardValueMax > rewardValueMin
                          ? engine::Random::Shared().Range(rewardValueMin, rewardValueMax)
                          : rewardValueMin;
    engine::Prefs().SetInt(adsName + "reward_value", value);
    if (engine::Text* text = rewardValueText.Get()) text->text = "x" + std::to_string(value);
}

void GemCoinShopElement::ClickWatchAd() {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    // The video can outlast the row, so the callback reaches it through a Ref. The second callback
    // is empty, which leaves the row as it was.
    engine::Ref<GemCoinShopElement> self(this);
    ads->ShowVideoReward(
        [self] {
            if (GemCoinShopElement* box = self.Get()) box->OnEarnReward();
        },
        [] {});
    APIController::TrackingAdsClick(adsName);
}

// earning_ ignores a repeated reward callback until the delayed step below has run, so one view is
// not paid twice in that time.
void GemCoinShopElement::OnEarnReward() {
    if (earning_) return;
    earning_ = true;
    engine::Ref<GemCoinShopElement> self(this);
    // Placement and reward are copied now, since the delayed step may find the row gone. This also
    // fixes the payout before RewardValueReset draws another value.
    const std::string placement = adsName;
    const std::vector<KeyValue> rewards{{itemId, std::to_string(StoredValue())}};
    // The view has paid: the reward is granted even when the shop closes
    // during the short wait.
    engine::Tweens().NewSequence().InsertCallback(0.15, [self, placement, rewards] {
        GemCoinShopElement* box = self.Get();
        if (box) {
            box->earning_ = false;
            if (engine::Button* button = box->watchAdsBtn.Get())
                button->gameObject().SetActive(false);
            engine::SetActive(box->waitBtn, true);
        }
        // The view is reported before CoolDown starts, because CoolDown reads the remaining
        // seconds as soon as it runs.
        if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(placement);
        if (box) box->StartRoutine(box->CoolDown());
        reward_rule::GrantAll(rewards, reward_rule::Variant{"dailyShop", "feature", "daily_shop"});
        if (DataController* data = DataController::Instance()) data->SaveData(false);
        Pack shown;
        shown.Items = rewards;
        RewardPanelController::Spawn(RewardLook(), std::move(shown), false);
        if (box) {
            box->RewardValueReset();
        } else {
            // With no row left to draw the next reward, 0 is stored, and the next SetUpData draws
            // one.
            engine::Prefs().SetInt(placement + "reward_value", 0);
        }
        if (TopBarController* top = TopBarController::Instance()) top->CheckNotification();
    });
}

// The remaining time is asked for again each second instead of being counted locally, so a
// cooldown cleared elsewhere, as MidnightReset does, also ends this loop. The text shows one
// second less than the remaining time: 10 left reads as 9. With no cooldown the loop is skipped
// and the row refreshes after the short pause.
engine::Routine GemCoinShopElement::CoolDown() {
    AdsController* ads = AdsController::Instance();
    int left = ads ? ads->GetAdsCooldownSecond(adsName) : 0;
    while (left > 0) {
        // Fetched again after each wait, as the controller may be gone by then. That counts as no
        // time left.
        ads = AdsController::Instance();
        left = ads ? ads->GetAdsCooldownSecond(adsName) - 1 : 0;
        if (engine::Text* text = countDownText.Get())
            text->text = ToolHelper::GetTextTime(std::max(0, left));
        co_await engine::WaitForSecondsRealtime(1);
    }
    co_await engine::WaitForSeconds(kAfterWaitSeconds);
    SetUpData();
}

engine::Routine GemCoinShopElement::MidnightReset() {
    midnightRunning_ = true;
    // The target is fixed once as an absolute time and compared with the clock each second, so
    // late or uneven ticks do not add up to an error.
    const double midnight = ToolHelper::NextMidnightAfter(ToolHelper::ConvertToUnixTimeNow());
    while (midnight - ToolHelper::ConvertToUnixTimeNow() > 0) {
        co_await engine::WaitForSecondsRealtime(1);
    }
    co_await engine::WaitForSeconds(kAfterWaitSeconds);
    // Cleared before SetUpData, which then starts the wait for the following midnight. Left set,
    // the row would renew only once.
    midnightRunning_ = false;
    if (AdsController* ads = AdsController::Instance()) ads->ResetAdsCoolDown(adsName);
    // The new day's reward is stored first, so SetUpData finds it and shows it in place of
    // yesterday's.
    RewardValueReset();
    SetUpData();
}
