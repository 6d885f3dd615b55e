#include "progression/DailyTasksManager.h"

#include "core/ServiceCalls.h"

void DailyTasksManager::ResetNewDayData() {
    ServiceCalls::Record("DailyTasksManager::ResetNewDayData");
}
