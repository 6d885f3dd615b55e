#include "monetization/shop/ShopPanelController.h"

#include "core/ServiceCalls.h"

void ShopPanelController::Spawn(const std::string& focusRegion) {
    ServiceCalls::Record("ShopPanelController::Spawn", {{"focusRegion", focusRegion}});
}
