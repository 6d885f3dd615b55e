/*
 * Runs the checks of the built-in tables in the order they depend on each other and reports
 * through the log. The tables come in as text through a TableSource, so the checks do not know
 * where they are stored. TableChecks::Run passes the item ids on to the task check and the tasks
 * on to the furniture check, while CheckLiveopsTables works alone. TableCheckController supplies a
 * source that reads the game's assets.
 */
#include "core/devtools/TableChecks.h"

#include "core/ConfigRecords.h"
#include "core/JsonRecord.h"
#include "core/RemoteConfigChecks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "restaurant/DecorationData.h"

namespace {

// The furniture catalogue against the references of the tasks and levels.
bool CheckFurniture(const std::string& catalogueText, const std::string& levelText,
                    const std::vector<GameTask>& tasks) {
    std::string error;
    auto catalogue = ParseDecorationCollection(catalogueText, error);
    if (!catalogue) {
        engine::log::Error("decoration_data: " + error);
        return false;
    }
    // Pairs of who refers and what is referred to, such as "task 12" with its furniture id, so
    // that a problem can name its origin.
    std::vector<std::pair<std::string, std::string>> references;
    for (const GameTask& task : tasks)
        references.emplace_back("task " + task.TaskID, task.FunitureID);
    std::vector<PlayerLevelData> levels;
    // With false as the last argument, bad text gives a discarded value instead of an exception,
    // and reading that value is left to the step below.
    nlohmann::json levelJson = nlohmann::json::parse(levelText, nullptr, false);
    try {
        json_record::Read(levelJson, levels);
    } catch (const json_record::FormatError& e) {
        engine::log::Error(std::string("Level_Data: ") + e.what());
        return false;
    }
    for (const PlayerLevelData& level : levels)
        references.emplace_back("level " + std::to_string(level.Level), level.FunitureID);
    for (const std::string& problem : DecorationCatalogueProblems(*catalogue, references))
        engine::log::Error(problem);
    return true;
}

}  // namespace

bool TableChecks::Run(const TableSource& read) {
    auto itemData = read("Item_Data");
    auto taskData = read("task_data");
    auto dailyTask = read("DailyTask");
    auto decoration = read("decoration_data");
    auto levels = read("Level_Data");
    // The item check must come first, as it fills the ids the task check needs; it runs even when
    // a task table is absent.
    if (!itemData || !items.Run(*itemData) || !taskData || !dailyTask) return false;
    if (!tasks.CheckData(items, *taskData, *dailyTask)) return false;
    return decoration && levels && CheckFurniture(*decoration, *levels, tasks.ListGameTasks);
}

bool CheckLiveopsTables(const TableSource& read) {
    // Configuration key -> table id.
    static const std::pair<const char*, const char*> tables[] = {
        {"liveops_config", "Liveops/liveops_config"},
        {"event_collect_merge_config", "event_collect_merge_config"},
        {"event_achievement_config", "Liveops/event_achievement_config"},
        {"First_Board_Data_6001", "First_Board_Data_6001"},
        {"First_Board_Data_6002", "First_Board_Data_6002"},
        {"First_Board_Data_6003", "First_Board_Data_6003"},
        {"First_Board_Data_6004", "First_Board_Data_6004"},
    };
    bool readable = true;
    for (auto [key, id] : tables) {
        auto text = read(id);
        if (!text) {
            // A missing table decides the result but does not stop the loop, so the others are
            // still checked. Problems found in a table that was read are only logged.
            readable = false;
            continue;
        }
        const std::string problem = CheckRemotePayload(key, *text);
        if (!problem.empty()) engine::log::Error(std::string(id) + ": " + problem);
    }
    return readable;
}

void TableCheckController::Start() {
    // The result is not used, since failures are logged on the way; a missing table is logged by
    // this source, as Run says nothing about it.
    checks.Run([](const std::string& id) {
        const std::string address = "config/" + id;
        auto text = engine::Assets().LoadText(address);
        if (!text) engine::log::Error("missing table " + address);
        return text;
    });
}
