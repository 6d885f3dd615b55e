#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Object.h"

// On an animator's states: switches the animator off once its current state
// carries the tag "Disable".
class AutoDisableAnimator : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorState& state) override;
};

// On an animator's state: when the state is entered, waits a random time of
// up to `maxDelay` seconds of real time (whole milliseconds), then plays
// `nextState`, so that many copies of one animation do not move in step.
// Nothing plays when the animator is switched off or gone meanwhile.
class RandomDelayAnimatorState : public engine::StateMachineBehaviour {
public:
    float maxDelay = 0.2f;
    std::string nextState = "Appear";
    engine::Ref<engine::Animator> animator;  // the one whose state was entered

    void OnStateEnter(engine::Animator& entered, const engine::AnimatorState& state) override;
};
