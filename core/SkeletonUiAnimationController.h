#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class SkeletonAnimation;
}

// Plays the animations of an interface skeleton (the SkeletonAnimation on
// the same object) on its one track.
class SkeletonUiAnimationController : public engine::Component {
public:
    // Starts `anim` at once, looping or not, at `timeScale` times the
    // skeleton's speed.
    void PlayAnimation(const std::string& anim, bool loop, float timeScale = 1);

private:
    engine::SkeletonAnimation* Skeleton();
};
