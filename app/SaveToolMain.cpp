// tarnvale-save [--assets DIR] [--settings FILE] decode FILE
// tarnvale-save [--assets DIR] [--settings FILE] encode JSON OUT
//
// decode prints the player's record held by a save file ("data.dat",
// "dataBackUp.dat") as indented JSON; encode writes the save file of a JSON
// record, as the game writes it. The scrambling key comes from the settings
// asset (DIR/settings.json, default the game's assets, with FILE merged over
// it). Exit code 0 on success, 1 when a file cannot be read, decoded or
// written, 2 for a bad command line.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/JsonRecord.h"
#include "core/SaveFile.h"
#include "engine/Settings.h"
#include "engine/Storage.h"

namespace {

constexpr const char* kUsage =
    "usage: tarnvale-save [--assets DIR] [--settings FILE] decode FILE\n"
    "       tarnvale-save [--assets DIR] [--settings FILE] encode JSON OUT\n";

int Fail(const std::string& message) {
    std::cerr << "tarnvale-save: " << message << "\n";
    return 1;
}

std::optional<std::string> ReadOrSay(const std::string& path) {
    auto bytes = engine::ReadFile(path);
    if (!bytes) Fail("cannot read " + path);
    return bytes;
}

int Decode(const std::string& file, const std::string& key) {
    auto bytes = ReadOrSay(file);
    if (!bytes) return 1;
    std::string error;
    auto json = SaveFile::DecodeJson(*bytes, key, error);
    if (!json) return Fail(file + " is not a save file: " + error);
    std::cout << json->dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << "\n";
    return 0;
}

int Encode(const std::string& jsonFile, const std::string& out, const std::string& key) {
    auto text = ReadOrSay(jsonFile);
    if (!text) return 1;
    std::string error;
    auto record = json_record::Parse<GameData>(*text, error, engine::JsonSource::SaveFile);
    if (!record) return Fail(jsonFile + " is not a player record: " + error);
    if (!engine::WriteFileAtomic(out, SaveFile::Encode(*record, key)))
        return Fail("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path assets = TARNVALE_ASSETS_DIR;
    std::filesystem::path overlay;
    size_t i = 0;
    for (; i + 1 < args.size() && (args[i] == "--assets" || args[i] == "--settings"); i += 2) {
        (args[i] == "--assets" ? assets : overlay) = args[i + 1];
    }
    const std::vector<std::string> command(args.begin() + static_cast<long>(i), args.end());
    const bool decode = command.size() == 2 && command[0] == "decode";
    const bool encode = command.size() == 3 && command[0] == "encode";
    if (!decode && !encode) {
        std::cerr << kUsage;
        return 2;
    }
    engine::Settings settings;
    if (!settings.LoadBase(assets / "settings.json"))
        return Fail("no settings in " + assets.string());
    if (!overlay.empty() && !settings.Overlay(overlay))
        return Fail("cannot read " + overlay.string());
    const std::string key = settings.GetString("save", "key");
    if (key.empty()) return Fail("the settings hold no save key (\"save\": {\"key\": ...})");
    return decode ? Decode(command[1], key) : Encode(command[1], command[2], key);
}
