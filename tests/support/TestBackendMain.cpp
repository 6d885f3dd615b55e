// tarnvale-test-backend SCENARIO --settings-out FILE [--assets DIR]: runs the
// local test backend on 127.0.0.1, answering as the scenario says, and writes
// a settings overlay pointing every host of the game's settings at it (give
// it to the game or the samples with --settings FILE). Runs until SIGINT or
// SIGTERM, then prints how many requests it received.
#include <pthread.h>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FakeBackend.h"
#include "Scenario.h"
#include "engine/Storage.h"

namespace {

constexpr const char* kProgram = "tarnvale-test-backend";

struct Options {
    std::filesystem::path scenario;
    std::filesystem::path settingsOut;
    std::filesystem::path assets = TARNVALE_ASSETS_DIR;
};

bool Parse(const std::vector<std::string>& args, Options& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--settings-out" && hasValue) {
            options.settingsOut = args[++i];
        } else if (args[i] == "--assets" && hasValue) {
            options.assets = args[++i];
        } else if (options.scenario.empty() && !args[i].starts_with("--")) {
            options.scenario = args[i];
        } else {
            return false;
        }
    }
    return !options.scenario.empty() && !options.settingsOut.empty();
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
    auto text = engine::ReadFile(path);
    if (!text) {
        std::cerr << kProgram << ": cannot read " << path.string() << "\n";
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        std::cerr << kProgram << ": " << path.string() << " is not JSON\n";
        return std::nullopt;
    }
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse({argv + 1, argv + argc}, options)) {
        std::cerr << "usage: " << kProgram << " SCENARIO.json --settings-out FILE [--assets DIR]\n";
        return 2;
    }
    auto scenario = ReadJson(options.scenario);
    auto settings = ReadJson(options.assets / "settings.json");
    if (!scenario || !settings) return 1;

    // The server's threads inherit the blocked signals, so only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    testing_support::FakeBackend backend;
    std::string error;
    if (!testing_support::LoadScenario(*scenario, options.scenario.parent_path(), backend, error)) {
        std::cerr << kProgram << ": " << options.scenario.string() << ": " << error << "\n";
        return 1;
    }
    const auto overlay = testing_support::HostsOverlay(*settings, *scenario, backend.baseUrl());
    // Written once the server listens, so a waiting script may start at once.
    if (!engine::WriteFileAtomic(options.settingsOut, overlay.dump(2))) {
        std::cerr << kProgram << ": cannot write " << options.settingsOut.string() << "\n";
        return 1;
    }
    std::cout << "listening on " << backend.baseUrl() << "; settings in "
              << options.settingsOut.string() << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
    std::cout << "received " << backend.received().size() << " requests" << std::endl;
    return 0;
}
