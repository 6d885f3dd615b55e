/*
 * Both gates are worked out afresh at each call, in the order build flag, tester mark, then
 * preference.
 */
#include "core/DeveloperTools.h"

#include "engine/Engine.h"
#include "online/APIController.h"

bool DeveloperTools::IsAvailable() {
    if constexpr (!kBuilt) return false;
    APIController* api = APIController::Instance();
    return api && api->isTester;
}

bool DeveloperTools::IsCheatActive() {
    return IsAvailable() && engine::Prefs().GetString(kCheatActiveKey) == "true";
}
