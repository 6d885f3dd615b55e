// Saving and reading a large player record: both boards full, 32 items in the
// inventory, 50 in the queue, 300 done tasks and 200 tutorial keys. The save
// is split where the frame stops: SaveData on the main thread (the text:
// JSON and scrambling) and the writer's atomic file write. The read is the
// whole start-up read (the file, unscrambling, parsing). Beside them, the
// baselines: a bare dump of the record's JSON tree and a bare parse of its
// text with nlohmann's ordered_json.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/SaveFile.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Storage.h"

namespace {

std::shared_ptr<IngameItemData> BoardItem(int index) {
    auto item = std::make_shared<IngameItemData>("4_2_" + std::to_string(4 + index % 5),
                                                 Point(index, 9, 7));
    item->DropItemPoint = std::vector<KeyValue>{{"5_1_1", "12"}, {"5_1_2", "3"}, {"5_1_3", "7"}};
    item->SubTypeDropPoint = std::vector<KeyValue>{};
    item->Stack = 1;
    item->CurrentItemCandrop = 9;
    item->DropItemTimeStamp = 820'000'000.123 + index;
    item->BubbleTimeStamp = 820'001'000.5;
    return item;
}

GameData LargeRecord() {
    GameData data({{1000000, 123456}, {2000000, 789}, {3000000, 87}, {4000000, 4321}});
    for (int i = 0; i < 63; ++i) {
        data.IIDOnBoard.push_back(BoardItem(i));
        data.IIDOnBoard1.push_back(BoardItem(i));
    }
    for (int i = 0; i < 32; ++i) data.IIDInInventory.push_back(BoardItem(i));
    for (int i = 0; i < 50; ++i) data.ListItemInQueue.push_back(BoardItem(i));
    for (int i = 0; i < 300; ++i) data.DoneTasks.push_back("0_1_" + std::to_string(i));
    for (int i = 0; i < 200; ++i) data.Tutorials.push_back("tutorial_key_" + std::to_string(i));
    data.PlayerName = "Benchmark Player";
    return data;
}

struct SaveBench {
    DataController* data = nullptr;
    BenchWorld world{[this](engine::Scene&) {
        auto* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<GlobalTimer>();
        data = managers->AddComponent<DataController>();
    }};

    SaveBench() {
        world.clock->Advance(1.0 / 60);
        world.app.Frame();  // the managers start
        data->SetGameData(LargeRecord());
    }
};

// The main thread's part of a save; the writer's part is not timed.
void BM_SaveLargeRecord(benchmark::State& state) {
    SaveBench bench;
    engine::BackgroundWriter& writer = engine::BackgroundWriter::Shared();
    for (auto _ : state) {
        bench.data->SaveData(false);
        state.PauseTiming();
        writer.Flush();
        state.ResumeTiming();
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(bench.data->dataPath));
}
BENCHMARK(BM_SaveLargeRecord)->Unit(benchmark::kMillisecond);

// The writer's part: the atomic write of the save's bytes (wall time: most of
// it is the disk's).
void BM_SaveWriterPart(benchmark::State& state) {
    SaveBench bench;
    const std::string bytes = SaveFile::Encode(bench.data->GetGameData(),
                                               engine::GameSettings().GetString("save", "key"));
    for (auto _ : state) engine::WriteFileAtomic(bench.data->dataPath, bytes);
}
BENCHMARK(BM_SaveWriterPart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareDump(benchmark::State& state) {
    const nlohmann::ordered_json tree = LargeRecord();
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
}
BENCHMARK(BM_BareDump)->Unit(benchmark::kMillisecond);

void BM_BareParse(benchmark::State& state) {
    const std::string text = SaveFile::ToJson(LargeRecord());
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_ReadLargeRecord(benchmark::State& state) {
    SaveBench bench;
    bench.data->SaveData(false);
    for (auto _ : state) {
        if (bench.data->ReadLocalData() != DataController::LocalRead::Read) {
            state.SkipWithError("the save did not read back");
            break;
        }
    }
    state.counters["items"] = static_cast<double>(bench.data->GetGameData().IIDOnBoard.size() * 2 +
                                                  bench.data->GetGameData().IIDInInventory.size() +
                                                  bench.data->GetGameData().ListItemInQueue.size());
}
BENCHMARK(BM_ReadLargeRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
