#include "restaurant/CameraFurnitureFocus.h"

#include "core/ServiceCalls.h"
#include "engine/GameObject.h"

namespace {
nlohmann::json TargetOf(engine::GameObject* target) {
    return {{"target", target ? target->name() : ""}};
}
}  // namespace

float CameraFurnitureFocus::Focus(engine::GameObject* target) {
    ServiceCalls::Record("CameraFurnitureFocus::Focus", TargetOf(target));
    return 0;
}

void CameraFurnitureFocus::FocusImmediately(engine::GameObject* target) {
    ServiceCalls::Record("CameraFurnitureFocus::FocusImmediately", TargetOf(target));
}
