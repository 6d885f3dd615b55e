#include "progression/TaskPanelController.h"

#include "core/ServiceCalls.h"
#include "engine/Prefab.h"

engine::GameObject* TaskPanelController::Spawn(
    const std::shared_ptr<const engine::Prefab>& listTemplate) {
    if (!listTemplate) {
        ServiceCalls::Record("TaskPanelController::Spawn");
        return nullptr;
    }
    return listTemplate->Instantiate();
}
