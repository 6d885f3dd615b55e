#include "progression/BuyEnergyController.h"

#include "core/ServiceCalls.h"

void BuyEnergyController::Spawn(bool actionAfterClose) {
    ServiceCalls::Record("BuyEnergyController::Spawn", {{"actionAfterClose", actionAfterClose}});
}
