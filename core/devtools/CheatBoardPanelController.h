#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine
class CycleSelector;
class IHolder;
class IItem;
struct IngameItemData;

// The testers' editor of one board cell. For an empty cell it puts a new
// item of the typed id and the chosen status there; for an item it shows
// the item and removes it. It acts at most once, then closes.
class CheatBoardPanelController : public engine::Component {
public:
    engine::Ref<engine::InputField> ifID;
    // The option index is the ITEM_STATUS number.
    engine::Ref<CycleSelector> ddStatus;
    // The cell's coordinates, shown only.
    engine::Ref<engine::InputField> ifX;
    engine::Ref<engine::InputField> ifY;
    engine::Ref<engine::GameObject> goBtnAdd;
    engine::Ref<engine::GameObject> goBtnRemove;
    // The empty cell being edited, or null.
    IHolder* holder = nullptr;
    // The item being edited, or null.
    IItem* item = nullptr;
    // The panel has acted.
    bool isClick = false;

    // A new editor popup, not yet set to a cell.
    static CheatBoardPanelController* Spawn();

    // An empty cell: the id and the status are typed and chosen.
    void Init(IHolder* cell);
    // A cell with an item: its id, status and cell are shown; it can be removed.
    void Init(IItem* shown);
    // Puts a new item of the typed id (known to the catalogue) and the chosen
    // status into the empty cell, flying from the world origin, and closes.
    void OnClickAdd();
    // Removes the shown item from the board and closes.
    void OnClickDelete();
    void OnClickClose();

private:
    void ShowCell(int x, int y);

    // The record of the item shown: the view may show another one later.
    std::shared_ptr<IngameItemData> itemData_;
};
