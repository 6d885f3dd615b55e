#pragma once

#include <array>
#include <string>

#include "engine/Manager.h"

// The icon and opener of the time-limited pack offers; absent in scenes
// without it.
class StarterPackIcon : public engine::Manager<StarterPackIcon> {
public:
    const std::array<std::string, 2> packIds{"halvex.tarnvale.starter1",
                                             "halvex.tarnvale.starter2"};

    // A starter pack is on offer: neither is bought and the player's level
    // is above 3.
    bool IsStarterPackActive() const;
    // A starter pack or a level progress pack is on offer.
    bool IsPackActive() const;
};
