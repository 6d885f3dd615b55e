#pragma once

// The game's managers on a fresh record with the game's own catalogue, and
// the board and restaurant scenes to load, for the benchmarks of the game's
// screens: a full board's items and frames, the orders, the dice event.
#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardScene.h"
#include "board/GamePlayController.h"
#include "board/IHolder.h"
#include "board/ItemController.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/SmartPool.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Presentation.h"
#include "engine/Renderer.h"
#include "liveops/LiveopsController.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationScene.h"

constexpr double kFrame = 1.0 / 60.0;

// The game's managers (the live-ops hub too) and the board scene to load;
// a benchmark registers any other scene it needs.
struct BoardBench {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Presentation> presentation;
    DataController* data = nullptr;
    DecorationDataController* decoration = nullptr;

    BoardBench() {
        engine::log::SetEchoToStderr(false);
        app = std::make_unique<engine::Application>(
            clock, engine::AppPaths{std::filesystem::temp_directory_path() / "tarnvale-bench",
                                    TARNVALE_ASSETS_DIR,
                                    {}});
        presentation = std::make_unique<engine::Presentation>(
            *app, std::make_unique<engine::RecordingRenderer>());
        app->world().RegisterScene("Start", [this](engine::Scene&) {
            auto* managers = engine::GameObject::Create("Managers");
            managers->AddComponent<MessageManager>();
            managers->AddComponent<GlobalTimer>();
            managers->AddComponent<DailyTasksManager>();
            managers->AddComponent<DailyMissionsController>();
            auto* firebase = managers->AddComponent<FirebaseServiceController>();
            firebase->isTestMode = true;
            // The bench's own record stands: the start-up's load (due after
            // five seconds of play) would replace it in the middle of the timing.
            firebase->isLoadedGame = true;
            data = managers->AddComponent<DataController>();
            managers->AddComponent<AudioController>();
            managers->AddComponent<LiveopsController>();
            decoration = managers->AddComponent<DecorationDataController>();
            engine::GameObject::Create("Pool", managers)->AddComponent<SmartPool>();
            engine::GameObject::DontDestroyOnLoad(managers);
        });
        app->world().RegisterScene("Merge", [](engine::Scene&) { BuildBoardScene(); });
        app->world().RegisterScene("Decoration", [](engine::Scene&) { BuildRestaurantScene(); });
        app->LoadFirstScene("Start");
        Frames(1);
        data->SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 1'000'000}}));
        data->isInitData = true;
    }
    ~BoardBench() {
        presentation.reset();
        app.reset();
    }

    void Frame(double seconds = kFrame) {
        clock->Advance(seconds);
        app->Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Put(const std::string& id, Point at, ITEM_STATUS status = ITEM_STATUS::NONE) {
        auto item = std::make_shared<IngameItemData>(id, at);
        item->ITEM_STATUS = status;
        item->BubbleTimeStamp = GlobalTimer::GameNow();
        data->GetGameData().IIDOnBoard.push_back(item);
    }
    void Open() {
        app->world().LoadSceneNow("Merge", engine::LoadSceneMode::Additive);
        Frames(60);  // filled, and every item settled in its cell
    }
    GamePlayController& board() { return *GamePlayController::Instance(); }
    ItemController* ViewAt(Point at) {
        return dynamic_cast<ItemController*>(board().GetItemHolder(at)->GetIItem());
    }
};

// Generators, chain items, bubbles, cobwebs and cartons on every cell.
inline void FillBoard(BoardBench& bench) {
    const char* chain[] = {"3_1_1", "3_1_2", "3_1_3", "5_1_2", "14_1_4", "11_1_5", "8_1_3"};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 7; ++y) {
            const int i = x * 7 + y;
            if (i % 13 == 0) {
                bench.Put("1_2_5", {x, y});
            } else if (i % 11 == 0) {
                bench.Put("3_1_2", {x, y}, ITEM_STATUS::DOUBLE_BUBBLE);
            } else if (i % 7 == 0) {
                bench.Put("5_1_1", {x, y}, ITEM_STATUS::COBWEBBED);
            } else if (x == 0 || x == 8) {
                bench.Put("3_1_1", {x, y}, ITEM_STATUS::SEAL_CARTON);
            } else {
                bench.Put(chain[i % 7], {x, y});
            }
        }
    }
}
