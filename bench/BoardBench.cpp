// The board scene with the game's own catalogue: one frame of a full board
// (the frame's logic and its headless drawing into a draw list) beside one of
// the same scene with an empty board, with what each frame allocates; one
// merge of two equal items, and one generator tap that drops an item. Next to
// the full board, for comparison, one frame of the restaurant with every piece
// of the Dining Hall renovated.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BoardBenchWorld.h"
#include "board/BaseItemController.h"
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
#include "engine/PathFollower.h"
#include "engine/Presentation.h"
#include "engine/Renderer.h"
#include "engine/StateMachine.h"
#include "engine/Transform.h"
#include "progression/DailyTasksManager.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationScene.h"
#include "restaurant/DecorationState.h"
#include "restaurant/RestaurantCharacters.h"

namespace {

// Frames of the open board, nothing on it changing.
void BoardFrames(benchmark::State& state, BoardBench& bench) {
    bench.Open();
    const long before = Allocations();
    // The board saves every ten seconds of play; the frames that allocate
    // should be those (and nothing else changes on the board).
    long allocatingFrames = 0;
    for (auto _ : state) {
        const long frameStart = Allocations();
        bench.Frames(1);
        allocatingFrames += Allocations() != frameStart;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["items"] = static_cast<double>(bench.board().ItemControllers.size());
    state.counters["commands"] =
        static_cast<double>(bench.presentation->lastFrame().commands.size());
}

void BM_FullBoardFrame(benchmark::State& state) {
    BoardBench bench;
    FillBoard(bench);
    BoardFrames(state, bench);
}

void BM_EmptyBoardFrame(benchmark::State& state) {
    BoardBench bench;
    BoardFrames(state, bench);
}

// Two Ice Cube Trays become a Fridge Shelf; between merges the tray pair is
// placed again.
void BM_Merge(benchmark::State& state) {
    BoardBench bench;
    bench.Open();
    const Point from{2, 3}, to{6, 3};
    for (auto _ : state) {
        state.PauseTiming();
        GamePlayController& board = bench.board();
        for (Point at : {from, to}) {
            board.SpawnItemController("1_1_1", board.GetItemHolder(at),
                                      board.GetItemHolder(at)->GetPosition(), ITEM_STATUS::NONE);
        }
        bench.Frames(40);
        ItemController* dragged = bench.ViewAt(from);
        dragged->parentToReturnTo = board.GetItemHolder(from);
        dragged->SetPlaceHolderParent(board.GetItemHolder(to));
        state.ResumeTiming();
        dragged->OnMerge();
        state.PauseTiming();
        board.DestroyItem(*dragged->itemData);
        bench.Frames(2);
        state.ResumeTiming();
    }
}

// The second tap on a selected generator: an energy spent, a charge used, an
// item dropped into the free cell nearest to it.
void BM_GeneratorTap(benchmark::State& state) {
    BoardBench bench;
    bench.Put("1_2_5", {4, 3});
    bench.Open();
    ItemController* generator = bench.ViewAt({4, 3});
    generator->itemData->CurrentItemCandrop = 1'000'000;
    GamePlayController& board = bench.board();
    for (auto _ : state) {
        generator->DropItemWhenClick();
        state.PauseTiming();
        IItem* dropped = board.ItemControllers.back();
        board.DestroyItem(*dropped->GetIngameItemData());
        bench.Frames(1);
        state.ResumeTiming();
    }
}

// The Dining Hall in view with each of its pieces in a renovated skin.
void BM_FurnishedDiningHallFrame(benchmark::State& state) {
    BoardBench bench;
    bench.decoration->LoadData();
    int pieces = 0;
    for (DecorationState& piece : bench.data->GetGameData().decorationStates) {
        if (piece.id / 100 != 1) continue;
        piece.Skin(1 + pieces % (static_cast<int>(piece.skins.size()) - 1));
        ++pieces;
    }
    bench.app->world().LoadSceneNow("Decoration", engine::LoadSceneMode::Additive);
    bench.Frames(60);  // every view loaded
    for (auto _ : state) bench.Frames(1);
    state.counters["pieces"] = pieces;
    state.counters["commands"] =
        static_cast<double>(bench.presentation->lastFrame().commands.size());
}

// The restaurant in view with the chef and five guests walking (range 1: back
// and forth across the room) or standing (range 0), their wandering off.
void BM_RestaurantCharactersFrame(benchmark::State& state) {
    constexpr int kGuests = 5;
    const bool walking = state.range(0) != 0;
    BoardBench bench;
    bench.decoration->LoadData();
    bench.app->world().LoadSceneNow("Decoration", engine::LoadSceneMode::Additive);
    bench.Frames(60);  // every view loaded
    CharacterAI* chef = CharacterAI::Instance();
    auto* chefMover = chef->gameObject().GetComponent<engine::PathFollower>();
    std::vector<engine::PathFollower*> movers{chefMover};
    const engine::Vec2 home = chef->transform().Position();
    for (int number = 1; number <= kGuests; ++number) {
        engine::GameObject* guest =
            bench.app->world().FindActiveObject("Guest_" + std::to_string(number));
        if (!guest) {
            guest = BuildGuest(number, chefMover->graph, home + engine::Vec2{number - 3.0f, 1}, {});
        }
        for (engine::State* wander : guest->GetComponent<engine::StateMachine>()->states())
            wander->gameObject().SetActive(false);
        movers.push_back(guest->GetComponent<engine::PathFollower>());
    }
    for (engine::PathFollower* mover : movers) mover->Stop();
    bench.Frames(2);
    int leg = 0;
    for (auto _ : state) {
        for (size_t i = 0; walking && i < movers.size(); ++i) {
            if (movers[i]->destination() && !movers[i]->reachedEndOfPath()) continue;
            const float side = (leg++ % 2 == 0) ? 1.0f : -1.0f;
            movers[i]->SetDestination(home + engine::Vec2{side * 4, side * (i % 3 - 1.0f)});
        }
        bench.Frames(1);
    }
    state.counters["characters"] = static_cast<double>(movers.size());
    state.counters["commands"] =
        static_cast<double>(bench.presentation->lastFrame().commands.size());
}

BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FurnishedDiningHallFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestaurantCharactersFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Merge)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_GeneratorTap)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
