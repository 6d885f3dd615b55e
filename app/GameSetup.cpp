#include "GameSetup.h"

#include "core/GameScenes.h"
#include "core/SceneNames.h"
#include "engine/Scene.h"

namespace app {

GameSetup MakeGameSetup() {
    GameSetup setup;
    setup.firstScene = scene_names::kStart;
    setup.registerScenes = [](engine::Application& app) { RegisterGameScenes(app.world()); };
    setup.summary = [] {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return "summary scene=" + (scene ? scene->name() : std::string("none")) +
               " level=- coins=- gems=- energy=-";
    };
    return setup;
}

}  // namespace app
