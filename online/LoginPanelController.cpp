#include "online/LoginPanelController.h"

#include "core/ServiceCalls.h"

void LoginPanelController::Spawn() {
    ServiceCalls::Record("LoginPanelController::Spawn");
}
