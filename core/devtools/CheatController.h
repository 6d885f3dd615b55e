#pragma once

#include <string>
#include <string_view>

#include "board/IBoardCheat.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

// The testers' cheat bar of the board screen: an item-id field whose item
// "Add" spawns onto a random free cell, the board-edit switch (while it is on,
// a tap on a cell opens the cell editor instead of playing), and the button
// of the data panel. Board items write their id into the field when they are
// tapped or merged, so a tester copies an item by tapping it and pressing
// "Add". Once it has started it is ResourceHelper::cc.
class CheatController : public engine::Component, public IBoardCheat {
public:
    engine::Ref<engine::InputField> inputField;
    // The board-edit switch.
    bool IsEdit = false;
    // The two faces of the edit switch.
    engine::Ref<engine::GameObject> goBtnEditOff;
    engine::Ref<engine::GameObject> goBtnEditOn;

    // The item catalogue defines `id`; an unknown id is logged.
    static bool IsKnownItem(const std::string& id);

    // Spawns the item of the field onto a random free cell, flying from the
    // field; nothing on a full board or for an id the catalogue does not know.
    void OnBtnAddClick();
    void OnClickBoardCheat();
    bool IsEditing() const override { return IsEdit; }
    void OnShowCheatPanel(IHolder* holder) override;
    void OnShowCheatPanel(IItem* item) override;
    void OnClickCheatData();
    void SetCheatText(const std::string& id) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowEditSwitch();
};

// The texts the testers type.
namespace cheat_text {
// `text` without white space at either end.
std::string Trim(std::string_view text);
// What is typed in `field`, trimmed; "" without a field.
std::string Typed(const engine::Ref<engine::InputField>& field);
}  // namespace cheat_text

// Builds the cheat bar under `screen`: a compact strip across the top of the
// screen, under its title, hidden; the board screen shows it to testers.
CheatController* CreateCheatBar(engine::GameObject* screen);
