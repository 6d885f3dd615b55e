// The order strip on two full boards: one re-check after a change of the
// board (every card re-checked, the cards sorted, the board's items
// re-marked) with 6 main orders of 3 entries and 12 daily orders, against
// one count of an item over the same boards.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BoardBenchWorld.h"
#include "progression/NewTaskUIController.h"

namespace {

const char* const kChain[] = {"3_1_1", "3_1_2", "3_1_3", "5_1_2", "14_1_4", "11_1_5", "8_1_3"};

// Two full boards, six main orders and twelve daily ones.
struct OrdersBench : BoardBench {
    OrdersBench() {
        GameData record({{1000000, 100}, {2000000, 20}, {3000000, 100}});
        record.Level = 95;  // twelve daily orders
        for (IngameItemList* board : {&record.IIDOnBoard, &record.IIDOnBoard1}) {
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 7; ++y) {
                    board->push_back(
                        std::make_shared<IngameItemData>(kChain[(x * 7 + y) % 7], Point(x, y)));
                }
            }
        }
        for (int t = 0; t < 6; ++t) {
            GameTask task;
            task.TaskID = "0_95_" + std::to_string(t);
            task.BoardConfig = -1;
            for (int e = 0; e < 3; ++e)
                task.CompleteCondition.emplace_back(kChain[(t + e) % 7], "4");
            data->ListGameCurrentTasks.push_back(task);
        }
        auto& daily = DailyTasksManager::Instance()->ListDailyGameTask;
        for (int d = 0; d < 12; ++d) {
            DailyGameTask row;
            row.GameTask.TaskID = "9_" + std::to_string(d) + "_11";
            row.GameTask.BoardConfig = -1;
            row.GameTask.CompleteCondition = {{kChain[d % 7], "2"}};
            row.ItemType = d;
            row.SetNo = 1;
            row.TimeLimit = 3600;
            daily.push_back(row);
            record.ListCurrentDailyTasks.emplace_back(row.GameTask.TaskID,
                                                      std::to_string(GlobalTimer::GameNow()));
        }
        data->SetGameData(std::move(record));
        Open();
    }
    NewTaskUIController& strip() { return *GamePlayController::Instance()->NewTaskUIController; }
};

// Seconds one CountItem over the two boards takes, measured in this run.
double CountItemSeconds(const DataController& data) {
    constexpr int kCounts = 20000;
    const auto start = std::chrono::steady_clock::now();
    int sum = 0;
    for (int i = 0; i < kCounts; ++i) sum += data.CountItem(kChain[i % 7]);
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           kCounts;
}

void BM_OrderStripRecheck(benchmark::State& state) {
    OrdersBench bench;
    const Message changed(RuvoMessageType::OnItemOnBoardChange);
    const auto start = std::chrono::steady_clock::now();
    int64_t rechecks = 0;
    for (auto _ : state) {
        MessageManager::Send(changed);
        GamePlayController::Instance()->CheckItemOnBoardCanDone();
        ++rechecks;
    }
    const double perRecheck =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rechecks;
    state.counters["cards"] = static_cast<double>(bench.strip().taskItemControllers.size());
    state.counters["x_CountItem"] = perRecheck / CountItemSeconds(*bench.data);
}

void BM_CountItem(benchmark::State& state) {
    OrdersBench bench;
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bench.data->CountItem(kChain[i++ % 7]));
}

BENCHMARK(BM_OrderStripRecheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountItem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
