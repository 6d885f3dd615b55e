#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"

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

namespace engine {

// The game's templates by address, as an asset catalogue holds prefabs:
// single templates ("Tasks/TaskDetailCanvas") and folders whose templates a
// generator makes by name the first time they are asked for ("ResDeco/1_112_2"
// from the folder "ResDeco"). Main thread only.
class Templates {
public:
    using Generator = std::function<std::shared_ptr<const Prefab>(const std::string& name)>;

    static void Register(const std::string& address, std::shared_ptr<const Prefab> prefab);
    static void RegisterFolder(const std::string& folder, Generator generator);
    // The template at once, or null for an unknown address.
    static std::shared_ptr<const Prefab> Get(const std::string& address);
    // The template on a later frame (as an asset load would), failing for an
    // unknown address. Completes at once when no application runs.
    static std::shared_ptr<AsyncResult<std::shared_ptr<const Prefab>>> LoadAsync(
        const std::string& address);
};

}  // namespace engine
