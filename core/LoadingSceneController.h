#pragma once

#include "engine/Component.h"

class SkeletonUiAnimationController;

// The curtain of the loading scene, which covers the screen while one scene
// replaces another. It closes by itself when the scene starts.
class LoadingSceneController : public engine::Component {
public:
    // Seconds the curtain needs to close or to open.
    static constexpr float kCurtainSeconds = 0.4f;

    SkeletonUiAnimationController* loadingAnimation = nullptr;  // set in the scene

    // Closes the curtain; returns the seconds it needs.
    float FadeIn();
    // Opens the curtain (its animation at double speed); returns the seconds
    // it needs.
    float FadeOut();

protected:
    void Start() override;
};
