#pragma once

#include "engine/Manager.h"

namespace engine {
class GameObject;
}

// The restaurant's walking character. Until it walks, what it is asked to do
// is recorded.
class CharacterAI : public engine::Manager<CharacterAI> {
public:
    // Stands beside `target`.
    void Focus(engine::GameObject* target);
    // Celebrates the renovation of `furniture` once the camera has moved
    // (`moveTime` seconds), then leads on to the next task when asked.
    void OnDecorationCompleted(engine::GameObject* furniture, float moveTime,
                               bool shouldFocusNextTask, bool isFocus);
};
