#pragma once

#include "engine/Manager.h"

// The dice event's scene controller; absent outside the dice-event scene.
class Event1001Controller : public engine::Manager<Event1001Controller> {
public:
    int CurrentDice = 1;  // the dice type in use (1: white)

    // Shows the next-dice notice when another dice type can be used.
    void CheckHasNextDice();
};
