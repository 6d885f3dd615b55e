#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template of objects, as a game engine's prefab: a name and the function
// that fills a new copy with its components and children. Keep one per kind
// of object and make copies of it with Instantiate.
class Prefab {
public:
    Prefab(std::string name, std::function<void(GameObject&)> build);

    const std::string& name() const { return name_; }

    // A new copy named after the template under `parent` (or at the root of
    // the scene objects are created in). The copy is filled while inactive,
    // so its components wake only once it is complete, when `active`.
    GameObject* Instantiate(GameObject* parent = nullptr, bool active = true) const;

private:
    std::string name_;
    std::function<void(GameObject&)> build_;
};

}  // namespace engine
