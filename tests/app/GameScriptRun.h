#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramRun.h"

// Writes `script` to the file `name` in `dir` and runs the game headless on
// it, with `dir` as its data folder. `options` join the command line before
// the script ("--clock 2026-01-05T10:00:00", "--seed 7"); `prefix` goes
// before the program on the shell line (an environment variable). The
// output holds both streams.
inline ProgramRun RunGameScript(const std::filesystem::path& dir, const std::string& name,
                                const std::string& script, const std::string& options = "",
                                const std::string& prefix = "") {
    const std::filesystem::path file = dir / name;
    std::ofstream(file) << script;
    std::string line = prefix + TARNVALE_BINARY + " --headless ";
    if (!options.empty()) line += options + " ";
    return RunCommand(line + "--script " + file.string() + " --data-dir " + dir.string() + " 2>&1");
}

// The save file decoded to JSON (a discarded value when it cannot be read).
inline nlohmann::json DecodeSave(const std::filesystem::path& file) {
    ProgramRun decoded =
        RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " + file.string() + " 2>/dev/null");
    return nlohmann::json::parse(decoded.output, nullptr, false);
}

// A first start's save in `dir`, changed by `edit` and written back; the
// first run starts at `clock` (the device's time when empty).
inline void MakeFixtureSave(const std::filesystem::path& dir, const std::string& clock,
                            const std::function<void(nlohmann::json&)>& edit) {
    const std::string start = clock.empty() ? "" : " --clock " + clock;
    ASSERT_EQ(RunCommand(std::string(TARNVALE_BINARY) + " --headless --seconds 8" + start +
                         " --data-dir " + dir.string() + " 2>&1")
                  .exitCode,
              0);
    const std::filesystem::path save = dir / "data.dat";
    nlohmann::json record = DecodeSave(save);
    ASSERT_TRUE(record.is_object());
    edit(record);
    const std::filesystem::path edited = dir / "fixture.json";
    std::ofstream(edited) << record.dump();
    ASSERT_EQ(RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " + edited.string() + " " +
                         save.string())
                  .exitCode,
              0);
}
