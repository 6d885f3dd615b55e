#pragma once

#include <memory>
#include <string>

#include "board/IngameItemData.h"
#include "core/ITimer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Prefab;
class Text;
}  // namespace engine
class BoardController;
class DisplayItem;
class IItem;
struct ItemDataBase;

// The item info bar under the board: the selected item's name, level and a
// description built from its state, and the buttons that act on it (sell
// and undo, free a bubble for gems or an ad, open a chest, pay for a
// speed-up or recharge or watch an ad for it, use a consumable, open the
// item's chain, free the lucky gift). Prices are gems from the catalogue
// record; the bar ticks on the game clock while it shows an item.
class InfoDetailController : public engine::Component, public ITimer {
public:
    // The recharge tutorial; unset until the tutorial steps exist.
    std::shared_ptr<const engine::Prefab> pfTutorialRecharge;

    engine::Ref<engine::GameObject> BtnSell;
    engine::Ref<engine::GameObject> BtnUndo;
    engine::Ref<engine::GameObject> btnRechargeOrSpeedUp;
    engine::Ref<engine::GameObject> btnUnlock;
    engine::Ref<engine::GameObject> BtnOpenChest;
    engine::Ref<engine::GameObject> BtnInfoDetail;
    engine::Ref<engine::GameObject> btnRechargeAds;
    engine::Ref<engine::GameObject> btnUnlockBubbleAds;
    engine::Ref<engine::GameObject> btnPopBubbleAds;  // never shown by the bar
    engine::Ref<engine::GameObject> BtnSellConfirm;   // only ever hidden
    engine::Ref<engine::GameObject> BtnSell2;
    engine::Ref<engine::GameObject> BtnRemove;
    engine::Ref<engine::GameObject> btnUnlockLuckyGifGem;
    engine::Ref<engine::GameObject> BtnAdsUnlockLuckyGift;
    engine::Ref<engine::GameObject> BtnUseType4;

    engine::Ref<engine::GameObject> IntroduceText;  // shown when nothing is selected
    engine::Ref<engine::GameObject> Info;
    engine::Ref<engine::GameObject> UndoSell;  // shown after a sale

    engine::Ref<engine::Text> txtInfoName;
    engine::Ref<engine::Text> txtInfoDes;
    engine::Ref<engine::Text> txtSellPreice;
    engine::Ref<engine::Text> txtSellPreice1;
    engine::Ref<engine::Text> txtSpeedUpCost;
    engine::Ref<engine::Text> txtUnlockCost;
    engine::Ref<engine::Text> txtOpenTime;
    engine::Ref<engine::Text> txtBtnSpeedUpTitle;
    engine::Ref<engine::Text> txtbtnUnlockCooldown;
    engine::Ref<engine::Text> bubbleAdsCountDownText;
    engine::Ref<engine::Text> txtAdsUnlockLuckyGiftCountDown;
    engine::Ref<engine::Text> txtUnlockLuckyGiftCost;
    engine::Ref<engine::Text> txtRemovePrice;
    engine::Ref<DisplayItem> imgItem;  // the item's picture

    std::shared_ptr<IngameItemData> iid;  // the item shown, or null
    const ItemDataBase* idb = nullptr;
    bool isAdsUnlockLuckyGift = false;  // the lucky gift rolls on the ad table
    int Cost = 0;                       // the speed-up or recharge price
    int UnlockCost = 0;                 // the price of freeing the bubble
    int CoinSell = 0;                   // coins of the sale shown
    int CountDownConfirm = 0;
    ::BoardController* BoardController = nullptr;
    bool isDoingTut = false;  // a tutorial "Free" price shows
    bool isDoRechargeOrSpeedUpEffect = false;
    bool isDoRechargeAds = false;
    // Where the lucky gift's rolls come from.
    RandomRange random = DropRandom();

    // The bar, showing its introduction, under `parent` at `position` from
    // its centre.
    static InfoDetailController* Create(engine::GameObject* parent, engine::Vec2 position);

    // Shows that item; null shows the introduction.
    void SetUpData(const std::shared_ptr<IngameItemData>& item);
    // Rebuilds the bar when it shows that item.
    void ReSetUpData(const std::shared_ptr<IngameItemData>& item);
    // An order consumed the item with that instance id.
    void CheckResetWhenDestroyItemFinishTask(const std::string& instanceID);
    void ResetData();
    void SetupBtnAds(const std::string& adsName);
    void SetUpBtnNoAds(const std::string& adsName);

    // --- buttons ---
    void OnBtnInfoClick();
    void OnBtnSellClick();
    void OnBtnUndoSellClick();
    void OnBtnUnlockClick();
    void OnBtnBtnOpenChestClick();
    void OnClickBtnRechargeOrBtnSpeedUp();
    void OnBtnSpeedAdsClick();
    void OnBtnUnlockBubbleAdsClick();
    void OnClickUnlockLuckyGift();
    void OnBtnPopBubbleAdsClick();
    void OnBtnUseType4Click();
    void NotEnoughGem();

    // --- the clock ---
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }
    // Hooks with nothing to do.
    void OnUseItemSpeedUp(int) {}
    void DoEffectBtnRecharge() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HideAllButton();
    void SetActiveBtnRechargeOrSpeedUp(bool active, bool hideOthers);
    void SetActiveBtnRechargeAds(bool active, bool hideOthers);
    void Pulse(engine::GameObject* button, bool& running);
    void FinalGating(int removeState);
    void ShowBubble(bool tutorialDone);
    void ShowLuckyGift();
    void ShowItem(std::string& description, int highest, int& removeState);
    void OnEarnLuckyGift();
    engine::Routine RollLuckyGiftNextFrame();
    engine::Routine FreeBubbleByAd(std::string instanceID);
    // The view of the item shown, or null once it left the board.
    IItem* ShownView() const;
    IItem* ViewOf(const std::string& instanceID) const;
    double BubbleSecondsLeft() const;
    double RechargeSecondsLeft() const;
    double SubTypeSecondsLeft() const;
    bool IsUnlocking() const;
    bool IsEmptyGenerator() const;
    bool IsEmptySubType() const;
    // Starts a rewarded ad for the bubble: it is marked as watched until the
    // ad ends, and the mark is cleared again when the ad pays nothing.
    void ShowBubbleAd(const std::string& placement,
                      void (InfoDetailController::*onReward)(const std::string& instanceID));
    void OnBubbleAdReward(const std::string& instanceID);
    void OnLuckyGiftAdReward(const std::string& instanceID);
    void RefreshTaskBadge();

    Point soldFrom_;  // the cell the sold item left
    std::shared_ptr<IngameItemData> sold_;
};
