#pragma once

#include <string>
#include <vector>

#include "core/ITimer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "monetization/offers/FreeGiftConfig.h"
#include "progression/RewardPanelController.h"

namespace engine {
class GameObject;
class Image;
class ParticleBurst;
class RectTransform;
class Text;
}  // namespace engine
class FreeGiftPanelController;

// Views and fills of one free gift over its saved record, shared by the
// row and the panel's overlay.
namespace free_gift {
// One rewarded view: counts while the gift is not full and the day's fills
// are not used up. True when the gift is full after it.
bool AddView(int id, const FreeGift& gift);
// The claim of a full gift: the record moves on (to an empty bar, or past
// the quota after the day's last fill), the reward is granted, one save.
// False (nothing changes) when the gift is not full.
bool Claim(int id, const FreeGift& gift);
// The width of the bar for `progress` views of `needed`.
float BarWidth(int progress, int needed);
}  // namespace free_gift

// One row of the free-gift panel: the reward, its bar and quota, and the
// watch ("FreeGiftWatch_" + ID) and claim ("FreeGiftClaim_" + ID) buttons.
class FreeGiftElementController : public engine::Component {
public:
    std::string adsName = "Ad_FreeGift";
    int ID = 0;
    engine::Ref<engine::GameObject> watchAdsBtn;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Text> txtQuota;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::RectTransform> progressMask;
    engine::Ref<engine::GameObject> progressBar;
    RewardPanelTemplate rewardPanelTemplate;
    FreeGift freeGift;
    engine::Ref<FreeGiftPanelController> freeGiftPanel;

    const FreeGift& Data() const { return freeGift; }

    // A row under `parent` at `position`, not yet set up.
    static FreeGiftElementController* Spawn(engine::GameObject* parent, int id,
                                            engine::Vec2 position);

    void Init(int id, const FreeGift& gift, FreeGiftPanelController* panel);
    void UpdateDisplay();
    void OnClickWatch();
    void OnCloseAds() {}
    void OnEarnReward();
    void OnClickClaim();
};

// The free-gift panel: today's gifts of the player's tier, filled by
// rewarded ads, and the time left until they renew at midnight.
class FreeGiftPanelController : public engine::Component, public ITimer {
public:
    static constexpr const char* kAdsName = "Ad_FreeGift";
    static constexpr float kBarWidth = 293;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> txtCountDown;
    engine::Ref<engine::GameObject> goAfterWatchAd;
    engine::Ref<engine::GameObject> goReward;
    engine::Ref<engine::Image> imgReward;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::GameObject> goProgress;
    engine::Ref<engine::RectTransform> imgProgress;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::GameObject> goClaim;
    engine::Ref<engine::ParticleBurst> psFirework;
    engine::Ref<engine::ParticleBurst> psFirework1;
    std::string acFirework = "sfx_firework";
    std::vector<FreeGift> freeGifts;
    engine::Ref<FreeGiftElementController> currentGift;

    // Opens the panel at the root of the scene shown.
    static FreeGiftPanelController* Spawn();

    // Chooses today's tier when none is chosen yet and makes one row per
    // gift of it.
    void Init();
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return false; }
    void OnClickClose();
    // The overlay's presentation of a view of `giftElement`, from `from`.
    void OnAfterWatchAd(FreeGiftElementController* giftElement, engine::Vec2 from);
    // The overlay's claim: the gift's reward flies to the top bar.
    void OnClickClaim();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AfterWatchAd(engine::Vec2 from);
    void ShowCountDown();
    void HideOverlay();
    void FlyReward(const KeyValue& reward);

    double midnight_ = 0;  // the next midnight strictly after the last tick
    bool rebuildRows_ = false;
    bool closing_ = false;
};
