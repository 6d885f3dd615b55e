#pragma once

#include <vector>

#include "core/KeyValue.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "liveops/EventPrizePanel.h"
#include "liveops/RewardsThreshold.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Text;
}  // namespace engine
class DisplayItem;

// What one claim of the collect thresholds took: the steps passed, in order,
// and every reward they pay.
struct CollectClaim {
    int fromPoint = 0;  // points and steps before the claim
    int fromLevel = 0;
    std::vector<int> stepPoints;
    std::vector<KeyValue> rewards;
};

// Claims every collect threshold the saved points reach, one after the
// other (each takes its points), grants their rewards together and saves,
// all at once. Nothing is claimed when the points reach no step.
CollectClaim ClaimCollectThresholds(const std::vector<RewardsThreshold>& steps);

// The collect event's threshold panel: a marker per step on a track, the
// bar of the current step, the current step's reward and the countdown. On
// opening it claims what the points reach and then plays the bar through
// the claimed steps, ending on the reward popup.
class EventCollectPanelController : public EventPrizePanel {
public:
    static constexpr float kTrackWidth = 781.42f;
    static constexpr float kPointWidth = 586.77f;

    engine::Ref<engine::Text> txtPoint;
    engine::Ref<engine::GameObject> tfRewards;
    engine::Ref<engine::GameObject> imgPoint;
    engine::Ref<engine::GameObject> imgProgress;
    engine::Ref<DisplayItem> imgReward;
    engine::Ref<engine::GameObject> goPlay;
    engine::Ref<engine::GameObject> goClaim;
    engine::Ref<engine::GameObject> goFX;
    engine::Ref<engine::SkeletonAnimation> sgNPC;
    engine::Ref<engine::Text> txtPlay;

    static EventCollectPanelController* Spawn();

    // Shows the granted rewards at once, ending the bar's animation.
    void OnClickClaim();

protected:
    void Start() override;
    DateTime EndTime(const LiveopsController& hub) const override;

private:
    engine::Routine IReward(CollectClaim claim);
    void ShowStep(int point, int level);
    void ShowCompleted();
    void ShowClaimed();

    std::vector<KeyValue> pending_;  // granted, not shown yet
};
