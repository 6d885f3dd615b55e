/*
 * Builds a popup for one board cell and carries out a single change to it. Spawn lays out the
 * form, and one of the two Init overloads must follow, since it binds the panel to a cell or an
 * item and decides which fields and which button are live. The click handlers check that binding,
 * act through the board found in ResourceHelper and then close the popup. A shared flag stops a
 * second action while the popup is disappearing.
 */
#include "core/devtools/CheatBoardPanelController.h"

#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "board/IngameItemData.h"
#include "core/GlobalTimer.h"
#include "core/ResourceHelper.h"
#include "core/devtools/CheatController.h"
#include "core/ui/CycleSelector.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/InputField.h"
#include "engine/Log.h"

namespace {

namespace ui = engine::art::ui;

// The statuses the editor offers, in ITEM_STATUS order.
constexpr int kStatusCount = static_cast<int>(ITEM_STATUS::SEAL_TO_NONE) + 1;
// Add and Remove share this size and the same position; Init shows one and hides the other.
constexpr engine::Vec2 kActionSize{400, 140};
constexpr float kActionY = -320;

BoardController* Board() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->BoardController : nullptr;
}

// The names are in the order of the status numbers, from "txt_cheat_status_0" upwards. OnClickAdd
// casts the selector's index straight to ITEM_STATUS, so leaving one out would shift every status
// after it.
std::vector<std::string> StatusNames() {
    std::vector<std::string> names;
    for (int status = 0; status < kStatusCount; ++status) {
        names.push_back(engine::Texts().Get("txt_cheat_status_" + std::to_string(status)));
    }
    return names;
}

}  // namespace

CheatBoardPanelController* CheatBoardPanelController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("CheatBoardPanel", {900, 1000}, texts.Get("txt_cheat_cell"));
    auto* panel = popup.root->AddComponent<CheatBoardPanelController>();
    engine::GameObject* window = popup.window;
    panel->ifID = AddFormRow(window, "ID", texts.Get("txt_cheat_item_id"), "", 250);
    panel->ddStatus =
        CycleSelector::Create(window, "Status", StatusNames(),
                              AddFormCaption(window, "Status", texts.Get("txt_cheat_status"), 120),
                              {kFormControlWidth, kFormControlHeight});
    panel->ifX = AddFormRow(window, "X", texts.Get("txt_cheat_cell_x"), "", -10);
    panel->ifY = AddFormRow(window, "Y", texts.Get("txt_cheat_cell_y"), "", -140);
    // Read-only in both modes: the new item's position comes from the holder, never from these two
    // fields.
    SetTextFieldEditable(*panel->ifX, false);
    SetTextFieldEditable(*panel->ifY, false);
    engine::Button* add = AddLabelledButton(window, "Add", texts.Get("txt_cheat_add"),
                                            ui::kButtonGreen, {0, kActionY}, kActionSize);
    add->onClick.Add([panel] { panel->OnClickAdd(); }, panel);
    panel->goBtnAdd = &add->gameObject();
    engine::Button* remove = AddLabelledButton(window, "Remove", texts.Get("txt_cheat_remove"),
                                               ui::kButtonRed, {0, kActionY}, kActionSize);
    remove->onClick.Add([panel] { panel->OnClickDelete(); }, panel);
    panel->goBtnRemove = &remove->gameObject();
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    return panel;
}

// `cell` must not be null. Clearing the record makes OnClickDelete do nothing in this mode.
void CheatBoardPanelController::Init(IHolder* cell) {
    holder = cell;
    item = nullptr;
    itemData_ = nullptr;
    const ::Point point = cell->GetPoint();
    ShowCell(point.X, point.Y);
    SetTextFieldEditable(*ifID, true);
    ddStatus->SetInteractable(true);
    goBtnAdd->SetActive(true);
    goBtnRemove->SetActive(false);
}

// `shown` must not be null. Without a holder OnClickAdd does nothing. If the item has no record,
// the fields are not filled and OnClickDelete returns early as well.
void CheatBoardPanelController::Init(IItem* shown) {
    item = shown;
    holder = nullptr;
    itemData_ = shown->GetIngameItemData();
    if (itemData_) {
        ifID->SetText(itemData_->ID);
        ddStatus->SetValue(static_cast<int>(itemData_->ITEM_STATUS));
        ShowCell(itemData_->Point.X, itemData_->Point.Y);
    }
    SetTextFieldEditable(*ifID, false);
    ddStatus->SetInteractable(false);
    goBtnAdd->SetActive(false);
    goBtnRemove->SetActive(true);
}

void CheatBoardPanelController::ShowCell(int x, int y) {
    ifX->SetText(std::to_string(x));
    ifY->SetText(std::to_string(y));
}

// The checks come before isClick is set, so after a mistyped id the panel stays open and the
// tester can correct it and press Add again.
void CheatBoardPanelController::OnClickAdd() {
    BoardController* board = Board();
    if (isClick || !holder || !board) return;
    const std::string id = cheat_text::Typed(ifID);
    if (!CheatController::IsKnownItem(id)) return;
    // The board may have filled the cell while the editor was open.
    if (!holder->IsEmptyHolder()) {
        engine::log::Warning("cheat: the edited cell is no longer empty");
        return;
    }
    // Set before the spawn, because the popup still plays its disappearance afterwards and another
    // press would add a second item.
    isClick = true;
    auto record = std::make_shared<IngameItemData>(id, holder->GetPoint());
    record->ITEM_STATUS = static_cast<ITEM_STATUS>(ddStatus->value());
    record->BubbleTimeStamp = GlobalTimer::GameNow();
    board->SpawnItemController(std::move(record), holder, engine::Vec2{});
    OnClickClose();
}

// Works from the record kept by Init rather than from the item's view. If the board is gone,
// nothing is removed but the panel still closes.
void CheatBoardPanelController::OnClickDelete() {
    if (isClick || !itemData_) return;
    isClick = true;
    if (BoardController* board = Board()) board->DestroyItem(*itemData_);
    OnClickClose();
}

void CheatBoardPanelController::OnClickClose() {
    PlayDisappearAndDestroy(gameObject());
}
