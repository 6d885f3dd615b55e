#include "monetization/shop/ItemFreebiesController.h"

#include "engine/Engine.h"

std::string ItemFreebiesController::OfferedItem(int slot) {
    return engine::Prefs().GetString("active_freebies_" + std::to_string(slot));
}

int ItemFreebiesController::RemainingCount(int slot) {
    return engine::Prefs().GetInt("active_freebies_slot_" + std::to_string(slot) + "_remain");
}
