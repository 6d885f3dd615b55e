#pragma once

#include <string>

#include "core/SceneInstance.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The shop panel, with its own coin, gem and energy counters (where earned
// currency flies while it is open). Until the shop is built none opens, and
// opening one is recorded.
class ShopPanelController : public engine::Component, public SceneInstance<ShopPanelController> {
public:
    engine::Ref<engine::GameObject> tfCoin;
    engine::Ref<engine::GameObject> tfRuby;
    engine::Ref<engine::GameObject> tfEnergy;

    // Opens the shop on the tab named `focusRegion` ("CoinShop", "GemsShop",
    // "ItemsShop").
    static void Spawn(const std::string& focusRegion);

protected:
    void Awake() override { TakeInstancePlace(); }
};
