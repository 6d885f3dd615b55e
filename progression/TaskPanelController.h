#pragma once

#include <memory>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// The task list: the popup listing the level's current tasks, opened from the
// task buttons of the board and the restaurant.
class TaskPanelController {
public:
    // Creates the list from its template at the root of the scene shown. The
    // template is set on the screen that opens it; while it is unset the
    // opening is recorded and nothing is created.
    static engine::GameObject* Spawn(const std::shared_ptr<const engine::Prefab>& listTemplate);
};
