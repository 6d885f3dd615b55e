// The backend client's event queue on the main thread: what queuing costs and
// what the frames pay while a burst of events is delivered or spooled.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "BenchWorld.h"
#include "FakeBackend.h"
#include "backend_client/analytics/EventBackgroundService.h"
#include "backend_client/session/ZTRCore.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "platform/Device.h"

namespace {

// Events in one burst. BM_BurstFrames divides this by 10 to get the pages it waits for, so 10000
// events mean 1000 batch requests or spool files; a batch size above ten would leave that wait
// unfinished.
constexpr int kBurst = 10000;
constexpr const char* kBatch = "/api/analytic/log/event/batch";

// Processor time of the calling thread, not wall time, so sleeping and the work of other threads
// stay out of the result. For example 2 s and 500,000 ns give 2,000,500 microseconds.
double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

ZTR::EventItem Event(int n) {
    return ZTR::EventItem("bench_event", {ZTR::Parameter("n", n), ZTR::Parameter("level", 12)});
}

// A logged-in game core on a local backend.
struct BackendBench {
    // Declared before the world, so it is destroyed after it: the local server is still there
    // while the app that talks to it goes down.
    testing_support::FakeBackend backend;
    BenchWorld world;
    ZTR::ZTRCore* core = nullptr;

    // batchStatus is the answer the batch endpoint gives to each request: 200 takes the events,
    // 503 refuses them so that they end up on disk. The constructor returns once the core is
    // logged in.
    explicit BackendBench(int batchStatus) {
        // Files left by an earlier run would count towards SpoolFiles and end the wait for the
        // spool too early.
        RemoveSpool();
        platform::Device::Init(world.app.storage().persistentDataPath());
        platform::Device::SetNetworkReachability(platform::Reachability::ViaLocalArea);
        nlohmann::json hosts = nlohmann::json::object();
        for (const char* role :
             {"login_host", "library_host", "development_host", "game_host", "ads_host",
              "event_log_host", "session_time_host", "config_host"}) {
            hosts[role] = backend.baseUrl();
        }
        hosts["geo_lookup_host"] = "";
        // The hosts and the canned answers are set before the core is created, so its login
        // already goes to the local backend.
        world.app.settings().Overlay(nlohmann::json{{"backend_client", hosts}});
        backend.Replace("POST", "/api/auth/sdk/login",
                        {.body = testing_support::FakeBackend::EncodeMessagePack({"tok", 0, "u"}),
                         .contentType = "application/x-msgpack"});
        backend.Replace("POST", kBatch, {.status = batchStatus});
        core = engine::GameObject::Create("ZTRObject")->AddComponent<ZTR::ZTRCore>();
        core->SetAppId("bench-app");
        ZTR::ZTRCoreBase::SetInstance(core);
        // The login completes over several frames, so the loop below has to keep running them
        // until the core reports it.
        core->Init();
        while (!core->IsLoggedIn()) Frame();
    }

    ~BackendBench() {
        // The queue is static and outlives this object; events left in it would leak into the next
        // repetition.
        while (ZTR::ZTRCoreBase::requestQueue.TryDequeue()) {
        }
        RemoveSpool();
    }

    void RemoveSpool() {
        std::error_code error;
        // The error code is ignored on purpose: a folder that does not exist yet is no problem,
        // and nothing is thrown for it in the destructor.
        std::filesystem::remove_all(EventFolder(), error);
    }

    std::filesystem::path EventFolder() {
        return world.app.storage().persistentDataPath() / "EventData";
    }

    size_t SpoolFiles() {
        std::error_code error;
        size_t files = 0;
        // With an error code, a missing folder gives an empty range, so the count is 0 until the
        // first file is spooled.
        for (auto& entry : std::filesystem::directory_iterator(EventFolder(), error)) {
            files += entry.path().extension() == ".jsonl";
        }
        return files;
    }

    // One frame; the main thread's processor time it took, in microseconds.
    double Frame() {
        // The clock is simulated, so frames would otherwise spin by faster than the backend can
        // answer. The wait is at most 1 ms and comes before the time stamp, outside the measured
        // part.
        if (world.app.http().inFlight() > 0) {
            world.app.http().WaitForActivity(std::chrono::milliseconds(1));
        }
        world.clock->Advance(1.0 / 60.0);
        double start = ThreadCpuMicros();
        world.app.Frame();
        return ThreadCpuMicros() - start;
    }
};

// Sorts its own copy, so the caller's order is kept. The list must not be empty; for an even count
// it takes the upper middle, index 300 of 600.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 10,000 events queued at once on a quiet core, then frames until the backend
// took them all (arg 200) or they are all on disk (arg 503).
void BM_BurstFrames(benchmark::State& state) {
    const int status = static_cast<int>(state.range(0));
    double maxExtra = 0;
    double meanExtra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BackendBench bench(status);
        std::vector<double> baseline;
        // Ten simulated seconds without a burst. Their median is the cost of a quiet frame, which
        // is subtracted below so that only the extra cost of the burst is reported.
        for (int i = 0; i < 600; ++i) baseline.push_back(bench.Frame());
        const double quiet = Median(baseline);
        const size_t pages = kBurst / 10;
        state.ResumeTiming();
        for (int n = 0; n < kBurst; ++n) ZTR::ZTRCoreBase::AddLogRequestToQueue(Event(n));
        std::vector<double> frames;
        auto done = [&] {
            // For 200, waiting until nothing is in flight also brings the frames that handle the
            // last answers into the measurement. For 503 the files on disk are the only sign of
            // completion.
            return status == 200 ? bench.backend.receivedCount(kBatch) >= pages &&
                                       bench.world.app.http().inFlight() == 0
                                 : bench.SpoolFiles() >= pages;
        };
        while (!done()) frames.push_back(bench.Frame());
        state.PauseTiming();
        double worst = *std::max_element(frames.begin(), frames.end());
        double sum = 0;
        for (double frame : frames) sum += frame;
        // With a quiet frame of 40 us and a worst one of 900 us this gives 860.
        maxExtra = worst - quiet;
        meanExtra = sum / frames.size() - quiet;
        state.counters["frames"] = static_cast<double>(frames.size());
        state.ResumeTiming();
    }
    state.counters["max_extra_us"] = maxExtra;
    state.counters["mean_extra_us"] = meanExtra;
}

// One event onto the queue.
void BM_Enqueue(benchmark::State& state) {
    BenchWorld world;
    int n = 0;
    // The time includes building the event. No core exists here and no frame runs, so the queue
    // just grows until it is emptied below.
    for (auto _ : state) ZTR::ZTRCoreBase::AddLogRequestToQueue(Event(++n));
    while (ZTR::ZTRCoreBase::requestQueue.TryDequeue()) {
    }
}

// The pause handler spooling 10,000 queued events.
void BM_PauseSpool(benchmark::State& state) {
    BackendBench bench(503);
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts with an empty folder and a full queue, both prepared off the
        // clock.
        bench.RemoveSpool();
        for (int n = 0; n < kBurst; ++n) ZTR::ZTRCoreBase::AddLogRequestToQueue(Event(n));
        state.ResumeTiming();
        ZTR::EventBackgroundService::SaveEventQueueToFileSync(*bench.core);
    }
}

}  // namespace

BENCHMARK(BM_BurstFrames)
    ->Arg(200)
    ->Arg(503)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enqueue)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PauseSpool)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
