#include "progression/TaskDetailPanel.h"

#include <memory>

#include "core/ConfigRecords.h"
#include "core/ServiceCalls.h"
#include "engine/Prefab.h"

void TaskDetailPanel::RegisterTemplate() {
    engine::Templates::Register("Tasks/TaskDetailCanvas",
                                std::make_shared<engine::Prefab>("TaskDetailCanvas", nullptr));
}

void TaskDetailPanel::Spawn(const engine::Prefab& popupTemplate, const GameTask& task) {
    ServiceCalls::Record("TaskDetailPanel::Spawn",
                         {{"template", popupTemplate.name()}, {"task", task.TaskID}});
}
