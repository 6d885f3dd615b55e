/*
 * Turns raw pointer events into press, click, drag, drop and hover calls on scene objects. Process
 * keeps one data record per pointer from Down to Up and passes it to Press, Move and Release. Each
 * of these casts a ray to find the object under the pointer, or reuses the last result, and then
 * updates the hover list. Events go to the nearest object, from the hit upwards, that has an
 * active handler of the right kind. Handlers share the pointer's record, so fields are set before
 * the calls that may read them.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "SceneWalk.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Presentation.h"

namespace engine {
namespace {

// An object counts as being under itself.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

template <class Handler>
std::vector<Handler*> HandlersOn(GameObject* object) {
    std::vector<Handler*> handlers;
    // Null and inactive objects yield an empty list, so callers can pass a target without checking
    // it.
    if (!object || !object->activeInHierarchy()) return handlers;
    for (auto& c : object->components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back(h);
    }
    return handlers;
}

// Calls `fn` on the object's handlers of that kind; whether there were any.
template <class Handler, class Fn>
bool Execute(GameObject* object, Fn&& fn) {
    auto handlers = HandlersOn<Handler>(object);
    for (Handler* h : handlers) fn(*h);
    return !handlers.empty();
}

// The first object from `object` up that handles events of that kind.
template <class Handler>
GameObject* HandlerOf(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        if (!HandlersOn<Handler>(o).empty()) return o;
    }
    return nullptr;
}

template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
    GameObject* target = HandlerOf<Handler>(object);
    if (target) Execute<Handler>(target, fn);
    return target;
}

}  // namespace

EventSystem* EventSystem::Current() {
    Presentation* presentation = Presentation::Current();
    return presentation ? &presentation->events() : nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* data = pointer(pointerId);
    return data && data->overUI;
}

GameObject* EventSystem::Raycast(Vec2 screen, const GameObject* skip, bool* overUI) const {
    if (overUI) *overUI = false;
    // Layout is brought up to date first, so hits are tested against current positions.
    UpdateLayout(world_);
    auto visuals = CollectVisuals(world_);
    // Goes through the visuals from last to first, and the first one that passes all tests takes
    // the hit.
    for (auto it = visuals.rbegin(); it != visuals.rend(); ++it) {
        const Visual& v = *it;
        if (!v.state.blocksRaycasts) continue;
        // A hit box counts anywhere, while a graphic counts only on a canvas and with
        // raycastTarget set.
        bool target = v.hitBox || (v.canvas && v.graphic && v.graphic->raycastTarget);
        // Skipping covers the whole subtree, so the children of a dragged object do not get in the
        // way either.
        if (!target || (skip && IsUnder(v.object, skip))) continue;
        if (!HitsVisual(v, screen)) continue;
        if (overUI) *overUI = v.canvas != nullptr;
        return v.object;
    }
    return nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Changed before the old object is told, so OnDeselect already sees the new selection.
    selected_ = object;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::Process(const PointerEvent& event, double now) {
    using Type = PointerEvent::Type;
    auto it = pointers_.find(event.pointerId);
    switch (event.type) {
        case Type::Down: {
            // A pointer that goes down twice lost its release: finish the first press.
            if (it != pointers_.end()) {
                Release(it->second);
                pointers_.erase(it);
            }
            // Without multi-touch, a second pointer is ignored while another is down. It gets no
            // record, so its later Move and Up events do nothing.
            if (!multiTouchEnabled && !pointers_.empty()) break;
            PointerEventData& data = pointers_[event.pointerId];
            data.pointerId = event.pointerId;
            data.position = data.pressPosition = event.position;
            Press(data, now);
            break;
        }
        case Type::Move:
            if (it != pointers_.end()) Move(it->second, event.position);
            break;
        case Type::Up:
            if (it == pointers_.end()) break;
            // A last move brings the hit object and any drag up to date before the release decides
            // between click and drop.
            if (event.position != it->second.position) Move(it->second, event.position);
            Release(it->second);
            pointers_.erase(event.pointerId);
            break;
        case Type::Wheel:
            break;
    }
}

void EventSystem::Press(PointerEventData& data, double now) {
    GameObject* hit = Raycast(data.position, nullptr, &data.overUI);
    data.over_ = hit;
    UpdateHover(data, hit);
    // Pressing outside the selected object clears the selection; pressing it or one of its
    // children keeps it.
    if (GameObject* selected = selected_.Get(); selected && !(hit && IsUnder(hit, selected))) {
        SetSelected(nullptr);
    }
    data.delta = {};
    data.dragging = false;
    data.eligibleForClick = true;

    // An object that handles pointer down takes the press even if a click handler sits nearer to
    // the hit. Click handlers are the fallback, so a plain clickable object can be pressed too.
    GameObject* pressed = HandlerOf<IPointerDownHandler>(hit);
    if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
    LastClick& last = lastClicks_[data.pointerId];
    // Time is measured from press to press on the same object. Two quick presses give counts 1 and
    // 2; a slow one, or another object, starts again at 1.
    bool again = pressed && last.object.Get() == pressed && now - last.time < kMultiClickSeconds;
    last.count = again ? last.count + 1 : 1;
    last.object = pressed;
    last.time = now;
    data.clickCount = last.count;
    data.press_ = pressed;
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });

    // Reset before the potential-drag call, so that a handler such as Slider can turn the
    // threshold off for this press.
    data.useDragThreshold = true;
    data.drag_ = HandlerOf<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data, Vec2 position) {
    data.delta = position - data.position;
    data.position = position;
    GameObject* drag = data.pointerDrag();
    // While dragging, the dragged object is left out so the ray reaches possible drop targets
    // below it.
    GameObject* hit = Raycast(position, data.dragging ? drag : nullptr, &data.overUI);
    data.over_ = hit;
    UpdateHover(data, hit);
    float threshold = data.useDragThreshold ? dragThreshold : 0;
    // With a threshold of 10, a press at (100, 100) and a move to (106, 108) is a distance of
    // exactly 10 and starts the drag. Distance is taken from the press point, so slow movement
    // adds up.
    if (drag && !data.dragging && Vec2::Distance(position, data.pressPosition) >= threshold) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // From here on, the release can no longer count as a click.
        data.eligibleForClick = false;
        // When another object takes over as the dragged one, the pressed object gets its pointer
        // up now. Clearing press_ keeps Release from sending it a second time.
        if (GameObject* pressed = data.pointerPress(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.press_ = nullptr;
        }
        // From now on the dragged object is not in the way of what is under it.
        hit = Raycast(position, drag, &data.overUI);
        data.over_ = hit;
        UpdateHover(data, hit);
    }
    if (data.dragging && drag)
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* pressed = data.pointerPress();
    GameObject* drag = data.pointerDrag();
    // The order is pointer up, then click or drop, then end of drag, so a drop target acts before
    // the dragged object finishes.
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* over = data.pointerCurrentRaycast();
    // A click needs the release to lead to the same object that was pressed. Pressing one button
    // and letting go over another clicks neither.
    if (pressed && data.eligibleForClick && HandlerOf<IPointerClickHandler>(over) == pressed) {
        Execute<IPointerClickHandler>(pressed,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (drag && data.dragging) {
        ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    if (drag && data.dragging) {
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.press_ = nullptr;
    data.drag_ = nullptr;
    // An empty target makes everything still hovered receive its exit call, since the record is
    // about to be erased.
    UpdateHover(data, nullptr);
}

// Compares the old hover list with the new chain of ancestors and reports only the differences.
// Moving from C in A/B/C to D in A/D sends exits to C and B and an enter to D, while A hears
// nothing.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    // Under the pointer: the target and everything above it.
    std::vector<GameObject*> chain;
    for (GameObject* o = target; o; o = o->parent()) chain.push_back(o);
    auto inChain = [&](GameObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };

    std::vector<GameObject*> leaving;
    for (auto& h : data.hovered_) {
        // Objects that no longer exist come back as null and get no exit call.
        if (GameObject* o = h.Get(); o && !inChain(o)) leaving.push_back(o);
    }
    auto depth = [](const GameObject* o) {
        int d = 0;
        for (; o; o = o->parent()) ++d;
        return d;
    };
    // Deepest first, so children are left before their parents.
    std::stable_sort(leaving.begin(), leaving.end(),
                     [&](GameObject* a, GameObject* b) { return depth(a) > depth(b); });
    // The list is cleaned before any exit handler runs, so handlers find the record already
    // updated.
    std::erase_if(data.hovered_,
                  [&](const Ref<GameObject>& h) { return !h.Get() || !inChain(h.Get()); });
    data.enter_ = target;
    for (GameObject* o : leaving) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (GameObject* o : chain) {
        bool hovered = std::any_of(data.hovered_.begin(), data.hovered_.end(),
                                   [&](const Ref<GameObject>& h) { return h.Refers(o); });
        if (hovered) continue;
        // Recorded before the call, so the object counts as hovered while its own enter handler
        // runs. Enter calls go from the target upwards.
        data.hovered_.push_back(o);
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

}  // namespace engine
