#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Rect.h"

namespace engine {

class RectTransform;

// Content larger than its viewport, moved by dragging: it keeps sliding
// after a flick (slowing down) and springs back when pulled past an edge.
// `content` must be a child of the viewport (of this object when `viewport`
// is unset); clip the viewport with a RectMask.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // speed kept after one second
    Event<Vec2> onValueChanged;       // the content's new position

    // The content's anchored position. Setting it stops any sliding.
    Vec2 contentPosition() const;
    void SetContentPosition(Vec2 position);
    // 0 at the left (bottom), 1 at the right (top) end of the scroll range.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    // The viewport's rectangle, and the content's in the viewport's space
    // (grown to the viewport's size when smaller).
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content would be past the edges after moving by `delta`.
    Vec2 OffsetOutside(Vec2 delta) const;
    void MoveContent(Vec2 position);

    Vec2 velocity_{};

private:
    GameObject* ViewportObject() const;
    Vec2 PointerInViewport(Vec2 screen) const;

    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
};

// A scroll view over a long list of equal-sized items that makes only the
// items in view (plus one each side), recycling those scrolled out, and can
// snap to the nearest item when it comes to rest. `createItem` makes an item
// view under the content; `bindItem` fills it for an index.
class ScrollList : public ScrollView {
public:
    enum class SnapAlign { Start, Center };

    float itemExtent = 200;  // along the scrolling direction
    float spacing = 0;
    std::function<GameObject*(GameObject* content)> createItem;
    std::function<void(GameObject* item, int index)> bindItem;
    bool snap = false;
    SnapAlign snapAlign = SnapAlign::Start;
    float snapRate = 12;                // per second, exponential
    float snapVelocityThreshold = 300;  // units per second
    Event<int> onSnapped;

    int itemCount() const { return count_; }
    void SetItemCount(int count);
    // Binds every shown item again (the data changed).
    void Refresh();
    // Brings an item to the snap point: at once, or moving there.
    void ScrollTo(int index, bool animate);
    // The item whose snap point is nearest to the current position.
    int currentIndex() const;
    GameObject* ItemAt(int index) const;
    int shownCount() const { return static_cast<int>(shown_.size()); }

    void OnBeginDrag(PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float Step() const { return itemExtent + spacing; }
    float ViewLength() const;
    float Scrolled() const;
    void SetScrolled(float along);
    float SnapPoint(int index) const;
    void LayOutContent();
    void Recycle();
    void Place(GameObject* item, int index) const;

    int count_ = 0;
    std::map<int, Ref<GameObject>> shown_;
    std::vector<Ref<GameObject>> spare_;
    std::optional<int> snapTarget_;
};

}  // namespace engine
