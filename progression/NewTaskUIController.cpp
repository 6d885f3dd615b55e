#include "progression/NewTaskUIController.h"

#include "core/ServiceCalls.h"

void NewTaskUIController::SetUpData() {
    ServiceCalls::Record("NewTaskUIController::SetUpData");
}

void NewTaskUIController::UpdateGameTask() {
    ServiceCalls::Record("NewTaskUIController::UpdateGameTask");
}
