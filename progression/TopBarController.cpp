#include "progression/TopBarController.h"

#include "core/ServiceCalls.h"

namespace {

void RecordFlyIn(const char* call, engine::Vec2 spawnPos, int amount) {
    ServiceCalls::Record(call, {{"spawnPos", {spawnPos.x, spawnPos.y}}, {"amount", amount}});
}

}  // namespace

void TopBarController::ActiveUnlimitedEnergyUI(bool active) {
    ServiceCalls::Record("TopBarController::ActiveUnlimitedEnergyUI", {{"active", active}});
}

void TopBarController::OnClickOpenShop(const std::string& focusRegion) {
    ServiceCalls::Record("TopBarController::OnClickOpenShop", {{"focusRegion", focusRegion}});
}

void TopBarController::SpawnEarnGoldEffect(engine::Vec2 spawnPos, int amount) {
    RecordFlyIn("TopBarController::SpawnEarnGoldEffect", spawnPos, amount);
}

void TopBarController::SpawnEarnRubyEffect(engine::Vec2 spawnPos, int amount) {
    RecordFlyIn("TopBarController::SpawnEarnRubyEffect", spawnPos, amount);
}

void TopBarController::SpawnEarnEnergyEffect(engine::Vec2 spawnPos, int amount) {
    RecordFlyIn("TopBarController::SpawnEarnEnergyEffect", spawnPos, amount);
}

void TopBarController::SpawnEarnUnlimitEnergyEffect(engine::Vec2 spawnPos) {
    RecordFlyIn("TopBarController::SpawnEarnUnlimitEnergyEffect", spawnPos, 1);
}
