#include "restaurant/Tutorial.h"

#include "core/ServiceCalls.h"
#include "engine/Prefab.h"

engine::GameObject* Tutorial::Create(const std::shared_ptr<const engine::Prefab>& tutorialTemplate,
                                     const std::string& key) {
    if (!tutorialTemplate) {
        ServiceCalls::Record("Tutorial::Create", {{"key", key}});
        return nullptr;
    }
    return tutorialTemplate->Instantiate();
}
