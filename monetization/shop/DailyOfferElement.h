#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/RewardPanelController.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// How one daily offer row is made: its placement (also its day mark), its
// item, and what its claim costs (nothing, coins or a rewarded ad).
struct DailyOfferRow {
    std::string adsName;
    std::string itemId;
    int coinCost = 0;
    bool isAdsReward = false;
};

// A daily offer of the shop: one item once per calendar day, for free, for
// coins or for a rewarded ad, with 10 gems as the way out while no ad is
// ready. A claim marks the day under its `adsName`.
class DailyOfferElement : public engine::Component {
public:
    static constexpr int kGemCost = 10;
    static constexpr engine::Vec2 kRowSize{860, 220};

    std::string adsName;  // the preference of the day of its last claim, and its ad placement
    std::string itemId;   // the item it gives
    int coinCost = 0;     // the claim's price in coins; 0: free or by ad
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::GameObject> disableBtn;
    engine::Ref<engine::GameObject> gemBtn;
    engine::Ref<engine::Text> countDownText;
    RewardPanelTemplate rewardPanelTemplate;
    bool isAdsReward = false;
    std::string amountLeft = "{0} left";

    // A finished row under `parent` at `position`: the item's icon and name,
    // the claim button ("DailyOffer_" + adsName), the claimed look, the gem
    // button ("DailyOfferGem_" + adsName) and the info button
    // ("DailyOfferInfo_" + adsName).
    static DailyOfferElement* Spawn(engine::GameObject* parent, const DailyOfferRow& row,
                                    engine::Vec2 position);

    // Whether the offer of `adsName` was not yet claimed today. The claim's
    // whole date is compared when it was kept; an older mark has only the
    // day of the year.
    static bool IsOfferActive(const std::string& adsName);
    // Marks today's claim of `adsName`: the day of the year under the name
    // itself (what older readers know) and the whole date beside it.
    static void MarkClaimed(const std::string& adsName);

    void SetUpData();
    // Claims the free offer: the item joins the item queue, the game is saved,
    // the reward panel shows it and the day is marked.
    void OnClickFreeBtn();
    // With at least `cost` coins, pays them and claims.
    void OnClickCoinBtn(int cost);
    void ClickWatchAd();
    // With at least 10 gems, pays them instead of an ad.
    void OnBtnGemClick();
    void OnEarnReward();
    void OnClickInfoBtn();

protected:
    void Start() override;
    // A row shown again (its group's state changed) reads today's claim anew.
    void OnEnable() override { SetButtons(); }

private:
    engine::Routine EarnAfterAd();
    // Queues the item, saves, shows it in the reward popup and marks the day.
    void Claim();
    void SetButtons();
};
