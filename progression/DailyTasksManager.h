#pragma once

#include <string>

#include "engine/Manager.h"

// The daily orders. Until they are built, each operation records that it
// was asked for, and no order is drawn: nothing is asked for by one.
class DailyTasksManager : public engine::Manager<DailyTasksManager> {
public:
    // Reads the daily-order tables.
    void PrepareGameData();
    // Starts a new day: new daily orders and missions, daily counters reset.
    void ResetNewDayData();
    // Draws the day's orders afresh.
    void ResetDailyTask();
    // Replaces the day's orders whose time has run out.
    void CheckDailyTaskTimeOut();
    // Opens the daily orders that the player's level now unlocks.
    void CheckNewDailyUnlock();
    // Notes which item types the open tasks ask for.
    void SetUpListItemTaskRequiredType();
    // A current daily order names the item.
    bool DailyTaskConditionContainItem(const std::string&) const { return false; }
    // The main tasks still need items of that item type id.
    bool IsMainTaskRequiredItemTypeID(int) const { return false; }
};
