#pragma once

#include "board/IHolder.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"

class BoardController;

// A cell of the main board. Its point comes from its object's name ("3_5"
// is (3, 5)). While an item is dragged, the cells it passes over choose
// where it will land: the last empty or swappable cell the finger passed,
// or a merge partner it was released on. While the testers' cheat bar edits
// the board, a tap on an empty cell opens the cell editor.
class ItemHolder : public engine::Component,
                   public IHolder,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IDropHandler,
                   public engine::IPointerClickHandler {
public:
    // The view in the cell, or null.
    IItem* ItemController = nullptr;

    ::Point GetPoint() override;
    // Follows the cell's children: a view that has left stops counting, a
    // view put under the cell by other means starts counting.
    bool IsEmptyHolder() override;
    std::shared_ptr<IngameItemData> GetChildIngameItemData() override;
    void SetIItem(IItem* item) override { ItemController = item; }
    engine::Transform& GetTransform() override;
    IItem* GetIItem() override { return ItemController; }
    engine::Vec2 GetPosition() override;

    // The board the cell belongs to: the main board, or null outside the
    // board scene.
    virtual BoardController* OwnBoard() const;
    // The item being dragged on the cell's board, or null.
    IItem* currentMoving() const;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnDrop(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    // Entering or leaving: an empty or swappable cell becomes the dragged
    // item's target. The dragged item when the cell holds another view.
    IItem* MarkTarget();
    // The view in the cell and the dragged one could merge.
    bool CanMergeWith(IItem* moving) const;

    ::Point point_;
    bool isInit_ = false;
};
