#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "liveops/EventPrizePanel.h"
#include "liveops/achievement/EventAchievementConfig.h"

namespace engine {
class GameObject;
class Image;
class ScrollView;
class SkeletonAnimation;
class Text;
}  // namespace engine
class DisplayItem;
class EventAchievementPanelController;

// One mission row of the achievement panel: its name and target, the points
// it pays, its progress bar, and a claim button once the target is reached.
class EventAchievementElementController : public engine::Component {
public:
    static constexpr int kClaimedScore = 1000;

    int ID = 0;
    engine::Ref<engine::GameObject> goClaimed;
    engine::Ref<engine::GameObject> goClaim;
    engine::Ref<engine::GameObject> goProgress;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Image> imgProgress;
    EventAchievementMission data;
    int Score = 0;  // rows show in rising order: nearly done first, claimed last
    EventAchievementPanelController* panel = nullptr;

    void SetUpData();
    // Pays the mission's points once its target is reached; a claimed row or
    // one short of its target does nothing, whatever the view shows.
    void OnBtnClaimClick();
    // Tester tool: shows the claim button of an unclaimed row.
    void OnCheat();
};

// One threshold chest under the panel's bar.
class EventAchievementRewardController : public engine::Component {
public:
    engine::Ref<DisplayItem> displayItem;
    engine::Ref<engine::Text> txtThreshold;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::GameObject> goClaim;
    engine::Ref<engine::GameObject> goTick;
    int index = 0;
    EventAchievementPanelController* panel = nullptr;

    void SetUpData(int index, const std::string& iconName, const std::string& txtThreshold,
                   const std::string& txtAmount);
    // Claimed chests grey with a tick, the next one claimable once reached.
    void CheckReward();
    void OnClick();
};

// The achievement event's panel: the mission rows, the bar of cumulative
// event points with a chest per threshold, the countdown and the character.
class EventAchievementPanelController : public EventPrizePanel {
public:
    static constexpr float kBarWidth = 1630;  // the track the chests sit on
    static constexpr float kFullPointWidth = 746;
    static constexpr float kPointWidth = 212.215f;
    static constexpr float kChestRowWidth = 1600;

    engine::Ref<engine::Text> txtPoint;
    engine::Ref<engine::GameObject> tfRewards;
    engine::Ref<engine::ScrollView> chestsScroll;  // drags `tfRewards`
    engine::Ref<engine::SkeletonAnimation> sgNPC;
    engine::Ref<engine::GameObject> goImgPoint;
    engine::Ref<engine::GameObject> goImgProgress;
    std::vector<EventAchievementElementController*> EventAchievementElements;
    engine::Ref<engine::GameObject> rowsContent;
    std::vector<engine::Ref<engine::GameObject>> goArrows;  // left, right
    engine::Ref<engine::GameObject> goCheat;
    std::vector<EventAchievementRewardController*> rewardThresholds;

    static EventAchievementPanelController* Spawn();

    void UpdateData();
    // Grants the next threshold once the points reach it, whatever was pressed.
    void OnClaimThreshold();
    void OnScrollValueChange(float x, float y);
    void OnCheat();

protected:
    void Start() override;
    DateTime EndTime(const LiveopsController& hub) const override;
};
