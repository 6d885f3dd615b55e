/*
 * Reads the task table and the daily table from JSON and has the item checker look up the ids
 * their rows name. Rows turns a table into records and drops the unreadable rows, CheckTask
 * examines one task, and CheckData runs both tables in turn, keeping the records for later use.
 * The item checker passed in must already have run, since its ids are what the tasks are compared
 * with.
 */
#include "core/devtools/CheckValidTask.h"

#include <optional>
#include <string>

#include "core/JsonRecord.h"
#include "core/devtools/CheckValidItemdatabase.h"
#include "engine/Log.h"

using engine::log::Error;

namespace {

// Currencies are rewards of their own, not item ids.
bool IsCurrency(const std::string& key) {
    return key == "Coin" || key == "Gem" || key == "Energy";
}

// A list the row leaves out or sets to null.
bool IsMissing(const nlohmann::json& row, const char* member) {
    auto it = row.find(member);
    return it == row.end() || it->is_null();
}

// Keeps the JSON beside the record, because IsMissing has to ask the JSON itself whether a list
// was given.
template <class T>
struct Row {
    // The position in the JSON list, which differs from the position among the kept rows once one
    // is dropped: if row 1 is unreadable, the rows kept are 0 and 2.
    size_t index;
    nlohmann::json json;
    T record;
};

// The rows of a table, each read into a T; a row that cannot be read is
// logged and left out. None when the text is not a JSON list.
template <class T>
std::optional<std::vector<Row<T>>> Rows(std::string_view text, const char* table) {
    std::string error;
    auto json = json_record::ParseJson(text, error);
    if (!json || !json->is_array()) {
        Error(std::string(table) + " cannot be read: " + (json ? "expected a list" : error));
        return std::nullopt;
    }
    std::vector<Row<T>> rows;
    for (size_t i = 0; i < json->size(); ++i) {
        const nlohmann::json& row = (*json)[i];
        T record{};
        try {
            json_record::Read(row, record);
        } catch (const json_record::FormatError& e) {
            // One bad row costs only itself: its position, such as "[1]", goes into the message
            // and the loop moves on.
            Error(std::string(table) + e.Within("[" + std::to_string(i) + "]").what());
            continue;
        }
        // The JSON is copied because the parsed document ends with this function.
        rows.push_back({i, row, std::move(record)});
    }
    return rows;
}

// Log prefixes, so that CheckTask can serve both tables and the log still tells which one a
// message belongs to.
struct Notes {
    const char* condition;
    const char* conditionNull;
    const char* reward;
    const char* rewardNull;
};

void CheckTask(const CheckValidItemdatabase& items, const nlohmann::json& row, const GameTask& task,
               const Notes& notes) {
    if (IsMissing(row, "CompleteCondition")) {
        Error(notes.conditionNull + task.TaskID);
    } else {
        for (const KeyValue& kv : task.CompleteCondition)
            items.CheckValidDataBase(kv.Key, notes.condition);
    }
    if (IsMissing(row, "Rewards")) {
        Error(notes.rewardNull + task.TaskID);
    } else {
        for (const KeyValue& kv : task.Rewards) {
            // Without this exception "Coin" as a reward would be looked up, and reported, as an
            // item id.
            if (!IsCurrency(kv.Key)) items.CheckValidDataBase(kv.Key, notes.reward);
        }
    }
}

}  // namespace

bool CheckValidTask::CheckData(const CheckValidItemdatabase& items, std::string_view taskData,
                               std::string_view dailyTask) {
    auto tasks = Rows<GameTask>(taskData, "task_data");
    // An unreadable task table ends the check here, so the daily table is not looked at.
    if (!tasks) return false;
    const Notes taskNotes{"CheckValidTask CompleteCondition ItemID",
                          "Error CompleteCondition NULL ", "CheckValidTask Reward ItemID",
                          "Error Reward NULL "};
    for (const auto& [index, row, task] : *tasks) {
        CheckTask(items, row, task, taskNotes);
        // Kept even when CheckTask logged errors for it; only unreadable rows are left out.
        ListGameTasks.push_back(task);
    }
    engine::log::Info("Pass CheckValidTask ");

    auto daily = Rows<DailyGameTask>(dailyTask, "DailyTask");
    if (!daily) return false;
    const Notes dailyNotes{"CheckValidTask DailyTask CompleteCondition ItemID",
                           "Error DailyTask CompleteCondition NULL ",
                           "CheckValidTask DailyTask Reward ItemID",
                           "Error DailyTask Reward NULL "};
    for (const auto& [index, row, entry] : *daily) {
        // This must come before row["GameTask"] below: `row` is const, and indexing a const JSON
        // object with an absent key is undefined.
        if (IsMissing(row, "GameTask")) {
            Error("Error DailyTask GameTask NULL row " + std::to_string(index));
            continue;
        }
        CheckTask(items, row["GameTask"], entry.GameTask, dailyNotes);
        ListDailyGameTask.push_back(entry);
    }
    engine::log::Info("Pass CheckValidTask DailyTask");
    return true;
}
