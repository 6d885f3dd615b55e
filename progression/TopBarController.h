#pragma once

#include "engine/Manager.h"

// The top bar of the restaurant and board screens; absent elsewhere. Until
// it is built, what it is asked to show is recorded.
class TopBarController : public engine::Manager<TopBarController> {
public:
    // Shows or hides the unlimited-energy display.
    void ActiveUnlimitedEnergyUI(bool active);
};
