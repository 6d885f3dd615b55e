/*
 * Places the active children that have a RectTransform in one row or column inside the padding.
 * Arrange first measures them as (along, across) pairs, so one set of sums serves both directions,
 * then swaps back when it writes each child's anchors, size and position.
 */
#include "engine/LayoutGroup.h"

#include <vector>

#include "engine/GameObject.h"

namespace engine {

void LayoutGroup::Arrange() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children;
    for (auto& child : gameObject().children()) {
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
    }
    if (children.empty()) return;

    Rect r = own->rect();
    float innerWidth = r.width - padding.left - padding.right;
    float innerHeight = r.height - padding.top - padding.bottom;
    float innerMain = horizontal_ ? innerWidth : innerHeight;
    float innerCross = horizontal_ ? innerHeight : innerWidth;
    float n = static_cast<float>(children.size());
    // The gaps come off first: 320 units, three children and spacing 10 give (320 - 20) / 3 = 100
    // each.
    float shared = (innerMain - spacing * (n - 1)) / n;

    std::vector<Vec2> sizes;  // (along the row, across it)
    float total = spacing * (n - 1);
    for (auto* child : children) {
        Vec2 s = child->size();
        Vec2 main = horizontal_ ? s : Vec2{s.y, s.x};
        if (expandChildren) main = {shared, innerCross};
        sizes.push_back(main);
        total += main.x;
    }
    // The value is read as row * 3 + column: 5 gives column 2, so alongX is 1, and row 1, so
    // alongY is 0.5.
    int anchor = static_cast<int>(childAlignment);
    float alongX = static_cast<float>(anchor % 3) / 2;  // 0 left .. 1 right
    float alongY = static_cast<float>(anchor / 3) / 2;  // 0 top .. 1 bottom
    // Negative when the children overflow, so centred content spills over both ends.
    float cursor = (innerMain - total) * (horizontal_ ? alongX : alongY);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        Vec2 main = sizes[i];
        float crossOffset = (innerCross - main.y) * (horizontal_ ? alongY : alongX);
        // The child's top-left corner from the padding's top-left, y downwards.
        Vec2 corner = horizontal_ ? Vec2{cursor, crossOffset} : Vec2{crossOffset, cursor};
        Vec2 size = horizontal_ ? main : Vec2{main.y, main.x};
        child->anchorMin = child->anchorMax = {0, 1};
        child->sizeDelta = size;
        // Positions refer to the pivot, with y upwards from the top-left anchor. With padding 10,
        // a first child of 100 x 40 and pivot 0.5 lands at (60, -30).
        child->SetAnchoredPosition({padding.left + corner.x + child->pivot.x * size.x,
                                    -(padding.top + corner.y) - (1 - child->pivot.y) * size.y});
        cursor += main.x + spacing;
    }
}

}  // namespace engine
