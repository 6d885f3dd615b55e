#include "progression/DailyMissionsController.h"

#include "core/ServiceCalls.h"

void DailyMissionsController::ReSetDailyMissions() {
    ServiceCalls::Record("DailyMissionsController::ReSetDailyMissions");
}

void DailyMissionsController::OnAddDailyMissionsDataValue(int id, int value) {
    ServiceCalls::Record("DailyMissionsController::OnAddDailyMissionsDataValue",
                         {{"id", id}, {"value", value}});
}

void DailyMissionsController::CheckNotification() {
    ServiceCalls::Record("DailyMissionsController::CheckNotification");
}
