/*
 * Turns the drawable's visibility events into the enabled flags of the animator and skeleton
 * beside it. All three are looked up once, at start; without a drawable nothing is ever switched.
 */
#include "core/presentation/MeshVisibleHandle.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Skeleton.h"

void MeshVisibleHandle::Start() {
    animator = gameObject().GetComponent<engine::Animator>();
    skeleton = gameObject().GetComponent<engine::SkeletonAnimation>();
    auto* drawable = gameObject().GetComponent<engine::Graphic>();
    if (!drawable) return;
    drawable->visibilityChanged.Add([this](bool visible) { Animate(visible); }, this);
    // The event only reports changes, so a drawable that starts out hidden is handled here.
    if (!drawable->isVisible()) Animate(false);
}

void MeshVisibleHandle::Animate(bool on) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
    if (shouldDisableSkeleton) {
        if (engine::SkeletonAnimation* s = skeleton.Get()) s->SetEnabled(on);
    }
}
