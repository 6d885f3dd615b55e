#include "progression/TopBarController.h"

#include "core/ServiceCalls.h"

void TopBarController::ActiveUnlimitedEnergyUI(bool active) {
    ServiceCalls::Record("TopBarController::ActiveUnlimitedEnergyUI", {{"active", active}});
}
