// The level's tasks and the tutorial keys.

#include <algorithm>
#include <map>

#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "engine/Engine.h"
#include "progression/DailyTasksManager.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Removes every equal entry, and an id that isn't in the list changes nothing.
void Remove(std::vector<std::string>& list, const std::string& id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

const GameTask* FindTask(const std::vector<GameTask>& tasks, const std::string& id) {
    auto it =
        std::find_if(tasks.begin(), tasks.end(), [&](const GameTask& t) { return t.TaskID == id; });
    return it == tasks.end() ? nullptr : &*it;
}

}  // namespace

const GameTask* DataController::GetGameTaskData(const std::string& id) const {
    return FindTask(ListGameTasks, id);
}

const GameTask* DataController::GetCurrentTaskData(const std::string& id) const {
    return FindTask(ListGameCurrentTasks, id);
}

void DataController::ReSetListGameCurrentTasks() {
    // The list is rebuilt from copies of the records in ListGameTasks, so that table must be
    // loaded first. Pointers from GetCurrentTaskData are invalid after this.
    ListGameCurrentTasks.clear();
    for (const std::string& id : gameData_.CurrentTasks) {
        const GameTask* task = GetGameTaskData(id);
        // An id without a configuration record gets no entry here but stays in
        // GameData.CurrentTasks.
        if (!task) continue;
        ListGameCurrentTasks.push_back(*task);
        FirebaseServiceController::LogEventTaskStart(id);
    }
    engine::Prefs().Save();
    CheckCanDropBubble();
}

void DataController::ReCheckGameTask() {
    StartRoutine(ReCheckGameTaskRoutine());
}

engine::Routine DataController::ReCheckGameTaskRoutine() {
    if (const PlayerLevelData* level = GetPlayerLevelData(Level())) {
        for (const std::string& id : level->TaskRequire) {
            // Skipping done and open tasks lets this run repeatedly without opening a task twice.
            if (IsDoneTask(id) || Contains(gameData_.CurrentTasks, id)) continue;
            gameData_.CurrentTasks.push_back(id);
            if (const GameTask* task = GetGameTaskData(id)) ListGameCurrentTasks.push_back(*task);
            FirebaseServiceController::LogEventTaskStart(id);
        }
    }
    CheckCanDropBubble();
    if (DailyTasksManager* daily = DailyTasksManager::Instance()) daily->CheckNewDailyUnlock();
    co_await engine::WaitForSecondsRealtime(0.1);
    // The board is looked up after the wait, because it may have appeared or gone in the meantime.
    if (GamePlayController* board = GamePlayController::Instance()) board->CheckItemOnBoardTask();
}

bool DataController::IsDoneTask(const std::string& id) const {
    return Contains(gameData_.DoneTasks, id);
}

// Every item id of the task's condition is on the boards as often as the
// sum of its counts.
bool DataController::ConditionItemsOnBoards(const GameTask& task) const {
    // Counts are summed per id before the test. Entries of 2 and 1 for the same item need 3 on the
    // boards; tested one by one, 2 would satisfy both. An empty condition passes, so both callers
    // deal with that case themselves.
    std::map<std::string, int> needed;
    for (const KeyValue& entry : task.CompleteCondition) needed[entry.Key] += entry.GetValueToInt();
    return std::all_of(needed.begin(), needed.end(),
                       [&](const auto& need) { return CountItem(need.first) >= need.second; });
}

bool DataController::IsCompleteTask(const std::string& id) {
    const GameTask* task = GetCurrentTaskData(id);
    if (IsDoneTask(id) || !task) return false;
    if (task->TaskType == 4 || task->TaskType == 5) {
        for (const KeyValue& requirement : task->UnlockRequirements) {
            const int kind = requirement.GetKeyToInt();
            // Kind 1 names a task that must be done, kind 2 a level that must be reached. A
            // requirement of any other kind is never met and keeps the task from completing.
            const bool met = (kind == 1 && IsDoneTask(requirement.Value)) ||
                             (kind == 2 && Level() >= requirement.GetValueToInt());
            if (!met) return false;
        }
    }
    // A task that asks for no items is complete here, without an entry in CheckFADoneTasks.
    if (task->CompleteCondition.empty()) return true;
    if (!ConditionItemsOnBoards(*task)) {
        // The boards can lose items after the task was once completable, so its entry is taken
        // back.
        RemoveCheckFADoneTasks(id);
        return false;
    }
    // This query runs repeatedly, so the test keeps the id from being listed twice.
    if (!Contains(gameData_.CheckFADoneTasks, id)) gameData_.CheckFADoneTasks.push_back(id);
    return true;
}

bool DataController::CheckTaskCanDone(const GameTask& task) {
    // Looks at the items alone, not at unlock requirements or whether the task is open, and leaves
    // CheckFADoneTasks as it is. Unlike in IsCompleteTask, an empty condition gives false.
    return !task.CompleteCondition.empty() && ConditionItemsOnBoards(task);
}

void DataController::RemoveCheckFADoneTasks(const std::string& id) {
    Remove(gameData_.CheckFADoneTasks, id);
}

void DataController::OnFinishTask(const GameTask& task) {
    const std::string id = task.TaskID;  // `task` may be the record removed here
    ListGameCurrentTasks.erase(
        std::remove_if(ListGameCurrentTasks.begin(), ListGameCurrentTasks.end(),
                       [&](const GameTask& t) { return t.TaskID == id; }),
        ListGameCurrentTasks.end());
    Remove(gameData_.CurrentTasks, id);
    // This must come before ReCheckGameTask: the id has just left CurrentTasks, so without an
    // entry in DoneTasks the finished task would be opened again if the level requires it.
    gameData_.DoneTasks.push_back(id);
    ReCheckGameTask();
    RemoveCheckFADoneTasks(id);
    if (DailyTasksManager* daily = DailyTasksManager::Instance()) {
        daily->SetUpListItemTaskRequiredType();
    }
}

bool DataController::TaskConditionContainItem(const std::string& itemID) const {
    return std::any_of(
        ListGameCurrentTasks.begin(), ListGameCurrentTasks.end(), [&](const GameTask& t) {
            return std::any_of(t.CompleteCondition.begin(), t.CompleteCondition.end(),
                               [&](const KeyValue& entry) { return entry.Key == itemID; });
        });
}

bool DataController::IsDoneTutorial(const std::string& key) const {
    return Contains(gameData_.Tutorials, key);
}

void DataController::AddDoneTutorial(const std::string& key) {
    // A known key returns before the save, so repeated calls write no file.
    if (IsDoneTutorial(key)) return;
    gameData_.Tutorials.push_back(key);
    SaveData(false);
}
