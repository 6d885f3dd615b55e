#pragma once

#include <string>

#include "engine/Manager.h"
#include "engine/Math.h"

// The top bar of the restaurant and board screens; absent elsewhere. Until
// it is built, what it is asked to show is recorded.
class TopBarController : public engine::Manager<TopBarController> {
public:
    // Shows or hides the unlimited-energy display.
    void ActiveUnlimitedEnergyUI(bool active);
    // Opens the shop on the tab named `focusRegion` ("CoinShop", "GemsShop",
    // "ItemsShop").
    void OnClickOpenShop(const std::string& focusRegion);
    // Currency fly-ins from a world position to the bar's counter.
    void SpawnEarnGoldEffect(engine::Vec2 spawnPos, int amount);
    void SpawnEarnRubyEffect(engine::Vec2 spawnPos, int amount);
    void SpawnEarnEnergyEffect(engine::Vec2 spawnPos, int amount);
    void SpawnEarnUnlimitEnergyEffect(engine::Vec2 spawnPos);
};
