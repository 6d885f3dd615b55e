#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Prefab;
class Text;
}  // namespace engine

// The popup that sells energy for gems and by ads, opened from the energy
// counter and when a generator finds no energy. The gem price doubles with
// each purchase of the day. Closed without a purchase it may lead the player
// on to the notification prompt, the relax corner, the starter pack or the
// gem shop.
class BuyEnergyController : public engine::Component {
public:
    static constexpr int kEnergyForGems = 100;
    static constexpr int kEnergyForAd = 20;
    static constexpr int kMostCost = 320;
    static constexpr int kDefaultBaseCost = 5;
    static constexpr const char* kAdsName = "Ad_EnergyItem";
    static constexpr const char* kTutorialKey = "FirstBuyEnergy";

    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Text> freeQuotaLeft;
    engine::Ref<engine::GameObject> watchAdsBtn;
    engine::Ref<engine::GameObject> waitBtn;
    std::string adsName = kAdsName;
    std::shared_ptr<const engine::Prefab> tutorialTemplate;
    std::array<engine::Ref<engine::GameObject>, 4> energyPacks;
    int cost = kDefaultBaseCost;
    bool actionAfterClose = false;
    bool isClickOpenShop = false;
    bool isTutorial = false;
    engine::Ref<engine::GameObject> miniPack;

    // Opens the popup at the root of the scene shown.
    static BuyEnergyController* Spawn(bool actionAfterClose);
    // The gem price of the next purchase after `bought` purchases today.
    static int CostOf(int bought);

    void OnBtngemClick();
    void ClickWatchAd();
    void OnEarnReward();
    void OnBuyIapComplete();
    void OnHide();
    void SetActionAfterClose(bool action) { actionAfterClose = action; }
    void SetUpData();

protected:
    void Start() override;

private:
    engine::Routine AdsCountDown();
    engine::Routine DelayEarnReward();
    void ShowDailyPack();
    void BuyPack(const std::string& productId);

    bool hidden_ = false;
    bool bought_ = false;  // a purchase or an ad reward has acted
};
