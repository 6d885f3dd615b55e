#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// Creates a tutorial step from its template (a step of the tutorial story,
// known to the caller by its done-key) at the root of the scene shown. The
// steps' templates are set on the screens that start them; while one is
// unset its creation is recorded in ServiceCalls ("Tutorial::Create" with
// the key) and nothing is created.
engine::GameObject* CreateTutorialStep(const std::shared_ptr<const engine::Prefab>& step,
                                       const std::string& key);
