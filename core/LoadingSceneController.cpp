/*
 * Plays the curtain's closing or opening animation when one is set, and returns the same fixed
 * wait even when none is.
 */
#include "core/LoadingSceneController.h"

#include "core/presentation/SkeletonControllers.h"

float LoadingSceneController::FadeIn() {
    if (loadingAnimation) loadingAnimation->PlayAnimation("close", false);
    return kCurtainSeconds;
}

float LoadingSceneController::FadeOut() {
    if (loadingAnimation) loadingAnimation->PlayAnimation("open", false, 2);
    return kCurtainSeconds;
}

void LoadingSceneController::Start() {
    FadeIn();
}
