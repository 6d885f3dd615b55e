#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"

// A quiet headless application on a fake clock, with a scene loaded (empty,
// or made by `build`), for benchmarks.
struct BenchWorld {
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    engine::Application app{clock, Paths()};

    explicit BenchWorld(std::function<void(engine::Scene&)> build = [](engine::Scene&) {}) {
        app.world().RegisterScene("Bench", std::move(build));
        app.LoadFirstScene("Bench");
    }

private:
    static engine::AppPaths Paths() {
        engine::log::SetEchoToStderr(false);
        return {std::filesystem::temp_directory_path() / "tarnvale-bench", TARNVALE_ASSETS_DIR, {}};
    }
};
