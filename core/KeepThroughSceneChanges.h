#pragma once

namespace engine {
class Component;
}

// Moves the root object that holds `component` to the persistent scene, so
// the component survives every later scene change (the run's managers).
void KeepThroughSceneChanges(engine::Component& component);
