#include "progression/DailyTasksManager.h"

#include "core/ServiceCalls.h"

void DailyTasksManager::PrepareGameData() {
    ServiceCalls::Record("DailyTasksManager::PrepareGameData");
}

void DailyTasksManager::ResetNewDayData() {
    ServiceCalls::Record("DailyTasksManager::ResetNewDayData");
}

void DailyTasksManager::ResetDailyTask() {
    ServiceCalls::Record("DailyTasksManager::ResetDailyTask");
}

void DailyTasksManager::CheckDailyTaskTimeOut() {
    ServiceCalls::Record("DailyTasksManager::CheckDailyTaskTimeOut");
}

void DailyTasksManager::CheckNewDailyUnlock() {
    ServiceCalls::Record("DailyTasksManager::CheckNewDailyUnlock");
}

void DailyTasksManager::SetUpListItemTaskRequiredType() {
    ServiceCalls::Record("DailyTasksManager::SetUpListItemTaskRequiredType");
}
