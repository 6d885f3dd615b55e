/*
 * Places a rectangle relative to its parent's. The anchors span a part of the parent's rect,
 * sizeDelta is added to the size of that part, and the anchored offset is counted from a reference
 * point inside it. The transform's local position may also be written from outside, so
 * TakeOverMoves turns such a move into a new offset before the offset is used or replaced.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject().parent();
    // With no parent rectangle the size comes from sizeDelta alone and the reference point is the
    // origin.
    if (!parent) return {};
    auto* parentRect = parent->GetComponent<RectTransform>();
    return parentRect ? parentRect->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    // With a parent 200 wide, anchors 0.25 to 0.75 and sizeDelta 10, the width is 110; a pivot of
    // 0.5 puts the left edge at -55.
    Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::ReferencePoint() const {
    Rect parent = ParentRect();
    Vec2 low = parent.min() + parent.size() * anchorMin;
    Vec2 high = parent.min() + parent.size() * anchorMax;
    return low + (high - low) * pivot;
}

void RectTransform::TakeOverMoves() {
    Vec2 local = transform().localPosition;
    if (!placed_) {
        anchored_ = local;
    } else if (local != lastLocal_) {
        // Measured from the reference of the last placement: with reference 100 and offset 20 the
        // object was at 120; moved to 150, its offset becomes 50.
        anchored_ = local - lastReference_;
    }
}

void RectTransform::Apply() {
    TakeOverMoves();
    lastReference_ = ReferencePoint();
    transform().localPosition = lastReference_ + anchored_;
    lastLocal_ = transform().localPosition;
    placed_ = true;
}

Vec2 RectTransform::anchoredPosition() {
    TakeOverMoves();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    TakeOverMoves();
    anchored_ = position;
    placed_ = true;
    lastReference_ = ReferencePoint();
    transform().localPosition = lastReference_ + anchored_;
    lastLocal_ = transform().localPosition;
}

void RectTransform::SetSize(Vec2 size) {
    // The inverse of rect(), valid for the parent's present size.
    Rect parent = ParentRect();
    sizeDelta = size - parent.size() * (anchorMax - anchorMin);
}

void RectTransform::Anchor(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(Padding inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Insets of 10 left and 30 right give -40; with pivot 0.5 the offset is 10 - 20 = -10. In a
    // parent 200 wide the rectangle then runs from 10 to 170.
    sizeDelta = {-(inset.left + inset.right), -(inset.top + inset.bottom)};
    // The pivot's offset that leaves the insets on each side.
    SetAnchoredPosition({inset.left - pivot.x * (inset.left + inset.right),
                         inset.bottom - pivot.y * (inset.bottom + inset.top)});
}

GameObject* CreateUiObject(std::string name, GameObject* parent, Vec2 anchor, Vec2 position,
                           Vec2 size) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>()->Anchor(anchor, position, size);
    return object;
}

GameObject* CreateStretchedUiObject(std::string name, GameObject* parent, Padding inset) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>()->Stretch(inset);
    return object;
}

Rect LocalRectOf(const GameObject& object, Vec2 size) {
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->rect();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

}  // namespace engine
