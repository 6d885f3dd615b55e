#pragma once

#include "engine/Component.h"

namespace engine {
struct PerspectiveCamera;
}

// Widens the dice camera on tall, narrow screens so the tray stays in view.
class DiceCameraController : public engine::Component {
public:
    engine::PerspectiveCamera* cam = nullptr;
    int value = 60;

    // Fits the camera to a screen of `width` x `height`.
    void Fit(float width, float height);

protected:
    void Start() override;
};

// Spins the die on the roll button while enabled (during auto-play).
class Event1001DiceRotate : public engine::Component {
protected:
    void Update() override;
};
