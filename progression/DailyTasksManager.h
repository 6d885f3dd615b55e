#pragma once

#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "core/KeyValue.h"
#include "engine/Manager.h"

// The daily orders: one current order per item type the player's level has
// unlocked, drawn from the "DailyTask" table by item type and difficulty set
// (1 to 12). A finished order is replaced from the next set of its type, a
// timed-out one from the previous set. No order asks for an item type the
// main tasks still need, and orders whose rewards help the main tasks are
// preferred. The current orders are the record's ListCurrentDailyTasks
// (task id -> start time in seconds of the game clock).
class DailyTasksManager : public engine::Manager<DailyTasksManager> {
public:
    static constexpr int kFirstSet = 1;
    static constexpr int kLastSet = 12;
    // Most current orders below kWideLimitLevel, and from it.
    static constexpr int kNarrowLimit = 6;
    static constexpr int kWideLimit = 12;
    static constexpr int kWideLimitLevel = 95;
    static constexpr int kUnknownItemType = -999;

    std::vector<DailyGameTask> ListDailyGameTask;
    // Item id -> how many requirement entries of the current main tasks name it.
    std::vector<KeyValue> ListItemTaskRequired;

    // Reads the daily-order table.
    void PrepareGameData();
    const DailyGameTask* GetDailyGameTaskData(const std::string& TaskID) const;
    // Notes which items the current main tasks ask for.
    void SetUpListItemTaskRequiredType();
    bool IsMainTaskRequiredItemID(const std::string& ItemID) const;
    bool IsMainTaskRequiredItemTypeID(int ItemTypeID) const;
    static int GetItemTypeID(const std::string& id);
    // A current daily order names the item.
    bool DailyTaskConditionContainItem(const std::string& itemID) const;
    // Draws the day's orders afresh.
    void ResetDailyTask();
    // Adds orders for the unlocked item types that have none, up to the limit.
    void CheckNewDailyUnlock();
    // An order of set 1 for each group of rows (one group per item type).
    void AddNewListCurrentDailyTasks(const std::vector<std::vector<const DailyGameTask*>>& groups);
    // Replaces the order of `kv` (an entry of ListCurrentDailyTasks) from
    // the next set when it was done, else from the previous one; without a
    // fitting row the entry is dropped.
    void ResetDailyTask1Type(const KeyValue& kv, bool IsDoneTask);
    // Replaces the orders whose time has run out.
    void CheckDailyTaskTimeOut();
    // Starts a new day: new daily orders and missions, daily counters reset.
    void ResetNewDayData();

    // The most current orders at that level.
    static int DailyLimit(int level);
    // The saved start time of an entry; one that is not a number or lies
    // after `now` (a clock set back) counts as `now`, logged.
    static double StartTimeOf(const KeyValue& entry, double now);

private:
    // The unlocked rows grouped by item type (types in the order of their
    // first row), leaving out `skipTypes`.
    std::vector<std::vector<const DailyGameTask*>> Groups(const std::vector<int>& skipTypes) const;
    // No requirement entry of the row has an item type the main tasks still need.
    bool FitsMainTasks(const DailyGameTask& row) const;
    void ReMarkBoard() const;
};
