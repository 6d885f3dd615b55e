/*
 * Builds a shop row for one daily item and runs its claim, whether free, paid in coins, or earned
 * by an ad or gems. Whether the row is open is not kept in the object: it is worked out from day
 * marks in the preferences, which rows with the same adsName share. The free and coin paths claim
 * at once, while the ad and gem paths go through a short routine. Both routes end the same way:
 * Claim writes the mark, SetButtons redraws from it, and the shop panel is told last.
 */
#include "monetization/shop/DailyOfferElement.h"

#include <chrono>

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
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/ShopPanelController.h"
#include "online/APIController.h"
#include "progression/DailyMissionsController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kButtonSize{250, 120};
constexpr float kAdRewardDelay = 0.15f;
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);

// Counts whole days since the epoch, so two times on the same date give the same number:
// 1970-01-02 at 09:00 and at 23:00 both give 1.
int WholeDate(DateTime time) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

// "Get_Free" is kept beside "Get_Free_date"; changing the suffix would orphan the dates already
// stored.
std::string DateKey(const std::string& adsName) {
    return adsName + "_date";
}

void AddIcon(GameObject* parent, const std::string& name, const char* atlas,
             const std::string& sprite, Vec2 at, Vec2 size) {
    GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, size);
    engine::AddImage(object, atlas, sprite)->raycastTarget = false;
}

// The shop panel's follow-ups after a claim: no offer when it closes, and
// the piggy bank's notice.
void TellShop(bool setUpSupplies) {
    ShopPanelController* shop = ShopPanelController::Instance();
    if (!shop) return;
    if (setUpSupplies) shop->SetUpDailySupplies();
    shop->CheckPigNotification();
    shop->SetActionAfterClose(false);
}

}  // namespace

bool DailyOfferElement::IsOfferActive(const std::string& adsName) {
    const engine::Preferences& prefs = engine::Prefs();
    const DateTime now = ToolHelper::LocalNow();
    // The whole date wins when present, because a day of the year comes round again: a claim on 1
    // March would otherwise block 1 March of the next year. The test is for a different day, not a
    // later one. With neither key stored, the -1 default matches no day and the offer is open.
    if (prefs.HasKey(DateKey(adsName))) return prefs.GetInt(DateKey(adsName)) != WholeDate(now);
    return prefs.GetInt(adsName, -1) != ToolHelper::DayOfYear(now);
}

void DailyOfferElement::MarkClaimed(const std::string& adsName) {
    // One reading of the clock serves both marks, so they can't fall on different days around
    // midnight.
    const DateTime now = ToolHelper::LocalNow();
    engine::Prefs().SetInt(adsName, ToolHelper::DayOfYear(now));
    engine::Prefs().SetInt(DateKey(adsName), WholeDate(now));
}

DailyOfferElement* DailyOfferElement::Spawn(GameObject* parent, const DailyOfferRow& row,
                                            Vec2 position) {
    GameObject* card = engine::CreateUiObject("DailyOfferRow_" + row.adsName, parent, {0.5f, 0.5f},
                                              position, DailyOfferElement::kRowSize);
    engine::AddImage(card, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    auto* offer = card->AddComponent<DailyOfferElement>();
    offer->adsName = row.adsName;
    offer->itemId = row.itemId;
    offer->coinCost = row.coinCost;
    offer->isAdsReward = row.isAdsReward;
    engine::Ref<DailyOfferElement> self = offer;
    auto& texts = engine::Texts();

    AddIcon(card, "Glow", engine::art::kUiAtlas, ui::kGlow, {-330, 0}, {220, 220});
    AddIcon(card, "Icon", art::ItemIconAtlas(), art::kItemIconPrefix + row.itemId, {-330, 0},
            {160, 160});
    AddLabel(engine::CreateUiObject("Name", card, {0.5f, 0.5f}, {-60, 40}, {300, 60}),
             texts.Get("txt_daily_offer"), 40, kBrown, Color::Clear());
    offer->countDownText =
        AddLabel(engine::CreateUiObject("Left", card, {0.5f, 0.5f}, {-60, -30}, {300, 50}), "", 34,
                 kBrown, Color::Clear());
    engine::Button* info = AddLabelledButton(card, "DailyOfferInfo_" + row.adsName, "i",
                                             ui::kButtonBlue, {-250, 70}, {64, 64});
    info->onClick.Add([self] {
        if (self) self->OnClickInfoBtn();
    });

    const Vec2 buttonAt{260, 0};
    const char* sprite = row.isAdsReward ? ui::kButtonOrange : ui::kButtonGreen;
    // Later tests override earlier ones: the label starts as free, an ad row changes it to watch,
    // and a price above 0 replaces either with the number.
    std::string label = texts.Get("txt_free");
    if (row.isAdsReward) label = texts.Get("txt_watch");
    if (row.coinCost > 0) label = std::to_string(row.coinCost);
    engine::Button* claim =
        AddLabelledButton(card, "DailyOffer_" + row.adsName, label, sprite, buttonAt, kButtonSize);
    if (row.coinCost > 0) {
        AddIcon(&claim->gameObject(), "Coin", art::ItemIconAtlas(), "icon_gold", {-80, 0},
                {64, 64});
    }
    // The way to claim is chosen at click time from the element's own fields, with the ad tested
    // before the price.
    claim->onClick.Add([self] {
        if (!self) return;
        if (self->isAdsReward) {
            self->ClickWatchAd();
        } else if (self->coinCost > 0) {
            self->OnClickCoinBtn(self->coinCost);
        } else {
            self->OnClickFreeBtn();
        }
    });
    offer->claimBtn = &claim->gameObject();

    // The claimed look has the same place and size as the claim button; SetButtons shows one of
    // the two.
    GameObject* claimed =
        engine::CreateUiObject("Claimed", card, {0.5f, 0.5f}, buttonAt, kButtonSize);
    engine::AddImage(claimed, engine::art::kUiAtlas, ui::kButtonGrey, engine::Image::Type::Sliced);
    AddIcon(claimed, "Check", engine::art::kUiAtlas, ui::kCheck, {-80, 0}, {56, 56});
    AddLabel(engine::CreateUiObject("Label", claimed, {0.5f, 0.5f}, {24, 0}, {170, 80}),
             texts.Get("txt_claimed"), 38, Color::White(), kOutline);
    offer->disableBtn = claimed;

    engine::Button* gem =
        AddLabelledButton(card, "DailyOfferGem_" + row.adsName, std::to_string(kGemCost),
                          ui::kButtonBlue, {260, -80}, {200, 80});
    AddIcon(&gem->gameObject(), "Gem", art::ItemIconAtlas(), "icon_Gem", {-60, 0}, {52, 52});
    gem->onClick.Add([self] {
        if (self) self->OnBtnGemClick();
    });
    offer->gemBtn = &gem->gameObject();
    return offer;
}

void DailyOfferElement::Start() {
    // The text must be fetched before SetUpData, since SetButtons formats the remaining count with
    // it.
    amountLeft = engine::Texts().Get("txt_left");
    SetUpData();
}

// Redraws the row from the stored mark, so it has to run after MarkClaimed to show a claim. An
// open ad row with no video ready shows the gem button over the grey look, and the claim button is
// hidden. Once claimed, only the grey look remains. The count reads 1 while open and 0 after, as
// in "1 left" and "0 left".
void DailyOfferElement::SetButtons() {
    const bool active = IsOfferActive(adsName);
    engine::SetActive(disableBtn, !active);
    engine::SetActive(claimBtn, active);
    AdsController* ads = AdsController::Instance();
    // The gem way out, only while today's claim is still open.
    const bool gemWay = isAdsReward && active && !(ads && ads->IsRewardVideoAdsReady());
    engine::SetActive(gemBtn, gemWay);
    if (gemWay) {
        engine::SetActive(disableBtn, true);
        engine::SetActive(claimBtn, false);
    }
    if (engine::Text* text = countDownText.Get())
        text->text = engine::Localization::FormatText(amountLeft, {active ? "1" : "0"});
}

void DailyOfferElement::SetUpData() {
    SetButtons();
    // Only an open offer is logged as shown, and two placements are left out of that log.
    if (IsOfferActive(adsName) && adsName != "Ad_EnergyChest" && adsName != "Get_Free")
        FirebaseServiceController::LogAdsShow(adsName);
}

// Does not check the day or the payment itself; callers do that first. Without a DataController it
// returns before marking, so the offer stays open.
void DailyOfferElement::Claim() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // The mark comes first: a crash may lose this claim but never repeat it.
    MarkClaimed(adsName);
    auto item = std::make_shared<IngameItemData>();
    item->ID = itemId;
    data->AddItemInQueue(std::move(item), false);
    // Saving follows the queueing so that the saved state includes the new item.
    data->SaveData(false);
    Pack shown;
    shown.Items = {{itemId, "1"}};
    UIController* hub = UIController::Instance();
    // The hub's reward panel is preferred; the row's own template serves when there is no hub.
    RewardPanelController::Spawn(hub ? hub->RewardPanel : rewardPanelTemplate, std::move(shown),
                                 false);
}

void DailyOfferElement::OnClickFreeBtn() {
    if (!IsOfferActive(adsName)) return;
    if (itemId == "205_7_1") DailyMissionsController::OnAddDailyMissionsDataValue(2, 1);
    Claim();
    SetButtons();
    TellShop(false);
}

void DailyOfferElement::OnClickCoinBtn(int cost) {
    DataController* data = DataController::Instance();
    // Every refusal comes before the coins are taken: with a cost of 50, 49 coins change nothing
    // and 50 leave 0.
    if (!data || data->Gold() < cost || !IsOfferActive(adsName)) return;
    data->SetGold(data->Gold() - cost);
    FirebaseServiceController::LogSpend("coin", cost, "coin_spend_dailyOffer");
    APIController::LogResourceSpend("coin", cost, "gameplay", "daily_offer");
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    // The day is not marked yet, so the free path's own check still passes and it finishes the
    // claim, including the mission count.
    OnClickFreeBtn();
}

void DailyOfferElement::ClickWatchAd() {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    // The ad may outlast the row, so the callback checks the Ref before granting. The second
    // callback is empty, so that outcome leaves the row as it was. The click is tracked whichever
    // one is called.
    engine::Ref<DailyOfferElement> self(this);
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [] {});
    APIController::TrackingAdsClick(adsName);
}

void DailyOfferElement::OnBtnGemClick() {
    DataController* data = DataController::Instance();
    // 9 gems are refused and 10 are enough. The gems go at once, but the item and the day mark
    // follow only when the routine resumes.
    if (!data || data->Gem() < kGemCost || !IsOfferActive(adsName)) return;
    data->SetGem(data->Gem() - kGemCost);
    StartRoutine(EarnAfterAd());
    // The mark is still unwritten at this point, so the button is hidden directly instead of
    // through SetButtons.
    engine::SetActive(gemBtn, false);
}

void DailyOfferElement::OnEarnReward() {
    StartRoutine(EarnAfterAd());
}

// Shared by the ad and gem paths, so a gem purchase also reports a completed ad for this
// placement. That report comes before the claim, and the shop is told only after the mark is
// written and the buttons are redrawn. Unlike the free path, it also has the shop set up its daily
// supplies.
engine::Routine DailyOfferElement::EarnAfterAd() {
    co_await engine::WaitForSeconds(kAdRewardDelay);
    if (!adsName.empty()) {
        if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    }
    Claim();
    SetButtons();
    TellShop(true);
}

void DailyOfferElement::OnClickInfoBtn() {
    ListItemInfoPanelController::Spawn(itemId);
}
