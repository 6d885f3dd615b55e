#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// A tutorial: a scene object made from its template, whose child objects are
// the tutorial's steps; the caller knows it by its done-key.
class Tutorial {
public:
    // Creates the tutorial from its template at the root of the scene shown:
    // the one the screen sets, else the authored one of its key. Without
    // either the creation is recorded (with the key) and nothing is created.
    static engine::GameObject* Create(const std::shared_ptr<const engine::Prefab>& tutorialTemplate,
                                      const std::string& key);
};
