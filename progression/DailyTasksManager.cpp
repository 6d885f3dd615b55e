/*
 * Draws, replaces and times out the daily orders held in the record, choosing rows from the config
 * table. Before a draw it counts what the main tasks ask for, and the filters then read that
 * count, so it has to be refreshed first. A fresh draw or a top-up groups the unlocked rows by
 * item type and takes one from the first set, while finishing or timing out an order moves its
 * type one set up or down. Changes to the orders are followed by marking the board items again.
 */
#include "progression/DailyTasksManager.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "board/GamePlayController.h"
#include "core/ConfigTables.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/Numbers.h"
#include "core/PlayerPrefController.h"
#include "core/ToolHelper.h"
#include "engine/Log.h"
#include "progression/DailyMissionsController.h"
#include "progression/NewTaskUIController.h"

namespace {

bool NamesItem(const std::vector<KeyValue>& entries, const std::string& itemID) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const KeyValue& entry) { return entry.Key == itemID; });
}

// A start time as the record keeps it: the shortest decimal text that reads
// back as the same number.
std::string StampText(double seconds) {
    // The shortest round-trip text of a double takes at most 24 characters, so 32 is enough;
    // to_string is only a fallback and may lose precision.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, seconds);
    return error == std::errc() ? std::string(text, end) : std::to_string(seconds);
}

NewTaskUIController* OrderStrip() {
    GamePlayController* board = GamePlayController::Instance();
    return board ? board->NewTaskUIController : nullptr;
}

}  // namespace

void DailyTasksManager::PrepareGameData() {
    // Without a readable table the previous list stays. Replacing it invalidates the row pointers
    // handed out by the lookups and groups, so those should not be kept across this call.
    if (auto table = ReadConfigTable<std::vector<DailyGameTask>>(
            "DailyTask", &FirebaseServiceController::GetDailygameTask)) {
        ListDailyGameTask = std::move(*table);
    }
}

const DailyGameTask* DailyTasksManager::GetDailyGameTaskData(const std::string& TaskID) const {
    auto it = std::find_if(ListDailyGameTask.begin(), ListDailyGameTask.end(),
                           [&](const DailyGameTask& row) { return row.GameTask.TaskID == TaskID; });
    return it == ListDailyGameTask.end() ? nullptr : &*it;
}

// Counts entries, not the amounts inside them: if two tasks each name item "A", its value becomes
// "2". The list is a snapshot and goes stale when the main tasks change, so both drawing methods
// rebuild it first.
void DailyTasksManager::SetUpListItemTaskRequiredType() {
    ListItemTaskRequired.clear();
    DataController* data = DataController::Instance();
    if (!data) return;
    for (const GameTask& task : data->ListGameCurrentTasks) {
        for (const KeyValue& entry : task.CompleteCondition) {
            auto listed = std::find_if(ListItemTaskRequired.begin(), ListItemTaskRequired.end(),
                                       [&](const KeyValue& kv) { return kv.Key == entry.Key; });
            if (listed == ListItemTaskRequired.end()) {
                ListItemTaskRequired.emplace_back(entry.Key, "1");
            } else {
                listed->Value = std::to_string(listed->GetValueToInt() + 1);
            }
        }
    }
}

// An item counts as needed only while fewer are owned than entries name it: with "2" listed,
// owning 1 returns true and owning 2 returns false.
bool DailyTasksManager::IsMainTaskRequiredItemID(const std::string& ItemID) const {
    DataController* data = DataController::Instance();
    return data && std::any_of(ListItemTaskRequired.begin(), ListItemTaskRequired.end(),
                               [&](const KeyValue& kv) {
                                   return kv.Key == ItemID &&
                                          data->CountItem(kv.Key) < kv.GetValueToInt();
                               });
}

// The type is matched across items, but ownership is counted per item id, so owning another item
// of the same type does not meet the need.
bool DailyTasksManager::IsMainTaskRequiredItemTypeID(int ItemTypeID) const {
    DataController* data = DataController::Instance();
    return data && std::any_of(ListItemTaskRequired.begin(), ListItemTaskRequired.end(),
                               [&](const KeyValue& kv) {
                                   return GetItemTypeID(kv.Key) == ItemTypeID &&
                                          data->CountItem(kv.Key) < kv.GetValueToInt();
                               });
}

// Items that cannot be found share one marker value. Callers must rule it out before comparing
// types, or two unknown items would seem to be of the same type.
int DailyTasksManager::GetItemTypeID(const std::string& id) {
    DataController* data = DataController::Instance();
    const ItemDataBase* item = data ? data->GetItemDataBase(id) : nullptr;
    return item ? item->ItemTypeID : kUnknownItemType;
}

bool DailyTasksManager::DailyTaskConditionContainItem(const std::string& itemID) const {
    DataController* data = DataController::Instance();
    if (!data) return false;
    for (const KeyValue& entry : data->GetGameData().ListCurrentDailyTasks) {
        // An order whose id is no longer in the table is passed over, as its conditions are
        // unknown.
        const DailyGameTask* row = GetDailyGameTaskData(entry.Key);
        if (row && NamesItem(row->GameTask.CompleteCondition, itemID)) return true;
    }
    return false;
}

// Reads ListItemTaskRequired as it stands, so SetUpListItemTaskRequiredType must have run.
// Requirements of unknown type do not block a row, and a row without requirements fits.
bool DailyTasksManager::FitsMainTasks(const DailyGameTask& row) const {
    return std::none_of(row.GameTask.CompleteCondition.begin(),
                        row.GameTask.CompleteCondition.end(), [&](const KeyValue& entry) {
                            const int type = GetItemTypeID(entry.Key);
                            return type != kUnknownItemType && IsMainTaskRequiredItemTypeID(type);
                        });
}

std::vector<std::vector<const DailyGameTask*>> DailyTasksManager::Groups(
    const std::vector<int>& skipTypes) const {
    DataController* data = DataController::Instance();
    // Without player data the level counts as 0, which leaves only rows that unlock at 0 or below.
    const int level = data ? data->Level() : 0;
    std::vector<std::vector<const DailyGameTask*>> groups;
    std::map<int, size_t> groupOf;
    for (const DailyGameTask& row : ListDailyGameTask) {
        if (row.LevelUnlock > level) continue;
        if (std::find(skipTypes.begin(), skipTypes.end(), row.ItemType) != skipTypes.end()) {
            continue;
        }
        // The map holds each type's index in groups, and the size before the append is the index
        // of the new group. Rows of types 3, 1, 3 give group 0 with two rows and group 1 with one.
        auto [it, added] = groupOf.try_emplace(row.ItemType, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(&row);
    }
    return groups;
}

// Level 94 allows 6 orders and level 95 allows 12.
int DailyTasksManager::DailyLimit(int level) {
    return level < kWideLimitLevel ? kNarrowLimit : kWideLimit;
}

void DailyTasksManager::ResetDailyTask() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // Cleared first, so that the draw has the whole limit to fill and no old type remains beside a
    // new order of the same type.
    data->GetGameData().ListCurrentDailyTasks.clear();
    AddNewListCurrentDailyTasks(Groups({}));
}

void DailyTasksManager::CheckNewDailyUnlock() {
    DataController* data = DataController::Instance();
    if (!data) return;
    const auto& current = data->GetGameData().ListCurrentDailyTasks;
    // At or above the limit nothing is added (a record may hold more).
    if (static_cast<int>(current.size()) >= DailyLimit(data->Level())) return;
    std::vector<int> types;
    for (const KeyValue& entry : current) {
        // An entry without a table row blocks no type here, though it still takes up a place under
        // the limit.
        if (const DailyGameTask* row = GetDailyGameTaskData(entry.Key)) {
            types.push_back(row->ItemType);
        }
    }
    AddNewListCurrentDailyTasks(Groups(types));
}

// Adds at most one order per group and expects groups whose types have no current order, since it
// does not check for that itself. Existing entries are kept.
void DailyTasksManager::AddNewListCurrentDailyTasks(
    const std::vector<std::vector<const DailyGameTask*>>& groups) {
    DataController* data = DataController::Instance();
    if (!data) return;
    SetUpListItemTaskRequiredType();
    auto& current = data->GetGameData().ListCurrentDailyTasks;
    const int limit = DailyLimit(data->Level());
    const size_t before = current.size();
    // Taken once, so all orders of this draw start at the same moment.
    const std::string now = StampText(GlobalTimer::GameNow());
    for (const auto& group : groups) {
        // Checked before each addition. With 5 orders and a limit of 6, one more is added and
        // later groups get none, so the table's row order decides which types come first.
        if (static_cast<int>(current.size()) >= limit) break;
        std::vector<const DailyGameTask*> candidates;
        for (const DailyGameTask* row : group) {
            if (row->SetNo == kFirstSet && FitsMainTasks(*row)) candidates.push_back(row);
        }
        if (candidates.empty()) continue;
        // The first candidate that rewards an item the main tasks still need wins outright; chance
        // decides only when there is none.
        auto preferred = std::find_if(candidates.begin(), candidates.end(), [&](const auto* row) {
            return std::any_of(row->GameTask.Rewards.begin(), row->GameTask.Rewards.end(),
                               [&](const KeyValue& r) { return IsMainTaskRequiredItemID(r.Key); });
        });
        const DailyGameTask* chosen =
            preferred != candidates.end() ? *preferred : *ToolHelper::GetRandomInList(candidates);
        current.emplace_back(chosen->GameTask.TaskID, now);
    }
    // Nothing added, nothing to show.
    if (current.size() == before) return;
    ReMarkBoard();
    if (NewTaskUIController* strip = OrderStrip()) strip->ResetCurrentDailyTasks();
}

void DailyTasksManager::ReMarkBoard() const {
    if (GamePlayController* board = GamePlayController::Instance()) board->CheckItemOnBoardTask();
}

// Does nothing when the entry is not in the record or its row is gone. The order strip is not
// refreshed here; the order card does that itself after calling this.
void DailyTasksManager::ResetDailyTask1Type(const KeyValue& kv, bool IsDoneTask) {
    DataController* data = DataController::Instance();
    if (!data) return;
    SetUpListItemTaskRequiredType();
    auto& current = data->GetGameData().ListCurrentDailyTasks;
    auto entry = std::find(current.begin(), current.end(), kv);
    const DailyGameTask* row = GetDailyGameTaskData(kv.Key);
    if (entry == current.end() || !row) return;
    // A finished order of set 4 leads to set 5 and a timed-out one to set 3. At the ends the set
    // repeats: set 1 timed out stays at 1, and set 12 finished stays at 12.
    const int set = std::clamp(row->SetNo + (IsDoneTask ? 1 : -1), kFirstSet, kLastSet);
    std::vector<const DailyGameTask*> candidates;
    for (const DailyGameTask& other : ListDailyGameTask) {
        if (other.ItemType == row->ItemType && other.SetNo == set && FitsMainTasks(other)) {
            candidates.push_back(&other);
        }
    }
    if (candidates.empty()) {
        // The type is then left without an order, so a later CheckNewDailyUnlock can offer it
        // again from the first set.
        current.erase(entry);
    } else {
        // Unlike the first draw, this matches rewards by item type rather than by exact item, and
        // picks at random among all matching rows.
        std::vector<const DailyGameTask*> preferred;
        for (const DailyGameTask* candidate : candidates) {
            const auto& rewards = candidate->GameTask.Rewards;
            if (std::any_of(rewards.begin(), rewards.end(), [&](const KeyValue& r) {
                    const int type = GetItemTypeID(r.Key);
                    return type != kUnknownItemType && IsMainTaskRequiredItemTypeID(type);
                })) {
                preferred.push_back(candidate);
            }
        }
        const DailyGameTask* chosen =
            *ToolHelper::GetRandomInList(preferred.empty() ? candidates : preferred);
        *entry = KeyValue(chosen->GameTask.TaskID, StampText(GlobalTimer::GameNow()));
    }
    ReMarkBoard();
}

// Falling back to now gives an elapsed time of 0 instead of a negative or unreadable one: a start
// of 500 read at 400 returns 400. The saved entry itself is left unchanged.
double DailyTasksManager::StartTimeOf(const KeyValue& entry, double now) {
    const std::optional<double> start = ParseDouble(entry.Value);
    if (!start) {
        engine::log::Warning("daily order " + entry.Key + ": its start time \"" + entry.Value +
                             "\" is not a number; it counts from now");
        return now;
    }
    if (*start > now) {
        engine::log::Warning("daily order " + entry.Key +
                             ": its start time lies ahead of the clock; it counts from now");
        return now;
    }
    return *start;
}

void DailyTasksManager::CheckDailyTaskTimeOut() {
    DataController* data = DataController::Instance();
    if (!data) return;
    const double now = GlobalTimer::GameNow();
    // A copy: a replacement may drop an entry, and each entry is examined once.
    const std::vector<KeyValue> entries = data->GetGameData().ListCurrentDailyTasks;
    for (const KeyValue& entry : entries) {
        const DailyGameTask* row = GetDailyGameTaskData(entry.Key);
        // The limit is inclusive: an order started at 1000 with a limit of 3600 is replaced from
        // 4600 on. Entries without a table row have no limit to compare and are left alone.
        if (row && now - StartTimeOf(entry, now) >= row->TimeLimit) {
            ResetDailyTask1Type(entry, false);
        }
    }
}

void DailyTasksManager::ResetNewDayData() {
    // Only this step needs the guard, since the two resets that follow check for player data
    // themselves.
    if (DataController* data = DataController::Instance()) data->GetGameData().BuyEnergyByGem = 0;
    ResetDailyTask();
    DailyMissionsController::ReSetDailyMissions();
    PlayerPrefController::SetSuggestNotiTimeStamp(0);
    PlayerPrefController::SetSuggestRateTimeStamp(0);
    PlayerPrefController::SetIsDailyInventoryAds(false);
}
