#include "GameSetup.h"

#include "DemoScene.h"
#include "engine/Scene.h"

namespace app {

GameSetup MakeGameSetup() {
    GameSetup setup;
    setup.firstScene = kDemoScene;
    setup.registerScenes = [](engine::Application& app) {
        app.world().RegisterScene(kDemoScene, [](engine::Scene&) { BuildDemoScene(); });
    };
    setup.summary = [] {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return "summary scene=" + (scene ? scene->name() : std::string("none")) +
               " level=- coins=- gems=- energy=-";
    };
    return setup;
}

}  // namespace app
