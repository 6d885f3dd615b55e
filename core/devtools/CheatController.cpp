/*
 * Builds the cheat bar and connects its buttons to the board, the cell editor and the data panel.
 * Once started, the controller publishes itself in ResourceHelper, and it withdraws when
 * destroyed. Adding an item reads the typed id, checks it against the catalogue, spawns it and
 * then sends the board messages. The edit switch is one flag shown by two overlapping buttons, and
 * the text helpers here also serve the cell editor.
 */
#include "core/devtools/CheatController.h"

#include "board/BoardController.h"
#include "board/BoardMessages.h"
#include "board/BoardScreenArt.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/devtools/CheatBoardPanelController.h"
#include "core/devtools/CheatDataPanelController.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace {

namespace ui = engine::art::ui;

// The bar lies along the bottom edge of the screen.
constexpr engine::Vec2 kBarSize{1040, 128};
// Under the screen's title ribbon.
constexpr float kBarTopMargin = 240;
constexpr float kControlHeight = 96;

// Looked up on each use rather than kept, and null while there is no ResourceHelper, so callers
// must check it.
BoardController* Board() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->BoardController : nullptr;
}

}  // namespace

namespace cheat_text {

// Text with nothing but white space gives "". Otherwise both ends exist: for " 202_4_5" and a line
// break, first is 1 and last is 7, so 7 characters are kept.
std::string Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string Typed(const engine::Ref<engine::InputField>& field) {
    return field ? Trim(field->text()) : "";
}

}  // namespace cheat_text

// An empty id or an absent DataController counts as unknown and logs the same warning.
bool CheatController::IsKnownItem(const std::string& id) {
    DataController* data = DataController::Instance();
    if (data && !id.empty() && data->GetItemDataBase(id)) return true;
    engine::log::Warning(engine::Cat("cheat: no item \"", id, "\" in the item catalogue"));
    return false;
}

// In Start: the board screen's registry may wake after the bar.
void CheatController::Start() {
    if (ResourceHelper* resources = ResourceHelper::Instance()) resources->cc = this;
}

// Clears the entry only if it still points here, so that destroying an old bar does not unregister
// one that started later.
void CheatController::OnDestroy() {
    ResourceHelper* resources = ResourceHelper::Instance();
    if (resources && resources->cc == this) resources->cc = nullptr;
}

// The free cell is looked for before the id is read, so a full board ends the call without a
// warning about the id. Both messages come after the spawn, and no early return sends them.
void CheatController::OnBtnAddClick() {
    BoardController* board = Board();
    if (!board) return;
    IHolder* cell = board->GetRandomEmptyItemHolder();
    if (!cell) return;
    const std::string id = cheat_text::Typed(inputField);
    if (!IsKnownItem(id)) return;
    const engine::Vec2 from = inputField ? inputField->transform().Position() : engine::Vec2{};
    board->SpawnItemController(id, cell, from, ITEM_STATUS::NONE);
    board->CheckSubTypeDrop();
    MessageManager::Send(MakeMessage(ItemSpawnedPayload{id, ITEM_STATUS::NONE}));
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
}

void CheatController::OnClickBoardCheat() {
    IsEdit = !IsEdit;
    ShowEditSwitch();
}

// Keeps exactly one face active, following IsEdit. A face that is missing is skipped.
void CheatController::ShowEditSwitch() {
    if (engine::GameObject* on = goBtnEditOn.Get()) on->SetActive(IsEdit);
    if (engine::GameObject* off = goBtnEditOff.Get()) off->SetActive(!IsEdit);
}

// Each call opens a new popup and binds it at once; a null holder opens none.
void CheatController::OnShowCheatPanel(IHolder* holder) {
    if (holder) CheatBoardPanelController::Spawn()->Init(holder);
}

void CheatController::OnShowCheatPanel(IItem* item) {
    if (item) CheatBoardPanelController::Spawn()->Init(item);
}

void CheatController::OnClickCheatData() {
    CheatDataPanelController::Spawn();
}

void CheatController::SetCheatText(const std::string& id) {
    if (inputField) inputField->SetText(id);
}

// The child positions are offsets from the bar's middle, whose half-width is 520. "Data", for
// example, spans 410 - 85 = 325 to 410 + 85 = 495, so a wider control has to be checked against
// its neighbours and that edge.
CheatController* CreateCheatBar(engine::GameObject* screen) {
    board_screen_art::Register();
    auto& texts = engine::Texts();
    engine::GameObject* bar = engine::CreateUiObject(
        "CheatBar", screen, {0.5f, 1}, {0, -(kBarTopMargin + kBarSize.y / 2)}, kBarSize);
    bar->SetActive(false);
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kPanelDark, engine::Image::Type::Sliced);
    auto* cheat = bar->AddComponent<CheatController>();

    // Only a picture, so it is taken out of hit testing and does not catch taps.
    engine::AddImage(engine::CreateUiObject("Wrench", bar, {0.5f, 0.5f}, {-468, 0}, {84, 84}),
                     board_screen_art::kAtlas, board_screen_art::kCheat)
        ->raycastTarget = false;
    cheat->inputField = AddTextField(bar, "ItemID", texts.Get("txt_cheat_item_id"), {-236, 0},
                                     {340, kControlHeight});
    AddLabelledButton(bar, "Add", texts.Get("txt_cheat_add"), ui::kButtonGreen, {20, 0},
                      {150, kControlHeight})
        ->onClick.Add([cheat] { cheat->OnBtnAddClick(); }, cheat);
    // Both faces get the same place, size and handler, so a press toggles the mode whichever one
    // is showing.
    auto addEditFace = [&](const char* name, const char* label, const char* sprite) {
        engine::Button* face =
            AddLabelledButton(bar, name, texts.Get(label), sprite, {210, 0}, {210, kControlHeight});
        face->onClick.Add([cheat] { cheat->OnClickBoardCheat(); }, cheat);
        return &face->gameObject();
    };
    cheat->goBtnEditOff = addEditFace("EditOff", "txt_cheat_edit", ui::kButtonGrey);
    cheat->goBtnEditOn = addEditFace("EditOn", "txt_cheat_editing", ui::kButtonOrange);
    AddLabelledButton(bar, "Data", texts.Get("txt_cheat_data"), ui::kButtonBlue, {410, 0},
                      {170, kControlHeight})
        ->onClick.Add([cheat] { cheat->OnClickCheatData(); }, cheat);
    // Matches IsEdit, which starts as false; from then on ShowEditSwitch swaps the faces.
    cheat->goBtnEditOn->SetActive(false);
    return cheat;
}
