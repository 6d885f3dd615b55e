#pragma once

#include "engine/Component.h"

// Keeps the button on its object locked for a moment after it first shows:
// the whole seconds of `delay` of real time (its fraction is dropped), also
// while the object is hidden or the game paused.
class DelayClickBtn : public engine::Component {
public:
    float delay = 0;

protected:
    void Start() override;
};
