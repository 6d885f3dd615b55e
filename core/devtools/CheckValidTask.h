#pragma once

#include <string_view>
#include <vector>

#include "core/ConfigRecords.h"

class CheckValidItemdatabase;

// Developer check of the built-in order tables: every item id a task or daily
// order names must be in the item table.
class CheckValidTask {
public:
    std::vector<GameTask> ListGameTasks;
    std::vector<DailyGameTask> ListDailyGameTask;

    // Checks "task_data" and then "DailyTask" against the checked item table;
    // false (with a logged error) when a table cannot be read at all.
    bool CheckData(const CheckValidItemdatabase& items, std::string_view taskData,
                   std::string_view dailyTask);
};
