/*
 * Turns pointer events and simulated presses into the same select and deselect events. The finger
 * stored on the way down is reused on the way up.
 */
#include "restaurant/FingerSelectable.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

engine::Finger FingerSelectable::FingerAt(engine::Vec2 screen, int id) const {
    engine::Finger finger;
    finger.id = id;
    finger.startScreenPosition = finger.lastScreenPosition = finger.screenPosition = screen;
    finger.startTime = engine::Time::unscaledTime();
    return finger;
}

void FingerSelectable::OnPointerDown(engine::PointerEventData& data) {
    finger_ = FingerAt(data.position, data.pointerId);
    onSelect.Invoke(finger_);
}

void FingerSelectable::OnPointerUp(engine::PointerEventData& data) {
    // Start position and start time stay those of the press, so listeners can tell a tap from a
    // drag.
    finger_.screenPosition = data.position;
    onDeselect.Invoke(finger_);
}

void FingerSelectable::PressDown() {
    finger_ = FingerAt(engine::WorldToScreenPoint(gameObject(), transform().Position()), 0);
    onSelect.Invoke(finger_);
}

void FingerSelectable::PressUp(bool) {
    onDeselect.Invoke(finger_);
}
