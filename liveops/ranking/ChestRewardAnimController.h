#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// The reward chest of the ranking and rush races, in the colour of the
// player's reward tier. It takes the finished ranking when one is pending
// (and ends its offer), else the running race's place; it drops in
// ("start"), shakes ("start_idle") and opens ("open").
class ChestRewardAnimController : public engine::Component {
public:
    static constexpr double kStartSeconds = 0.67;
    static constexpr double kIdleSeconds = 0.5;
    engine::SkeletonAnimation* sgChest = nullptr;

    // A chest under `parent`: the skeleton stand-in with its skins and clips.
    static ChestRewardAnimController* Create(engine::GameObject* parent);

protected:
    void Start() override;

private:
    engine::Routine Play();
};
