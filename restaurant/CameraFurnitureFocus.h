#pragma once

#include "engine/Manager.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
}

// Moves the restaurant's camera (the object it sits on) onto furniture and
// points. A move stops the camera following anything, so a move and a
// follow never pull the camera two ways; a new move replaces one under way.
// A point in one of the rooms of the camera's CharacterVirtualCameraAssign
// is looked at from as near as the view can stay inside that room.
class CameraFurnitureFocus : public engine::Manager<CameraFurnitureFocus> {
public:
    static constexpr float kMaxMoveSeconds = 1;

    float speed = 1;  // scene units per second

    // Glides the camera linearly onto `target` on game time; returns the
    // seconds the move takes (the distance over `speed`, at most 1 s).
    float Focus(engine::GameObject* target);
    // Glides the camera onto `position` like Focus and logs where it goes.
    float FocusPosition(engine::Vec2 position);
    // Puts the camera on `target`, or on `position`, at once.
    void FocusImmediately(engine::GameObject* target);
    void FocusImmediately(engine::Vec2 position);

private:
    float MoveTo(engine::Vec2 position);
    engine::Vec2 InsideRoom(engine::Vec2 position) const;
    void StopMoving();

    engine::Tween move_;
};
