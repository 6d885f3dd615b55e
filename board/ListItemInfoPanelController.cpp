/*
 * Records the request for an item's catalogue as a service call.
 */
#include "board/ListItemInfoPanelController.h"

#include "core/ServiceCalls.h"

void ListItemInfoPanelController::Spawn(const std::string& itemID) {
    ServiceCalls::Record("ListItemInfoPanelController::Spawn", {{"itemID", itemID}});
}
