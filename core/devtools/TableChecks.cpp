#include "core/devtools/TableChecks.h"

#include "engine/Engine.h"
#include "engine/Log.h"

bool TableChecks::Run(const TableSource& read) {
    auto itemData = read("Item_Data");
    auto taskData = read("task_data");
    auto dailyTask = read("DailyTask");
    if (!itemData || !items.Run(*itemData) || !taskData || !dailyTask) return false;
    return tasks.CheckData(items, *taskData, *dailyTask);
}

void TableCheckController::Start() {
    checks.Run([](const std::string& id) {
        const std::string address = "config/" + id;
        auto text = engine::Assets().LoadText(address);
        if (!text) engine::log::Error("missing table " + address);
        return text;
    });
}
