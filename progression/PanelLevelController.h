#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "core/KeyValue.h"
#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

// One day dot of the level popup: ticked, current or locked.
class MileStoneItemController : public engine::Component {
public:
    static constexpr int kPassed = 1;
    static constexpr int kCurrent = 2;
    static constexpr int kLocked = 3;

    engine::Ref<engine::GameObject> GoTick;
    engine::Ref<engine::GameObject> GoLock;
    engine::Ref<engine::GameObject> GoCurrent;

    void SetUpData(int status);
};

// The level popup, opened from the level badge and the restaurant's play
// button. It shows the level's progress and rewards, the day's levels as
// dots, the day's gift once every level of the day is passed, and the
// level-up celebration once every task of the level is done. Each claim acts
// once per popup.
class PanelLevelController : public engine::Component, public IMessageHandle {
public:
    // From this level on the level-up can also be claimed twice by an ad.
    static constexpr int kAdClaimFromLevel = 5;
    // A day with more dots than this stretches them over the strip.
    static constexpr int kDotsBeforeStretch = 5;
    static constexpr int kPlayButtonTutorialOrder = 220;

    engine::Ref<engine::Image> imgProgressBar;
    engine::Ref<engine::Image> imgLevelIcon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtEXP;
    engine::Ref<engine::Text> txtLevelName;
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Text> txtMilestoneTitle;
    engine::Ref<engine::Text> txtLevelTitle;
    engine::Ref<engine::GameObject> Contain;
    engine::Ref<engine::GameObject> mlContain;
    engine::Ref<engine::GameObject> GoLevelInfo;
    engine::Ref<engine::GameObject> GoMileStone;
    engine::Ref<engine::GameObject> GoMilestoneReward;
    engine::Ref<engine::GameObject> GrayBtnMilestonReward;
    engine::Ref<engine::GameObject> BtnMilestonReward;
    engine::Ref<engine::GameObject> GoBtnPlay;
    engine::Ref<engine::GameObject> tfContainLevelUp;
    engine::Ref<engine::GameObject> goLevel;
    engine::Ref<engine::GameObject> goLevelUp;
    engine::Ref<engine::GameObject> goLevelUpAds;
    engine::Ref<engine::GameObject> goLevelUpNoAds;
    std::array<engine::Ref<engine::GameObject>, 4> goTitleLevelUps;
    engine::Ref<engine::Text> txtLevelUp;
    engine::Ref<engine::SkeletonAnimation> sgLevelUp;
    float progressBarWidth = 0;  // the bar's full width

    // Opens the popup on the current level at the root of the scene shown.
    static PanelLevelController* Spawn();

    engine::Routine ILevelUp(PlayerLevelData pld);
    void OnBtnLevelUpClick();
    void OnBtnLevelUpx2Click();
    void DoLevelUp();
    void OnBtnClaimMilestoneClick();
    void OnBtnClaimMilestoneX2Click();
    void OnHide();
    void OnBtnPlayMergeClick();
    void Handle(const Message& message) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpDayStrip(const MilestonesData* day, bool& allPassed);
    void ShowMilestone(const MilestonesData& day);
    void ShowLevel(const PlayerLevelData* level, int done, int required);
    void ShowRewards(engine::GameObject* container, const std::vector<KeyValue>& rewards,
                     bool nativeSize);
    void ShowIcon(const std::string& iconId);
    void GrantMilestone(int times, const std::string& detail);
    // Shows a rewarded ad for a claim; `earned` runs once when it pays. A
    // claim already made or an ad still showing does nothing.
    void ClaimByAd(const std::string& adName, std::function<void()> earned);

    bool claimed_ = false;     // a claim has acted
    bool adShowing_ = false;   // a claim's ad is on screen
    bool hidden_ = false;      // the close has started
    bool subscribed_ = false;  // to the tutorial focus
    // The play button's own canvas above the tutorial, once it has one.
    engine::Ref<engine::GameObject> playLayer_;
};
