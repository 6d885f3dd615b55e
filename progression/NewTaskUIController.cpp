/*
 * Runs a horizontally scrolling strip of order cards, with event cards and a finish button in the
 * same row. SetUpData fills it from the player's current and daily tasks and subscribes to board
 * changes; each change then recounts the items on the boards, lets the cards check themselves and
 * sorts them by score. CheckFinishAllTask separately decides whether the level's tasks are all
 * done and shows the button. The list of cards is the shared state: the sets of items wanted by
 * finished cards are derived from it and must be rebuilt whenever cards change.
 */
#include "progression/NewTaskUIController.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "board/GamePlayController.h"
#include "core/ConfigTables.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/JsonRecord.h"
#include "core/MessageManager.h"
#include "core/ui/Popup.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "liveops/EventTaskCards.h"
#include "online/APIController.h"
#include "progression/DailyTasksManager.h"
#include "progression/DailytaskUIController.h"
#include "progression/NewTaskUIItemController.h"
#include "progression/PanelLevelController.h"

void ReadRecord(const nlohmann::json& j, LevelPriorityConfig& r) {
    json_record::Member(j, "Level", r.Level);
    json_record::Member(j, "Priority", r.Priority);
}

namespace {

GamePlayController* Board() {
    return GamePlayController::Instance();
}

// Does nothing while no board exists. The board's marking asks this strip which items finished
// cards want, so the sets from RebuildCanDoneItems must be current before this call.
void ReMarkBoard() {
    if (GamePlayController* board = Board()) board->CheckItemOnBoardCanDone();
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

NewTaskUIController* NewTaskUIController::Create(engine::GameObject* parent, engine::Vec2 position,
                                                 engine::Vec2 size) {
    engine::GameObject* strip =
        engine::CreateUiObject("OrderStrip", parent, {0.5f, 0.5f}, position, size);
    strip->AddComponent<engine::Image>()->color = engine::Color::Clear();
    strip->AddComponent<engine::RectMask>();
    auto* orders = strip->AddComponent<NewTaskUIController>();
    auto* scroll = strip->AddComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    engine::GameObject* cards = engine::GameObject::Create("Cards", strip);
    auto* content = cards->AddComponent<engine::RectTransform>();
    // Anchors and pivot sit on the left edge, so a wider content grows to the right only, and
    // scrolling towards later cards means a negative x, as FocusOn sets it.
    content->anchorMin = {0, 0.5f};
    content->anchorMax = {0, 0.5f};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {size.x, size.y};
    auto* row = cards->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = kCardSpacing;
    row->padding = {kCardSpacing, kCardSpacing, 0, 0};
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    scroll->content = content;
    orders->scrollRect = scroll;
    orders->TaskContainer = cards;
    orders->EventCollectTask = EventMergeCollectTaskController::Create(cards);
    orders->EventLBTask = EventLeaderboardTaskController::Create(cards);
    orders->EventRushTask = EventRushTaskController::Create(cards);
    orders->EventAchievementTask = EventAchievementTaskController::Create(cards);
    orders->Event1001Task = Event1001TaskController::Create(cards);

    engine::Button* finishAll =
        AddLabelledButton(cards, "BtnFinishAll", engine::Texts().Get("txt_finish_all"),
                          engine::art::ui::kButtonGreen, {}, {360, 150});
    finishAll->onClick.Add([orders] { orders->OnBtnFinishAllTaskCick(); }, orders);
    finishAll->onClick.Add([] { PanelLevelController::Spawn(); });
    // Hidden until CheckFinishAllTask finds every required task done; while inactive it also adds
    // nothing to the width in LateUpdate.
    finishAll->gameObject().SetActive(false);
    orders->BtnFinishAll = &finishAll->gameObject();
    return orders;
}

void NewTaskUIController::LateUpdate() {
    // The content spans its cards, so the strip scrolls exactly over them.
    engine::RectTransform* content = RectOf(TaskContainer.Get());
    if (!content) return;
    // Starts with the left padding, then each visible card adds its width and one spacing, the
    // last of which is the right padding. Cards of 300 and 200 give 500 plus three spacings.
    float width = kCardSpacing;
    for (const auto& child : TaskContainer->children()) {
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (engine::RectTransform* rect = RectOf(child.get()))
            width += rect->size().x + kCardSpacing;
    }
    content->sizeDelta.x = width;
}

// To be run once per strip: it adds cards without looking for ones already there, unlike
// UpdateGameTask and ResetCurrentDailyTasks.
void NewTaskUIController::SetUpData() {
    DataController* data = DataController::Instance();
    if (!data) return;
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnItemOnBoardChange, this);
        bus->AddSubcriber(RuvoMessageType::OnBackToMergeScene, this);
    }
    for (const GameTask& task : data->ListGameCurrentTasks) {
        // A BoardConfig of -1 fits every board. On board 1, tasks with -1 or 1 get a card and a
        // task with 0 is skipped.
        if (task.BoardConfig != -1 && task.BoardConfig != data->CurrentBoard) continue;
        AddCard(false)->SetUpData(task);
    }
    for (const KeyValue& entry : data->GetGameData().ListCurrentDailyTasks)
        InitDailyTaskItem(entry);
    CheckCanCompleteTask();
    CheckFinishAllTask(false);
    for (EventTaskCardController* card : std::initializer_list<EventTaskCardController*>{
             EventCollectTask, EventLBTask, EventRushTask, EventAchievementTask, Event1001Task}) {
        if (card) card->UpdateData();
    }
    ReMarkBoard();
    // Only the tracking branch of CheckFinishAllTask reads this table, so the untracked call above
    // can run before it is loaded. A failed read leaves the list as it was.
    if (auto read = ReadConfigTable<std::vector<LevelPriorityConfig>>(
            "Level_Priority_Config", &FirebaseServiceController::GetLevelPriorityConfig)) {
        listLevelPriorityConfig = std::move(*read);
    }
}

// The card joins the list before it has a task, so the caller must call SetUpData on it at once.
// The list holds plain pointers: a card has to go through RemoveCard before it is destroyed.
NewTaskUIItemController* NewTaskUIController::AddCard(bool daily) {
    NewTaskUIItemController* card = NewTaskUIItemController::Create(TaskContainer.Get(), daily);
    card->strip = this;
    taskItemControllers.push_back(card);
    return card;
}

// Adds no card when the entry has no daily task row or its row belongs to another board. Such an
// entry stays without a card, and ResetCurrentDailyTasks tries it again on each run.
void NewTaskUIController::InitDailyTaskItem(const KeyValue& entry) {
    DailyTasksManager* daily = DailyTasksManager::Instance();
    DataController* data = DataController::Instance();
    const DailyGameTask* row = daily ? daily->GetDailyGameTaskData(entry.Key) : nullptr;
    if (!row || !data) return;
    const int board = row->GameTask.BoardConfig;
    if (board != -1 && board != data->CurrentBoard) return;
    AddCard(true)->SetUpData(entry);
}

void NewTaskUIController::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnItemOnBoardChange) CheckCanCompleteTask();
    // After this message, item changes no longer reach the strip unless SetUpData subscribes it
    // again.
    if (message.type == RuvoMessageType::OnBackToMergeScene) RemoveSubcriber();
}

void NewTaskUIController::RemoveSubcriber() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnItemOnBoardChange, this);
        bus->RemoveSubcriber(RuvoMessageType::OnBackToMergeScene, this);
    }
}

void NewTaskUIController::CheckCanCompleteTask() {
    if (taskItemControllers.empty()) return;
    // One pass over the saved boards counts every item the cards ask for.
    std::unordered_map<std::string, int> counts;
    for (const NewTaskUIItemController* card : taskItemControllers) {
        // Entering each wanted ID with zero makes the map double as a filter, as the pass below
        // counts only IDs it finds here. Cards that want the same item share one total: with a
        // single such item on the boards, both see 1.
        for (const KeyValue& entry : card->gameTask.CompleteCondition) counts[entry.Key] = 0;
    }
    if (DataController* data = DataController::Instance()) {
        const GameData& record = data->GetGameData();
        // Both boards are counted, whichever one is open, but an item with any status other than
        // NONE is left out.
        for (const IngameItemList* board : {&record.IIDOnBoard, &record.IIDOnBoard1}) {
            for (const auto& item : *board) {
                if (item->ITEM_STATUS != ITEM_STATUS::NONE) continue;
                if (auto it = counts.find(item->ID); it != counts.end()) ++it->second;
            }
        }
    }
    // Lends the local map to the cards for the length of the loop. It must be null again before
    // this method returns, since the map ends with it.
    counting_ = &counts;
    // A copy: a card may leave the strip on the way (a daily order timing out).
    for (NewTaskUIItemController* card : std::vector(taskItemControllers)) {
        card->CheckCanCompleteTask();
    }
    counting_ = nullptr;
    RebuildCanDoneItems();
    if (IsFocusTask) {
        IsFocusTask = false;
        FocusOn(&taskItemControllers.front()->gameObject());
    }
    // Stable, so cards with equal scores keep their order and don't swap places at each board
    // change.
    std::stable_sort(taskItemControllers.begin(), taskItemControllers.end(),
                     [](const auto* a, const auto* b) { return a->Score > b->Score; });
    // Moving every card to the end in sorted order puts the highest score first among the orders,
    // behind the event cards and the finish button.
    for (NewTaskUIItemController* card : taskItemControllers) card->gameObject().SetAsLastSibling();
}

void NewTaskUIController::FocusOn(engine::GameObject* card) {
    engine::RectTransform* content = RectOf(TaskContainer.Get());
    engine::RectTransform* view = RectOf(&gameObject());
    engine::RectTransform* target = RectOf(card);
    if (!content || !view || !target) return;
    // How far the content can scroll, from the width LateUpdate last set. When everything fits
    // there is nothing to scroll.
    diff = content->size().x - view->size().x;
    if (diff <= 0) return;
    // With content 1500 wide in a view of 1000, diff is 500. A card 300 wide at x 600 gives 600 -
    // 300 + 100 = 400, so the content moves to -400; one at x 900 gives 700, capped to 500, which
    // stops the strip at its right end.
    pos = std::min(std::abs(target->anchoredPosition().x - target->size().x + 100), diff);
    if (engine::ScrollView* scroll = scrollRect.Get()) {
        scroll->SetContentPosition({-pos, 0});
    } else {
        content->SetAnchoredPosition({-pos, 0});
    }
}

// With isTracking set it also reports the progress to the funnel. A level without required tasks
// counts as all done, but reports nothing because the done count is zero.
void NewTaskUIController::CheckFinishAllTask(bool isTracking) {
    DataController* data = DataController::Instance();
    const PlayerLevelData* level = data ? data->GetPlayerLevelData(data->Level()) : nullptr;
    if (!level) return;
    int done = 0;
    bool allDone = true;
    for (const std::string& id : level->TaskRequire) {
        if (data->IsDoneTask(id)) {
            ++done;
            continue;
        }
        allDone = false;
        // Only tracking needs the exact count; otherwise the first open task settles the answer.
        if (!isTracking) break;
    }
    if (isTracking && done > 0) {
        for (const LevelPriorityConfig& row : listLevelPriorityConfig) {
            // Priority holds one entry per number of tasks done, and a row too short for the count
            // is skipped. With 3 tasks done on level 5, Priority[2] is sent as "level5_task3", or
            // as "level5_donetask" if those were all.
            if (row.Level != level->Level || static_cast<int>(row.Priority.size()) < done) continue;
            const std::string name = "level" + std::to_string(level->Level) +
                                     (allDone ? "_donetask" : "_task" + std::to_string(done));
            APIController::TrackingFunnel(row.Priority[done - 1], name);
        }
    }
    if (engine::GameObject* button = BtnFinishAll.Get()) button->SetActive(allDone);
    ResetCurrentDailyTasks();
    // Scrolls to the start only when the level turns from unfinished to finished, so repeated
    // calls don't pull the strip away from where the player scrolled it. The flag must therefore
    // be updated after this test.
    if (allDone && !isFinishAllTask) {
        if (engine::ScrollView* scroll = scrollRect.Get()) {
            scroll->SetContentPosition({0, 0});
        } else if (engine::RectTransform* content = RectOf(TaskContainer.Get())) {
            content->SetAnchoredPosition({0, 0});
        }
    }
    isFinishAllTask = allDone;
}

// Only adds cards for daily entries that have none; a card whose entry has left the list is not
// removed here.
void NewTaskUIController::ResetCurrentDailyTasks() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // A copy: creating a card never changes the list, but stay safe.
    const std::vector<KeyValue> entries = data->GetGameData().ListCurrentDailyTasks;
    for (const KeyValue& entry : entries) {
        const bool shown = std::any_of(
            taskItemControllers.begin(), taskItemControllers.end(), [&](const auto* card) {
                // The daily flag is compared too, so a level order with the same ID doesn't pass
                // for the daily one.
                return card->IsDailyTask && card->gameTask.TaskID == entry.Key;
            });
        if (!shown) InitDailyTaskItem(entry);
    }
    RebuildCanDoneItems();
    ReMarkBoard();
}

// Searches level and daily cards alike and returns the first match in the current sorted order, or
// null when no card has the ID.
NewTaskUIItemController* NewTaskUIController::GetNewTaskUIItemController(
    const std::string& ID) const {
    auto it = std::find_if(taskItemControllers.begin(), taskItemControllers.end(),
                           [&](const auto* card) { return card->gameTask.TaskID == ID; });
    return it == taskItemControllers.end() ? nullptr : *it;
}

void NewTaskUIController::UpdateGameTask() {
    DataController* data = DataController::Instance();
    if (!data) return;
    for (const GameTask& task : data->ListGameCurrentTasks) {
        const bool shown = std::any_of(
            taskItemControllers.begin(), taskItemControllers.end(), [&](const auto* card) {
                return !card->IsDailyTask && card->gameTask.TaskID == task.TaskID;
            });
        if (!shown) AddCard(false)->SetUpData(task);
    }
    // New cards have to be checked against the boards and sorted in, even when no item has moved.
    CheckCanCompleteTask();
}

// Slot 0 collects the items of finished level orders, slot 1 those of finished daily ones. It
// relies on each card's isFinish, so the cards must have been checked first.
void NewTaskUIController::RebuildCanDoneItems() {
    for (auto& items : canDoneItems_) items.clear();
    for (const NewTaskUIItemController* card : taskItemControllers) {
        if (!card->isFinish) continue;
        for (const KeyValue& entry : card->gameTask.CompleteCondition) {
            canDoneItems_[card->IsDailyTask ? 1 : 0].insert(entry.Key);
        }
    }
}

// Every board item asks both when the board re-marks its items: the answers
// come from the cards' last check, which every change of the boards runs.
bool NewTaskUIController::TaskCanDoneConditionContainItem(const std::string& itemID) const {
    return canDoneItems_[0].count(itemID) > 0;
}

bool NewTaskUIController::DailyTaskCanDoneConditionContainItem(const std::string& itemID) const {
    return canDoneItems_[1].count(itemID) > 0;
}

void NewTaskUIController::FocusEventCollect() {
    if (EventCollectTask) FocusOn(&EventCollectTask->gameObject());
}

void NewTaskUIController::FocusEventAchievement() {
    if (EventAchievementTask) FocusOn(&EventAchievementTask->gameObject());
}

void NewTaskUIController::FocusEventRush() {
    // Once all tasks are done the strip stays where it is, as CheckFinishAllTask has scrolled it
    // to the start.
    if (EventRushTask && !isFinishAllTask) FocusOn(&EventRushTask->gameObject());
}

void NewTaskUIController::OnEndEventRush() {
    // This walks the live list, not a copy as CheckCanCompleteTask does, so a card's
    // OnEndEventRush must not call RemoveCard.
    for (NewTaskUIItemController* card : taskItemControllers) card->OnEndEventRush();
    if (EventRushTask) EventRushTask->UpdateData();
}

// Only makes the strip forget the card; its object is left to the caller, and an unknown card
// changes nothing. The sets are rebuilt so that its items no longer count as wanted, but the board
// is not re-marked here.
void NewTaskUIController::RemoveCard(NewTaskUIItemController* card) {
    taskItemControllers.erase(
        std::remove(taskItemControllers.begin(), taskItemControllers.end(), card),
        taskItemControllers.end());
    RebuildCanDoneItems();
}
