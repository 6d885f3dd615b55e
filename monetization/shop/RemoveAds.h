#pragma once

#include <functional>
#include <string>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The remove-ads offers: one rewarded ad of "remove_interstitial" for a window
// without interstitials and banners. The window starts at
// "removeads_timestamp" (whole seconds) and lasts the player class's
// remove-ads time.
namespace remove_ads {
inline constexpr const char* kAdsName = "remove_interstitial";
// "Turn off interstitial ads for {0}h." with the window's hours ("0.25").
std::string Description();
// Starts the window now: the stamp, this run's interstitial count back to 0,
// and OnDataChange.
void StartWindow();
}  // namespace remove_ads

// The remove-ads offer's menu button ("RemoveAdsIcon"), shown while the offer
// holds and re-checked on each OnDataChange; it opens the remove-ads panel.
class RemoveAdsIcon : public engine::Component, public IMessageHandle {
public:
    static RemoveAdsIcon* Create(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 at);
    // More than 2 interstitials shown in this run and nothing ever spent.
    static bool IsRemoveAdsActive();
    void Handle(const Message& message) override;
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;
};

// The remove-ads panel: its watch button ("RemoveAdsWatch", grey without an
// ad to show) and "RemoveAdsClose".
class RemoveAdsPanel : public engine::Component {
public:
    static constexpr const char* REMOVE_ADS_TIMESTAMP = "removeads_timestamp";
    std::string adsName = remove_ads::kAdsName;
    engine::Ref<engine::GameObject> watchAdsBtn;
    engine::Ref<engine::GameObject> watchAdsDisableBtn;
    engine::Ref<engine::Text> txtDescription;

    static RemoveAdsPanel* Spawn();
    void OnClickWatchAds();
    // The view starts the window; it is not counted in the placement's quota.
    void OnEarnReward();
    void OnClickClose();

protected:
    void Start() override;

private:
    bool closing_ = false;
};

// The once-a-day popup that leads to the remove-ads panel
// ("RemoveAdsContinue", "RemoveAdsClose").
class RemoveAdsPopup : public engine::Component {
public:
    static constexpr const char* REMOVE_ADS_POPUP_TIMESTAMP = "remove_ads_popup_timestamp";

    static RemoveAdsPopup* Spawn();
    // Not yet shown today. The mark is the whole date, so the same day of
    // another year counts as another day.
    static bool ShouldShowRemovePopUp();
    void OnClickContinue();
    void OnClickClose();

protected:
    void Start() override;

private:
    bool closing_ = false;
};

// The offer shown after an interstitial: watch a rewarded video to go without
// interstitials for a while ("RemoveAdsTimerWatch", "RemoveAdsTimerClose").
// `onClose` runs exactly once, however the panel ends.
class RemoveAdsTimerPanel : public engine::Component {
public:
    std::string adsName = remove_ads::kAdsName;
    engine::Ref<engine::Text> txtDescription;
    std::function<void()> onClose;

    static RemoveAdsTimerPanel* Spawn(const std::function<void()>& onClose);
    void Init(std::function<void()> close);
    void OnClickWatchAds();
    // Counts the view in the placement's quota and starts the window.
    void OnEarnReward();
    void OnClickClose();

private:
    void Finish();
    bool finished_ = false;
};

// A choice before an interstitial: a rewarded video instead, which also
// starts the remove-ads window ("BeforeAdsWatch"), or the interstitial
// ("BeforeAdsClose"). One of the two callbacks runs, once.
class BeforeAdsPanelController : public engine::Component {
public:
    std::string adsName = remove_ads::kAdsName;
    std::function<void()> onWatchInter;
    std::function<void()> onWatchReward;

    static BeforeAdsPanelController* Spawn(std::function<void()> onWatchInter,
                                           std::function<void()> onWatchReward);
    void OnClickWatchAds();
    void OnEarnReward();
    void OnClickClose();

private:
    void Finish(const std::function<void()>& outcome);
    bool finished_ = false;
};
