/*
 * Both controllers pass calls on to an engine component and do nothing to it when it is missing.
 * The first looks its skeleton up on its own object at every call, while the second goes through
 * its animator reference. The second also remembers the drawing order it last applied, so that the
 * next change can be made as a difference.
 */
#include "core/presentation/SkeletonControllers.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Skeleton.h"

engine::SkeletonAnimation* SkeletonUiAnimationController::Skeleton() const {
    return gameObject().GetComponent<engine::SkeletonAnimation>();
}

void SkeletonUiAnimationController::PlayAnimation(const std::string& anim, bool loop) {
    PlayAnimation(anim, loop, 1);
}

void SkeletonUiAnimationController::PlayAnimation(const std::string& anim, bool loop,
                                                  float timeScale) {
    if (auto* skeleton = Skeleton()) skeleton->SetAnimation(anim, loop, timeScale);
}

void SkeletonUiAnimationController::AddAnimation(const std::string& anim, bool loop, float delay) {
    if (auto* skeleton = Skeleton()) skeleton->AddAnimation(anim, loop, delay);
}

void SkeletonUiAnimationController::SetMachineSkin(const std::string& skinName) {
    if (auto* skeleton = Skeleton()) skeleton->SetSkin(skinName);
}

void SkeletonUiAnimationController::Pause() {
    // The speed in use is not saved: Resume() writes `originTimeScale`, whatever the speed was
    // before the pause.
    if (auto* skeleton = Skeleton()) skeleton->timeScale = 0;
}

void SkeletonUiAnimationController::Resume() {
    if (auto* skeleton = Skeleton()) skeleton->timeScale = originTimeScale;
}

void SkeletonAnimatorController::SetSortingOrder(int order) {
    engine::Animator* animator = skeletonAnimator.Get();
    if (!animator) return;
    for (auto* part : animator->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        // Shifting by the difference keeps the gaps between parts. Parts at 0, 1 and 3 go to 10,
        // 11 and 13 for order 10, and then to 4, 5 and 7 for order 4.
        part->sortingOrder += order - sortingOrder_;
    }
    // Must follow the loop, which needs the old value. Without an animator it is not reached, so
    // the next call still shifts by the full amount.
    sortingOrder_ = order;
}

void SkeletonAnimatorController::SetFlip(bool flip) {
    // Recorded even when there is no animator to mirror.
    isFlip = flip;
    if (engine::Animator* animator = skeletonAnimator.Get()) {
        // Replaces the whole scale, so any other size given to the animator's object is lost.
        animator->transform().localScale = {flip ? -1.0f : 1.0f, 1};
    }
}

void SkeletonAnimatorController::PlayAnimation(const std::string& state) {
    if (engine::Animator* animator = skeletonAnimator.Get()) animator->Play(state);
}

void SkeletonAnimatorController::SetTrigger(const std::string& name) {
    if (engine::Animator* animator = skeletonAnimator.Get()) animator->SetTrigger(name);
}

void SkeletonAnimatorController::SetFloat(const std::string& name, float value) {
    if (engine::Animator* animator = skeletonAnimator.Get()) animator->SetFloat(name, value);
}

void SkeletonAnimatorController::ResetTrigger() {
    if (engine::Animator* animator = skeletonAnimator.Get()) animator->ResetAllTriggers();
}
