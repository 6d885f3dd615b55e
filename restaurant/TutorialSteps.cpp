/*
 * Instantiates a step from its template; unlike Tutorial::Create, the key is used only to record a
 * failed creation.
 */
#include "restaurant/TutorialSteps.h"

#include "core/ServiceCalls.h"
#include "engine/Prefab.h"

engine::GameObject* CreateTutorialStep(const std::shared_ptr<const engine::Prefab>& step,
                                       const std::string& key) {
    if (!step) {
        ServiceCalls::Record("Tutorial::Create", {{"key", key}});
        return nullptr;
    }
    return step->Instantiate();
}
