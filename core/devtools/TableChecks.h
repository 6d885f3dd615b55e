#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/devtools/CheckValidItemdatabase.h"
#include "core/devtools/CheckValidTask.h"
#include "engine/Component.h"

// The text of a built-in table by its id ("Item_Data", "task_data",
// "DailyTask"), or none when it cannot be read (the source logs why).
using TableSource = std::function<std::optional<std::string>(const std::string& id)>;

// The developer checks of the built-in tables: the item table, then the task
// and daily-order tables against it, then the furniture catalogue against the
// furniture that tasks and levels name. Errors go to the log; the tables are
// not changed.
struct TableChecks {
    CheckValidItemdatabase items;
    CheckValidTask tasks;

    // False when a table is missing or cannot be read at all.
    bool Run(const TableSource& read);
};

// The live-ops defaults that stand in when the remote configuration has none
// and the collect weeks' first boards, checked as a remote value would be.
// False when one cannot be read.
bool CheckLiveopsTables(const TableSource& read);

// Runs the table checks over the game's own text assets when it starts (the
// testers' tools carry it); the checked tables stay with it.
class TableCheckController : public engine::Component {
public:
    TableChecks checks;

protected:
    void Start() override;
};
