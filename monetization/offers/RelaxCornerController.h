#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

// One step of the relax corner's daily ladder: what it grants and its share
// of the gem buy-out.
struct RelaxElement {
    KeyValue Reward;
    int GemCost = 0;
};

// The ladder from the remote "relax_corner" (else its asset). Entries without
// a reward or without a whole GemCost of 0 or more are dropped (logged); a
// list left empty or unreadable gives the asset's.
std::vector<RelaxElement> ReadRelaxLadder();

// One step's view: its reward, its number and, once taken, a tick.
class RelaxRewardElement : public engine::Component {
public:
    engine::Ref<engine::GameObject> tickIcon;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Text> indexText;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Image> indexBackground;
    int index = 0;  // 0 for the first step

    // Shows `packdata`; the step is ticked once `taken` steps include it.
    void Init(const KeyValue& packdata, int taken);
};

// The relax corner: the n-th rewarded ad of the day ("Ad_Relax") grants the
// n-th step; the rest of the day's steps may be bought at once for gems.
class RelaxCornerController : public engine::Component {
public:
    static constexpr const char* kAdsName = "Ad_Relax";
    // The count that closes the ladder for the day.
    static constexpr int kClosedCount = 20;
    static constexpr int kLayoutSteps = 10;

    std::string adsName = kAdsName;
    engine::Ref<engine::GameObject> watchAdsBtn;
    engine::Ref<engine::GameObject> waitBtn;
    engine::Ref<engine::GameObject> comebackLateMessage;
    engine::Ref<engine::GameObject> gemBtn;
    std::vector<engine::Ref<RelaxRewardElement>> activeElements;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Text> rewardCountDownText;
    engine::Ref<engine::Text> txtGemCost;
    engine::Ref<engine::Image> progressBar;  // filled from the left
    engine::Ref<engine::ScrollView> rewardScroll;
    std::vector<RelaxElement> rewardsData;
    engine::Ref<engine::GameObject> miniPack;
    int gemCost = 0;

    // Opens the panel; its buttons are "RelaxWatch", "RelaxGems" and
    // "RelaxClose".
    static RelaxCornerController* Spawn();

    // Today's count of taken steps.
    int CurrentRewardIndex() const;
    // The visible steps: the layout's, at most the list's.
    int StepCount() const { return static_cast<int>(activeElements.size()); }
    // How full the ladder's bar is: (c - 1) / (k - 1), kept within 0..1.
    float BarFill() const;
    void Init();
    void InitAdsBtn();
    void ClickWatchAd();
    void OnEarnReward();
    void OnClickGem();
    void OnClickClose();

protected:
    void Start() override;

private:
    // Grants a step (an ad) or the rest of the day (the buy-out) after a
    // short wait; the grant happens even when the panel closes meanwhile.
    void DelayEarnReward(bool isAds);
    engine::Routine DailyCountDown();
    engine::Routine RewardCountDown();

    engine::RoutineHandle daily_{};
    engine::RoutineHandle reward_{};
    bool earning_ = false;
    bool closing_ = false;
};
