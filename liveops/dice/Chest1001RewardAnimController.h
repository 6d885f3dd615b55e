#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class SkeletonAnimation;
}

// The chest of the chest's reward popup: it drops in ("start"), shakes
// ("start_idle") and opens ("open") each time the popup shows.
class Chest1001RewardAnimController : public engine::Component {
public:
    static constexpr double kStartSeconds = 0.67;
    static constexpr double kIdleSeconds = 0.5;
    engine::SkeletonAnimation* sgChest = nullptr;

protected:
    void OnEnable() override;

private:
    engine::Routine Play();
};
