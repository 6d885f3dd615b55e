#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

// A bounce of its object: up to 1.1, down to 0.95, back to 1, 0.1 s each on
// game time. A bounce asked for while one runs is ignored, except in its last
// 0.1 s, when a new one may start.
class DOScaleAnimation : public engine::Component {
public:
    bool isPlayAnim = false;

    void PlayAnim();

private:
    engine::Tween settle_;
};
