#pragma once

#include <filesystem>
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"

// A quiet headless application on a fake clock, with an empty scene loaded,
// for benchmarks.
struct BenchWorld {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    engine::Application app{clock, Paths()};

    BenchWorld() {
        app.world().RegisterScene("Bench", [](engine::Scene&) {});
        app.LoadFirstScene("Bench");
    }

private:
    static engine::AppPaths Paths() {
        engine::log::SetEchoToStderr(false);
        return {std::filesystem::temp_directory_path() / "tarnvale-bench", TARNVALE_ASSETS_DIR, {}};
    }
};
