// One frame of a full collect board open over the board screen beside one
// frame of the full main board, in the same run: the collect board should
// cost no more than 1.2 times the main board.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BoardBenchWorld.h"
#include "liveops/collect/GameplayCollectController.h"

namespace {

using Tarnvale::Liveops::Collect::GameplayCollectController;

// Event items of every level, cobwebs and cartons on all 48 cells.
void FillCollectBoard(BoardBench& bench) {
    GameplayCollectData& board = bench.data->LiveopsData().GameplayCollectData;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 6; ++y) {
            const int i = x * 6 + y;
            auto item = std::make_shared<IngameItemData>("6001_1_" + std::to_string(1 + i % 8),
                                                         Point(x, y));
            if (i % 7 == 0) item->ITEM_STATUS = ITEM_STATUS::COBWEBBED;
            if (i % 11 == 0) item->ITEM_STATUS = ITEM_STATUS::SEAL_CARTON;
            board.IIDOnBoard.push_back(item);
        }
    }
}

void Measure(benchmark::State& state, BoardBench& bench, size_t items) {
    const long before = Allocations();
    for (auto _ : state) bench.Frames(1);
    state.counters["allocations_per_frame"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(items);
    state.counters["commands"] =
        static_cast<double>(bench.presentation->lastFrame().commands.size());
}

void BM_FullMainBoardFrame(benchmark::State& state) {
    BoardBench bench;
    FillBoard(bench);
    bench.Open();
    Measure(state, bench, bench.board().ItemControllers.size());
}

void BM_FullCollectBoardFrame(benchmark::State& state) {
    BoardBench bench;
    FillCollectBoard(bench);
    bench.Open();
    GameplayCollectController* board = GameplayCollectController::Spawn();
    bench.Frames(60);  // filled, and every item settled in its cell
    Measure(state, bench, board->ItemControllers.size());
}

BENCHMARK(BM_FullMainBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullCollectBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
