// tarnvale-check-tables ASSETS_DIR
//
// Checks the built-in item, order and furniture tables (config/Item_Data.json,
// config/task_data.json, config/DailyTask.json, config/decoration_data.json
// and config/Level_Data.json under ASSETS_DIR): every item id they name must
// be defined, every drop table well formed, and every furniture piece and
// skin that tasks and levels name must be in the furniture catalogue. The
// live-ops defaults (config/Liveops/...) and the collect weeks' first boards
// (config/First_Board_Data_6001.json to _6004) must pass the checks of a
// remote value.
// Exit code 0 when every line is valid, 1 when any is not or a table is
// missing, 2 for a bad command line.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "core/devtools/TableChecks.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace {

std::optional<std::string> ReadTable(const std::filesystem::path& assets, const std::string& id) {
    std::filesystem::path path = assets / "config" / (id + ".json");
    auto text = engine::ReadFile(path);
    if (!text) engine::log::Error("missing table " + path.string());
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarnvale-check-tables ASSETS_DIR\n";
        return 2;
    }
    int errors = 0;
    engine::log::AddSink([&](engine::log::Level level, std::string_view) {
        errors += level == engine::log::Level::Error;
    });

    const std::filesystem::path assets = argv[1];
    const TableSource read = [&](const std::string& id) { return ReadTable(assets, id); };
    TableChecks().Run(read);
    CheckLiveopsTables(read);
    if (errors > 0) {
        std::cerr << "tarnvale-check-tables: " << errors << " error(s) in the tables of "
                  << assets.string() << "\n";
        return 1;
    }
    return 0;
}
