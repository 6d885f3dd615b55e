/*
 * Keeps the day's mission progress as text entries in the player's record and decides when the
 * mission buttons show a badge. The config table is read once at registration, and later calls
 * look up a row there and its saved entry in the record by the same id. Counting progress writes
 * the entry and then updates the badge. An empty saved list triggers a reset, which itself counts
 * mission 1 and so passes through the same lookup again.
 */
#include "progression/DailyMissionsController.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/JsonRecord.h"
#include "core/Numbers.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "progression/DailyMissionBtn.h"

void ReadRecord(const nlohmann::json& j, DailyMissionsData& r) {
    json_record::Member(j, "ID", r.ID);
    json_record::Member(j, "Rewards", r.Rewards);
    json_record::Member(j, "Count", r.Count);
}

namespace {

GameData* Record() {
    DataController* data = DataController::Instance();
    return data ? &data->GetGameData() : nullptr;
}

}  // namespace

void DailyMissionsController::OnRegistration() {
    const std::string text = engine::Assets().LoadText("config/DailyMissions").value_or("");
    std::string error;
    // If parsing fails, Datas keeps what it held, so lookups find no new rows and counting for an
    // id without a row does nothing.
    if (auto table = json_record::Parse<std::vector<DailyMissionsData>>(text, error)) {
        Datas = std::move(*table);
    } else {
        engine::log::Error("the daily missions \"DailyMissions\" cannot be read: " + error);
    }
}

const DailyMissionsData* DailyMissionsController::GetDailyMissionsData(int ID) {
    DailyMissionsController* self = Instance();
    if (!self) return nullptr;
    auto it = std::find_if(self->Datas.begin(), self->Datas.end(),
                           [&](const DailyMissionsData& row) { return row.ID == ID; });
    return it == self->Datas.end() ? nullptr : &*it;
}

// The result points into ListDailyMission, so use it before anything adds to or clears that list.
// A reset started here cannot loop: it either fills the list before counting mission 1, or, with
// an empty table, stops at the missing row.
KeyValue* DailyMissionsController::GetDailyMissionsSave(int ID) {
    GameData* record = Record();
    if (!record) return nullptr;
    if (record->ListDailyMission.empty()) ReSetDailyMissions();
    auto& list = record->ListDailyMission;
    const std::string key = std::to_string(ID);
    auto it =
        std::find_if(list.begin(), list.end(), [&](const KeyValue& e) { return e.Key == key; });
    if (it != list.end()) return &*it;
    list.emplace_back(key, "0");
    return &list.back();
}

int DailyMissionsController::SavedProgress(const KeyValue& entry) {
    // Tested before parsing, because "-1" would otherwise fall through to the warning and count as
    // 0.
    if (entry.Value == kClaimed) return -1;
    const std::optional<int> progress = ParseInt(entry.Value);
    if (progress && *progress >= 0) return *progress;
    engine::log::Warning("daily mission " + entry.Key + ": its progress \"" + entry.Value +
                         "\" is not a number; it counts as 0");
    return 0;
}

void DailyMissionsController::OnAddDailyMissionsDataValue(int ID, int value) {
    const DailyMissionsData* row = GetDailyMissionsData(ID);
    if (!row) return;
    KeyValue* saved = GetDailyMissionsSave(ID);
    // A claimed mission stays claimed. Without this check, -1 plus 1 would be stored as "0" and
    // the mission could be earned again.
    if (!saved || saved->Value == kClaimed) return;
    const int progress = SavedProgress(*saved) + value;
    // With Count 5 and "3" saved, adding 1 stores "4", while adding 4 gives 7 and stores "5".
    // Below the goal, all missions are checked, since another one may still be claimable; at the
    // goal the answer is already known.
    if (progress < row->Count) {
        saved->Value = std::to_string(progress);
        CheckNotification();
    } else {
        saved->Value = std::to_string(row->Count);
        SetActiveNotification(true);
    }
}

void DailyMissionsController::ReSetDailyMissions() {
    GameData* record = Record();
    DailyMissionsController* self = Instance();
    if (!record || !self) return;
    record->DailyMissionMilstone = 0;
    record->ListDailyMission.clear();
    for (const DailyMissionsData& row : self->Datas) {
        record->ListDailyMission.emplace_back(std::to_string(row.ID), "0");
    }
    // Must follow the loop, so that the entry for mission 1 exists and the list is no longer
    // empty.
    OnAddDailyMissionsDataValue(1, 1);
}

int DailyMissionsController::ClaimedCount() {
    GameData* record = Record();
    if (!record) return 0;
    return static_cast<int>(
        std::count_if(record->ListDailyMission.begin(), record->ListDailyMission.end(),
                      [](const KeyValue& entry) { return entry.Value == kClaimed; }));
}

bool DailyMissionsController::CheckNotification() {
    DailyMissionsController* self = Instance();
    GameData* record = Record();
    bool active = false;
    if (self && record) {
        for (const DailyMissionsData& row : self->Datas) {
            const KeyValue* saved = GetDailyMissionsSave(row.ID);
            if (saved && saved->Value != kClaimed && SavedProgress(*saved) >= row.Count) {
                active = true;
                break;
            }
        }
        // Two claims earn one chest, and integer division drops the odd one: 5 claims give 2
        // chests, so the badge shows while the milestone is 0 or 1.
        if (!active) active = record->DailyMissionMilstone < ClaimedCount() / 2;
    }
    SetActiveNotification(active);
    return active;
}

void DailyMissionsController::SetActiveNotification(bool active) {
    // The level gate applies to the badge alone; CheckNotification still returns true for a player
    // below the unlock level.
    DailyMissionBtn::ShowBadges(active && IsUnlockDailyMission());
}

bool DailyMissionsController::IsUnlockDailyMission() {
    DataController* data = DataController::Instance();
    return data && data->Level() > kUnlockLevel;
}
