#include "progression/CashExchangeController.h"

#include "core/ServiceCalls.h"

void CashExchangeController::Spawn() {
    ServiceCalls::Record("CashExchangeController::Spawn");
}
