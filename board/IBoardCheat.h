#pragma once

#include <string>

class IHolder;
class IItem;

// The testers' cheat bar as the board's items and cells see it. The bar
// itself is a tester's tool above the board (CheatController); while it runs
// it is ResourceHelper::cc.
class IBoardCheat {
public:
    // The cheat bar in play while its board-edit switch is on, else null.
    static IBoardCheat* Editing();
    // The cheat bar in play, else null.
    static IBoardCheat* InPlay();

    // The board-edit switch is on: a tap on a cell opens the cell editor
    // instead of playing.
    virtual bool IsEditing() const = 0;
    // Opens the cell editor for an empty cell, or for the cell of an item.
    virtual void OnShowCheatPanel(IHolder* holder) = 0;
    virtual void OnShowCheatPanel(IItem* item) = 0;
    // Shows an item id in the bar's item field.
    virtual void SetCheatText(const std::string& id) = 0;

protected:
    ~IBoardCheat() = default;
};
