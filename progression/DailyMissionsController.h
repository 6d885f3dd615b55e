#pragma once

#include <vector>

#include "core/KeyValue.h"
#include "engine/Manager.h"

// One row of the mission table "DailyMissions": the first reward ("Coin",
// "Gem" or "Energy" and its amount) is paid when `Count` is reached.
struct DailyMissionsData {
    int ID = 0;
    std::vector<KeyValue> Rewards;
    int Count = 0;
};

// The daily missions: small goals of the day that other parts of the game
// count by id. Progress, claims ("-1") and opened chests are the record's
// ListDailyMission and DailyMissionMilstone, started again every day. The
// manager lives for the whole run; its operations are static so that any
// scene can count progress.
class DailyMissionsController : public engine::Manager<DailyMissionsController> {
public:
    // The feature opens above this level.
    static constexpr int kUnlockLevel = 5;
    static constexpr const char* kClaimed = "-1";

    std::vector<DailyMissionsData> Datas;

    // Counts `value` towards daily mission `ID`, up to its `Count`.
    static void OnAddDailyMissionsDataValue(int ID, int value);
    // Starts the day's missions: all at 0, then mission 1 counted.
    static void ReSetDailyMissions();
    // Whether something can be claimed now (a mission at its count, or a
    // chest); the mission buttons show it. Returns it.
    static bool CheckNotification();
    static void SetActiveNotification(bool active);
    static const DailyMissionsData* GetDailyMissionsData(int ID);
    // The saved entry of the mission (created at "0" when missing); an empty
    // list starts the day's missions first.
    static KeyValue* GetDailyMissionsSave(int ID);
    // The saved progress; one that is not a number counts as 0 (logged).
    static int SavedProgress(const KeyValue& entry);
    static bool IsUnlockDailyMission();
    // Missions claimed today.
    static int ClaimedCount();

protected:
    void OnRegistration() override;
};
