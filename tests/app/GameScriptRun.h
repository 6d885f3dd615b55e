#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "ProgramRun.h"
#include "engine/Storage.h"

// Seconds from 2000-01-01 00:00 to midnight of the given date, as the save
// keeps its dates.
inline double DateStamp(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    const auto days = sys_days{year{y} / month{m} / day{d}} - sys_days{year{2000} / January / 1};
    return static_cast<double>(days.count()) * 86400;
}

// The width and height a PNG file says it has (0, 0 when it is no PNG).
inline std::pair<int, int> PngSize(const std::filesystem::path& file) {
    auto bytes = engine::ReadFile(file);
    const std::string signature = "\x89PNG\r\n\x1a\n";
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, signature) != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        int v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>((*bytes)[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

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

// Writes `record` as the save file of `dir` (through "fixture.json").
inline void EncodeSave(const std::filesystem::path& dir, const nlohmann::json& record) {
    const std::filesystem::path edited = dir / "fixture.json";
    std::ofstream(edited) << record.dump();
    ASSERT_EQ(RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " + edited.string() + " " +
                         (dir / "data.dat").string())
                  .exitCode,
              0);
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
    nlohmann::json record = DecodeSave(dir / "data.dat");
    ASSERT_TRUE(record.is_object());
    edit(record);
    EncodeSave(dir, record);
}

// An item record like the first board's first one, of `id` at (x, y).
inline nlohmann::json ItemAt(const nlohmann::json& record, const std::string& id, int x, int y) {
    nlohmann::json item = record["IIDOnBoard"][0];
    item["ID"] = id;
    item["ITEM_STATUS"] = 0;
    item["Point"] = {{"X", x}, {"Y", y}};
    item["InstanceID"] = "fixture_" + id + "_" + std::to_string(x) + "_" + std::to_string(y);
    return item;
}

// Whether a list of item records holds one of `id`.
inline bool HoldsId(const nlohmann::json& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& i) { return i["ID"] == id; });
}
