#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

// Stops animating its object while it is off the screen: the animator (and,
// with `shouldDisableSkeleton`, the skeleton) is switched off when the
// object's drawable leaves the screen and on again when it comes back.
class MeshVisibleHandle : public engine::Component {
public:
    bool shouldDisableSkeleton = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkeletonAnimation> skeleton;

protected:
    void Start() override;

private:
    void Animate(bool on);
};
