#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/StateMachine.h"

namespace engine {
class PathFollower;
}
class SkeletonAnimatorController;

// The states of a wandering guest, on the children of the guest's state
// machine (the guest's own object). Each passes on when done.

// Stands for a whole number of seconds from `idleMin` to `idleMax` - 1.
class IdleState : public engine::State {
public:
    int idleMin = 3;
    int idleMax = 9;
    engine::Random random = engine::Random::ForStream("guest-idle");

    int lastWaitSeconds() const { return lastWait_; }

protected:
    void OnEnterState() override;

private:
    engine::Routine WaitThenGoOn(int seconds);
    int lastWait_ = 0;
};

// Sends the guest to one of `destinations`, chosen evenly.
class RandomDestinationState : public engine::State {
public:
    std::vector<engine::Vec2> destinations;
    engine::Ref<engine::PathFollower> destinationSetter;
    engine::Random random = engine::Random::ForStream("guest-destination");

protected:
    void OnEnterState() override;
};

// Shows the guest walking until it stands at its destination, or at the
// end of its path when the destination lies off the floor, then enters
// `nextState`.
class MovingState : public engine::State {
public:
    static constexpr float kArrivalDistance = 0.1f;

    engine::Ref<SkeletonAnimatorController> characterAnimator;
    engine::Ref<engine::PathFollower> destinationSetter;
    std::string nextState;
    bool targetFlip = false;

protected:
    void OnEnterState() override;
    void Update() override;

private:
    engine::Vec2 destination_;
};
