// The waypoint graph on 5,000 nodes (a 100 by 50 lattice, every seventh node
// blocked): the grid's nearest-node query against a scan of every node, and
// a path from one corner to the other.
#include <benchmark/benchmark.h>

#include <limits>

#include "engine/NavGraph.h"
#include "engine/Random.h"

namespace {

constexpr int kColumns = 100, kRows = 50;
constexpr float kSpacing = 0.5f;

// Built once, on the first call, and shared by all three benchmarks. Each of them fetches it
// before its timed loop, so the building is not measured.
const engine::NavGraph& Graph() {
    static const engine::NavGraph graph = [] {
        engine::NavGraph g(kSpacing);
        for (int y = 0; y < kRows; ++y) {
            // Nodes are added row by row, and the loop below relies on ids following that order:
            // id 205 is column 5 of row 2.
            for (int x = 0; x < kColumns; ++x) g.AddNode({x * kSpacing, y * kSpacing}, true);
        }
        for (int id = 0; id < kColumns * kRows; ++id) {
            const int x = id % kColumns, y = id / kColumns;
            // The bounds checks keep the end of a row from being linked to the start of the next,
            // such as 99 to 100.
            if (x + 1 < kColumns) g.Link(id, id + 1);
            if (y + 1 < kRows) g.Link(id, id + kColumns);
            // Blocks ids 3, 10, 17 and so on, but spares the first and last columns, so the
            // corners that the path runs between stay walkable.
            if (id % 7 == 3 && x > 0 && x + 1 < kColumns) g.SetWalkable(id, false);
        }
        return g;
    }();
    return graph;
}

// Reaches 2 units past the lattice's origin and nominal size, so some probes fall outside the
// nodes.
engine::Vec2 Probe(engine::Random& random) {
    return {random.Range(-2.0f, kColumns * kSpacing + 2),
            random.Range(-2.0f, kRows * kSpacing + 2)};
}

void BM_NearestOnGrid(benchmark::State& state) {
    const engine::NavGraph& graph = Graph();
    engine::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(graph.Nearest(Probe(random), true));
}
BENCHMARK(BM_NearestOnGrid);

void BM_NearestByLinearScan(benchmark::State& state) {
    const engine::NavGraph& graph = Graph();
    // The same seed as in BM_NearestOnGrid, so both queries get the same sequence of probes.
    engine::Random random(1);
    for (auto _ : state) {
        const engine::Vec2 probe = Probe(random);
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (int id = 0; id < static_cast<int>(graph.NodeCount()); ++id) {
            if (!graph.IsWalkable(id)) continue;
            const float d = engine::Vec2::Distance(graph.Position(id), probe);
            // The strict comparison keeps the lowest id when two nodes are equally near.
            if (d < bestDistance) bestDistance = d, best = id;
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_NearestByLinearScan);

void BM_PathAcrossTheGraph(benchmark::State& state) {
    const engine::NavGraph& graph = Graph();
    for (auto _ : state) benchmark::DoNotOptimize(graph.FindPath(0, kColumns * kRows - 1));
}
BENCHMARK(BM_PathAcrossTheGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
