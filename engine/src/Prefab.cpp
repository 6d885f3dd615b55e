#include "engine/Prefab.h"

#include "engine/GameObject.h"

namespace engine {

Prefab::Prefab(std::string name, std::function<void(GameObject&)> build)
    : name_(std::move(name)), build_(std::move(build)) {}

GameObject* Prefab::Instantiate(GameObject* parent, bool active) const {
    GameObject* copy = GameObject::Create(name_, parent, false);
    if (build_) build_(*copy);
    copy->SetActive(active);
    return copy;
}

}  // namespace engine
