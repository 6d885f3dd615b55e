/*
 * Records each of three dice event calls by name with its argument through ServiceCalls; Spawn
 * also runs its callback, when one is given, before it returns.
 */
#include "core/ServiceCalls.h"
#include "liveops/dice/Event1001Controller.h"
#include "liveops/dice/Event1001EndPanelController.h"
#include "liveops/dice/TagDiceController.h"

void Event1001Controller::CheckHasNextDice() {
    ServiceCalls::Record("Event1001Controller::CheckHasNextDice", {{"CurrentDice", CurrentDice}});
}

void TagDiceController::Init(int amount) {
    ServiceCalls::Record("TagDiceController::Init", {{"text", "x" + std::to_string(amount)}});
}

void Event1001EndPanelController::Spawn(int point, const std::function<void()>& callBack) {
    ServiceCalls::Record("Event1001EndPanelController::Spawn", {{"points", point}});
    if (callBack) callBack();
}
