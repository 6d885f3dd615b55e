#pragma once

#include <map>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class World;

// One pointer's state, handed to the handlers. Positions are screen points
// (logical pixels from the top-left corner).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since the last event of this pointer
    Vec2 pressPosition;
    int clickCount = 0;  // 2 for the second of two quick taps on one object
    bool dragging = false;
    bool eligibleForClick = false;
    // Cleared by a drag's target (a slider) to follow the pointer at once.
    bool useDragThreshold = true;

    GameObject* pointerEnter() const { return enter_.Get(); }  // under the pointer
    GameObject* pointerPress() const { return press_.Get(); }  // took the press
    GameObject* pointerDrag() const { return drag_.Get(); }    // is being dragged
    GameObject* pointerCurrentRaycast() const { return over_.Get(); }
    // The object under the pointer belongs to a canvas.
    bool overUI = false;

private:
    friend class EventSystem;
    Ref<GameObject> enter_;
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    Ref<GameObject> over_;
    std::vector<Ref<GameObject>> hovered_;
};

// Handlers a component implements to hear about pointers on its object (or,
// for press, click, drag and drop, on children that do not handle them).
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Told when a press lands that may turn into a drag of this object.
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
// Told when the selected object (a focused input field) loses the selection.
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Turns pointer events into handler calls on the objects under them.
//
// An object hears enter when the pointer comes over it or over one of its
// children, and exit when the pointer is over neither any more.
// A press goes to the first object up from the one hit that handles presses
// (or clicks). Moving further than `dragThreshold` from the press point
// begins a drag of the first object up that handles drags; a drag is never a
// click. While dragging, hit tests skip the dragged object and its children,
// so the objects under it hear enter and exit. On release, in this order:
// enter and exit for the release point, up to the pressed object, then
// either the click (released over the pressed object, no drag) or the drop on
// the object under the pointer, then the end of the drag, then exits.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 20;
    static constexpr double kMultiClickSeconds = 0.3;

    explicit EventSystem(World& world) : world_(world) {}

    float dragThreshold = kDefaultDragThreshold;
    // While false, a finger that goes down while another one is down is
    // ignored until it lifts.
    bool multiTouchEnabled = true;

    static EventSystem* Current();

    // Handles one pointer event at `now` (unscaled seconds).
    void Process(const PointerEvent& event, double now);
    // The topmost touch target at a screen point (skipping `skip` and its
    // children), and whether it is part of a canvas.
    GameObject* Raycast(Vec2 screen, const GameObject* skip = nullptr,
                        bool* overUI = nullptr) const;
    // Whether the pointer is down on something of a canvas.
    bool IsPointerOverUI(int pointerId) const;
    const PointerEventData* pointer(int pointerId) const;

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

private:
    void Press(PointerEventData& data, double now);
    void Move(PointerEventData& data, Vec2 position);
    void Release(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* target);

    struct LastClick {
        Ref<GameObject> object;
        double time = -1;
        int count = 0;
    };

    World& world_;
    std::map<int, PointerEventData> pointers_;
    std::map<int, LastClick> lastClicks_;
    Ref<GameObject> selected_;
};

}  // namespace engine
