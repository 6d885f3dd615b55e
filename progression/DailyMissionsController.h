#pragma once

// The daily missions. Until they are built, each operation records that it
// was asked for.
class DailyMissionsController {
public:
    // Draws the day's missions afresh.
    static void ReSetDailyMissions();
    // Counts `value` towards daily mission `id`.
    static void OnAddDailyMissionsDataValue(int id, int value);
    // Refreshes the badge of the daily missions' button.
    static void CheckNotification();
};
