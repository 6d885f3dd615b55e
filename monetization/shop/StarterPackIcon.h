#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Manager.h"

namespace engine {
class GameObject;
}

// The icon and opener of the time-limited pack offers; absent in scenes
// without it. Until the offers are built, what it is asked to open is
// recorded.
class StarterPackIcon : public engine::Manager<StarterPackIcon> {
public:
    const std::array<std::string, 2> packIds{"halvex.tarnvale.starter1",
                                             "halvex.tarnvale.starter2"};

    // A starter pack is on offer: neither is bought and the player's level
    // is above 3.
    bool IsStarterPackActive() const;
    // A starter pack or a level progress pack is on offer.
    bool IsPackActive() const;
    // Opens the offer on show; `callbackWhenClose`, when given, runs when it
    // closes.
    void OnClick(std::function<void()> callbackWhenClose);
    // Places a small version of the offer under `parent`; false when it
    // placed none.
    bool SpwanMiniPack(engine::GameObject* parent);
    // Opens the inventory pack offer when its cooldown has passed.
    void SpawnInventoryPack();
    // Whether the product is one of the level progress packs of
    // "config/ProgressPackConfig" (read at each call).
    static bool IsBuyProgressPack(const std::string& productId);
};
