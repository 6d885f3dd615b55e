#include "liveops/dice/Event1001EndPanelController.h"

#include "core/ServiceCalls.h"

void Event1001EndPanelController::Spawn(int point, const std::function<void()>& callBack) {
    ServiceCalls::Record("Event1001EndPanelController::Spawn", {{"points", point}});
    if (callBack) callBack();
}
