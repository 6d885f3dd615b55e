#include "core/SceneController.h"

#include "core/ServiceCalls.h"

void SceneController::ForceLoadScene(const std::string& sceneName, bool currentAddressable,
                                     bool nextAddressable) {
    ServiceCalls::Record("SceneController::ForceLoadScene",
                         {{"sceneName", sceneName},
                          {"currentAddressable", currentAddressable},
                          {"nextAddressable", nextAddressable}});
}
