/*
 * Stores object templates by address and builds copies of them on request. Lookups try the
 * registered templates first and then the generator of the address's folder, whose results are
 * kept for later lookups. The registry is shared by the whole program and created on first use.
 */
#include "engine/Prefab.h"

#include <map>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<const Prefab>> templates;
    std::map<std::string, Templates::Generator> folders;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Prefab::Prefab(std::string name, std::function<void(GameObject&)> build)
    : name_(std::move(name)), build_(std::move(build)) {}

GameObject* Prefab::Instantiate(GameObject* parent, bool active) const {
    // Created inactive, so that `build_` finishes setting up the object before the requested state
    // applies.
    GameObject* copy = GameObject::Create(name_, parent, false);
    if (build_) build_(*copy);
    copy->SetActive(active);
    return copy;
}

void Templates::Register(const std::string& address, std::shared_ptr<const Prefab> prefab) {
    TheRegistry().templates[address] = std::move(prefab);
}

void Templates::RegisterFolder(const std::string& folder, Generator generator) {
    TheRegistry().folders[folder] = std::move(generator);
}

std::shared_ptr<const Prefab> Templates::Get(const std::string& address) {
    Registry& registry = TheRegistry();
    if (auto it = registry.templates.find(address); it != registry.templates.end()) {
        return it->second;
    }
    const size_t slash = address.rfind('/');
    if (slash == std::string::npos) return nullptr;
    // "a/b/c" asks the generator of folder "a/b" for "c"; parent folders such as "a" are not
    // tried.
    auto folder = registry.folders.find(address.substr(0, slash));
    if (folder == registry.folders.end() || !folder->second) return nullptr;
    auto made = folder->second(address.substr(slash + 1));
    // A failed result is not stored, so the next lookup asks the generator again.
    if (made) registry.templates[address] = made;
    return made;
}

std::shared_ptr<AsyncResult<std::shared_ptr<const Prefab>>> Templates::LoadAsync(
    const std::string& address) {
    auto result = std::make_shared<AsyncResult<std::shared_ptr<const Prefab>>>();
    auto deliver = [result, address] {
        if (auto prefab = Get(address)) {
            result->Resolve(prefab);
        } else {
            result->Fail("no template at '" + address + "'");
        }
    };
    if (Application* app = Application::Current()) {
        // With an application the lookup itself is posted too; without one the result is already
        // settled on return.
        app->Post(deliver);
    } else {
        deliver();
    }
    return result;
}

}  // namespace engine
