/*
 * Awake takes the camera's size as the base for the zoom limits, and each Update then either
 * follows a pinch or eases the view towards the target. `lastFingerCount` carries the finger count
 * over to the next frame, which is how the end of a pinch is noticed.
 */
#include "core/presentation/VirtualCameraPinchScale.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void VirtualCameraPinchScale::Awake() {
    Use.ignoreStartedOverGui = true;
    virtualCamera = gameObject().GetComponent<engine::Camera>();
    if (engine::Camera* camera = virtualCamera.Get()) {
        originCameraSize = targetCameraSize = camera->orthographicSize;
    }
}

void VirtualCameraPinchScale::Update() {
    engine::Camera* camera = virtualCamera.Get();
    if (!camera) return;
    std::vector<const engine::Finger*> fingers = Use.UpdateAndGetFingers();
    float scale = engine::Gestures::PinchScale(fingers);
    double now = engine::Time::time();
    if (fingers.size() == 2 && scale != 1) {
        // For a starting size of 10 the target stays between 5 and 17.5 here, and between 6 and 14
        // once the pinch is over.
        targetCameraSize = std::clamp(targetCameraSize * std::pow(scale, sensitivity),
                                      0.5f * originCameraSize, 1.75f * originCameraSize);
        camera->orthographicSize += (targetCameraSize - camera->orthographicSize) * 0.25f;
        timeStamp = now;
        lastFingerCount = 2;
        return;
    }
    // Two fingers held still also come here, and restart the easing time each frame.
    if (lastFingerCount == 2) {
        // The pinch has ended: back into the narrower range.
        targetCameraSize =
            std::clamp(targetCameraSize, 0.6f * originCameraSize, 1.4f * originCameraSize);
        timeStamp = now;
    }
    // With `damping` 1, a quarter of a second after the last change the view covers 0.25 of the
    // remaining gap in that frame. From 1 on, the camera's size is left alone.
    float eased = static_cast<float>((now - timeStamp) * damping);
    if (eased < 1) {
        camera->orthographicSize +=
            (targetCameraSize - camera->orthographicSize) * std::clamp(eased, 0.0f, 1.0f);
    }
    lastFingerCount = static_cast<int>(fingers.size());
}
