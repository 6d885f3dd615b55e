/*
 * Brings the camera to a point, gliding through MoveTo or jumping through FocusImmediately. Both
 * reject a non-finite point, then end the running tween and the follow, and then fit the point
 * into its room.
 */
#include "restaurant/CameraFurnitureFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "restaurant/CameraAssign.h"

float CameraFurnitureFocus::Focus(engine::GameObject* target) {
    if (!target) return 0;
    return MoveTo(target->transform().Position());
}

float CameraFurnitureFocus::FocusPosition(engine::Vec2 position) {
    engine::log::Info(engine::Cat("FocusPosition (", position.x, ", ", position.y, ")"));
    return MoveTo(position);
}

void CameraFurnitureFocus::FocusImmediately(engine::GameObject* target) {
    if (target) FocusImmediately(target->transform().Position());
}

void CameraFurnitureFocus::FocusImmediately(engine::Vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    StopMoving();
    transform().SetPosition(InsideRoom(position));
}

engine::Vec2 CameraFurnitureFocus::InsideRoom(engine::Vec2 position) const {
    const auto* camera = gameObject().GetComponent<engine::Camera>();
    const auto* follow = gameObject().GetComponent<CharacterVirtualCameraAssign>();
    const engine::Rect* room = follow ? follow->RoomAt(position) : nullptr;
    // A point outside every room is used unchanged.
    return camera && room ? camera->KeptInside(position, *room) : position;
}

float CameraFurnitureFocus::MoveTo(engine::Vec2 position) {
    // Tested before StopMoving, so a bad point leaves a running move and the follow alone.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return 0;
    StopMoving();
    position = InsideRoom(position);
    const float distance = engine::Vec2::Distance(transform().Position(), position);
    // Already there: no tween starts, but the follow has ended all the same.
    if (distance <= 0) return 0;
    // At speed 2, a distance of 1 takes 0.5 s, while 6 is cut from 3 s to 1 s. A speed of zero or
    // less takes the full second, which avoids the division.
    const float seconds = speed > 0 ? std::min(distance / speed, kMaxMoveSeconds) : kMaxMoveSeconds;
    move_ = engine::Tweens()
                .Move(transform(), position, seconds)
                .SetEase(engine::Ease::Linear)
                .SetOwner(this);
    return seconds;
}

void CameraFurnitureFocus::StopMoving() {
    move_.Kill();
    // With no target, CharacterVirtualCameraAssign::Update returns early and leaves the bounds as
    // they are.
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->followTarget = nullptr;
}
