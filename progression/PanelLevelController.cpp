#include "progression/PanelLevelController.h"

#include "core/ServiceCalls.h"

void PanelLevelController::Spawn(int level) {
    ServiceCalls::Record("PanelLevelController::Spawn", {{"level", level}});
}
