/*
 * Looks the skeleton up on its own object at each call and hands the animation request to it; when
 * there is none, an error is logged and nothing plays.
 */
#include "core/SkeletonUiAnimationController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Skeleton.h"

engine::SkeletonAnimation* SkeletonUiAnimationController::Skeleton() {
    auto* skeleton = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) engine::log::Error(engine::Cat("'", name(), "' has no skeleton to animate"));
    return skeleton;
}

void SkeletonUiAnimationController::PlayAnimation(const std::string& anim, bool loop,
                                                  float timeScale) {
    if (engine::SkeletonAnimation* skeleton = Skeleton())
        skeleton->SetAnimation(anim, loop, timeScale);
}
