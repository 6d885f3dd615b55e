#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {

// Space kept free inside a rectangle, in its own units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// The rectangle of an interface object, laid out against its parent's
// rectangle. Anchors are fractions of the parent's rectangle (0,0 its
// bottom-left, 1,1 its top-right): equal anchors pin the object to a point of
// the parent, different ones stretch it with the parent. The pivot (fractions
// of the object's own rectangle) is the point the transform's position marks;
// `anchoredPosition` is the pivot's offset from the anchors' reference point.
//
// The transform's local position is derived from these on every layout pass;
// when something else (an animation) moves the transform, the new position is
// taken over as the anchored position.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  // the size beyond the anchors' span

    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    // The object's rectangle in its own space, around the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets sizeDelta so the rectangle has this size.
    void SetSize(Vec2 size);
    // Pins the object at a point of its parent (anchors equal).
    void Anchor(Vec2 anchor, Vec2 position, Vec2 size);
    // Stretches the object over its parent, inside `inset`.
    void Stretch(Padding inset = {});

    // Places the transform from the anchors (the layout pass calls it).
    void Apply();
    // The parent's rectangle in the parent's space (empty at the origin when
    // the parent has no RectTransform).
    Rect ParentRect() const;

private:
    void TakeOverMoves();
    Vec2 ReferencePoint() const;

    Vec2 anchored_{};
    Vec2 lastReference_{};
    Vec2 lastLocal_{};
    bool placed_ = false;
};

// A new interface object under `parent` pinned at `anchor` of the parent's
// rectangle (its pivot at `position` from there), of `size`.
GameObject* CreateUiObject(std::string name, GameObject* parent, Vec2 anchor, Vec2 position,
                           Vec2 size);
// A new interface object under `parent` stretched over it inside `inset`.
GameObject* CreateStretchedUiObject(std::string name, GameObject* parent, Padding inset = {});

// The rectangle an object draws or catches touches in, in its own space: its
// RectTransform's, or `size` centred on its position when it has none.
Rect LocalRectOf(const GameObject& object, Vec2 size);

}  // namespace engine
