// One frame of a full collect board open over the board screen beside one
// frame of the full main board, in the same run: the collect board should
// cost no more than 1.2 times the main board. The board screen keeps running
// under the collect board, which covers it, so it is not drawn. The two are warmed up alike and
// their repetitions interleaved at random, so that a change in the machine's
// load falls on both; the run ends with the ratio of their medians.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// The same warm-up for both boards: every item settled in its cell and the
// first frames' caches filled.
void WarmUp(BoardBench& bench) {
    bench.Frames(60);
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
    WarmUp(bench);
    Measure(state, bench, bench.board().ItemControllers.size());
}

void BM_FullCollectBoardFrame(benchmark::State& state) {
    BoardBench bench;
    FillCollectBoard(bench);
    bench.Open();
    GameplayCollectController* board = GameplayCollectController::Spawn();
    WarmUp(bench);
    Measure(state, bench, board->ItemControllers.size());
}

void Repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.2)->MinTime(0.3)->Repetitions(10);
}
BENCHMARK(BM_FullMainBoardFrame)->Apply(Repeated);
BENCHMARK(BM_FullCollectBoardFrame)->Apply(Repeated);

// The console's report, closed by the collect board's median frame over the
// main board's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only, so that a copied log stays plain text.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                        run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto main = medians_.find("BM_FullMainBoardFrame");
        const auto collect = medians_.find("BM_FullCollectBoardFrame");
        if (main == medians_.end() || collect == medians_.end()) return;
        if (main->second.real <= 0 || main->second.cpu <= 0) return;
        // The processor time does not count the waits of a loaded machine.
        std::printf(
            "collect board frame / main board frame (medians): %.2fx real, %.2fx processor, "
            "at most 1.20x\n",
            collect->second.real / main->second.real, collect->second.cpu / main->second.cpu);
    }

private:
    struct Times {
        double real, cpu;
    };
    std::map<std::string, Times> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Flags given on the command line come after, so they may still turn it off.
    std::vector<char*> args{argv[0], interleave};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
