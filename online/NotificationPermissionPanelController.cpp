#include "online/NotificationPermissionPanelController.h"

#include "core/ServiceCalls.h"

void NotificationPermissionPanelController::Init(const std::string& itemID, float percent) {
    ServiceCalls::Record("NotificationPermissionPanelController::Init",
                         {{"itemID", itemID}, {"percent", percent}});
}
