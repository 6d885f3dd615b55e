#pragma once

#include "engine/Manager.h"

// The daily orders and missions. Until they are built, the new-day reset
// only records that it was asked for.
class DailyTasksManager : public engine::Manager<DailyTasksManager> {
public:
    // Starts a new day: new daily orders and missions, daily counters reset.
    void ResetNewDayData();
};
