#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The roll button: a press throws; held past half a second it fills its
// power bar, and a full bar starts auto-play. During auto-play a press stops
// it. Without dice to pay, the press shows what to do instead.
class DiceButtonController : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPressable {
public:
    static constexpr double kHoldSeconds = 0.5;  // before the bar shows

    float minPower = 0;
    float maxPower = 4;
    float powerIncreaseRate = 4;  // per second
    float currentPower = 0;
    bool isHolding = false;
    bool isShowProcess = false;
    engine::Ref<engine::GameObject> goProcess;  // the power bar
    engine::Image* imgProcess = nullptr;        // its fill
    std::string acClick = "ui_click";
    double timeStamp = -9999;

    void OnPointerDown(engine::PointerEventData&) override { Press(); }
    void OnPointerUp(engine::PointerEventData&) override { Release(); }
    void PressDown() override { Press(); }
    void PressUp(bool) override { Release(); }

    void Press();
    void Release();

protected:
    void Update() override;

private:
    float Fill() const;
};
