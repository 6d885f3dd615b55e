/*
 * Gives controls their pressed look, click handling and values. Pointer events set the held and
 * inside flags through Hold, and Update eases the scale towards the state they describe. Clickable
 * can also be pressed from code, with PressDown followed by PressUp. Toggle and Slider refresh
 * their graphics before they invoke onValueChanged, so listeners see the new state on screen
 * objects.
 */
#include "engine/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace engine {
namespace {

// How fast the pressed look comes and goes (per second, exponential).
constexpr float kPressEaseRate = 30;

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // One CanvasGroup that is not interactable, on the object or any ancestor, switches the
    // control off.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    }
    return true;
}

void Selectable::ModifyDraw(DrawState& state, const ScreenMapping&) const {
    if (!IsInteractable()) state.grayscale = true;
}

void Selectable::Hold(bool held, bool inside) {
    // The rest scale is captured only when a press starts from the fully released look. Taking it
    // during the easing would store a shrunken scale as the normal one. The test must come before
    // the flags change.
    if (!isPressed() && held && inside && pressAmount_ == 0) restScale_ = transform().localScale;
    held_ = held;
    inside_ = inside;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Hold(true, true);
}

void Selectable::OnPointerUp(PointerEventData&) {
    Hold(false, inside_);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    Hold(held_, true);
}

void Selectable::OnPointerExit(PointerEventData&) {
    Hold(held_, false);
}

void Selectable::Update() {
    // A control that stops being interactable while held eases back to its rest scale.
    float target = isPressed() && IsInteractable() ? 1.0f : 0.0f;
    if (pressAmount_ == target || pressedScale == 1) return;
    // A 1/60 second frame covers about 39% of the remaining gap. Unscaled time keeps the easing
    // independent of the game's time scale.
    float step = 1 - std::exp(-kPressEaseRate * static_cast<float>(Time::unscaledDeltaTime()));
    pressAmount_ += (target - pressAmount_) * step;
    // The easing would only creep towards its target; snapping lets the early return above take
    // over, and an exact 0 is what Hold needs to capture a new rest scale.
    if (std::fabs(pressAmount_ - target) < 0.01f) pressAmount_ = target;
    float factor = 1 + (pressedScale - 1) * pressAmount_;
    transform().localScale = restScale_ * factor;
}

void Selectable::OnDisable() {
    // Update may not run again while disabled, so the scale is restored here at once.
    if (pressAmount_ > 0) transform().localScale = restScale_;
    pressAmount_ = 0;
    held_ = inside_ = false;
}

void Clickable::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Activate();
}

bool Clickable::CanPress() const {
    return IsInteractable();
}

void Clickable::PressDown() {
    Hold(true, true);
}

void Clickable::PressUp(bool click) {
    Hold(false, true);
    // Interactability is checked again, as it may have changed since PressDown.
    if (click && IsInteractable()) Activate();
}

void Toggle::SetIsOn(bool on, bool notify) {
    bool changed = on != isOn_;
    isOn_ = on;
    // Graphics are refreshed even when the value is unchanged, which brings them back in line with
    // isOn_.
    ShowState();
    if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (GameObject* g = onGraphic.Get()) g->SetActive(isOn_);
    if (GameObject* g = offGraphic.Get()) g->SetActive(!isOn_);
}

float Slider::normalizedValue() const {
    if (maxValue <= minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value, bool notify) {
    // std::clamp needs its limits in order, so a reversed range is sorted first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    bool changed = value != value_;
    value_ = value;
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
    float t = normalizedValue();
    if (fill) {
        fill->anchorMin = {0, 0};
        // The fill spans its parent from the left edge to t through anchors alone, so it follows
        // later size changes of the parent.
        fill->anchorMax = {t, 1};
        fill->sizeDelta = {0, 0};
        fill->pivot = {0, 0.5f};
        fill->SetAnchoredPosition({0, 0});
    }
    if (handle) {
        handle->anchorMin = handle->anchorMax = {t, 0.5f};
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    Rect r = LocalRectOf(gameObject(), {0, 0});
    if (r.width <= 0) return;
    Vec2 local = transform().WorldToLocal(ScreenToWorldPoint(gameObject(), screen));
    // With a rect from -50 to 50 and a range of 0 to 10, a local x of 25 gives t = 0.75 and a
    // value of 7.5, which SetValue rounds to 8 for whole numbers.
    float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // EventSystem sets this flag to true just before the call, so clearing it here lets the first
    // movement drag the slider.
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    SetFromPointer(data.position);
}

void ModalBlocker::Awake() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    rt->Stretch();
}

}  // namespace engine
