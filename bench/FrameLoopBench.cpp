// Cost of one frame of the engine loop with many active components and routines.
#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {

class Spinner : public engine::Component {
public:
    // Written each frame, so that every Update has a small effect of its own.
    float angle = 0;

protected:
    void Update() override { angle += 1; }
};

engine::Routine Ticker(int* ticks) {
    for (;;) {
        // At 1/60 s a frame this wakes about every 30th frame; on the others the routine is only
        // waiting.
        co_await engine::WaitForSeconds(0.5);
        ++*ticks;
    }
}

void BM_Frame(benchmark::State& state) {
    BenchWorld bench;
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    int ticks = 0;
    for (int i = 0; i < components; ++i) {
        auto* object = engine::GameObject::Create("o" + std::to_string(i));
        auto* spinner = object->AddComponent<Spinner>();
        // Only the first components get a routine: with the arguments below, 1,000 of the 10,000.
        // They all count into the same local integer.
        if (i < routines) spinner->StartRoutine(Ticker(&ticks));
    }
    for (auto _ : state) {
        bench.clock->Advance(1.0 / 60.0);
        bench.app.Frame();
    }
    // Keeps the count the routines write from being optimized away.
    benchmark::DoNotOptimize(ticks);
    state.counters["components"] = components;
    state.counters["routines"] = routines;
}

}  // namespace

BENCHMARK(BM_Frame)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
