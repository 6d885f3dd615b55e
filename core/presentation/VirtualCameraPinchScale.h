#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

// Two-finger pinch zoom of the camera on its object. A pinch scales the
// target view size (from half to 1.75 times the size the camera started
// with) and the view follows a quarter of the way each frame; when the
// fingers lift, the target springs back into 0.6 to 1.4 times that size and
// the view eases to it over 1 / `damping` seconds of game time. Fingers that
// began on the interface do not pinch.
class VirtualCameraPinchScale : public engine::Component {
public:
    engine::FingerFilter Use;
    float sensitivity = 1;
    float damping = 1;
    engine::Ref<engine::Camera> virtualCamera;
    float originCameraSize = 10;
    // The menu's own zoom writes it when it ends.
    float targetCameraSize = 10;
    double timeStamp = 0;  // game time of the last change
    int lastFingerCount = 0;

    void AddFinger(const engine::Finger& finger) { Use.AddFinger(finger); }
    void RemoveFinger(const engine::Finger& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

protected:
    void Awake() override;
    void Update() override;
};
