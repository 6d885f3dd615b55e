#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

// Plays the clips of the interface skeleton on its object (the loading
// curtain, the tutorial's hand) on its one track.
class SkeletonUiAnimationController : public engine::Component {
public:
    float originTimeScale = 1;  // the speed Resume() gives back

    void PlayAnimation(const std::string& anim, bool loop);
    // At `timeScale` times the track's speed.
    void PlayAnimation(const std::string& anim, bool loop, float timeScale);
    // Queued to start `delay` seconds after the clip before it.
    void AddAnimation(const std::string& anim, bool loop, float delay);
    void SetMachineSkin(const std::string& skinName);
    void Pause();
    void Resume();

private:
    engine::SkeletonAnimation* Skeleton() const;
};

// Drives a character's skeleton through its animator: states, parameters,
// facing and drawing order.
class SkeletonAnimatorController : public engine::Component {
public:
    engine::Ref<engine::Animator> skeletonAnimator;  // on the skeleton's object
    bool isFlip = false;

    // Draws the skeleton at `order`, its parts keeping their order among
    // themselves.
    void SetSortingOrder(int order);
    // Faces left (mirrored) when flipped, right otherwise.
    void SetFlip(bool flip);
    void PlayAnimation(const std::string& state);
    void SetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    // Resets every trigger of the animator.
    void ResetTrigger();

private:
    int sortingOrder_ = 0;
};
