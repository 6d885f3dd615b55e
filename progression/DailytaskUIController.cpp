#include "progression/DailytaskUIController.h"

#include "core/ServiceCalls.h"

void DailytaskUIController::OnBtnInfoClick() {
    ServiceCalls::Record("DailytaskUIController::OnBtnInfoClick");
}
