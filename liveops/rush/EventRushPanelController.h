#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "liveops/ranking/LeaderboardData.h"
#include "liveops/rush/RushUserData.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine
class EventRushLaneController;

// The rush panel: the player's lane and a lane per other racer (in name
// order, so lanes keep their places while the places change), the target,
// the countdown, and play or, at the target, claim.
class EventRushPanelController : public engine::Component {
public:
    static constexpr int kOtherLanes = 8;
    engine::Ref<EventRushLaneController> myLane;
    std::vector<engine::Ref<EventRushLaneController>> otherLanes;
    std::vector<engine::Ref<engine::Text>> txtTargets;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::GameObject> goBtnPlay;
    engine::Ref<engine::GameObject> goBtnClaim;
    engine::Ref<engine::GameObject> goLoading;
    engine::Ref<engine::GameObject> goGroup;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> goCheat;
    engine::Ref<engine::InputField> ifScore;

    // Opens the panel; `mainLook` is the panel of the first rush type.
    static EventRushPanelController* Spawn(bool mainLook);

    void Init(const LeaderboardData* llb);
    void OnClickPlay();
    void OnClose();
    void OnClickClaim();
    void OnClickInfo(bool show);
    void OnCheat();

    // The other racers of `llb` in lane order: every row but the player's,
    // by name (equal names keep their places' order).
    static std::vector<RushUserData> OtherRacers(const LeaderboardData& llb);

private:
    engine::Routine ILoading();
    engine::Routine DisplayTime();

    bool closing_ = false;
    bool timeShown_ = false;
};
