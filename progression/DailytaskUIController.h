#pragma once

#include "core/SceneInstance.h"
#include "engine/Component.h"

// The daily-order card of the board screen's order strip. Until the card is
// built none exists; opening its info popup is recorded.
class DailytaskUIController : public engine::Component,
                              public SceneInstance<DailytaskUIController> {
public:
    // Opens the popup that explains the daily orders.
    void OnBtnInfoClick();

protected:
    void Awake() override { TakeInstancePlace(); }
};
