/*
 * Fills in the GameSetup that Host::Run consumes. Run calls registerScenes once, before the first
 * scene loads, and calls summary after the last frame, while the application still exists.
 */
#include "GameSetup.h"

#include <string>

#include "backend_client/session/ZTRInitialization.h"
#include "core/DataController.h"
#include "core/SceneNames.h"
#include "core/startup/GameScenes.h"
#include "engine/Scene.h"

namespace app {
namespace {

// The scene shown and the player's level and amounts ("-" before the load).
std::string Summary() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::string line = "summary scene=" + (scene ? scene->name() : std::string("none"));
    DataController* data = DataController::Instance();
    // A run can end before the player's data has loaded, so the values are read only once
    // isInitData is set.
    if (!data || !data->isInitData) return line + " level=- coins=- gems=- energy=-";
    return line + " level=" + std::to_string(data->Level()) +
           " coins=" + std::to_string(data->Gold()) + " gems=" + std::to_string(data->Gem()) +
           " energy=" + std::to_string(data->Energy());
}

}  // namespace

GameSetup MakeGameSetup() {
    GameSetup setup;
    setup.firstScene = scene_names::kStart;
    setup.registerScenes = [](engine::Application& app) {
        RegisterGameScenes(app.world());
        ZTR::ZTRInitialization::Register(app);
    };
    setup.summary = Summary;
    return setup;
}

}  // namespace app
