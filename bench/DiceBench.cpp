// The event's physics dice: the off-line simulation of the worst throw (two
// dice that never sleep, 1000 steps), how long 1,000 seeded throws roll
// before resting, and a drawn frame of the tray with two dice tumbling
// against the same frame with the dice hidden.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BoardBenchWorld.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Presentation.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "liveops/dice/DiceController.h"
#include "liveops/dice/DiceRoller.h"
#include "liveops/dice/Event1001Controller.h"
#include "liveops/dice/Event1001Scene.h"

namespace {

struct TrayBench {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Presentation> presentation;
    DiceController* dice = nullptr;

    TrayBench() {
        engine::log::SetEchoToStderr(false);
        engine::Random::SetGlobalSeed(7);
        app = std::make_unique<engine::Application>(
            clock, engine::AppPaths{std::filesystem::temp_directory_path() / "tarnvale-bench",
                                    TARNVALE_ASSETS_DIR,
                                    {}});
        presentation = std::make_unique<engine::Presentation>(
            *app, std::make_unique<engine::RecordingRenderer>());
        app->world().RegisterScene("Tray", [this](engine::Scene&) {
            engine::GameObject* canvas = engine::CreateCanvas("Canvas");
            dice = DiceController::Create(engine::GameObject::Create("Tray", canvas));
        });
        app->LoadFirstScene("Tray");
        Frame();
    }
    void Frame(double seconds = 1.0 / 60.0) {
        clock->Advance(seconds);
        app->Frame();
    }
    // Puts the roller's dice at their origins, free, aimed by its own rule.
    static std::vector<glm::vec3> Aim(DiceRollerBase& roller, DiceRandom& random, bool two) {
        std::vector<glm::vec3> directions;
        for (RolledDie& die : roller.dice) {
            die.rb->SetEnabled(true);
            die.rb->SetKinematic(false);
            die.rb->SetPose(die.originPos, glm::quat(1, 0, 0, 0));
            const glm::vec3 target = two ? dice_points::TwoDice(die.throwVector, random)
                                         : dice_points::OneDie(die.throwVector, random);
            directions.push_back(target - die.originPos);
        }
        return directions;
    }
};

void BM_WorstCaseTwoDiceThousandSteps(benchmark::State& state) {
    TrayBench bench;
    bench.dice->world->sleep.linear = -1;  // never rests: every throw runs to the cap
    DiceRollerBase& roller = *bench.dice->dice2Roller;
    StreamDiceRandom random(engine::Random(1));
    for (auto _ : state) {
        roller.CalculateTrajectory(TrayBench::Aim(roller, random, true));
        benchmark::DoNotOptimize(roller.dice[0].positions.data());
    }
    state.counters["poses"] = static_cast<double>(roller.dice[0].positions.size());
}
BENCHMARK(BM_WorstCaseTwoDiceThousandSteps)->Unit(benchmark::kMillisecond);

// Simulated seconds until rest over 1,000 throws of each roller.
void BM_RestTimeOfSeededThrows(benchmark::State& state) {
    TrayBench bench;
    const bool two = state.range(0) == 2;
    DiceRollerBase& roller =
        two ? static_cast<DiceRollerBase&>(*bench.dice->dice2Roller) : *bench.dice->diceRoller;
    StreamDiceRandom random(engine::Random(11));
    engine::Random forces(12);
    double total = 0, longest = 0;
    int atCap = 0, throws = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            roller.forceAmount = forces.Range(bench.dice->MinForce, bench.dice->MaxForce);
            roller.CalculateTrajectory(TrayBench::Aim(roller, random, two));
            const double seconds = (roller.dice[0].positions.size() - 1) * roller.timeStep;
            total += seconds;
            longest = std::max(longest, seconds);
            atCap += roller.dice[0].positions.size() >= DiceRollerBase::kMaxPoses ? 1 : 0;
            ++throws;
        }
    }
    state.counters["mean_rest_s"] = total / throws;
    state.counters["longest_s"] = longest;
    state.counters["at_cap"] = atCap;
}
BENCHMARK(BM_RestTimeOfSeededThrows)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// One drawn frame of the tray: range 1 with two dice in mid-tumble, 0 hidden.
void BM_TrayFrame(benchmark::State& state) {
    TrayBench bench;
    if (state.range(0) == 1) {
        bench.dice->Roll(3, 4, 9, nullptr);
        for (int i = 0; i < 60; ++i) bench.Frame();  // into the replay
    }
    // Frames of no time: the dice hold their pose while the frame is drawn.
    for (auto _ : state) {
        bench.Frame(0);
    }
    state.counters["drawn"] = static_cast<double>(bench.presentation->lastFrame().commands.size());
}
BENCHMARK(BM_TrayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole event scene over a player in zone 1.
struct EventSceneBench : BoardBench {
    EventSceneBench() {
        engine::Random::SetGlobalSeed(7);
        app->world().RegisterScene("Event1001", [](engine::Scene&) { BuildEvent1001Scene(); });
        data->LiveopsData().Event1001.Zone = 1;
        app->world().LoadSceneNow("Event1001", engine::LoadSceneMode::Single);
        Frames(120);
    }
};

// One drawn frame of the event scene: range 1 with two dice in mid-tumble,
// 0 with no dice shown.
void BM_EventSceneFrame(benchmark::State& state) {
    EventSceneBench bench;
    DiceController* dice = Event1001Controller::Instance()->diceTray;
    if (state.range(0) == 1) {
        dice->Roll(3, 4, 9, nullptr);
        for (int i = 0; i < 60; ++i) bench.Frame();
    }
    for (auto _ : state) bench.Frame(0);
    state.counters["dice_shown"] = static_cast<double>(dice->ShownFaces().size());
    state.counters["commands"] =
        static_cast<double>(bench.presentation->lastFrame().commands.size());
}
BENCHMARK(BM_EventSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
