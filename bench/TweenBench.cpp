// Cost of one frame of running tweens, and what it allocates: none once running.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BenchWorld.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace {

// One object in ten runs a sequence and the rest a lone scale: an argument of 1000 gives 100
// sequences and 900 scales.
void BM_TweenFrame(benchmark::State& state) {
    BenchWorld bench;
    engine::Application& app = bench.app;
    engine::TweenManager& tweens = app.tweens();
    const int count = static_cast<int>(state.range(0));
    int updates = 0;
    for (int i = 0; i < count; ++i) {
        auto& t = engine::GameObject::Create("o" + std::to_string(i))->transform();
        if (i % 10 == 0) {
            // A select bounce and a nudge, repeated: a sequence of three.
            engine::Sequence seq = tweens.NewSequence();
            // One pass lasts 0.3 + 0.3 + 0.3 + 0.2 = 1.1 seconds, so the callback comes about once
            // in 66 frames.
            seq.Append(tweens.Scale(t, 1.2f, 0.3))
                .Append(tweens.MoveLocal(t, {18, 0}, 0.3))
                .AppendInterval(0.3)
                .Append(tweens.MoveLocal(t, {0, 0}, 0.2))
                .AppendCallback([&updates] { ++updates; });
            seq.SetLoops(-1);
        } else {
            tweens.Scale(t, 1.1f, 0.5)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine);
        }
    }
    // Counting goes on from the application's own number, so each BeginFrame gets a new one.
    uint64_t frame = app.frameCount();
    tweens.BeginFrame(++frame);
    tweens.Update(1.0 / 60, 1.0 / 60);  // the first step starts them all
    // Read after the first step, which keeps the cost of building and starting the tweens out of
    // the figure.
    long before = Allocations();
    for (auto _ : state) {
        tweens.BeginFrame(++frame);
        tweens.Update(1.0 / 60, 1.0 / 60);
    }
    // Keeps the compiler from dropping the counter.
    benchmark::DoNotOptimize(updates);
    state.counters["tweens"] = count;
    // The library picks the number of iterations, so the total is divided by it.
    state.counters["allocations_per_frame"] =
        double(Allocations() - before) / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
