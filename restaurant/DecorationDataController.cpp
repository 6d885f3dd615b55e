#include "restaurant/DecorationDataController.h"

#include "core/ServiceCalls.h"

void DecorationDataController::LoadData() {
    ServiceCalls::Record("DecorationDataController::LoadData");
}
