/*
 * Reads the level from the player data once that is initialised, otherwise from the preferences,
 * and falls back to 1 without an application.
 */
#include "core/PlayerLevel.h"

#include "core/DataController.h"
#include "engine/Engine.h"

int CurrentPlayerLevel() {
    if (DataController* data = DataController::Instance(); data && data->isInitData) {
        return data->Level();
    }
    engine::Application* app = engine::Application::Current();
    return app ? app->prefs().GetInt("CURRENT_PLAYER_LEVEL", 1) : 1;
}
