// One frame of the ranking panel while its list scrolls, with 20 rows and
// with 2,000: the list makes only the rows in view, so the two frames should
// cost about the same (the goal: the long list at most 1.5x the short one).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchWorld.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "liveops/ranking/LeaderboardPanelController.h"

namespace {

LeaderboardData Rows(int count) {
    std::vector<ZTR::ZTREventTimeline::UserData> rows;
    for (int place = 1; place <= count; ++place) {
        rows.push_back({"u" + std::to_string(place), "Chef " + std::to_string(place),
                        std::to_string(place % 8), 100000 - place, place == count / 2});
    }
    return LeaderboardData(rows, [](int) { return std::string(R"({"Coin":10})"); });
}

void BM_RankingPanelScrollFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BenchWorld world;
    const LeaderboardData board = Rows(count);
    LeaderboardPanelController* panel = LeaderboardPanelController::Spawn();
    panel->Init(&board);
    engine::ScrollList* list = panel->scroller.Get();
    for (int i = 0; i < 30; ++i) {
        world.clock->Advance(1.0 / 60.0);
        world.app.Frame();
    }
    // Scrolls back and forth over the first 18 rows, a few rows a second.
    float along = 0;
    float step = 12;
    for (auto _ : state) {
        along += step;
        if (along > 17 * 196.0f || along < 0) step = -step;
        list->SetContentPosition({0, along});
        world.clock->Advance(1.0 / 60.0);
        world.app.Frame();
    }
    state.counters["rows"] = count;
    state.counters["shown"] = list->shownCount();
}

}  // namespace

BENCHMARK(BM_RankingPanelScrollFrame)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
