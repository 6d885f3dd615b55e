/*
 * Runs the bar that describes the selected board item and offers actions on it: sell, undo, free,
 * open, speed up or watch an ad. SetUpData stores the record, and ResetData rebuilds the bar from
 * it: it hides the buttons, branches on the item's status, then lets FinalGating withdraw buttons
 * by level and tutorial. Cost and UnlockCost carry the shown price to the tap handlers, while
 * OnTick keeps running prices and countdowns current. Ad rewards arrive later through callbacks,
 * which find the item again by its InstanceID because the selection may have changed.
 */
#include "board/InfoDetailController.h"

#include <algorithm>
#include <limits>

#include "board/BaseItemController.h"
#include "board/BoardController.h"
#include "board/GamePlayController.h"
#include "board/GamePlayState.h"
#include "board/GemOffer.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "board/InfoBarRules.h"
#include "board/ItemController.h"
#include "board/ItemDataBase.h"
#include "board/LuckyGiftRoll.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ToolHelper.h"
#include "core/ui/DisplayItem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "liveops/LiveopsData.h"
#include "monetization/ads/AdsController.h"
#include "online/APIController.h"
#include "online/PushNotificationController.h"
#include "progression/DailyMissionsController.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"
#include "restaurant/Tutorial.h"

namespace {

using engine::GameObject;

constexpr const char* kAdRecharge = "Ad_ItemRecharge";
constexpr const char* kAdBubble = "Ad_Bubble";
constexpr const char* kAdLuckyGift = "Ad_Luckygift_Bubble";
constexpr const char* kTutorialRecharge = "tutorialRecharge";
constexpr const char* kTutorialBubble = "tutorialDoubBubble";
constexpr const char* kRechargeTutorialItem = "4_2_4";
// A bubble's life in seconds, counted from its BubbleTimeStamp.
constexpr int kBubbleSeconds = 60;
constexpr int kSellLevel = 5;
constexpr int kSpeedUpLevel = 4;
constexpr int kAdLevel = 4;
// Both ad limits are exclusive: a recharge can be had for an ad at a price of 6 or less, a bubble
// at 8 or less.
constexpr int kAdRechargeBelow = 7;
constexpr int kAdBubbleBelow = 9;
constexpr int kBubblesFreedMission = 7;
constexpr double kBubbleAdDelay = 0.15;

// A missing key gives the fallback, and an empty fallback gives the key itself. That is why
// ResetData passes " " for descriptions: without it the raw "des_..." key would appear in the bar.
std::string Text(const std::string& key, const std::string& fallback = "") {
    const engine::Localization& texts = engine::Texts();
    return texts.Has(key) ? texts.Get(key) : (fallback.empty() ? key : fallback);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

// An unset reference is skipped, so a bar laid out without one of the buttons still works.
void Show(const engine::Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// Reads the object's own switch, which FinalGating uses as the record of what the earlier steps
// decided to offer. An unset reference counts as hidden.
bool Shown(const engine::Ref<GameObject>& object) {
    GameObject* o = object.Get();
    return o && o->activeSelf();
}

void PlaySound(const char* name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySoundGamePlay(name);
}

bool IsDone(const char* key) {
    DataController* data = DataController::Instance();
    return data && data->IsDoneTutorial(key);
}

// Without a DataController the level is 0, which falls below each level gate in this bar.
int PlayerLevel() {
    DataController* data = DataController::Instance();
    return data ? data->Level() : 0;
}

// Needs both quota left for the placement and a rewarded video that is ready. Cooldown is a
// separate question, asked in SetupBtnAds.
bool CanShowAd(const std::string& placement) {
    AdsController* ads = AdsController::Instance();
    return ads && ads->CanShowAdsWithQuota(placement) && ads->IsRewardVideoAdsReady();
}

void SendMessage(RuvoMessageType type) {
    MessageManager::Send(Message(type));
}

// Kept a plain function so that CheaperBubbleItem can take it as a function pointer. An unknown id
// counts as cost 0 and so gets the floor price of 1, which makes it cheap enough to be picked.
int BubblePriceOf(const std::string& id) {
    DataController* data = DataController::Instance();
    const ItemDataBase* kind = data ? data->GetItemDataBase(id) : nullptr;
    return info_bar::BubblePrice(kind ? kind->Cost : 0);
}

// The chain's "Info_Max_Level" entry; a chain without one is logged once.
const KeyValueMaxLevel* ChainEntry(int itemTypeID) {
    DataController* data = DataController::Instance();
    const KeyValueMaxLevel* entry = data ? data->GetInfoMaxLevel(itemTypeID) : nullptr;
    static std::vector<int> reported;
    if (!entry && std::find(reported.begin(), reported.end(), itemTypeID) == reported.end()) {
        reported.push_back(itemTypeID);
        engine::log::Warning("Info_Max_Level has no entry for the chain " +
                             std::to_string(itemTypeID));
    }
    return entry;
}

// A chain without an entry gives an empty list; CheaperBubbleItem then finds no id for a level and
// falls back to the item's own id.
std::vector<std::string> ChainIds(int itemTypeID) {
    const KeyValueMaxLevel* entry = ChainEntry(itemTypeID);
    return entry ? info_bar::SplitCommas(entry->Value) : std::vector<std::string>{};
}

}  // namespace

// --- life ---

void InfoDetailController::Start() {
    // The clock is handed this object's own pointer, so OnDestroy has to take it back before the
    // bar goes away.
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    // Fetched once, here. Until then, or with no board controller at this moment, ViewOf returns
    // null and the handlers that need a view do nothing.
    BoardController = GamePlayController::Instance();
}

void InfoDetailController::OnDestroy() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
}

// --- showing ---

void InfoDetailController::SetUpData(const std::shared_ptr<IngameItemData>& item) {
    // Null is a valid item: ResetData then shows the introduction text in place of an item.
    iid = item;
    ResetData();
}

void InfoDetailController::ReSetUpData(const std::shared_ptr<IngameItemData>& item) {
    // Compares the record itself, not its id, so a refresh meant for another item leaves the bar
    // alone.
    if (item && iid == item) ResetData();
}

void InfoDetailController::CheckResetWhenDestroyItemFinishTask(const std::string& instanceID) {
    // The bar lets go of the record only when the destroyed item is the one on show.
    if (iid && iid->InstanceID == instanceID) SetUpData(nullptr);
}

// The two calls after the loop do more than hide: they also stop the tweens on those buttons, put
// their scale back to 1 and clear their pulse flags. A button hidden halfway through a pulse would
// otherwise come back enlarged.
void InfoDetailController::HideAllButton() {
    for (auto* button :
         {&BtnUseType4, &BtnAdsUnlockLuckyGift, &BtnSell, &BtnUndo, &btnRechargeOrSpeedUp,
          &btnUnlock, &BtnOpenChest, &btnRechargeAds, &btnUnlockBubbleAds, &btnPopBubbleAds,
          &BtnSellConfirm, &BtnSell2, &BtnRemove, &btnUnlockLuckyGifGem}) {
        Show(*button, false);
    }
    SetActiveBtnRechargeOrSpeedUp(false, false);
    SetActiveBtnRechargeAds(false, false);
}

// Rebuilds the bar from nothing, so state from the previous item can't leak into the next one.
// Each call also drops the sale price and the tutorial's free price, which ends the chance to undo
// a sale.
void InfoDetailController::ResetData() {
    CountDownConfirm = 0;
    CoinSell = 0;
    isDoingTut = false;
    HideAllButton();
    Show(IntroduceText, false);
    Show(Info, false);
    Show(UndoSell, false);
    DataController* data = DataController::Instance();
    // idb is looked up only for a non-null iid, so code that has checked idb can also read iid. An
    // id the catalogue doesn't know is shown like an empty selection.
    idb = iid && data ? data->GetItemDataBase(iid->ID) : nullptr;
    Show(BtnInfoDetail, idb && iid->ITEM_STATUS != ITEM_STATUS::COBWEBBED);
    GameObject* name = txtInfoName ? &txtInfoName->gameObject() : nullptr;
    GameObject* description = txtInfoDes ? &txtInfoDes->gameObject() : nullptr;
    if (!idb) {
        Show(Info, true);
        Show(IntroduceText, true);
        if (name) name->SetActive(false);
        if (description) description->SetActive(false);
        if (imgItem) imgItem->gameObject().SetActive(false);
        return;
    }
    Show(Info, true);
    if (name) name->SetActive(true);
    if (description) description->SetActive(true);
    if (DisplayItem* picture = imgItem.Get()) {
        picture->gameObject().SetActive(true);
        picture->SetUpData("icon_" + iid->ID);
    }
    const int highest = data->GetCurrentUnlockItemLevel(idb->ItemTypeID);
    std::string title = Text("name_" + iid->ID);
    // The level is added to the name once the player has reached level 2 in the chain; before that
    // the title is the bare name.
    if (highest >= 2) {
        title += " <color=#BC9072>(" + Text("txt_info_level", "Level:") + " " +
                 std::to_string(idb->ItemLevel) + ")</color>";
    }
    SetText(txtInfoName, title);
    std::string text = Text("des_" + iid->ID, " ") + " ";
    // Stays 0 for cobwebs and bubbles; ShowItem alone can raise it to the value that allows
    // removal.
    int removeState = 0;
    switch (iid->ITEM_STATUS) {
        case ITEM_STATUS::COBWEBBED:
            UnlockCost = info_bar::CobwebPrice(idb->Cost);
            SetText(txtUnlockCost, std::to_string(UnlockCost));
            SetText(txtbtnUnlockCooldown, Text("txt_Unlock"));
            text += Text("txt_info_cowebb") + " " + Text("txt_info_cowebb_can_merge") + " ";
            break;
        case ITEM_STATUS::DOUBLE_BUBBLE:
            if (iid->ID == ItemController::kLuckyGiftBubble) {
                ShowLuckyGift();
            } else {
                // Until the bubble tutorial is done, the bubble is free and gets no ad button.
                ShowBubble(IsDone(kTutorialBubble));
                text += Text("txt_info_bubble") + " ";
            }
            break;
        default:
            ShowItem(text, highest, removeState);
            break;
    }
    SetText(txtInfoDes, text);
    // Has to come last, because it judges the buttons by whether the steps above left them
    // visible.
    FinalGating(removeState);
}

// The gift has a fixed gem price, and its ad button appears only while an ad can be played; OnTick
// checks that again as the countdown runs.
void InfoDetailController::ShowLuckyGift() {
    Show(BtnInfoDetail, false);
    if (CanShowAd(kAdLuckyGift)) {
        Show(BtnAdsUnlockLuckyGift, true);
        FirebaseServiceController::LogAdsShow(kAdLuckyGift);
    }
    SetText(txtAdsUnlockLuckyGiftCountDown, ToolHelper::GetTextTime(BubbleSecondsLeft()));
    Show(btnUnlockLuckyGifGem, true);
    UnlockCost = info_bar::kLuckyGiftPrice;
    SetText(txtUnlockLuckyGiftCost, std::to_string(UnlockCost));
}

void InfoDetailController::ShowBubble(bool tutorialDone) {
    Show(btnUnlock, true);
    UnlockCost = info_bar::BubblePrice(idb->Cost);
    if (!tutorialDone) {
        // OnBtnUnlockClick charges UnlockCost, so the zero is what makes the tutorial unlock free;
        // the label alone would not.
        UnlockCost = 0;
        SetText(txtUnlockCost, Text("txt_free", "Free"));
        isDoingTut = true;
    } else {
        SetText(txtUnlockCost, std::to_string(UnlockCost));
    }
    SetText(txtbtnUnlockCooldown, ToolHelper::GetTextTime(BubbleSecondsLeft()));
    if (tutorialDone) {
        SetupBtnAds(kAdBubble);
        // SetupBtnAds may take its recharge path, which hides all buttons including this one, so
        // the gem button is shown again after it.
        Show(btnUnlock, true);
    }
}

// Goes through the cases in order, and later ones override earlier ones: the sell button is set up
// first, then taken away again when the item turns out to be an empty producer. The text grows
// along the way, except that a chest blocked by another one replaces it.
void InfoDetailController::ShowItem(std::string& text, int highest, int& removeState) {
    if (idb->ItemType == 4) Show(BtnUseType4, true);
    const KeyValueMaxLevel* entry = ChainEntry(idb->ItemTypeID);
    // A chain without an entry gets the threshold 1, which means no protection for its highest
    // item.
    const info_bar::SellRule sell =
        info_bar::GetSellRule(*idb, highest, entry ? entry->LevelThreshold : 1);
    removeState = sell.removeState;
    if (sell.canSell) {
        Show(BtnSell, true);
        SetText(txtSellPreice, "+" + std::to_string(idb->SellPrice));
        SetText(txtSellPreice1, "+" + std::to_string(idb->SellPrice));
    }
    const int type = idb->ItemType;
    const bool dropper = type == 2 || type == 3 || type == 5 || type == 6 || type == 7;
    if (dropper && iid->CurrentItemCandrop > 0) text += Text("txt_info_can_drop") + " ";
    if (type == 2 && iid->CurrentItemCandrop <= 0) text += Text("txt_info_recharge") + " ";

    // A running timer takes over the buttons: passing true for hideOthers clears the sell button
    // set up above. With 300 seconds left of 600 and a speed-up cost of 20, the price is 300 x 20
    // / 600 = 10.
    if (IsUnlocking()) {
        Cost = info_bar::SpeedUpPrice(RechargeSecondsLeft(), idb->SpeedUpCost, idb->StackRecharge);
        SetText(txtSpeedUpCost, std::to_string(Cost));
        SetText(txtBtnSpeedUpTitle, ToolHelper::GetTextTime(RechargeSecondsLeft()));
        SetActiveBtnRechargeOrSpeedUp(true, true);
    } else if (type == 6 && iid->UnlockStart == 0) {
        DataController* data = DataController::Instance();
        // A non-empty CurrentUnlockChest means another chest is already being opened, so this one
        // gets an explanation in place of its open button.
        if (data && !data->GetGameData().CurrentUnlockChest.empty()) {
            text = Text("txt_info_open_1_chest") + " ";
        } else {
            Show(BtnOpenChest, true);
            SetText(txtOpenTime, std::to_string(idb->StackRecharge / 60) + "m");
        }
    }
    if (IsEmptyGenerator()) {
        Show(BtnSell, false);
        Cost = info_bar::SpeedUpPrice(RechargeSecondsLeft(), idb->SpeedUpCost, idb->StackRecharge);
        SetText(txtSpeedUpCost, std::to_string(Cost));
        SetText(txtBtnSpeedUpTitle, Text("txt_Recharge"));
        // Cost must be set before this call, since SetupBtnAds compares it with the ad limit.
        SetupBtnAds(kAdRecharge);
    }
    // Not an else: an item can be an empty type 2 and also have an empty sub-type stock. The
    // sub-type's price and title then replace the ones set just above.
    if (IsEmptySubType()) {
        Show(BtnSell, false);
        Cost = info_bar::SpeedUpPrice(SubTypeSecondsLeft(), idb->SpeedUpCost, idb->SubTypeRecharge);
        SetText(txtSpeedUpCost, std::to_string(Cost));
        SetText(txtBtnSpeedUpTitle, Text("txt_Speed_Up"));
        SetupBtnAds(kAdRecharge);
    }
    text += idb->MergeID != "0" && !idb->MergeID.empty() ? Text("txt_info_can_merge") + " "
                                                         : Text("txt_info_cannot_merge");
}

// Applies the level and tutorial gates to what the earlier steps showed. Because it reads
// visibility, a button hidden before this point stays hidden, apart from the remove button and the
// two sell buttons, which it may switch on itself.
void InfoDetailController::FinalGating(int removeState) {
    const int level = PlayerLevel();
    if (Shown(BtnSell)) {
        // From level 5 a sellable item keeps one of two sell buttons: types 2, 3 and 5 use
        // BtnSell, the others BtnSell2. Below level 5 both end up hidden.
        const bool producer = idb->ItemType == 2 || idb->ItemType == 3 || idb->ItemType == 5;
        Show(BtnSell, level >= kSellLevel && producer);
        // The remove button is for a plain item that can't be sold, and it gives way to a recharge
        // or speed-up offer. The listed types don't get it.
        Show(BtnSell2, level >= kSellLevel && !producer);
    } else if (level >= kSellLevel && iid->ITEM_STATUS == ITEM_STATUS::NONE &&
               removeState == info_bar::kRemovable && !Shown(btnRechargeOrSpeedUp) &&
               !Shown(btnRechargeAds)) {
        const int type = idb->ItemType;
        if (type != 4 && type != 6 && type != 7 && type != 9 && type != 10) {
            Show(BtnRemove, true);
        }
    }
    if (!Shown(btnRechargeOrSpeedUp)) return;
    if (level < kSpeedUpLevel) {
        SetActiveBtnRechargeOrSpeedUp(false, false);
    } else if (!IsDone(kTutorialRecharge)) {
        if (iid->ID == kRechargeTutorialItem) {
            Cost = 0;
            SetText(txtSpeedUpCost, Text("txt_free", "Free"));
            if (DataController* data = DataController::Instance()) {
                // Marked done as soon as the tutorial starts, so the next ResetData takes the
                // normal path and the tutorial isn't started twice.
                data->AddDoneTutorial(kTutorialRecharge);
            }
            Tutorial::Create(pfTutorialRecharge, kTutorialRecharge);
            // Stops OnTick from replacing the free price of an empty generator with a computed
            // one.
            isDoingTut = true;
        } else {
            SetActiveBtnRechargeOrSpeedUp(false, false);
        }
    }
}

// --- the ad buttons ---

void InfoDetailController::SetupBtnAds(const std::string& adsName) {
    // Before the recharge tutorial is done no ads are offered. The speed-up button is switched on
    // here as a candidate, and FinalGating decides whether it stays.
    if (!IsDone(kTutorialRecharge)) {
        SetActiveBtnRechargeOrSpeedUp(true, true);
        return;
    }
    AdsController* ads = AdsController::Instance();
    if (!CanShowAd(adsName) || (ads && ads->HasCooldown(adsName))) {
        SetUpBtnNoAds(adsName);
        return;
    }
    const int level = PlayerLevel();
    if (adsName == kAdRecharge) {
        // At level 4 with a price of 6 the ad is offered next to the gem button; at a price of 7
        // the gem button stands alone.
        const bool offer = level >= kAdLevel && Cost < kAdRechargeBelow;
        SetActiveBtnRechargeAds(offer, true);
        // Order matters: showing the ad button first hides all the others, and the gem button then
        // joins it with hideOthers false. Without an offer it clears the rest itself.
        SetActiveBtnRechargeOrSpeedUp(true, !offer);
    } else if (adsName == kAdBubble) {
        Show(btnUnlockBubbleAds, level >= kAdLevel && UnlockCost < kAdBubbleBelow);
        SetActiveBtnRechargeOrSpeedUp(false, false);
    }
    FirebaseServiceController::LogAdsShow(adsName);
}

// The fallback to gems: a bubble keeps its unlock button, while the other placements fall back to
// the recharge button.
void InfoDetailController::SetUpBtnNoAds(const std::string& adsName) {
    if (adsName == kAdRecharge) {
        SetActiveBtnRechargeAds(false, false);
        SetActiveBtnRechargeOrSpeedUp(true, true);
    } else if (adsName == kAdBubble) {
        Show(btnUnlockBubbleAds, false);
        Show(btnUnlock, true);
    } else {
        SetActiveBtnRechargeOrSpeedUp(true, true);
    }
}

void InfoDetailController::SetActiveBtnRechargeOrSpeedUp(bool active, bool hideOthers) {
    GameObject* button = btnRechargeOrSpeedUp.Get();
    if (!button) return;
    // HideAllButton hides this button as well, so the check below finds it inactive and the pulse
    // is skipped. It calls back into this method, but with active false, so the recursion stops
    // there.
    if (active && hideOthers) HideAllButton();
    if (active && button->activeSelf()) {
        Pulse(button, isDoRechargeOrSpeedUpEffect);
    } else if (!active) {
        engine::Tweens().KillTarget(button);
        button->transform().localScale = {1, 1};
        isDoRechargeOrSpeedUpEffect = false;
    }
    button->SetActive(active);
}

void InfoDetailController::SetActiveBtnRechargeAds(bool active, bool hideOthers) {
    GameObject* button = btnRechargeAds.Get();
    if (!button) return;
    if (active && hideOthers) HideAllButton();
    if (active && button->activeSelf()) {
        Pulse(button, isDoRechargeAds);
    } else if (!active) {
        engine::Tweens().KillTarget(button);
        button->transform().localScale = {1, 1};
        isDoRechargeAds = false;
    }
    button->SetActive(active);
}

void InfoDetailController::Pulse(GameObject* button, bool& running) {
    if (running) return;
    // The flag prevents a second pulse from stacking on a running one. It is a member of this bar
    // reached through a pointer, which is why the sequence is owned by the bar. The scale goes to
    // 1.2 and back in 0.2 seconds.
    running = true;
    bool* flag = &running;
    engine::Tweens()
        .NewSequence()
        .Append(engine::Tweens().Scale(button->transform(), engine::Vec2{1.2f, 1.2f}, 0.1))
        .Append(engine::Tweens().Scale(button->transform(), engine::Vec2{1, 1}, 0.1))
        .SetOwner(this)
        .OnComplete([flag] { *flag = false; });
}

// --- the clock ---

void InfoDetailController::OnTick() {
    // With nothing selected there is no price or countdown to update.
    if (!iid || !idb) return;
    if (IsUnlocking()) {
        // A quotient that can't be computed becomes the lowest int and so falls in the free case
        // below. Unlike the price set by ResetData, this one can reach zero: at a speed-up cost of
        // 20 over 600 seconds, 60 seconds left cost 2 gems, while 59 give 1.97, cut to 1, and the
        // speed-up turns free.
        Cost = info_bar::SpeedUpQuotient(RechargeSecondsLeft(), idb->SpeedUpCost,
                                         idb->StackRecharge, std::numeric_limits<int>::min());
        if (Cost < 2) {
            Cost = 0;
            SetText(txtSpeedUpCost, Text("txt_free", "Free"));
        } else {
            SetText(txtSpeedUpCost, std::to_string(Cost));
        }
        SetText(txtBtnSpeedUpTitle, ToolHelper::GetTextTime(RechargeSecondsLeft()));
    }
    if (IsEmptyGenerator()) {
        // Leaves the tutorial's zero price in place until the button is tapped or the bar is
        // rebuilt.
        if (isDoingTut) return;
        Cost = info_bar::SpeedUpQuotient(RechargeSecondsLeft(), idb->SpeedUpCost,
                                         idb->StackRecharge, std::numeric_limits<int>::min());
        if (Cost < 2) {
            // A generator's recharge has a floor of 1 gem here, where a running unlock becomes
            // free.
            Cost = 1;
        } else {
            SetText(txtSpeedUpCost, std::to_string(Cost));
        }
    }
    if (iid->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
        const std::string left = ToolHelper::GetTextTime(BubbleSecondsLeft());
        if (iid->ID == ItemController::kLuckyGiftBubble) {
            Show(btnUnlock, false);
            SetText(txtAdsUnlockLuckyGiftCountDown, left);
            // Ads can become ready or run out while the gift is on show, so the button follows
            // that on each tick.
            Show(BtnAdsUnlockLuckyGift, CanShowAd(kAdLuckyGift));
            Show(btnUnlockLuckyGifGem, true);
        } else {
            SetText(bubbleAdsCountDownText, left);
            SetText(txtbtnUnlockCooldown, left);
        }
    }
}

// --- the item's state ---

double InfoDetailController::BubbleSecondsLeft() const {
    // A bubble stamped 20 seconds ago has 40 left. The result goes negative once the time is over;
    // it is not clamped here.
    return kBubbleSeconds - (GlobalTimer::GameNow() - iid->BubbleTimeStamp);
}

double InfoDetailController::RechargeSecondsLeft() const {
    // DropItemTimeStamp marks the start of the wait for both a recharging generator and an opening
    // chest, so one formula serves both.
    return idb->StackRecharge - (GlobalTimer::GameNow() - iid->DropItemTimeStamp);
}

double InfoDetailController::SubTypeSecondsLeft() const {
    return idb->SubTypeRecharge - (GlobalTimer::GameNow() - iid->SubTypeDropTimeStamp);
}

bool InfoDetailController::IsUnlocking() const {
    // UnlockStart runs from 0, not started, through 1, timer running, to 2, set when a speed-up
    // finishes the wait.
    return idb && (idb->ItemType == 6 || idb->ItemType == 9) && iid->UnlockStart == 1;
}

bool InfoDetailController::IsEmptyGenerator() const {
    return idb && idb->ItemType == 2 && iid->CurrentItemCandrop <= 0;
}

bool InfoDetailController::IsEmptySubType() const {
    // Looks at SubType and not at ItemType, so this can hold together with IsEmptyGenerator.
    return idb && idb->SubType == 1 && iid->CurrentSubTypeItemCandrop <= 0;
}

IItem* InfoDetailController::ViewOf(const std::string& instanceID) const {
    // Finds the view by id at the time of the call, so a null result also covers an item that left
    // the board during a wait or an ad.
    return BoardController ? BoardController->GetItemController(instanceID) : nullptr;
}

IItem* InfoDetailController::ShownView() const {
    return iid ? ViewOf(iid->InstanceID) : nullptr;
}

// Called after changes to the board's items, since the count of orders that can be finished
// depends on them.
void InfoDetailController::RefreshTaskBadge() {
    ResourceHelper* resources = ResourceHelper::Instance();
    if (resources && resources->GamePlayState) resources->GamePlayState->CheckTaskNotification();
}

// --- selling ---

void InfoDetailController::OnBtnInfoClick() {
    UIController* hub = UIController::Instance();
    if (hub && iid) hub->ShowLisItemByItemTypeID(iid->ID);
}

void InfoDetailController::OnBtnSellClick() {
    DataController* data = DataController::Instance();
    // A view can be found only through a board controller, so this check also covers the uses of
    // BoardController below.
    if (!data || !iid || !idb || !ShownView()) return;
    const int price = idb->SellPrice;
    HideAllButton();
    Show(BtnInfoDetail, false);
    Show(UndoSell, true);
    Show(BtnUndo, true);
    if (txtInfoDes) txtInfoDes->gameObject().SetActive(false);
    data->SetGold(data->Gold() + price);
    FirebaseServiceController::LogEarn("coin", price, "coin_earn_item_sell");
    APIController::LogResourceEarn("coin", price, "gameplay", "item_sell");
    if (TopBarController* top = TopBarController::Instance()) {
        top->SpawnEarnGoldEffect(transform().Position(), price);
    }
    // The record and its cell are kept before the item is destroyed. Holding the shared pointer
    // keeps the record alive for an undo.
    sold_ = iid;
    soldFrom_ = iid->Point;
    BoardController->OnDeselectCurrentItem();
    // The board's selection is cleared before the item goes, so it doesn't keep pointing at a
    // destroyed view.
    BoardController->CurrentSelectedItem = nullptr;
    BoardController->DestroyItem(*iid);
    BoardController->CheckSubTypeDrop();
    // Set after the board calls because ResetData zeroes CoinSell: a refresh of the bar during
    // those calls can't wipe the price the undo needs.
    CoinSell = price;
    PlaySound("sfx_collect_coins");
    RefreshTaskBadge();
}

void InfoDetailController::OnBtnUndoSellClick() {
    DataController* data = DataController::Instance();
    // CoinSell above 0 marks a sale that can still be undone; ResetData clears it, so selecting
    // another item ends the offer.
    if (!data || !sold_ || !idb || CoinSell <= 0 || !BoardController) return;
    // Copied first, because both the next lines and SetUpData below set CoinSell to zero.
    const int price = CoinSell;
    if (data->Gold() < price) {
        // The coins of the sale were spent meanwhile: the sale stands.
        if (UIController* hub = UIController::Instance()) {
            hub->ShowNotification(Text("txt_undo_not_enough_coin"));
        }
        return;
    }
    CoinSell = 0;
    data->SetGold(data->Gold() - price);
    FirebaseServiceController::LogSpend("coin", price, "coin_spend_undo_sell");
    APIController::LogResourceSpend("coin", price, "gameplay", "item_undo_sell");
    SendMessage(RuvoMessageType::OnDataChange);
    // Moving the record out empties sold_, so a second tap stops at the check above and can't
    // bring the item back twice.
    std::shared_ptr<IngameItemData> item = std::move(sold_);
    SetUpData(item);
    IHolder* cell = BoardController->GetItemHolder(soldFrom_);
    // The item returns to its old cell if that is still free, else to a random empty one. On a
    // full board it goes to the item queue, so the refunded sale doesn't lose it.
    if (!cell || cell->GetIItem()) cell = BoardController->GetRandomEmptyItemHolder();
    if (cell) {
        if (IItem* view = BoardController->SpawnItemController(item, cell, cell->GetPosition())) {
            view->OnSelectItem(true);
        }
    } else {
        data->AddItemInQueue(item, true);
    }
    PlaySound("sfx_spawn_manual");
    RefreshTaskBadge();
}

// --- freeing for gems ---

void InfoDetailController::OnBtnUnlockClick() {
    DataController* data = DataController::Instance();
    if (!data || !iid || !idb) return;
    // The price is the one last put on the button, held at zero or more so that a tap can't add
    // gems.
    const int price = std::max(0, UnlockCost);
    if (data->Gem() < price) {
        NotEnoughGem();
        return;
    }
    data->SetGem(data->Gem() - price);
    SendMessage(RuvoMessageType::OnDataChange);
    // A free unlock (the tutorial's) spends nothing and logs no spend.
    auto logSpend = [price](const char* firebaseSource, const char* backendDetail) {
        if (price <= 0) return;
        FirebaseServiceController::LogSpend("gem", price, firebaseSource);
        APIController::LogResourceSpend("gem", price, "gameplay", backendDetail);
    };
    if (iid->ITEM_STATUS == ITEM_STATUS::COBWEBBED) {
        PlaySound("sfx_cowebbed_break");
        logSpend("gem_spend_coweb_break", "cowbed_break");
    } else if (iid->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) {
        PlaySound("sfx_bubble_get");
        logSpend("gem_spend_bubble_break", "bubble_break");
        FirebaseServiceController::LogEventLevelBubble();
        // Frees the way for another bubble of this kind, as the ad path in FreeBubbleByAd does.
        if (iid->ID == ItemController::kTimeSkipBubble) ItemController::canAddBubble209_4_1 = true;
        if (iid->ID == ItemController::kLuckyGiftBubble) {
            // Tells the roll that gems paid for the gift and not an ad.
            isAdsUnlockLuckyGift = false;
            ItemController::canAddBubbleLuckyGift = true;
            OnEarnLuckyGift();
            // Leaves early because the gift is consumed, not turned into a normal item, and
            // OnEarnLuckyGift counts the mission itself; going on would count it twice.
            return;
        }
        DailyMissionsController::OnAddDailyMissionsDataValue(kBubblesFreedMission, 1);
        data->RemoveListBubbleID(iid->InstanceID);
    }
    // The status changes before the refreshes, so the view is bound to a freed item and ResetData
    // builds the bar of a normal one, with its sell and recharge rules.
    iid->ITEM_STATUS = ITEM_STATUS::NONE;
    if (IItem* view = ShownView()) {
        view->SetUpData(iid);
        view->DOSpawnAnimation();
        view->SetActiveItemEff(ITEM_EFFECT::effSpawn, true);
    }
    Show(btnUnlock, false);
    ResetData();
    SendMessage(RuvoMessageType::OnItemOnBoardChange);
    RefreshTaskBadge();
}

// --- chests ---

void InfoDetailController::OnBtnBtnOpenChestClick() {
    DataController* data = DataController::Instance();
    // Checks the state again at the tap, since the button may have been drawn before another chest
    // was started.
    if (!data || !iid || !idb || idb->ItemType != 6 || iid->UnlockStart != 0) return;
    // One chest at a time.
    if (!data->GetGameData().CurrentUnlockChest.empty()) return;
    iid->UnlockStart = 1;
    IItem* view = ShownView();
    if (GlobalTimer* clock = GlobalTimer::Instance(); clock && view && view->GetITimer()) {
        // The chest's own view needs the clock from now on to follow its timer.
        clock->SubcribeITimer(view->GetITimer());
    }
    // Starts the wait. The time left is StackRecharge minus the time since this stamp, so it must
    // be set before ResetData computes the price.
    iid->DropItemTimeStamp = GlobalTimer::GameNow();
    Show(BtnOpenChest, false);
    // Registers the chest as the one being opened, which blocks the others until a speed-up here,
    // or other code, clears the id.
    data->SetCurrentUnlockChest(iid->InstanceID);
    if (view) view->SetUpData(iid);
    PlaySound("sfx_activate_timeskip");
    ResetData();
    RefreshTaskBadge();
}

// --- speed-ups and recharges ---

void InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp() {
    // The tutorial's free price ends with this tap, whether or not the payment succeeds; from the
    // next tick the generator's price is computed again.
    isDoingTut = false;
    DataController* data = DataController::Instance();
    if (!data || !iid || !idb) return;
    // Taken once, because the tests further down need the amount paid and Cost can change with the
    // clock.
    const int price = std::max(0, Cost);
    if (data->Gem() < price) {
        NotEnoughGem();
        return;
    }
    data->SetGem(data->Gem() - price);
    if (price > 0) {
        FirebaseServiceController::LogSpend("gem", price, "gem_spend_speedUp");
        APIController::LogResourceSpend("gem", price, "gameplay", "item_recharge");
    }
    SendMessage(RuvoMessageType::OnDataChange);
    IItem* view = ShownView();
    const double now = GlobalTimer::GameNow();
    // The three cases are separate tests, not alternatives: one payment refills both stocks of an
    // item that has run out of both.
    if (IsUnlocking()) {
        if (view) view->DoAddTimeAnimation(1);
        iid->CurrentItemCandrop = idb->MaxItemCanDrop();
        // Releases the slot, so another chest may be started.
        data->SetCurrentUnlockChest("");
        iid->UnlockStart = 2;
        if (view) view->CheckCanDropItem();
    }
    if (IsEmptyGenerator()) {
        if (view) view->DoAddTimeAnimation(1);
        // A generator's price is zero only in the tutorial, and that gives a single stack; a paid
        // recharge fills the generator to its maximum.
        iid->CurrentItemCandrop = price == 0 ? idb->NumberDropPerStack : idb->MaxItemCanDrop();
        // Restarts the recharge clock from now, so time waited before the payment doesn't count
        // towards the next stack.
        iid->DropItemTimeStamp = now;
        iid->Stack = 1;
        if (view) view->CheckCanDropItem();
        if (auto* notifications = PushNotificationController::Instance()) {
            notifications->ReSetNoti_ItemRecharged();
        }
        FirebaseServiceController::LogEventLevelRecharge();
    }
    if (IsEmptySubType()) {
        if (view) view->DoAddTimeAnimation(1);
        iid->CurrentSubTypeItemCandrop = idb->DropPerStackSubType;
        iid->SubTypeDropTimeStamp = now;
        iid->StackSubType = 1;
        if (view) view->CheckCanDropItem();
        if (BoardController) BoardController->CheckSubTypeDrop();
    }
    PlaySound("sfx_activate_timeskip");
    SetActiveBtnRechargeOrSpeedUp(false, false);
    SetActiveBtnRechargeAds(false, false);
    RefreshTaskBadge();
}

// --- rewarded ads ---

void InfoDetailController::OnBtnSpeedAdsClick() {
    AdsController* ads = AdsController::Instance();
    if (!ads || !iid) return;
    APIController::TrackingAdsClick(kAdRecharge);
    // The callback keeps the id and not the record: the player may select something else, or the
    // item may go, before the reward comes. The bar is held through a Ref for the same reason and
    // checked on return.
    const std::string instanceID = iid->InstanceID;
    engine::Ref<InfoDetailController> self = this;
    ads->ShowVideoReward([self, instanceID] {
        InfoDetailController* bar = self.Get();
        IItem* view = bar ? bar->ViewOf(instanceID) : nullptr;
        if (!view) return;
        std::shared_ptr<IngameItemData> item = view->GetIngameItemData();
        const ItemDataBase* kind = view->GetItemDataBase();
        if (!item || !kind) return;
        const double now = GlobalTimer::GameNow();
        float fraction = 0;
        if (kind->ItemType == 2 && item->CurrentItemCandrop <= 0 && kind->StackRecharge > 0) {
            // The ad is worth one full recharge period, given by moving the stamp back. With a
            // period of 600 seconds and 150 already waited, the fraction is 150 / 600 + 1 = 1.25,
            // and 750 seconds then count as passed. The fraction must be taken before the stamp
            // moves, or the period would count twice. The drop count itself isn't changed here.
            fraction = float((now - item->DropItemTimeStamp) / kind->StackRecharge) + 1;
            item->DropItemTimeStamp -= kind->StackRecharge;
            view->DoAddTimeAnimation(fraction);
        } else if (kind->SubType == 1 && item->CurrentSubTypeItemCandrop <= 0 &&
                   kind->SubTypeRecharge > 0) {
            fraction = float((now - item->SubTypeDropTimeStamp) / kind->SubTypeRecharge) + 1;
            item->SubTypeDropTimeStamp -= kind->SubTypeRecharge;
            view->DoAddTimeAnimation(fraction);
        }
        if (DataController* data = DataController::Instance()) {
            data->GetGameData().AdsSpeedUpTimeStamp = now;
        }
        if (AdsController* a = AdsController::Instance()) a->OnWatchAdsCompleted(kAdRecharge);
        PlaySound("sfx_activate_timeskip");
        // The fraction stays 0 when neither stock was empty; the buttons are then set up again
        // instead of being hidden.
        if (fraction >= 1) {
            bar->SetActiveBtnRechargeOrSpeedUp(false, false);
            bar->SetActiveBtnRechargeAds(false, false);
        } else {
            bar->SetupBtnAds(kAdRecharge);
        }
    });
}

// Shared by the bubble and the gift: it marks the bubble as being watched for, plays the ad and
// passes the item's id to onReward. The mark has to be cleared on each way out without a reward.
void InfoDetailController::ShowBubbleAd(
    const std::string& placement,
    void (InfoDetailController::*onReward)(const std::string& instanceID)) {
    AdsController* ads = AdsController::Instance();
    IItem* view = ShownView();
    if (!ads || !view) return;
    APIController::TrackingAdsClick(placement);
    const std::string instanceID = iid->InstanceID;
    view->SetWatchingAdsBubble(true);
    engine::Ref<InfoDetailController> self = this;
    // Without an ad nothing plays: the bubble keeps expiring as usual.
    if (!ads->IsRewardVideoAdsReady()) view->SetWatchingAdsBubble(false);
    // Shared by both callbacks, which outlive this call, so a local bool would be gone by the time
    // they run.
    auto earned = std::make_shared<bool>(false);
    ads->ShowVideoReward(
        [self, instanceID, onReward, earned] {
            *earned = true;
            if (InfoDetailController* bar = self.Get()) (bar->*onReward)(instanceID);
        },
        [self, instanceID, earned] {
            // After a reward the handler has taken over the bubble, so the mark is cleared only
            // when none was earned.
            if (*earned) return;
            InfoDetailController* bar = self.Get();
            if (IItem* view = bar ? bar->ViewOf(instanceID) : nullptr) {
                view->SetWatchingAdsBubble(false);
            }
        });
}

void InfoDetailController::OnBtnUnlockBubbleAdsClick() {
    ShowBubbleAd(kAdBubble, &InfoDetailController::OnBubbleAdReward);
}

void InfoDetailController::OnClickUnlockLuckyGift() {
    ShowBubbleAd(kAdLuckyGift, &InfoDetailController::OnLuckyGiftAdReward);
}

void InfoDetailController::OnBubbleAdReward(const std::string& instanceID) {
    if (!ViewOf(instanceID)) return;
    isAdsUnlockLuckyGift = true;
    Show(btnUnlockBubbleAds, false);
    Show(btnPopBubbleAds, false);
    Show(btnUnlock, false);
    StartRoutine(FreeBubbleByAd(instanceID));
}

// Takes the id by value because the routine goes on after its caller has returned; a reference
// could point at a string that no longer exists.
engine::Routine InfoDetailController::FreeBubbleByAd(std::string instanceID) {
    co_await engine::WaitForSeconds(kBubbleAdDelay);
    // Looked up again after the delay, since the item may have left the board in the meantime.
    IItem* view = ViewOf(instanceID);
    DataController* data = DataController::Instance();
    if (!view || !data) co_return;
    std::shared_ptr<IngameItemData> item = view->GetIngameItemData();
    const ItemDataBase* kind = view->GetItemDataBase();
    if (!item || !kind) co_return;
    if (AdsController* ads = AdsController::Instance()) ads->OnWatchAdsCompleted(kAdBubble);
    if (item->ID == ItemController::kTimeSkipBubble) ItemController::canAddBubble209_4_1 = true;
    if (item->ID == ItemController::kLuckyGiftBubble) ItemController::canAddBubbleLuckyGift = true;
    data->RemoveListBubbleID(item->InstanceID);
    PlaySound("sfx_bubble_get");
    const int price = info_bar::BubblePrice(kind->Cost);
    // A cost of 200 gives a price of 8, and the item is freed as it is. A cost of 225 gives 9, and
    // the ad yields a cheaper item of the same chain, apart from the one bubble with a fixed
    // replacement.
    if (price < kAdBubbleBelow) {
        item->ITEM_STATUS = ITEM_STATUS::NONE;
        view->SetUpData(item);
        view->SetActiveItemEff(ITEM_EFFECT::goSelected, true);
        // The bar is rebuilt only if it still shows this item; another selection is left alone.
        if (iid == item) ResetData();
    } else if (auto* base = dynamic_cast<BaseItemController*>(view)) {
        item->ITEM_STATUS = ITEM_STATUS::NONE;
        base->Change2OtherItem(
            info_bar::CheaperBubbleItem(item->ID, kind->ItemLevel, ChainIds(kind->ItemTypeID),
                                        &BubblePriceOf),
            true);
    }
    RefreshTaskBadge();
    DailyMissionsController::OnAddDailyMissionsDataValue(kBubblesFreedMission, 1);
    SendMessage(RuvoMessageType::OnItemOnBoardChange);
}

void InfoDetailController::OnLuckyGiftAdReward(const std::string& instanceID) {
    if (!ViewOf(instanceID)) return;
    if (!iid || iid->InstanceID != instanceID) {
        // OnEarnLuckyGift destroys the item in iid, so iid must point at the gift first. Otherwise
        // an item selected during the ad would be destroyed in its place.
        iid = ViewOf(instanceID)->GetIngameItemData();
    }
    isAdsUnlockLuckyGift = true;
    ItemController::canAddBubbleLuckyGift = true;
    OnEarnLuckyGift();
}

void InfoDetailController::OnBtnPopBubbleAdsClick() {
    Show(btnUnlockBubbleAds, false);
    Show(btnPopBubbleAds, false);
    Show(btnUnlock, false);
    // A missing view, or one that isn't a BaseItemController, makes the cast null, and then
    // nothing pops.
    if (auto* base = dynamic_cast<BaseItemController*>(ShownView())) base->OnPopBubble();
}

void InfoDetailController::OnBtnUseType4Click() {
    if (IItem* view = ShownView()) view->OnSelectItem(true);
}

// --- the lucky gift ---

void InfoDetailController::OnEarnLuckyGift() {
    if (BoardController && iid) {
        BoardController->OnDeselectCurrentItem();
        BoardController->CurrentSelectedItem = nullptr;
        BoardController->DestroyItem(*iid);
    }
    if (UIController* hub = UIController::Instance()) {
        hub->OnShowInfo(nullptr);
    } else {
        SetUpData(nullptr);
    }
    if (BoardController) BoardController->CheckSubTypeDrop();
    DailyMissionsController::OnAddDailyMissionsDataValue(kBubblesFreedMission, 1);
    StartRoutine(RollLuckyGiftNextFrame());
}

engine::Routine InfoDetailController::RollLuckyGiftNextFrame() {
    co_await engine::WaitForEndOfFrame();
    if (!DataController::Instance()) co_return;
    // isAdsUnlockLuckyGift is read here, after the wait, so both callers set it before they start
    // the gift.
    Pack pack = GrantLuckyGift(kAdLuckyGift, isAdsUnlockLuckyGift, random);
    PlaySound("sfx_reward_item");
    if (UIController* hub = UIController::Instance()) {
        RewardPanelController::Spawn(hub->RewardPanel, pack, false);
    }
}

// --- not enough gems ---

void InfoDetailController::NotEnoughGem() {
    OpenGemOffer();
}
