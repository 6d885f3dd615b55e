/*
 * Tracks which view occupies a cell and turns pointer events during a drag into the dragged view's
 * landing cell. Enter and exit both go through MarkTarget, which may set the target and hands back
 * the dragged view only when another view is here, so the merge highlight can be switched. The
 * shared state is the ItemController pointer, which IsEmptyHolder reconciles with the cell's
 * active children.
 */
#include "board/ItemHolder.h"

#include "board/BoardController.h"
#include "board/IBoardCheat.h"
#include "board/IItem.h"
#include "board/IngameItemData.h"
#include "core/ResourceHelper.h"
#include "engine/GameObject.h"

::Point ItemHolder::GetPoint() {
    if (!isInit_) {
        // Parsed once: renaming the object after the first call does not change the point.
        point_ = ::Point(gameObject().name());
        isInit_ = true;
    }
    return point_;
}

bool ItemHolder::IsEmptyHolder() {
    IItem* child = nullptr;
    for (const auto& object : gameObject().children()) {
        if (!object->activeSelf()) continue;
        if ((child = object->GetComponent<IItem>())) break;
    }
    // Inactive children were skipped above, so a cell whose only view is deactivated counts as
    // empty and forgets it.
    if (ItemController && !child) ItemController = nullptr;
    if (!ItemController && child) ItemController = child;
    return ItemController == nullptr;
}

std::shared_ptr<IngameItemData> ItemHolder::GetChildIngameItemData() {
    return ItemController ? ItemController->GetIngameItemData() : nullptr;
}

engine::Transform& ItemHolder::GetTransform() {
    return transform();
}

engine::Vec2 ItemHolder::GetPosition() {
    return transform().Position();
}

BoardController* ItemHolder::OwnBoard() const {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->BoardController : nullptr;
}

IItem* ItemHolder::currentMoving() const {
    BoardController* board = OwnBoard();
    return board ? board->CurrentMoveItem : nullptr;
}

bool ItemHolder::CanMergeWith(IItem* moving) const {
    // Both sides must agree: the resting view accepts the id and the dragged item itself may
    // merge. ItemController must not be null here; callers check it first.
    auto dragged = moving->GetIngameItemData();
    return dragged && ItemController->CanMerge(dragged->ID) && dragged->CanMerge();
}

IItem* ItemHolder::MarkTarget() {
    IItem* moving = currentMoving();
    if (!moving || ItemController == moving) return nullptr;
    // A view that cannot swap leaves the previously chosen target in place.
    if (!ItemController || ItemController->CanSwap()) moving->SetPlaceHolderParent(this);
    return ItemController ? moving : nullptr;
}

void ItemHolder::OnPointerEnter(engine::PointerEventData&) {
    IItem* moving = MarkTarget();
    if (!moving || !CanMergeWith(moving)) return;
    ItemController->DOCanMergeAnimation({});
    moving->SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
}

void ItemHolder::OnPointerExit(engine::PointerEventData&) {
    IItem* moving = MarkTarget();
    if (!moving || !CanMergeWith(moving)) return;
    ItemController->KillCanMergeAnimation();
    moving->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    if (BoardController* board = OwnBoard()) {
        board->CheckKillCanMergeAnimation(ItemController, false);
        board->CheckKillCanMergeAnimation(moving, false);
    }
}

void ItemHolder::OnDrop(engine::PointerEventData& data) {
    IItem* moving = currentMoving();
    if (!moving || !ItemController || ItemController == moving) return;
    engine::GameObject* dropped = data.pointerDrag();
    if (!dropped || dropped->GetComponent<IItem>() != moving) return;
    // A merge partner may refuse swapping, so MarkTarget may have left the target elsewhere; the
    // release sets it here.
    if (CanMergeWith(moving)) moving->SetPlaceHolderParent(this);
}

void ItemHolder::OnPointerClick(engine::PointerEventData&) {
    IBoardCheat* cheat = IBoardCheat::Editing();
    if (cheat && IsEmptyHolder()) cheat->OnShowCheatPanel(this);
}
