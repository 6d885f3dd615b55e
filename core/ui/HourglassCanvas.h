#pragma once

#include "engine/Component.h"

// A "please wait" popup with a turning hourglass.
class HourglassCanvas : public engine::Component {
public:
    static HourglassCanvas* Spawn();

    // Closes the popup ("Disappear", gone 0.5 s later).
    void OnHide();
};
