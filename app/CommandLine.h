#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The game's command line (see README).
struct Options {
    bool headless = false;
    std::filesystem::path dataDir;    // empty: the default persistent folder
    std::filesystem::path assetsDir;  // empty: the built-in assets folder
    std::filesystem::path settings;
    std::filesystem::path remoteConfig;  // the remote configuration server's values
    std::filesystem::path
        cloudDir;  // the cloud database's folder; empty: "cloud" in the data folder
    std::optional<double> seconds;
    std::optional<long> frames;
    std::optional<uint64_t> seed;
    std::string clock;  // "2026-01-05T10:00:00", local time
    std::filesystem::path script;
    std::filesystem::path screenshot;
    std::filesystem::path logFile;
    bool help = false;
};

// Parses argv; on a malformed line returns false with `error` saying why.
bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error);
std::string Usage();

}  // namespace app
