#include "core/PlayerLevel.h"

#include "engine/Engine.h"

int CurrentPlayerLevel() {
    engine::Application* app = engine::Application::Current();
    return app ? app->prefs().GetInt("CURRENT_PLAYER_LEVEL", 1) : 1;
}
