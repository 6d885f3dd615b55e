/*
 * Builds a popup of input fields and buttons and turns presses into changes of the running game's
 * data. Spawn creates the widgets, stores references to the fields on the panel and ties the
 * buttons to the OnClick methods, which read the fields afresh at each press. The queue and order
 * handlers work on DataController's lists, the board handler on the BoardController that
 * ResourceHelper holds. When one of these controllers is absent, a handler does less or nothing. A
 * handler that changes the queue must call ShowLastItemInQueue afterwards, because the shown text
 * does not follow the queue by itself.
 */
#include "core/devtools/CheatDataPanelController.h"

#include <algorithm>

#include "board/BoardController.h"
#include "board/GamePlayController.h"
#include "board/IItem.h"
#include "board/IngameItemData.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/devtools/CheatController.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "progression/NewTaskUIController.h"

namespace {

namespace ui = engine::art::ui;

// Button rows sit as close as 130 units (260 and 130 in Spawn), so this height leaves 10 units
// between them; a height above 130 would make them overlap.
constexpr float kButtonHeight = 120;

// Looked up again at each use, so no board pointer is kept between presses; null while there is no
// ResourceHelper.
BoardController* Board() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->BoardController : nullptr;
}

void AddSectionTitle(engine::GameObject* window, const std::string& name, const std::string& title,
                     float y) {
    AddBodyText(window, name, title, {0, y}, {820, 80}, 50)->bold = true;
}

}  // namespace

CheatDataPanelController* CheatDataPanelController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup =
        CreatePopup("CheatDataPanel", {960, 1640}, texts.Get("txt_cheat_data_title"));
    auto* panel = popup.root->AddComponent<CheatDataPanelController>();
    engine::GameObject* window = popup.window;
    auto addButton = [&](const char* name, const char* label, const char* sprite, engine::Vec2 at,
                         float width, void (CheatDataPanelController::*action)()) {
        // The click runs long after Spawn has returned, so this inner lambda copies the panel
        // pointer and the method pointer; capturing them by reference would leave it with dead
        // locals.
        AddLabelledButton(window, name, texts.Get(label), sprite, at, {width, kButtonHeight})
            ->onClick.Add([panel, action] { (panel->*action)(); }, panel);
    };

    AddSectionTitle(window, "QueueTitle", texts.Get("txt_cheat_queue"), 600);
    panel->ifQueueItemID =
        AddFormRow(window, "QueueItemID", texts.Get("txt_cheat_item_id"), "", 490);
    // The caption call returns the place for the row's control. A plain text goes there instead of
    // an input field, since this value is only shown.
    engine::Vec2 last =
        AddFormCaption(window, "LastInQueue", texts.Get("txt_cheat_last_in_queue"), 380);
    panel->txtLastItemInQueue =
        AddBodyText(window, "LastInQueue", "", last, {kFormControlWidth, kFormControlHeight}, 44);
    panel->txtLastItemInQueue->alignment = engine::TextAnchor::MiddleLeft;
    addButton("AddInQueue", "txt_cheat_add", ui::kButtonGreen, {-200, 260}, 360,
              &CheatDataPanelController::OnClickAddItemInQueue);
    addButton("RemoveInQueue", "txt_cheat_remove", ui::kButtonRed, {200, 260}, 360,
              &CheatDataPanelController::OnClickRemoveItemInQueue);
    addButton("ClearBoard", "txt_cheat_clear_board", ui::kButtonOrange, {0, 130}, 520,
              &CheatDataPanelController::OnClickClearBoard);

    AddSectionTitle(window, "OrderTitle", texts.Get("txt_cheat_order"), 0);
    panel->ifTaskID = AddFormRow(window, "TaskID", texts.Get("txt_cheat_order_id"), "", -110);
    panel->ifTaskComplete =
        AddFormRow(window, "TaskComplete", texts.Get("txt_cheat_order_requires"),
                   texts.Get("txt_cheat_comma_list"), -220);
    panel->ifTaskRewards = AddFormRow(window, "TaskRewards", texts.Get("txt_cheat_order_rewards"),
                                      texts.Get("txt_cheat_comma_list"), -330);
    addButton("AddTask", "txt_cheat_add_order", ui::kButtonGreen, {0, -450}, 520,
              &CheatDataPanelController::OnClickAddTask);

    panel->ifEXP = AddFormRow(window, "EXP", texts.Get("txt_cheat_exp"), "", -580);
    addButton("SetAndSave", "txt_cheat_set_save", ui::kButtonBlue, {0, -710}, 520,
              &CheatDataPanelController::OnClickSetAndSave);
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    // The text was created empty, so it is filled once here before the first press.
    panel->ShowLastItemInQueue();
    return panel;
}

std::vector<KeyValue> CheatDataPanelController::CountedEntries(const std::string& text) {
    std::vector<KeyValue> entries;
    size_t from = 0;
    // For "a, b,a" (size 6) the parts start at 0, 2 and 5, and the loop ends with `from` at 7. The
    // test is <= so that `from` may equal the size, as after the last comma of "a,"; substr allows
    // that start and gives an empty part.
    while (from <= text.size()) {
        // Without a further comma, find gives npos. Capping it at the size makes the last part end
        // there and lets `from` pass the end; npos + 1 would wrap to 0 and restart the scan
        // forever.
        size_t comma = std::min(text.find(',', from), text.size());
        const std::string part =
            cheat_text::Trim(std::string_view(text).substr(from, comma - from));
        from = comma + 1;
        if (part.empty()) continue;
        // A linear search over a vector, not a map, keeps the entries in the order they were
        // typed.
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const KeyValue& e) { return e.Key == part; });
        if (entry == entries.end()) {
            entries.emplace_back(part, "1");
        } else {
            // Counts are stored as text, so a repeat reads the number, adds one and writes it
            // back: "1" becomes "2".
            entry->Value = std::to_string(entry->GetValueToInt() + 1);
        }
    }
    return entries;
}

void CheatDataPanelController::ShowLastItemInQueue() {
    DataController* data = DataController::Instance();
    engine::Text* shown = txtLastItemInQueue.Get();
    if (!data || !shown) return;
    const IngameItemList& queue = data->GetGameData().ListItemInQueue;
    shown->text = queue.empty() ? kEmptyQueueText : queue.back()->ID;
}

void CheatDataPanelController::OnClickAddItemInQueue() {
    DataController* data = DataController::Instance();
    const std::string id = cheat_text::Typed(ifQueueItemID);
    // An id that is not known is dropped without a message, and the shown text stays as it was.
    if (!data || !CheatController::IsKnownItem(id)) return;
    data->AddItemInQueue(std::make_shared<IngameItemData>(id, ::Point()), true);
    ShowLastItemInQueue();
}

void CheatDataPanelController::OnClickRemoveItemInQueue() {
    DataController* data = DataController::Instance();
    if (!data) return;
    const IngameItemList& queue = data->GetGameData().ListItemInQueue;
    // Calling back() on an empty list is undefined, so this test must stay ahead of the removal.
    if (queue.empty()) return;
    data->RemoveItemInQueue(queue.back().get());
    ShowLastItemInQueue();
}

void CheatDataPanelController::OnClickClearBoard() {
    BoardController* board = Board();
    if (!board) return;
    // Removing an item changes the list, so each pass takes the front again instead of holding an
    // iterator.
    while (!board->ItemControllers.empty()) {
        IItem* first = board->ItemControllers.front();
        // A view without a record skips this call and is left to the fallback below. Afterwards
        // `first` may be gone, so it is only compared as a pointer until it is found to be still
        // at the front.
        if (auto record = first->GetIngameItemData()) board->DestroyItem(*record);
        // The board finds views by their record; one it cannot find still goes.
        if (!board->ItemControllers.empty() && board->ItemControllers.front() == first) {
            board->RemoveItemController(first);
            first->OnRemove();
        }
    }
}

void CheatDataPanelController::OnClickAddTask() {
    DataController* data = DataController::Instance();
    if (!data) return;
    const std::string id = cheat_text::Typed(ifTaskID);
    if (id.empty()) {
        engine::log::Warning("cheat: a made-up order needs an id");
        return;
    }
    std::vector<GameTask>& current = data->ListGameCurrentTasks;
    // The id is what tells open orders apart here, so a second order with the same one is refused
    // before anything is built.
    if (std::any_of(current.begin(), current.end(),
                    [&](const GameTask& task) { return task.TaskID == id; })) {
        engine::log::Warning(engine::Cat("cheat: order ", id, " is already open"));
        return;
    }
    GameTask task;
    task.TaskID = id;
    task.CompleteCondition = CountedEntries(cheat_text::Typed(ifTaskComplete));
    task.Rewards = CountedEntries(cheat_text::Typed(ifTaskRewards));
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    engine::GameObject* cards = strip ? strip->TaskContainer.Get() : nullptr;
    // While no order is open, a lone child of the strip is no order's card.
    if (current.empty() && cards && cards->children().size() == 1) {
        // This has to happen before the new order is added, because the test relies on the list
        // still being empty.
        engine::Object::Destroy(cards->children().front().get());
    }
    // The order joins the list first, so that the strip's update already finds it. Without a strip
    // it is still added, just not drawn from here.
    current.push_back(std::move(task));
    if (strip) strip->UpdateGameTask();
}

void CheatDataPanelController::OnClickSetAndSave() {
    if (!cheat_text::Typed(ifEXP).empty()) {
        MessageManager::Send(Message(RuvoMessageType::OnGainExp));
    }
    // With no DataController the save is skipped, but the panel closes all the same.
    if (DataController* data = DataController::Instance()) data->SaveData(false);
    OnClickClose();
}

void CheatDataPanelController::OnClickClose() {
    PlayDisappearAndDestroy(gameObject());
}
