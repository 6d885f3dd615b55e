#pragma once

#include "engine/Manager.h"

namespace engine {
class GameObject;
}

// Moves the restaurant's camera onto furniture. Until the camera moves are
// built, each move is recorded and takes no time.
class CameraFurnitureFocus : public engine::Manager<CameraFurnitureFocus> {
public:
    float speed = 1;  // scene units per second

    // Moves the camera onto `target`; returns the seconds the move takes.
    float Focus(engine::GameObject* target);
    // Puts the camera on `target` at once.
    void FocusImmediately(engine::GameObject* target);
};
