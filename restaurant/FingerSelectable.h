#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Gestures.h"
#include "engine/Input.h"

// The touchable part of a furniture view or bubble: a finger going down on
// it selects it, lifting deselects it. A tester's `press`/`hold` does the
// same at the object's place on the screen.
class FingerSelectable : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPressable {
public:
    engine::Event<const engine::Finger&> onSelect;
    engine::Event<const engine::Finger&> onDeselect;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void PressDown() override;
    void PressUp(bool click) override;

private:
    engine::Finger FingerAt(engine::Vec2 screen, int id) const;
    engine::Finger finger_;
};
