/*
 * Scrolls content inside a viewport by dragging, inertia and edge springs, and builds on that a
 * list that reuses its item objects. Drag handlers set the content's position directly, while
 * LateUpdate measures velocity during a drag and spends it afterwards. Moves pass through
 * MoveContent, which honours the enabled axes and raises the change event, and OffsetOutside tells
 * how far content must go back to cover the view. The list works in one scrolled distance along
 * its main axis, from which it derives the snap points and the range of items to keep shown. Its
 * LateUpdate runs the base step first, then snapping, then Recycle.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1;  // units per second below which sliding stops

// How far content pulled `over` past an edge shows: less the further it goes.
float RubberDelta(float over, float viewSize) {
    // A view without size has no scale to resist against, and dividing by it would fail. Otherwise
    // the result approaches viewSize but stays below it: 100 past the edge of a 400 view shows as
    // about 48.
    if (viewSize <= 0) return over;
    float sign = over < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` (as game engines smooth).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

GameObject* ScrollView::ViewportObject() const {
    return viewport ? &viewport->gameObject() : &gameObject();
}

Vec2 ScrollView::PointerInViewport(Vec2 screen) const {
    GameObject* view = ViewportObject();
    // Converting to the viewport's own units lets content follow the pointer one to one when the
    // view is scaled.
    return view->transform().WorldToLocal(ScreenToWorldPoint(*view, screen));
}

Rect ScrollView::ViewBounds() const {
    return LocalRectOf(*ViewportObject(), {0, 0});
}

Rect ScrollView::ContentBounds() const {
    if (!content) return {};
    Rect own = content->rect();
    const Transform& t = content->transform();
    // Applies the content's own scale and position, so the result can be compared with the
    // viewport's rectangle. A negative scale swaps the corners, hence the min and max below.
    Vec2 low = t.localPosition + own.min() * t.localScale;
    Vec2 high = t.localPosition + own.max() * t.localScale;
    Rect bounds = Rect::FromCorners({std::min(low.x, high.x), std::min(low.y, high.y)},
                                    {std::max(low.x, high.x), std::max(low.y, high.y)});
    Rect view = ViewBounds();
    // Content smaller than the view is treated as filling it around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // Growing the bounds makes the scroll range zero on this axis, so small content rests in
        // place. With a 400 high view, 300 high content and pivot 1, the bounds extend 100
        // downwards and the top edge stays where it was.
        float excess = Axis(view.size(), axis) - Axis(bounds.size(), axis);
        if (excess <= 0) continue;
        float pivot = Axis(content->pivot, axis);
        if (axis == 0) {
            bounds.x -= excess * pivot;
            bounds.width = view.width;
        } else {
            bounds.y -= excess * pivot;
            bounds.height = view.height;
        }
    }
    return bounds;
}

// Gives the correction that brings content, once moved by delta, back over the view; zero means no
// gap on an enabled axis. If the view spans -200 to 200 and the moved content -150 to 450, the low
// edge leaves a gap of 50 and the offset is -50.
Vec2 ScrollView::OffsetOutside(Vec2 delta) const {
    Vec2 offset{};
    if (movement == Movement::Unrestricted || !content) return offset;
    Rect view = ViewBounds(), bounds = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float low = Axis(bounds.min(), axis) + Axis(delta, axis);
        float high = Axis(bounds.max(), axis) + Axis(delta, axis);
        float lowOffset = Axis(view.min(), axis) - low;
        float highOffset = Axis(view.max(), axis) - high;
        // The small tolerance stops rounding errors from counting as a gap and waking the spring.
        if (lowOffset < -0.001f) {
            SetAxis(offset, axis, lowOffset);
        } else if (highOffset > 0.001f) {
            SetAxis(offset, axis, highOffset);
        }
    }
    return offset;
}

Vec2 ScrollView::contentPosition() const {
    return content ? content->anchoredPosition() : Vec2{};
}

// A disabled axis keeps its present coordinate whatever the caller asks for. An unchanged position
// returns before the event, and listeners are called only after the content has moved.
void ScrollView::MoveContent(Vec2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition().x;
    if (!vertical) position.y = content->anchoredPosition().y;
    if (position == content->anchoredPosition()) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(position);
}

void ScrollView::SetContentPosition(Vec2 position) {
    StopMovement();
    MoveContent(position);
}

// Per axis, 0 means the low edges of content and view meet and 1 that the high edges do. Bounds of
// -300 to 300 in a view of -200 to 200 have a range of 200 and give 0.5. Content no larger than
// the view gives 0.
Vec2 ScrollView::normalizedPosition() const {
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vec2 result{};
    for (int axis = 0; axis < 2; ++axis) {
        float range = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        float along = range > 0 ? (Axis(view.min(), axis) - Axis(bounds.min(), axis)) / range : 0;
        SetAxis(result, axis, along);
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 target) {
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vec2 position = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float range = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        // Inverts normalizedPosition: finds where the content's low edge should lie, then shifts
        // the position by the difference from where it lies now. The target is not clamped here.
        float wantedMin = Axis(view.min(), axis) - Axis(target, axis) * range;
        SetAxis(position, axis, Axis(position, axis) + wantedMin - Axis(bounds.min(), axis));
    }
    SetContentPosition(position);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    dragging_ = true;
    // OnDrag works from these two fixed starting points rather than from the last event, so
    // rounding and edge resistance do not build up during a drag.
    pointerStart_ = PointerInViewport(data.position);
    contentStart_ = contentPosition();
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    Vec2 position = contentStart_ + (PointerInViewport(data.position) - pointerStart_);
    Vec2 offset = OffsetOutside(position - contentPosition());
    // Adding the offset puts content exactly at the edge, which is where Clamped movement leaves
    // it. Elastic then gives back a reduced part: an overshoot of 100 in a 400 view has offset
    // -100 and ends about 48 past the edge.
    position += offset;
    if (movement == Movement::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vec2 position = contentPosition();
    Vec2 offset = OffsetOutside({0, 0});
    // During a drag OnDrag alone places the content. At rest inside the edges the whole step is
    // skipped.
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(velocity_, axis);
            float p = Axis(position, axis);
            if (movement == Movement::Elastic && Axis(offset, axis) != 0) {
                // The spring carries on from the sliding velocity, so content that flies past an
                // edge slows and returns without a jump in speed.
                p = SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < kStopSpeed) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at a rate
                // of 0.135, a speed of 1000 falls to 135 after one second however many frames it
                // took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < kStopSpeed) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            SetAxis(velocity_, axis, v);
            SetAxis(position, axis, p);
        }
        // The slide may have carried content past an edge, so the correction is taken for the new
        // position, not the one at the start of the frame.
        if (movement == Movement::Clamped) position += OffsetOutside(position - contentPosition());
        MoveContent(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 measured = (contentPosition() - previousPosition_) / dt;
        // Blending smooths uneven pointer events, so the release speed reflects the last several
        // frames. A frame of 0.02 seconds takes a fifth of the measured speed; one of 0.1 or
        // longer takes it whole.
        velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    // Recorded outside drags too, so the first measured frame of a drag starts from a recent
    // position.
    previousPosition_ = contentPosition();
}

// --- ScrollList ---

void ScrollList::Start() {
    LayOutContent();
}

float ScrollList::ViewLength() const {
    Rect view = ViewBounds();
    return vertical ? view.height : view.width;
}

// Distance from the list's start, growing towards later items. Vertical content moves up as it
// scrolls, so y grows; horizontal content moves left, so x is negated. SetScrolled is the inverse.
float ScrollList::Scrolled() const {
    Vec2 p = contentPosition();
    return vertical ? p.y : -p.x;
}

void ScrollList::SetScrolled(float along) {
    Vec2 p = contentPosition();
    MoveContent(vertical ? Vec2{p.x, along} : Vec2{-along, p.y});
}

// The scrolled distance that aligns an item, clamped to the reachable range. With step 110, extent
// 100, spacing 10, a view of 300 and five centred items, the total is 540: item 2 gives 220 + 50 -
// 150 = 120, item 0 is raised to 0 and item 4 is lowered from 340 to 240.
float ScrollList::SnapPoint(int index) const {
    float point = index * Step();
    if (snapAlign == SnapAlign::Center) point += itemExtent / 2 - ViewLength() / 2;
    float total = count_ > 0 ? count_ * Step() - spacing : 0;
    return std::clamp(point, 0.0f, std::max(0.0f, total - ViewLength()));
}

int ScrollList::currentIndex() const {
    if (count_ == 0) return -1;
    const float at = Scrolled();
    // Snap points grow with the index (the ends clamped to the same point), so
    // the nearest is found by halving; of equally near items the first wins.
    auto firstAtLeast = [this](float point) {
        int low = 0;
        int high = count_;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (SnapPoint(middle) < point) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    };
    const int above = firstAtLeast(at);
    if (above == 0) return 0;
    // Earlier items may be clamped to the same point as the one before `above`; searching for that
    // point again finds the first of them.
    const int below = firstAtLeast(SnapPoint(above - 1));
    if (above == count_) return below;
    return std::fabs(SnapPoint(below) - at) <= std::fabs(SnapPoint(above) - at) ? below : above;
}

// Pins content to the list's start and stretches it across the other axis. Scrolled and Place rely
// on these anchors and pivots.
void ScrollList::LayOutContent() {
    if (!content) return;
    float total = count_ > 0 ? count_ * Step() - spacing : 0;
    if (vertical) {
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, total};
    } else {
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
        content->sizeDelta = {total, 0};
    }
    content->Apply();
}

void ScrollList::Place(GameObject* item, int index) const {
    auto* rt = item->GetComponent<RectTransform>();
    if (!rt) rt = item->AddComponent<RectTransform>();
    float at = index * Step();
    if (vertical) {
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, itemExtent};
        rt->SetAnchoredPosition({0, -at});
    } else {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {itemExtent, 0};
        rt->SetAnchoredPosition({at, 0});
    }
}

void ScrollList::SetItemCount(int count) {
    count_ = std::max(0, count);
    // The old target may lie beyond the new count. Content is resized before Refresh so that items
    // are laid into the new extent.
    snapTarget_.reset();
    LayOutContent();
    Refresh();
}

// Retires every shown item first, so Recycle binds each visible index afresh, even those that did
// not move. This is what makes changed data appear.
void ScrollList::Refresh() {
    for (auto& [index, item] : shown_) {
        if (GameObject* view = item.Get()) {
            view->SetActive(false);
            spare_.push_back(view);
        }
    }
    shown_.clear();
    Recycle();
}

GameObject* ScrollList::ItemAt(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

// Keeps objects only for the visible range and one item beyond each end. With step 110, a view of
// 300 and a scroll of 250, that is items 1 to 6, cut to the item count. An empty list leaves last
// below first, so everything shown is retired.
void ScrollList::Recycle() {
    if (!content || !createItem) return;
    float step = Step();
    int first = 0, last = -1;
    if (count_ > 0 && step > 0) {
        float at = Scrolled();
        first = std::clamp(static_cast<int>(std::floor(at / step)) - 1, 0, count_ - 1);
        last =
            std::clamp(static_cast<int>(std::floor((at + ViewLength()) / step)) + 1, 0, count_ - 1);
    }
    for (auto it = shown_.begin(); it != shown_.end();) {
        GameObject* view = it->second.Get();
        if (view && it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        if (view) {
            view->SetActive(false);
            spare_.push_back(view);
        }
        it = shown_.erase(it);
    }
    for (int index = first; index <= last; ++index) {
        if (shown_.count(index)) continue;
        GameObject* view = nullptr;
        // Spares may have been destroyed while they waited, so null ones are discarded until a
        // usable one turns up.
        while (!view && !spare_.empty()) {
            view = spare_.back().Get();
            spare_.pop_back();
        }
        if (!view) view = createItem(&content->gameObject());
        if (!view) return;
        Place(view, index);
        view->SetActive(true);
        // The item is already placed and active when it is bound, but ItemAt finds it only after
        // the binder has returned.
        if (bindItem) bindItem(view, index);
        shown_[index] = view;
    }
}

// An animated scroll only sets the target, which LateUpdate then approaches. Otherwise the move
// and the recycling happen at once, so the items are in place on return.
void ScrollList::ScrollTo(int index, bool animate) {
    if (count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    StopMovement();
    if (animate) {
        snapTarget_ = index;
        return;
    }
    snapTarget_.reset();
    SetScrolled(SnapPoint(index));
    Recycle();
}

void ScrollList::OnBeginDrag(PointerEventData& data) {
    snapTarget_.reset();
    ScrollView::OnBeginDrag(data);
}

void ScrollList::LateUpdate() {
    ScrollView::LateUpdate();
    float speed = std::fabs(vertical ? velocity_.y : velocity_.x);
    bool resting = !isDragging() && OffsetOutside({0, 0}) == Vec2{};
    if (snap && !snapTarget_ && resting && speed < snapVelocityThreshold) {
        int nearest = currentIndex();
        // Without this distance check a list at rest on its snap point would start a new snap, and
        // report it, each frame.
        if (nearest >= 0 && std::fabs(SnapPoint(nearest) - Scrolled()) > 0.5f)
            snapTarget_ = nearest;
    }
    if (snapTarget_ && !isDragging()) {
        StopMovement();
        float goal = SnapPoint(*snapTarget_);
        float dt = static_cast<float>(Time::unscaledDeltaTime());
        float at = Scrolled();
        // Covers a share of the remaining distance that depends on elapsed time, not on the number
        // of frames. With a rate of 10, 0.1 seconds covers about 63 percent; within half a unit
        // the move ends exactly on the goal.
        at += (goal - at) * (1 - std::exp(-snapRate * dt));
        if (std::fabs(goal - at) < 0.5f) at = goal;
        SetScrolled(at);
        if (at == goal) {
            int reached = *snapTarget_;
            // Cleared before the event, so a listener may call ScrollTo and its new target
            // survives.
            snapTarget_.reset();
            onSnapped.Invoke(reached);
        }
    }
    Recycle();
}

}  // namespace engine
