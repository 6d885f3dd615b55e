/*
 * Builds a form that overrides the dice event's state for testing and writes the entries to the
 * running controller and the save data. Spawn creates the inputs and connects the buttons; Start
 * then takes the current die and mode from the controller. Changes on the form stay in the panel
 * until OnClickOK, which reads all inputs before it writes any, so one bad entry leaves the game
 * as it was. Both OK and the close button end in OnClickClose.
 */
#include "liveops/dice/Event1001CheatPanelController.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/ScreenArt.h"
#include "core/ui/CycleSelector.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "liveops/dice/Event1001Controller.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

constexpr Vec2 kWindowSize{960, 1500};

std::string Typed(const engine::Ref<engine::InputField>& field) {
    const engine::InputField* input = field.Get();
    if (!input) return "";
    const std::string& text = input->text();
    // Trims blanks from both ends. The predicates take unsigned char because std::isspace is
    // undefined for negative char values.
    const auto first =
        std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) {
                          return std::isspace(c);
                      }).base();
    // With nothing but blanks, `first` ends up past `last`, and the result is the empty string.
    return first < last ? std::string(first, last) : "";
}

// Shows or hides an input together with its caption.
void ShowRow(const engine::Ref<engine::InputField>& field, bool shown) {
    engine::InputField* input = field.Get();
    if (!input) return;
    GameObject& row = input->gameObject();
    row.SetActive(shown);
    if (GameObject* form = row.parent()) {
        // The caption is a sibling found by name, the input's name plus "Caption", so renaming one
        // without the other leaves the caption unchanged.
        if (GameObject* caption = form->Find(row.name() + "Caption")) caption->SetActive(shown);
    }
}

void SetTyped(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (engine::InputField* input = field.Get()) input->SetText(text);
}

// One input of the panel: its value when filled with a whole number of 0 or
// more, none when empty; a bad value sets `refused`.
std::optional<int> Read(const engine::Ref<engine::InputField>& field, const char* name,
                        bool& refused) {
    // An empty input returns none and leaves `refused` alone, meaning "keep the current value". A
    // bad one also returns none, so callers must check `refused`. The flag is never cleared here,
    // which lets one flag gather the result of several reads.
    const std::string text = Typed(field);
    if (text.empty()) return std::nullopt;
    const auto value = ParseInt(text);
    if (!value || *value < 0) {
        engine::log::Warning(engine::Cat("dice cheat: ", name, " '", engine::Excerpt(text),
                                         "' is no whole number of 0 or more; nothing was changed"));
        refused = true;
        return std::nullopt;
    }
    return value;
}

}  // namespace

Event1001CheatPanelController* Event1001CheatPanelController::Spawn() {
    PopupParts popup = CreatePopup("Event1001CheatPanel", kWindowSize, "Dice Cheats");
    auto* panel = popup.root->AddComponent<Event1001CheatPanelController>();
    // The button callbacks capture this reference rather than the raw pointer and test it before
    // use, as a click may come when the panel is gone.
    engine::Ref<Event1001CheatPanelController> self = panel;
    GameObject* window = popup.window;

    const Vec2 type = AddFormCaption(window, "DiceTypeCaption", "Dice type", 520);
    CycleSelector* selector =
        CycleSelector::Create(window, "DiceType", {"White", "Yellow", "Red", "Green"}, type,
                              {kFormControlWidth, kFormControlHeight});
    if (engine::Button* button = selector->button.Get()) {
        button->onClick.Add([self] {
            if (self && self->ddDiceType) self->OnChangeDice(self->ddDiceType->value());
        });
    }
    panel->ddDiceType = selector;
    panel->ifAmount = AddFormRow(window, "ifAmount", "Amount", "", 400);
    panel->ifRoll1 = AddFormRow(window, "ifRoll1", "Face 1", "1-6", 280);
    panel->ifRoll2 = AddFormRow(window, "ifRoll2", "Face 2", "1-6", 160);
    panel->ifLevel = AddFormRow(window, "ifLevel", "Lap", "", 40);
    panel->ifPoint = AddFormRow(window, "ifPoint", "Points", "", -80);
    panel->ifStep = AddFormRow(window, "ifStep", "Step", "", -200);

    const Vec2 mode = AddFormCaption(window, "GDModeCaption", "Balancing", -330);
    engine::Button* toggle = AddLabelledButton(window, "GDMode", "", ui::kButtonGrey, mode,
                                               {kFormControlWidth, kFormControlHeight});
    GameObject* on = engine::CreateStretchedUiObject("On", &toggle->gameObject());
    // Takes no raycasts, so the green picture covering the toggle does not catch the clicks meant
    // for the button beneath it.
    engine::AddImage(on, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    AddLabel(engine::CreateStretchedUiObject("Text", on), "ON", 48, engine::Color::White(),
             engine::Color::Bytes(0x1E, 0x5A, 0x1E));
    GameObject* off = engine::CreateStretchedUiObject("Off", &toggle->gameObject());
    AddLabel(engine::CreateStretchedUiObject("Text", off), "OFF", 48, engine::Color::White(),
             engine::Color::Bytes(0x40, 0x40, 0x48));
    panel->goGDModeOn = on;
    panel->goGDModeOff = off;
    toggle->onClick.Add([self] {
        // Asks for the opposite of the panel's own flag; the controller's mode changes only on OK.
        if (self) self->OnClickGDMode(!self->isGDMode);
    });

    AddLabelledButton(window, "CheatOK", "OK", ui::kButtonGreen, {0, -520}, {420, 130})
        ->onClick.Add([self] {
            if (self) self->OnClickOK();
        });
    popup.close->onClick.Add([self] {
        if (self) self->OnClickClose();
    });
    return panel;
}

void Event1001CheatPanelController::Start() {
    Event1001Controller* play = Event1001Controller::Instance();
    currentDice = play ? play->CurrentDice : EEvent1001Dice::White;
    // The dice types count from 1 and the selector's entries from 0, so White is entry 0.
    const int index = static_cast<int>(currentDice) - 1;
    if (CycleSelector* selector = ddDiceType.Get()) selector->SetValue(index);
    // Called by hand because Spawn ties OnChangeDice to the button's click, and here the value is
    // set by code. It shows the face rows that fit the die.
    OnChangeDice(index);
    // Without a controller the mode shows as off.
    isGDMode = play && play->IsGDMode;
    ShowGDMode();
}

void Event1001CheatPanelController::OnChangeDice(int index) {
    // An index outside the list is ignored, and the previous die and rows stay.
    if (index < 0 || index >= Event1001Controller::MaxDiceID) return;
    currentDice = static_cast<EEvent1001Dice>(index + 1);
    // White, Yellow and Red take a first face and Red alone a second. Green has neither, since its
    // throw goes to the next lucky cell whatever faces are forced.
    ShowRow(ifRoll1, index <= 2);
    ShowRow(ifRoll2, index == 2);
}

void Event1001CheatPanelController::OnClickGDMode(bool active) {
    isGDMode = active;
    ShowGDMode();
    // Turning the mode off keeps what is typed; turning it on fills in a fixed starting state for
    // the white dice, which still needs OK to take effect.
    if (!active) return;
    if (CycleSelector* selector = ddDiceType.Get()) selector->SetValue(0);
    OnChangeDice(0);
    SetTyped(ifAmount, "2500");
    SetTyped(ifRoll1, "3");
    SetTyped(ifPoint, "0");
    SetTyped(ifLevel, "0");
    SetTyped(ifStep, "0");
}

void Event1001CheatPanelController::ShowGDMode() {
    engine::SetActive(goGDModeOn, isGDMode);
    engine::SetActive(goGDModeOff, !isGDMode);
}

void Event1001CheatPanelController::OnClickOK() {
    Event1001Controller* play = Event1001Controller::Instance();
    DataController* data = DataController::Instance();
    // The closing check stops a second OK from applying the values again while the panel is
    // disappearing.
    if (!play || !data || closing_) return;
    bool refused = false;
    const std::optional<int> amount = Read(ifAmount, "amount", refused);
    const std::optional<int> roll1 = Read(ifRoll1, "face 1", refused);
    const std::optional<int> roll2 = Read(ifRoll2, "face 2", refused);
    const std::optional<int> level = Read(ifLevel, "lap", refused);
    const std::optional<int> point = Read(ifPoint, "points", refused);
    const std::optional<int> step = Read(ifStep, "step", refused);
    // Must stay between the reads and the first write, as this is what makes the form apply all or
    // nothing.
    if (refused) return;

    Event1001Data& event = data->LiveopsData().Event1001;
    // The amount goes to the die type selected on the panel, not to the one the controller is
    // playing.
    if (amount) event.SetDice(currentDice, *amount);
    // Faces above 6 are cut to 6, so 9 is stored as 6. A 0 is kept and switches the forced face
    // off, as ChooseFaces acts only on values above 0.
    if (roll1) play->CheatRoll1 = std::min(*roll1, 6);
    if (roll2) play->CheatRoll2 = std::min(*roll2, 6);
    if (level) {
        // Written before the two updates, so that they run with the new lap count in place.
        event.Level = *level;
        play->UpdateBoard();
        play->UpdateTextLevel();
    }
    if (point) event.Point = *point;
    if (step) {
        event.Step = *step;
        play->UpdateCheatStep();
    }
    // Compares with the controller's old flag, so InitLog runs only when the mode goes from off to
    // on; the assignment below must stay after it.
    if (isGDMode && !play->IsGDMode) play->InitLog();
    play->IsGDMode = isGDMode;
    // Saves and sends the change message once, after all values are in place, so listeners do not
    // see a half-applied form.
    data->SaveData(false);
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    OnClickClose();
}

void Event1001CheatPanelController::OnClickClose() {
    // Lets the disappearing animation start once only, however often OK or close is pressed.
    if (closing_) return;
    closing_ = true;
    PlayDisappearAndDestroy(gameObject());
}
