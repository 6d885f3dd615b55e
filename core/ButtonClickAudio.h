#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Math.h"

// Press feedback and click sound of a button: pressed, it shrinks by 0.1
// (unless `isNotScale`); clicked, it plays `btnClickAudio` (when set) as an
// effect.
class ButtonClickAudio : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    std::string btnClickAudio;
    bool isNotScale = false;
    engine::Vec2 baseScale{1, 1};  // the button's scale when it started

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Start() override;
};
