#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Input.h"

namespace engine {

class RectTransform;

// Base of the controls: interactable or not (greyed out when not, or when a
// CanvasGroup above says so), and a pressed look while a pointer holds it
// down over it: its scale eases to `pressedScale` and back.
class Selectable : public Component,
                   public DrawModifier,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    float pressedScale = 1;

    bool IsInteractable() const;
    bool isPressed() const { return held_ && inside_; }

    void ModifyDraw(DrawState& state, const ScreenMapping& mapping) const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;
    void Hold(bool held, bool inside);

private:
    bool held_ = false;
    bool inside_ = false;
    float pressAmount_ = 0;  // 0 at rest .. 1 fully pressed
    Vec2 restScale_{1, 1};
};

// A control that acts when clicked, by a pointer or by the script's `press`.
class Clickable : public Selectable, public IPointerClickHandler, public IPressable {
public:
    void OnPointerClick(PointerEventData& data) override;
    bool CanPress() const override;
    void PressDown() override;
    void PressUp(bool click) override;

protected:
    virtual void Activate() = 0;
};

// A button: `onClick` on a click while interactable; shrinks to 0.9 while
// pressed.
class Button : public Clickable {
public:
    Event<> onClick;
    Button() { pressedScale = 0.9f; }

protected:
    void Activate() override { onClick.Invoke(); }
};

// An on/off switch. Shows `onGraphic` while on and `offGraphic` while off
// (either may be unset).
class Toggle : public Clickable {
public:
    Ref<GameObject> onGraphic;
    Ref<GameObject> offGraphic;
    Event<bool> onValueChanged;
    Toggle() { pressedScale = 0.95f; }

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);

protected:
    void Start() override { ShowState(); }
    void Activate() override { SetIsOn(!isOn_); }

private:
    void ShowState();
    bool isOn_ = false;
};

// A value between `minValue` and `maxValue` set by pressing or dragging along
// the control's width: `fill` stretches from the left to the value, `handle`
// sits at it.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Event<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float value, bool notify = true);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Start() override { ShowValue(); }

private:
    void SetFromPointer(Vec2 screen);
    void ShowValue();
    float value_ = 0;
};

// A full-screen stop behind a popup: catches every touch so nothing under it
// is touched, and raises `onClick` when tapped (to close the popup, say).
// Needs a Graphic on its object to catch touches (a dimming Image).
class ModalBlocker : public Component, public IPointerClickHandler, public IDragHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData&) override { onClick.Invoke(); }
    void OnDrag(PointerEventData&) override {}

protected:
    void Awake() override;
};

}  // namespace engine
