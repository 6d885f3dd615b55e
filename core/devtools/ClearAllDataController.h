#pragma once

#include "engine/Component.h"

// The testers' clear-data popup. No closes it; Yes starts a new game (saved
// at once) and restarts the game through the restart scene.
class ClearAllDataController : public engine::Component {
public:
    // How long the popup plays "Disappear" before it is destroyed.
    static constexpr float kCloseSeconds = 0.4f;

    static ClearAllDataController* Spawn();

    void OnClickYes();
    void OnClickNo();
};
