#pragma once

namespace engine {
class Prefab;
}
struct GameTask;

// The detail popup of one task. Until it is built, a popup asked for is
// recorded (with its task) and its template is an empty one.
class TaskDetailPanel {
public:
    // Registers the popup's template under its address.
    static void RegisterTemplate();
    // Creates a detail popup of `task` from the template.
    static void Spawn(const engine::Prefab& popupTemplate, const GameTask& task);
};
