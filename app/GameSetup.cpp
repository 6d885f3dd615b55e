#include "GameSetup.h"

#include "DemoScene.h"
#include "core/GlobalTimer.h"
#include "core/MainThreadQueue.h"
#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "progression/DailyTasksManager.h"

namespace app {

GameSetup MakeGameSetup() {
    GameSetup setup;
    setup.firstScene = kDemoScene;
    setup.registerScenes = [](engine::Application& app) {
        app.world().RegisterScene(kDemoScene, [](engine::Scene&) {
            // The managers that live for the whole run.
            auto* managers = engine::GameObject::Create("Managers");
            managers->AddComponent<MessageManager>();
            managers->AddComponent<GlobalTimer>();
            managers->AddComponent<MainThreadQueue>();
            managers->AddComponent<DailyTasksManager>();
            BuildDemoScene();
        });
    };
    setup.summary = [] {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return "summary scene=" + (scene ? scene->name() : std::string("none")) +
               " level=- coins=- gems=- energy=-";
    };
    return setup;
}

}  // namespace app
