#include "GameSetup.h"

#include "engine/Scene.h"

namespace app {

GameSetup MakeGameSetup() {
    GameSetup setup;
    setup.firstScene = "Start";
    setup.registerScenes = [](engine::Application& app) {
        app.world().RegisterScene("Start", [](engine::Scene&) {});
    };
    setup.summary = [] {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return "summary scene=" + (scene ? scene->name() : std::string("none")) +
               " level=- coins=- gems=- energy=-";
    };
    return setup;
}

}  // namespace app
