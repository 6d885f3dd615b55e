/*
 * Shows the level's current tasks as a scrolling popup, and holds the text, level and requirement
 * helpers that the task detail popup shares. Spawn builds the frame with an empty column; Start
 * then fills it through SetUpData, which creates one row for each task, lets the row report
 * whether it is completable, and orders the rows by that answer. A row's buttons hand its task to
 * the decoration controller and hide the list, which the row finds by searching its parents.
 * ShowCompletableTasks works without an open list and reads the same task data.
 */
#include "progression/TaskPanelController.h"

#include <algorithm>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/Numbers.h"
#include "core/ScreenArt.h"
#include "core/ui/DisplayItem.h"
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
#include "engine/Text.h"
#include "online/APIController.h"
#include "progression/UIController.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/Tutorial.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{980, 1500};
constexpr Vec2 kRowSize{880, 250};
constexpr Vec2 kRequirementSize{130, 130};
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kBrown = Color::Bytes(0x6B, 0x3E, 0x1E);

}  // namespace

std::string TextOr(const std::string& key) {
    auto& texts = engine::Texts();
    return texts.Has(key) ? texts.Get(key) : key;
}

// Types 4 and 5 share the badge and the level test, but SetUpData of the list moves type 4 alone
// to the top.
bool IsLevelTask(const GameTask& task) {
    return task.TaskType == 4 || task.TaskType == 5;
}

int RequiredLevel(const GameTask& task) {
    int level = 0;
    for (const KeyValue& entry : task.UnlockRequirements) {
        // The entry with key "2" holds the level. A later entry overrides an earlier one, and an
        // unreadable value keeps what was found before: "5", "x", "8" give 5, 5 and then 8.
        if (entry.Key == "2") level = ParseInt(entry.Value).value_or(level);
    }
    return level;
}

void AddRequirementItems(GameObject* container, const GameTask& task) {
    DataController* data = DataController::Instance();
    for (const KeyValue& entry : task.CompleteCondition) {
        // Without a data controller the cells still appear, with 0 owned.
        const int owned = data ? data->CountItem(entry.Key) : 0;
        const int needed = ParseInt(entry.Value).value_or(0);
        DisplayItem* item =
            DisplayItem::Create(container, "Require_" + entry.Key, {}, kRequirementSize);
        // Owning 1 of "3" shows "1/3" without the tick. This is display only: the data
        // controller's IsCompleteTask decides whether the task can be completed.
        const bool reached = owned >= needed;
        item->SetUpData("icon_" + entry.Key, std::to_string(owned) + "/" + entry.Value, reached,
                        !reached, false);
        // Copied because the callback outlives the loop, and the task may live in a local list, as
        // it does in TaskPanelController::SetUpData.
        const std::string id = entry.Key;
        item->gameObject().AddComponent<engine::Button>()->onClick.Add([id] {
            if (UIController* hub = UIController::Instance()) hub->ShowLisItemByItemTypeID(id);
        });
    }
}

// --- a row ---

TaskItemController* TaskItemController::Create(GameObject* parent, const GameTask& task) {
    GameObject* row =
        engine::CreateUiObject("Task_" + task.TaskID, parent, {0.5f, 1}, {}, kRowSize);
    engine::AddImage(row, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xFF, 0xF3, 0xDC);
    auto* item = row->AddComponent<TaskItemController>();
    item->taskTitle = AddLabel(engine::CreateUiObject("Title", row, {0, 1}, {300, -40}, {560, 60}),
                               "", 40, kBrown, Color::Clear());
    GameObject* items = engine::CreateUiObject("Items", row, {0, 0.5f}, {300, -30}, {540, 140});
    auto* layout = items->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    // One object plays both roles: the group that is switched on and off, and the parent of the
    // requirement cells.
    item->goType1 = items;
    item->Content = items;
    // Lies exactly over the items group; SetUpData shows one of the two.
    GameObject* level =
        engine::CreateUiObject("LevelNeeded", row, {0, 0.5f}, {300, -30}, {540, 140});
    GameObject* badge = engine::CreateUiObject("Badge", level, {0, 0.5f}, {70, 0}, {120, 120});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->color =
        Color::Bytes(0x4C, 0x9A, 0xE8);
    item->txtTaskDes =
        AddLabel(engine::CreateStretchedUiObject("Level", badge), "", 52, Color::White(), kOutline);
    AddLabel(engine::CreateUiObject("Caption", level, {0, 0.5f}, {330, 0}, {360, 80}),
             engine::Texts().Get("txt_reach_level"), 38, kBrown, Color::Clear());
    item->goType4_5 = level;
    engine::Ref<TaskItemController> self = item;
    // Finish and Go share the offset 880 / 2 - 130 = 310, and SetUpData activates one of them. The
    // task id in the names tells the buttons of different rows apart.
    engine::Button* finish =
        AddLabelledButton(row, "TaskFinish_" + task.TaskID, engine::Texts().Get("txt_finish"),
                          ui::kButtonGreen, {kRowSize.x / 2 - 130, 0}, {220, 120});
    finish->onClick.Add([self] {
        if (self) self->OnBtnFinishClick();
    });
    item->BtnFinish = &finish->gameObject();
    engine::Button* go =
        AddLabelledButton(row, "TaskGo_" + task.TaskID, engine::Texts().Get("txt_go"),
                          ui::kButtonBlue, {kRowSize.x / 2 - 130, 0}, {220, 120});
    go->onClick.Add([self] {
        if (self) self->OnBtnGoClick();
    });
    item->BtnGo = &go->gameObject();
    return item;
}

// Call it once per row: the requirement cells are appended and nothing clears earlier ones. The
// result also decides the row's place in the list.
bool TaskItemController::SetUpData(const GameTask& task) {
    gameTask = task;
    if (engine::Text* title = taskTitle.Get()) title->text = TextOr(task.TaskID + "_title");
    const bool levelTask = IsLevelTask(task);
    engine::SetActive(goType1, !levelTask);
    engine::SetActive(goType4_5, levelTask);
    bool completable = false;
    if (levelTask) {
        const int level = RequiredLevel(task);
        if (engine::Text* text = txtTaskDes.Get()) text->text = std::to_string(level);
        DataController* data = DataController::Instance();
        // Level tasks are judged here against the player's level, so a task without a level
        // requirement waits for 0. Item tasks ask the data controller instead.
        completable = data && data->Level() >= level;
    } else {
        AddRequirementItems(Content.Get(), task);
        completable = IsCompleteTask();
    }
    engine::SetActive(BtnFinish, completable);
    engine::SetActive(BtnGo, !completable);
    return completable;
}

bool TaskItemController::IsCompleteTask() const {
    DataController* data = DataController::Instance();
    return data && data->IsCompleteTask(gameTask.TaskID);
}

void TaskItemController::OnBtnFinishClick() {
    // Both buttons share this flag and it is not reset, so a row acts once, even if it is tapped
    // again while the list is disappearing.
    if (pressed_) return;
    pressed_ = true;
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(sfx_task_complete);
    // The list starts to hide before the detail popup opens. The search finds it because the rows
    // sit below the popup's root, which carries the list component.
    if (auto* list = gameObject().GetComponentInParent<TaskPanelController>()) list->OnHide();
    if (DecorationDataController* decoration = DecorationDataController::Instance()) {
        decoration->ShowTaskDetail(gameTask);
    }
}

void TaskItemController::OnBtnGoClick() {
    if (pressed_) return;
    pressed_ = true;
    if (DecorationDataController* decoration = DecorationDataController::Instance()) {
        decoration->FocusTask(gameTask);
    }
    if (auto* list = gameObject().GetComponentInParent<TaskPanelController>()) list->OnHide();
}

// --- the list ---

TaskPanelController* TaskPanelController::Spawn() {
    PopupParts popup = CreatePopup("TaskPanel", kWindowSize, engine::Texts().Get("txt_tasks"));
    auto* panel = popup.root->AddComponent<TaskPanelController>();
    // 880 + 20 = 900 wide and 1500 - 280 = 1220 high, leaving room in the window around the rows.
    const Vec2 viewSize{kRowSize.x + 20, kWindowSize.y - 280};
    GameObject* view =
        engine::CreateUiObject("Rows", popup.window, {0.5f, 0.5f}, {0, -60}, viewSize);
    view->AddComponent<engine::Image>()->color = Color::Clear();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    GameObject* content = GameObject::Create("Content", view);
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Anchored across the top edge with the pivot at the top, so the content follows the view's
    // width and a greater height extends it downwards.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 12;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    scroll->content = rect;
    panel->TaskContent = content;
    popup.close->onClick.Add([panel] { panel->OnHide(); }, panel);
    return panel;
}

void TaskPanelController::Start() {
    // The rows and the tutorial are made here and not in Spawn, so the tutorial template has to be
    // set on the panel before this runs.
    SetUpData();
}

void TaskPanelController::ShowCompletableTasks(engine::GameObject* dot, engine::Text* count) {
    DataController* data = DataController::Instance();
    // Without data the dot and the count keep their last state.
    if (!data) return;
    int completable = 0;
    // A copy: checking a task may rebuild the list.
    const std::vector<GameTask> tasks = data->ListGameCurrentTasks;
    for (const GameTask& task : tasks) {
        if (!data->IsCompleteTask(task.TaskID)) continue;
        ++completable;
        const std::string reported = task.TaskID + "CheckTask";
        // The key's presence is the mark, for example "0_1_1CheckTask"; its value is not read
        // here. It is kept in the preferences, so reopening the screen does not report the task
        // again.
        if (!engine::Prefs().HasKey(reported)) {
            engine::Prefs().SetString(reported, "");
            APIController::TrackTask(task.TaskID, TaskQuestStatus::candone);
        }
    }
    // Either output may be null, for a button that has just a dot or just a count.
    if (dot) dot->SetActive(completable > 0);
    if (count) count->text = std::to_string(completable);
}

void TaskPanelController::SetUpData() {
    DataController* data = DataController::Instance();
    GameObject* content = TaskContent.Get();
    if (!data || !content) return;
    // A copy: a row's set-up must not see the list change under it.
    const std::vector<GameTask> tasks = data->ListGameCurrentTasks;
    for (const GameTask& task : tasks) {
        TaskItemController* row = TaskItemController::Create(content, task);
        const bool completable = row->SetUpData(task);
        // This vector keeps the order of the task list, whatever happens to the rows' places on
        // screen; the second pass and GetTaskItemController go through it.
        taskItemControllers.emplace_back(row);
        // Each such row is put in front of those before it, so they end up in reverse list order.
        // With A plain, B completable, C of type 4 and D completable, this loop leaves D, C, B, A
        // and the next one makes it C, D, B, A.
        if (completable || task.TaskType == 4) row->gameObject().SetSiblingIndex(0);
    }
    // Level-4 tasks lead: move them above the completable rows.
    for (const auto& ref : taskItemControllers) {
        if (ref && ref->gameTask.TaskType == 4) ref->gameObject().SetSiblingIndex(0);
    }
    if (auto* rect = content->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
        // Each row counts 250 plus the column's spacing of 12, so three tasks give 786. The 12 has
        // to match the spacing set in Spawn. A width delta of 0 keeps the view's width.
        rect->sizeDelta = {0, tasks.size() * (kRowSize.y + 12)};
    }
    // Runs after the rows exist, and marks the key first so that the tutorial starts once.
    if (!data->IsDoneTutorial("12000000") && data->IsCompleteTask("1_4_1")) {
        data->AddDoneTutorial("12000000");
        Tutorial::Create(tutorial12000000Template, "12000000");
    }
}

TaskItemController* TaskPanelController::GetTaskItemController(const std::string& TaskID) const {
    for (const auto& ref : taskItemControllers) {
        // References to rows that are gone are skipped; an id without a row gives null.
        if (ref && ref->gameTask.TaskID == TaskID) return ref.Get();
    }
    return nullptr;
}

void TaskPanelController::OnHide() {
    // The close button and both row buttons lead here, and the disappearance must start once.
    if (hidden_) return;
    hidden_ = true;
    PlayDisappearAndDestroy(gameObject());
}
