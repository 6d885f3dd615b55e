/*
 * Chooses a wider field of view for narrow screens once at start, and turns the auto-play die at
 * 200 degrees per second whatever the frame rate.
 */
#include "liveops/dice/DiceCameraController.h"

#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void DiceCameraController::Start() {
    Fit(engine::Screen::width(), engine::Screen::height());
}

void DiceCameraController::Fit(float width, float height) {
    if (height <= 0) return;
    // 1080 x 2400 gives 0.45 - 0.01 = 0.44 and so 72; 1080 x 1920 gives about 0.55 and leaves the
    // camera as it is.
    const float r = width / height - 0.01f;
    if (r <= 0.45f) {
        value = 72;
    } else if (r <= 0.5f) {
        value = 68;
    } else {
        return;
    }
    if (cam) cam->fieldOfView = static_cast<float>(value);
}

void Event1001DiceRotate::Update() {
    // Clockwise, about the axis pointing away from the player.
    transform().localRotation -= 200 * static_cast<float>(engine::Time::deltaTime());
}
