/*
 * Starts the built game as a separate process, mostly with a script of taps, drags and waits, and
 * judges it from outside by exit code, log lines, screenshots and the save it leaves. Each test
 * works in a temporary folder; many first make or edit data.dat, run the game on it, and decode it
 * again with the save tool. The last output line is a summary of scene, level and currencies,
 * which serves as a quick check of where the run ended. Waits in the scripts are part of the
 * tests, since they give scenes, animations and the board's periodic save time to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "GameScriptRun.h"
#include "TestWorld.h"
#include "engine/Math.h"
#include "engine/Storage.h"

namespace {

using GameRun = ProgramRun;

// Runs the game with `args`; `prefix` goes before it on the shell line (a
// change of folder, an environment variable). The output holds both streams.
GameRun RunGame(const std::string& args, const std::string& prefix = "") {
    // Standard error is joined to standard output because the checks search a single text. `args`
    // reaches the shell unquoted, so a path in it must not hold spaces.
    return RunCommand(prefix + std::string(TARNVALE_BINARY) + " " + args + " 2>&1");
}

// A PNG file's pixels, four bytes (red, green, blue, alpha) each, row by row
// from the top (none when it cannot be read).
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    std::vector<uint8_t> TopRows(int rows) const {
        // A picture with fewer rows gives fewer bytes instead of reading past its end, and an
        // unreadable one gives none. Callers therefore check the size before they compare: 700
        // rows of 1080 pixels are 3,024,000 bytes.
        return {rgba.begin(), rgba.begin() + std::min(rows, height) * width * 4};
    }
    bool Is(int x, int y, const std::array<uint8_t, 3>& color) const {
        // There is no bounds check, so x and y must lie inside the picture. In a picture 1080
        // wide, pixel (2, 1) starts at byte (1080 + 2) * 4 = 4328. Alpha is ignored.
        const uint8_t* p = &rgba[(y * width + x) * 4];
        return p[0] == color[0] && p[1] == color[1] && p[2] == color[2];
    }
};

Picture ReadPicture(const std::filesystem::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return picture;
    // PNG files load in various pixel formats; converting to RGBA32 gives the byte order that `Is`
    // reads on any machine. The loaded surface is freed straight after, whether or not the
    // conversion worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's rows can be padded, so `pitch` may be larger than width * 4. Copying row by
        // row leaves the padding out, which the index arithmetic in `Is` depends on.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        picture.rgba.insert(picture.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

std::string LastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    // With the trailing newlines gone, the last line starts after the last remaining newline, or
    // at 0 if there is none: "a\nb\n\n" gives "b", and an empty text gives an empty line.
    return t.substr(t.rfind('\n') == std::string::npos ? 0 : t.rfind('\n') + 1);
}

}  // namespace

TEST(EndToEnd, HeadlessRunStopsAtTheLimitAndEndsWithTheSummary) {
    testing_support::TempDir dir;
    auto log = dir.path() / "run.log";
    GameRun r = RunGame("--headless --seconds 3 --data-dir " + dir.path().string() +
                        " --log-file " + log.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // `rfind` with position 0 can match just at the start, so a result of 0 means that the line
    // begins with this text. The same idiom is used for the summary checks further down.
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=", 0), 0u) << r.output;
    // The log file must end with the very summary that went to the output.
    EXPECT_EQ(LastLine(*engine::ReadFile(log)), LastLine(r.output));
}

TEST(EndToEnd, AFirstStartLoadsOnceReachesTheRestaurantAndLeavesASaveTheToolReads) {
    testing_support::TempDir dir;
    GameRun r = RunGame("--headless --seconds 8 --data-dir " + dir.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    size_t loads = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once and
    // the loop ends.
    for (size_t at = r.output.find("Done LoadLocalData"); at != std::string::npos;
         at = r.output.find("Done LoadLocalData", at + 1)) {
        ++loads;
    }
    EXPECT_EQ(loads, 1u) << r.output;
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Decoration level=1 coins=", 0), 0u)
        << r.output;

    // Here standard error is dropped rather than joined, because the output has to be pure JSON
    // for the parse below.
    ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                    (dir.path() / "data.dat").string() + " 2>/dev/null");
    ASSERT_EQ(decoded.exitCode, 0);
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object; the
    // ASSERT then stops the test and prints what was decoded.
    auto record = nlohmann::json::parse(decoded.output, nullptr, false);
    ASSERT_TRUE(record.is_object()) << decoded.output;
    EXPECT_EQ(record["Level"], 1);
    EXPECT_FALSE(record["IIDOnBoard"].empty());
    EXPECT_FALSE(record["IIDOnBoard1"].empty());
}

TEST(EndToEnd, ScriptRunsAndABadLineExitsTwoNamingTheLine) {
    testing_support::TempDir dir;
    auto good = dir.path() / "good.txt";
    // The script covers a paused stretch with a clock change in it, and ends with a long wait
    // after `quit`.
    std::ofstream(good) << "frames 3\nwait 0.5\npause\nclock +3600\nresume\ntap 540 960\n"
                           "drag 100 100 500 500 0.1\nquit\nwait 100\n";
    GameRun ok =
        RunGame("--headless --data-dir " + dir.path().string() + " --script " + good.string());
    EXPECT_EQ(ok.exitCode, 0) << ok.output;

    auto bad = dir.path() / "bad.txt";
    std::ofstream(bad) << "frames 3\nwait 1\nfly to the moon\n";
    GameRun r =
        RunGame("--headless --data-dir " + dir.path().string() + " --script " + bad.string());
    EXPECT_EQ(r.exitCode, 2);
    // The two good lines before the bad one make sure that the number reported is the line's own.
    EXPECT_NE(r.output.find("line 3: unknown command 'fly'"), std::string::npos) << r.output;

    auto missing = dir.path() / "press.txt";
    // This line is well formed, so it gets through parsing and fails when it runs, as no such
    // object exists. It must end with the same exit code, 2, and also name its line.
    std::ofstream(missing) << "press NoSuchButton\n";
    GameRun p =
        RunGame("--headless --data-dir " + dir.path().string() + " --script " + missing.string());
    EXPECT_EQ(p.exitCode, 2);
    EXPECT_NE(p.output.find("line 1: no active object named 'NoSuchButton'"), std::string::npos);

    GameRun cli = RunGame("--headless --frames many");
    EXPECT_EQ(cli.exitCode, 2);
    EXPECT_NE(cli.output.find("'many'"), std::string::npos);
}

// The `cd` in front makes the relative picture names land in the temporary folder. One picture is
// asked for by the script and the other by an option, and both must have the full size of the
// screen.
TEST(EndToEnd, TheScriptsScreenshotAndTheExitScreenshotArePngsOfTheScreen) {
    testing_support::TempDir dir;
    GameRun r = RunGameScript(dir.path(), "shots.txt",
                              "frames 10\ntap 540 960\nscreenshot splash.png\nwait 0.5\n",
                              "--screenshot shot.png", "cd " + dir.path().string() + " && ");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(dir.path() / "splash.png"), std::make_pair(1080, 1920));
    EXPECT_EQ(PngSize(dir.path() / "shot.png"), std::make_pair(1080, 1920));
}

TEST(EndToEnd, AMessagePanelOpensAndHalfASecondAfterItsCloseTheScreenIsAsBefore) {
    testing_support::TempDir dir;
    // Once the start-up has reached the restaurant, the screen stands still
    // above the floor, where the chef and the guests walk: the top bar, the
    // wall and the popup's middle (the first 700 rows, the floor's top row
    // plus the tallest character lies below them).
    constexpr int kStillRows = 700;
    GameRun r = RunGameScript(dir.path(), "message.txt",
                              "wait 5\ntutorial-end\nwait 2\nscreenshot before.png\n"
                              "open-message-panel Purchase failed: no answer\nwait 1\n"
                              "screenshot open.png\npress OK\nwait 0.5\nscreenshot after.png\n",
                              "", "cd " + dir.path().string() + " && ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto before = ReadPicture(dir.path() / "before.png").TopRows(kStillRows);
    auto open = ReadPicture(dir.path() / "open.png").TopRows(kStillRows);
    auto after = ReadPicture(dir.path() / "after.png").TopRows(kStillRows);
    // The sizes are checked first because unreadable pictures give empty lists, and two empty
    // lists would pass as equal.
    ASSERT_EQ(before.size(), 4u * 1080 * kStillRows);
    ASSERT_EQ(open.size(), before.size());
    ASSERT_EQ(after.size(), before.size());
    // Without this check, a popup that never appeared would satisfy the comparison of before and
    // after.
    EXPECT_NE(open, before);
    EXPECT_EQ(after, before) << "the popup left something on the screen";

    // The command needs a text: without one the run ends with exit code 2.
    GameRun empty = RunGameScript(dir.path(), "message.txt", "open-message-panel\n");
    EXPECT_EQ(empty.exitCode, 2);
}

// Unlike the other runs, this one does not pass `--headless`; SDL's offscreen driver, chosen
// through the environment, stands in for the display.
TEST(EndToEnd, WithoutADisplayTheWindowedGameRunsOffscreen) {
    testing_support::TempDir dir;
    auto shot = dir.path() / "window.png";
    GameRun r =
        RunGame("--frames 5 --data-dir " + dir.path().string() + " --screenshot " + shot.string(),
                "SDL_VIDEODRIVER=offscreen ");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));
}

TEST(EndToEnd, ADragOnTheBoardMergesTwoEqualItemsAndTheSaveKeepsTheMergedOne) {
    testing_support::TempDir dir;
    // The first board holds an Ice Cube Tray at 3_2 and a cobwebbed one at 5_2;
    // the board saves every 10 s.
    GameRun r = RunGameScript(
        dir.path(), "merge.txt",
        "wait 5\npress Play\nwait 3\ntutorial-end\ndrag-cell 3_2 5_2\nwait 11\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Merge", 0), 0u) << r.output;

    ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                    (dir.path() / "data.dat").string() + " 2>/dev/null");
    ASSERT_EQ(decoded.exitCode, 0);
    auto record = nlohmann::json::parse(decoded.output, nullptr, false);
    ASSERT_TRUE(record.is_object()) << decoded.output;
    // Keyed by cell, so the source and the target of the drag can be looked up directly.
    std::map<std::pair<int, int>, std::pair<std::string, int>> board;
    for (const auto& item : record["IIDOnBoard"]) {
        board[{item["Point"]["X"], item["Point"]["Y"]}] = {item["ID"], item["ITEM_STATUS"]};
    }
    // `count` is used because `operator[]` would add the missing cell. The cell must be empty: the
    // dragged item is gone, not copied.
    EXPECT_EQ(board.count({3, 2}), 0u);
    // Status 0 marks a free item, so the merge must also have cleared the cobweb of the item it
    // landed on.
    EXPECT_EQ(board[std::make_pair(5, 2)], std::make_pair(std::string("1_1_2"), 0));
}

TEST(EndToEnd, AMergeFollowedAtOnceByQuitOrTheTimeLimitIsInTheSave) {
    // The board's own save comes 10 s after it opens: only the save on the way
    // out can hold the merge.
    const std::string merge = "wait 5\npress Play\nwait 3\ntutorial-end\ndrag-cell 3_2 5_2\n";
    // The same merge is left in two ways: by `quit`, and by a limit of 9 seconds. The script's
    // waits add up to 8 seconds, so the drag falls shortly before that limit and well before the
    // board's own save.
    for (const auto& [script, limit] : {std::pair{merge + "quit\n", std::string()},
                                        std::pair{merge, std::string(" --seconds 9")}}) {
        SCOPED_TRACE(script + limit);
        // A folder made inside the loop gives the second case a fresh first start, not the board
        // already merged by the first.
        testing_support::TempDir dir;
        auto file = dir.path() / "leave.txt";
        std::ofstream(file) << script;
        GameRun r = RunGame("--headless --script " + file.string() + limit + " --data-dir " +
                            dir.path().string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                        (dir.path() / "data.dat").string() + " 2>/dev/null");
        ASSERT_EQ(decoded.exitCode, 0);
        auto record = nlohmann::json::parse(decoded.output, nullptr, false);
        ASSERT_TRUE(record.is_object()) << decoded.output;
        bool merged = false;
        for (const auto& item : record["IIDOnBoard"]) {
            merged = merged ||
                     (item["Point"]["X"] == 5 && item["Point"]["Y"] == 2 && item["ID"] == "1_1_2");
        }
        EXPECT_TRUE(merged) << decoded.output;
    }
}

TEST(EndToEnd, AnItemStoredAndTakenOutIsBackOnTheBoardWhenThePlayerGoesHome) {
    testing_support::TempDir dir;
    // The Ice Cube Tray at 3_2 goes into the bag and back onto a free cell;
    // after the board's next save the home button leaves for the restaurant.
    GameRun r =
        RunGameScript(dir.path(), "store.txt",
                      "wait 5\npress Play\nwait 3\ntutorial-end\ndrag-cell 3_2 inventory\nwait 1\n"
                      "press BtnInventory\nwait 1\npress stored_1_1_1\nwait 1\n"
                      "press Close\nwait 11\npress BtnMenu\nwait 6\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Decoration", 0), 0u) << r.output;

    ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                    (dir.path() / "data.dat").string() + " 2>/dev/null");
    ASSERT_EQ(decoded.exitCode, 0);
    auto record = nlohmann::json::parse(decoded.output, nullptr, false);
    ASSERT_TRUE(record.is_object()) << decoded.output;
    // An item that had been copied out of the bag, instead of moved, would still be listed here.
    EXPECT_TRUE(record["IIDInInventory"].empty());
    // The tray is on the board again, and it has been stored.
    int trays = 0;
    for (const auto& item : record["IIDOnBoard"]) {
        if (item["ID"] != "1_1_1" || item["ITEM_STATUS"] != 0) continue;  // not the cobwebbed one
        ++trays;
        // The stamp shows that this tray really went through the bag; one that had never left the
        // board would pass the count alone.
        EXPECT_GT(item["InInventoryTimeStamp"].get<double>(), 0);
    }
    EXPECT_EQ(trays, 1);
}

TEST(EndToEnd, CellCommandsNameTheLineOfACellThatIsNotThere) {
    testing_support::TempDir dir;
    struct Case {
        const char* script;
        const char* error;
    };
    for (const Case& c : {Case{"tap-cell 3-2\n", "line 1: '3-2' is not a cell X_Y"},
                          Case{"tap-cell 3_2\n", "line 1: no board is shown"},
                          Case{"wait 5\npress Play\nwait 3\ntutorial-end\ndrag-cell 3_2 9_2\n",
                               "line 5: cell 9_2 is not on the board"}}) {
        SCOPED_TRACE(c.script);
        GameRun r = RunGameScript(dir.path(), "cells.txt", c.script);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.output.find(c.error), std::string::npos) << r.output;
    }
}

namespace {

// The places the "where NAME" lines of a run's output report, in order.
std::vector<engine::Vec2> WherePlaces(const std::string& output, const std::string& name) {
    // The space at the end keeps a longer name that begins with `name` from matching, and puts the
    // two numbers right after the match.
    const std::string line = "where " + name + " ";
    std::vector<engine::Vec2> places;
    for (size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) {
        engine::Vec2 p;
        // Reading stops after x and y, so the rest of the output that follows them does no harm.
        std::istringstream(output.substr(at + line.size())) >> p.x >> p.y;
        places.push_back(p);
    }
    return places;
}

// The "key=value" pairs of the last "dice-state" line of a run's output.
std::map<std::string, int> LastDiceState(const std::string& output) {
    // `rfind` finds the last report. A caller who wants an earlier one cuts the output after that
    // line first.
    const size_t at = output.rfind("dice-state ");
    std::map<std::string, int> state;
    if (at == std::string::npos) return state;
    // "dice-state " is 11 characters long, so this takes what follows it up to the line's end. If
    // the text was cut before its newline, `find` gives `npos`, the length comes out larger than
    // what is left, and `substr` simply stops at the end.
    std::istringstream line(output.substr(at + 11, output.find('\n', at) - at - 11));
    std::string pair;
    while (line >> pair) {
        const size_t eq = pair.find('=');
        const std::string value = pair.substr(eq + 1);
        // Values that are not plain integers are skipped, since `stoi` would throw on "-" and
        // would read "2,5" as 2. For "step=8 faces=2,5" the map holds just step = 8.
        if (value.find_first_not_of("-0123456789") != std::string::npos || value == "-") continue;
        state[pair.substr(0, eq)] = std::stoi(value);
    }
    return state;
}

// The faces of each "dice-state" line of a run's output, in order.
std::vector<std::string> DiceFaces(const std::string& output) {
    std::vector<std::string> faces;
    for (size_t at = output.find("dice-state "); at != std::string::npos;
         at = output.find("dice-state ", at + 1)) {
        const size_t key = output.find(" faces=", at);
        // The search for " faces=" can run on into a later line. A hit beyond this line's end
        // belongs to another report, so a report without faces adds nothing to the list.
        if (key == std::string::npos || key > output.find('\n', at)) continue;
        // " faces=" has 7 characters, and the value runs to the next space or newline: " faces=2,5
        // " gives "2,5".
        const size_t end = output.find_first_of(" \n", key + 7);
        faces.push_back(output.substr(key + 7, end - key - 7));
    }
    return faces;
}

}  // namespace

TEST(EndToEnd, AFirstMadeItemShowsItsDiscoveryRewardAndItsCoinsReachTheBar) {
    testing_support::TempDir dir;
    const std::string clock = "2026-01-05T10:00:00";
    // Two free Milk Bottles side by side on an empty row of the first board.
    MakeFixtureSave(dir.path(), clock, [](nlohmann::json& record) {
        // Copying an item that the game itself saved brings along the fields this test does not
        // care about.
        nlohmann::json bottle = record["IIDOnBoard"][0];
        bottle["ID"] = "3_1_1";
        bottle["ITEM_STATUS"] = 0;
        for (int x : {2, 3}) {
            bottle["Point"] = {{"X", x}, {"Y", 1}};
            // Each copy needs an id of its own, or the two bottles would be the same instance to
            // anything that looks items up by id.
            bottle["InstanceID"] = "fixture" + std::to_string(x);
            record["IIDOnBoard"].push_back(bottle);
        }
        // With the list of discovered ids emptied, the item made by the merge counts as new and
        // brings its reward.
        record["ListDiscoveryID"] = nlohmann::json::array();
    });
    auto shot = dir.path() / "discovery.png";
    GameRun r = RunGameScript(
        dir.path(), "discover.txt",
        "wait 5\npress Play\nwait 3\ntutorial-end\ndrag-cell 2_1 3_1\nwait 1\nscreenshot " +
            shot.string() + "\npress Close\nwait 3\nquit\n",
        "--clock " + clock);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));
    // The new game's 110 coins and the discovery's 10.
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Merge level=1 coins=120 ", 0), 0u)
        << r.output;
}

TEST(EndToEnd, TheRestaurantsTopBarRegeneratesEnergyAsTheClockMoves) {
    testing_support::TempDir dir;
    const std::string clock = "2026-01-05T10:00:00";
    MakeFixtureSave(dir.path(), clock, [](nlohmann::json& record) {
        for (auto& currency : record["collectibles"]) {
            // Starts at 95 energy, so the 97 expected at the end means two points came back while
            // the clock moved on by 250 seconds and the script waited.
            if (currency["id"] == 3000000) currency["amount"] = 95;
        }
    });
    // The save's stamp is a little after the second run's start, so the
    // period starts again when the save is read.
    GameRun r = RunGameScript(dir.path(), "wait.txt", "wait 6\nclock +250\nwait 2\nquit\n",
                              "--clock " + clock);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(LastLine(r.output).find("scene=Decoration"), std::string::npos) << r.output;
    EXPECT_NE(LastLine(r.output).find("energy=97"), std::string::npos) << r.output;
}

// A saved player in zone 1 of the dice event, on cell 5 with 60 white dice,
// and a board on which a throw from cell 5 can only land on cell 8 (77 points).
static void PrepareDiceEvent(const std::filesystem::path& dir) {
    // An empty clock is passed here, and the dice runs set none either. `RunDiceScript` relies on
    // both files written by this function: data.dat and remote.json.
    MakeFixtureSave(dir, "", [](nlohmann::json& record) {
        auto& event = record["LiveopsData"]["Event1001"];
        event["Zone"] = 1;
        event["Step"] = 5;
        event["ListDice"] = nlohmann::json::array({{{"Key", 1}, {"Value", 60}}});
    });

    // A board on which a throw from cell 5 can only land on cell 8 (77 points).
    nlohmann::json board = nlohmann::json::array();
    for (int i = 0; i < 24; ++i) {
        // Cell 0 gets type 0, the other multiples of three get type 2, and the rest type 1. Cell 8
        // is therefore type 1, and it is the only cell with a ratio above zero.
        const int type = i == 0 ? 0 : i % 3 == 0 ? 2 : 1;
        board.push_back(
            {{"Step", i}, {"Type", type}, {"Amount", i == 8 ? 77 : 10}, {"Ratio", i == 8 ? 1 : 0}});
    }
    // The board reaches the game as a remote configuration value, under the key that
    // `RunDiceScript` hands over with `--remote-config`.
    std::ofstream(dir / "remote.json") << nlohmann::json{{"board_1001_config", board}}.dump();
}

static GameRun RunDiceScript(const std::filesystem::path& dir, const std::string& script) {
    // `script` must end with a newline, because "quit" is added directly after it. The waits in
    // front let the restaurant and then the event's scene load. The fixed seed makes the throws
    // repeatable.
    std::ofstream(dir / "dice.txt") << "wait 5\nenter-dice-event\nwait 3\n" << script << "quit\n";
    return RunGame("--headless --seed 7 --script " + (dir / "dice.txt").string() +
                   " --remote-config " + (dir / "remote.json").string() + " --data-dir " +
                   dir.string());
}

TEST(EndToEnd, TheDiceEventPlaysAThrowThenAutoPlaysUntilTheDiceRunOut) {
    testing_support::TempDir dir;
    PrepareDiceEvent(dir.path());

    auto shot = dir.path() / "dice.png";
    GameRun r = RunDiceScript(dir.path(), "press BtnDiceRoll\nwait 6\ndice-state\nscreenshot " +
                                              shot.string() +
                                              "\nhold BtnDiceRoll 2\nwait 120\ndice-state\n"
                                              "press BtnDiceClose\nwait 3\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));

    const size_t first = r.output.find("dice-state ");
    ASSERT_NE(first, std::string::npos) << r.output;
    // Cutting the output after the first report makes `LastDiceState` read the state after the
    // single throw, not the one after the automatic play.
    const auto thrown = LastDiceState(r.output.substr(0, r.output.find('\n', first) + 1));
    EXPECT_EQ(thrown.at("step"), 8);
    // The step from 5 to 8 is a throw of 3, which brings 3 * 5 = 15 points, and cell 8 adds its
    // 77, so 92 in all.
    EXPECT_EQ(thrown.at("point"), 3 * 5 + 77);
    // The one throw used 10 of the 60 white dice.
    EXPECT_EQ(thrown.at("white"), 50);
    EXPECT_EQ(thrown.at("rolling"), 0);

    const auto last = LastDiceState(r.output);
    EXPECT_EQ(last.at("auto"), 0);
    // Automatic play goes on until fewer than 10 white dice are left, too few for another throw.
    // The count must not go below zero.
    EXPECT_LT(last.at("white"), 10);
    EXPECT_GE(last.at("white"), 0);
    EXPECT_GT(last.at("step"), 8);
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Decoration", 0), 0u) << r.output;

    // What the screen reported last has to be what was saved when the event was left.
    const nlohmann::json saved = DecodeSave(dir.path() / "data.dat")["LiveopsData"]["Event1001"];
    EXPECT_EQ(saved["Step"], last.at("step"));
    EXPECT_EQ(saved["Level"], last.at("level"));
    EXPECT_EQ(saved["Point"], last.at("point"));
    std::map<int, int> wallet;
    // The save lists dice as pairs of key and count; keys 1 to 4 are white, yellow, red and green.
    // A kind that is absent from the list reads as 0.
    for (const auto& entry : saved["ListDice"]) wallet[entry["Key"]] = entry["Value"];
    EXPECT_EQ(wallet[1], last.at("white"));
    EXPECT_EQ(wallet[2], last.at("yellow"));
    EXPECT_EQ(wallet[3], last.at("red"));
    EXPECT_EQ(wallet[4], last.at("green"));
}

// The script holds the piece for 2 seconds to open its skins, selects skin 2, buys it and applies
// it. The save must then show three effects together: the skin states, the price paid and the
// preference stored.
TEST(EndToEnd, APieceHeldOpensItsSkinsWhereASkinIsBoughtAndApplied) {
    testing_support::TempDir dir;
    // Piece 113 with skin 1 applied and skins 2 and 3 locked, and 500 coins.
    const std::string fixture = TARNVALE_FIXTURES_DIR "/saves/renovation_113.json";
    const std::string save = (dir.path() / "data.dat").string();
    ProgramRun encoded =
        RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " + fixture + " " + save + " 2>&1");
    ASSERT_EQ(encoded.exitCode, 0) << encoded.output;
    GameRun r =
        RunGameScript(dir.path(), "renovate.txt",
                      "wait 6\ntutorial-end\nhold Furniture_113 2\npress Skin_2\npress SkinBuy_2\n"
                      "screenshot panel.png\npress SkinApply\nwait 1\nquit\n",
                      "", "cd " + dir.path().string() + " && ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(dir.path() / "panel.png"), std::make_pair(1080, 1920));

    ProgramRun decoded =
        RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " + save + " 2>/dev/null");
    ASSERT_EQ(decoded.exitCode, 0);
    auto record = nlohmann::json::parse(decoded.output, nullptr, false);
    ASSERT_TRUE(record.is_object()) << decoded.output;
    nlohmann::json skins;
    for (const auto& state : record["decorationStates"]) {
        if (state["id"] == 113) skins = state["skins"];
    }
    // The position in the list is the skin's number. Skin 1, applied before, falls back to 0; skin
    // 2 becomes 1, applied; skin 3 stays at -1, locked.
    EXPECT_EQ(skins, nlohmann::json::parse("[0, 0, 1, -1]"));
    // Starts at -1 so that a missing entry cannot pass for an empty purse.
    int coins = -1;
    for (const auto& c : record["collectibles"]) {
        if (c["id"] == 1000000) coins = c["amount"];
    }
    // The skin cost 150 of the 500 coins.
    EXPECT_EQ(coins, 350);
    const auto& tutorials = record["Tutorials"];
    EXPECT_NE(std::find(tutorials.begin(), tutorials.end(), "ShowRateUsPrefab"), tutorials.end());
    auto prefs =
        nlohmann::json::parse(*engine::ReadFile(dir.path() / "prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["redecor1132"], nlohmann::json::parse(R"({"type": "int", "value": 2})"));
}

namespace {

// The board of the level-6 preset save: a Butter Block "3_1_3" at 3_2, 900 coins.
struct LevelSixBoard {
    LevelSixBoard() {
        std::filesystem::copy_file(TARNVALE_FIXTURES_DIR "/../../assets/data6.dat",
                                   dir.path() / "data.dat");
    }
    // `steps` must end with a newline, since more lines follow it. It runs with the item at 3_2
    // already selected by the tap, which is what the info bar's buttons act on. The wait after it
    // is longer than the save interval, so `ButterBlocksAt32` reads the state that `steps` left.
    GameRun Play(const std::string& steps) {
        // The board saves every 10 s.
        return RunGameScript(dir.path(), "script.txt",
                             "wait 5\npress Play\nwait 3\ntutorial-end\ntap-cell 3_2\nwait 1\n" +
                                 steps + "wait 11\nquit\n");
    }
    int ButterBlocksAt32() {
        nlohmann::json record = DecodeSave(dir.path() / "data.dat");
        int found = 0;
        for (const auto& item : record["IIDOnBoard"]) {
            // Adds 1 for each match, so a doubled item would show as 2 and not be mistaken for the
            // one expected.
            found += item["ID"] == "3_1_3" && item["Point"]["X"] == 3 && item["Point"]["Y"] == 2;
        }
        return found;
    }
    // Members are constructed before the constructor's body runs, so the folder exists when the
    // preset save is copied into it. It is public because the tests put their screenshots there.
    testing_support::TempDir dir;
};

}  // namespace

TEST(EndToEnd, TheInfoBarSellsTheSelectedItemForItsCoins) {
    LevelSixBoard board;
    auto shot = board.dir.path() / "bar.png";
    GameRun r = board.Play("screenshot " + shot.string() + "\npress BtnSell2\nwait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));
    // The sale brings 2 coins, from 900 to 902. The space after the number keeps a longer one,
    // such as 9020, from matching.
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Merge level=6 coins=902 ", 0), 0u)
        << r.output;
    EXPECT_EQ(board.ButterBlocksAt32(), 0);
}

// The chain's window is opened and closed before the sale, so the selection has to survive it for
// the sell button to work. The undo must give back the 2 coins and return the item to its own
// cell.
TEST(EndToEnd, BrowsingTheChainThenSellingAndUndoingChangesNothing) {
    LevelSixBoard board;
    auto shot = board.dir.path() / "chain.png";
    GameRun r = board.Play("press BtnInfoDetail\nwait 1\nscreenshot " + shot.string() +
                           "\npress Close\nwait 1\npress BtnSell2\nwait 1\npress BtnUndo\n"
                           "wait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));
    // Coins back at 900 show one half of the undo; the count at 3_2 shows the other.
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Merge level=6 coins=900 ", 0), 0u)
        << r.output;
    EXPECT_EQ(board.ButterBlocksAt32(), 1);
}

TEST(EndToEnd, TheDiceRestOnTheFacesThrownAndTheWalkFollowsTheFaceShown) {
    testing_support::TempDir dir;
    PrepareDiceEvent(dir.path());
    std::string script;
    // Asks for each face in turn. Seven seconds let the dice come to rest before the report.
    for (int face = 1; face <= 6; ++face) {
        script += "dice-throw " + std::to_string(face) + "\nwait 7\ndice-state\n";
    }
    // Two faces throw two dice, including a pair of equal ones; the report joins them with a
    // comma.
    script += "dice-throw 2 5\nwait 7\ndice-state\ndice-throw 6 6\nwait 7\ndice-state\n";
    auto shot = dir.path() / "tumble.png";
    // The first report comes 1.1 seconds after the press, while the dice are still in the air, and
    // the second after they have landed.
    script += "press BtnDiceRoll\nwait 1.1\nscreenshot " + shot.string() +
              "\ndice-state\nwait 8\ndice-state\n";
    GameRun r = RunDiceScript(dir.path(), script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> faces = DiceFaces(r.output);
    // Six single throws, two double throws and the two reports around the button's throw make ten.
    ASSERT_EQ(faces.size(), 10u) << r.output;
    EXPECT_EQ(faces.back(), "3");  // the throw from cell 5 can only land on cell 8
    // Drops the two reports of the button's throw, so that just the faces asked for are compared.
    faces.resize(8);
    EXPECT_EQ(faces, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "2,5", "6,6"}));
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));
    const size_t thrown = r.output.rfind("dice-state ");
    // Searching backwards from just before the last report finds the one before it, taken in
    // flight.
    const size_t inFlight = r.output.rfind("dice-state ", thrown - 1);
    const auto flying = LastDiceState(r.output.substr(0, r.output.find('\n', inFlight)));
    EXPECT_EQ(flying.at("throwing"), 1);
    const auto landed = LastDiceState(r.output);
    EXPECT_EQ(landed.at("throwing"), 0);
    // The button's throw shows a 3 and ends on cell 8, so it started from cell 5: the throws asked
    // for by face did not move the player.
    EXPECT_EQ(landed.at("step"), 8);
}

TEST(EndToEnd, DiceThrowTakesOneOrTwoFacesOfOneToSix) {
    testing_support::TempDir dir;
    // The values just outside 1 to 6 come first, then a second face that is not a number, a
    // fraction, no face at all, and one face too many.
    for (const char* line : {"dice-throw 0", "dice-throw 7", "dice-throw 3 x", "dice-throw 2.5",
                             "dice-throw", "dice-throw 1 2 3"}) {
        SCOPED_TRACE(line);
        auto script = dir.path() / "throw.txt";
        std::ofstream(script) << line << "\n";
        GameRun r = RunGame("--headless --script " + script.string() + " --data-dir " +
                            dir.path().string());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.output.find("line 1: "), std::string::npos) << r.output;
    }
}

TEST(EndToEnd, AServedOrderTakesItsItemPaysAndCountsTheDaysMission) {
    testing_support::TempDir dir;
    const std::string clock = "2026-01-05T10:00:00";
    // A free Cream Jug ("3_1_2", what the first order asks for) on an empty cell.
    MakeFixtureSave(dir.path(), clock, [](nlohmann::json& record) {
        // The first board item serves as a template, and the id given below lets the check after
        // the run find this very jug, even if another item of the same kind is on the board.
        nlohmann::json jug = record["IIDOnBoard"][0];
        jug["ID"] = "3_1_2";
        jug["ITEM_STATUS"] = 0;
        jug["Point"] = {{"X", 2}, {"Y", 1}};
        jug["InstanceID"] = "fixture_jug";
        record["IIDOnBoard"].push_back(jug);
    });
    // Read before the run, because the run overwrites the file. The coins are compared with this
    // value, so the test does not depend on how many a new game starts with.
    const nlohmann::json before = DecodeSave(dir.path() / "data.dat");
    auto shot = dir.path() / "strip.png";
    GameRun r = RunGameScript(dir.path(), "serve.txt",
                              "wait 5\npress Play\nwait 3\ntutorial-end\nscreenshot " +
                                  shot.string() + "\npress BtnFinish_0_1_1\nwait 3\nquit\n",
                              "--clock " + clock);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));

    const nlohmann::json after = DecodeSave(dir.path() / "data.dat");
    ASSERT_TRUE(after.is_object());
    bool done = false;
    for (const auto& id : after["DoneTasks"]) done = done || id == "0_1_1";
    EXPECT_TRUE(done);
    for (const auto& item : after["IIDOnBoard"]) EXPECT_NE(item["InstanceID"], "fixture_jug");
    auto coins = [](const nlohmann::json& record) {
        for (const auto& entry : record["collectibles"]) {
            if (entry["id"] == 1000000) return entry["amount"].get<int>();
        }
        return -1;
    };
    // A record without the coin entry gives -1. If both lacked it, this would compare -1 with 2
    // and fail.
    EXPECT_EQ(coins(after), coins(before) + 3);  // a coin item of level 2
    std::string served;
    // If mission "5" is not listed, `served` stays empty and differs from "1".
    for (const auto& entry : after["ListDailyMission"]) {
        if (entry["Key"] == "5") served = entry["Value"];
    }
    EXPECT_EQ(served, "1");
}

TEST(EndToEnd, TheChefWalksToWhereTheScriptTapsNearHim) {
    testing_support::TempDir dir;
    GameRun r = RunGameScript(
        dir.path(), "chef.txt",
        "wait 5\ntutorial-end\nwhere Chef\ntap-near Chef 0 -1.5\nwait 4\nwhere Chef\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<engine::Vec2> places = WherePlaces(r.output, "Chef");
    ASSERT_EQ(places.size(), 2u) << r.output;
    const engine::Vec2 tapped = places[0] + engine::Vec2{0, -1.5f};
    // A tolerance of 0.6 units allows for the walk not ending exactly on the tapped point. It is
    // less than the 1.5 units asked for, so a chef who stayed where he was would fail.
    EXPECT_LT(engine::Vec2::Distance(places[1], tapped), 0.6f) << r.output;

    GameRun missing = RunGameScript(dir.path(), "chef.txt", "where Nobody\n");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("no active object named 'Nobody'"), std::string::npos);
    // An offset that is not a number ends the run with exit code 2.
    EXPECT_EQ(RunGameScript(dir.path(), "chef.txt", "tap-near Chef up 1\n").exitCode, 2);
}

TEST(EndToEnd, ALevelWithItsTasksDoneRisesWhenTheRestaurantLoads) {
    testing_support::TempDir dir;
    const std::filesystem::path save = dir.path() / "data.dat";
    std::filesystem::copy_file(TARNVALE_FIXTURES_DIR "/../../assets/data6.dat", save);
    nlohmann::json record = DecodeSave(save);
    ASSERT_EQ(record["Level"], 6);
    // These are marked done in the save itself, so the level has nothing left to do when the
    // restaurant loads and rises without any tap.
    for (const char* task : {"0_1_10", "0_1_11", "0_1_12"}) record["DoneTasks"].push_back(task);
    const std::filesystem::path edited = dir.path() / "fixture.json";
    std::ofstream(edited) << record.dump();
    ASSERT_EQ(RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " + edited.string() + " " +
                         save.string())
                  .exitCode,
              0);
    ASSERT_EQ(RunGame("--headless --seconds 8 --data-dir " + dir.path().string()).exitCode, 0);
    record = DecodeSave(save);
    EXPECT_EQ(record["Level"], 7);
    std::vector<std::string> queued;
    // Rewards of the new level arrive in the item queue; counting them by id also shows that they
    // were given once.
    for (const auto& item : record["ListItemInQueue"]) queued.push_back(item["ID"]);
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "4_1_3"), 2) << record["ListItemInQueue"];
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "23_6_1"), 1);
    std::vector<std::string> current = record["CurrentTasks"];
    for (const char* task : {"0_1_13", "0_1_14", "0_1_15"}) {
        EXPECT_NE(std::find(current.begin(), current.end(), task), current.end()) << task;
    }
}

TEST(EndToEnd, TheCollectWeekKeepsItsBoardThroughClockChangesAndStartsAgainNextWeek) {
    testing_support::TempDir dir;
    const std::string data = " --data-dir " + dir.path().string();
    MakeFixtureSave(dir.path(), "2026-01-01T10:00:00",
                    [](nlohmann::json& record) { record["Level"] = 12; });
    // The zone stands in quotes because "<-10>10", used below, has characters that the shell would
    // take as redirections.
    auto run = [&](const std::string& clock, const std::string& zone = "UTC") {
        return RunGame("--headless --seconds 6 --clock " + clock + data, "TZ='" + zone + "' ");
    };
    // Decodes the file anew at each call, so it shows the state after the latest run.
    auto collect = [&] { return DecodeSave(dir.path() / "data.dat")["LiveopsData"]; };

    ASSERT_EQ(run("2026-01-06T10:00:00").exitCode, 0);
    nlohmann::json week = collect();
    EXPECT_EQ(week["CollectEndTime"], DateStamp(2026, 1, 8));
    // Refers into `week`, which is assigned again further down; use it just for this first week.
    const auto& board = week["GameplayCollectData"];
    ASSERT_FALSE(board["IIDOnBoard"].empty());
    EXPECT_EQ(board["IIDOnBoard"][0]["ID"].get<std::string>().substr(0, 5), "6001_");
    // Three items are the event's starting queue. A queue of this length later on is therefore the
    // sign of a fresh start.
    ASSERT_EQ(board["ListItemInQueue"].size(), 3u);
    EXPECT_EQ(board["ListItemInQueue"][0]["ID"], "6001_1_1");

    // An item the player got: set back an hour, then a zone ten hours west.
    nlohmann::json record = DecodeSave(dir.path() / "data.dat");
    // Added as a fourth item with a level of its own. If the event were started again by mistake,
    // the queue would be back at three and this item gone.
    nlohmann::json extra = record["LiveopsData"]["GameplayCollectData"]["ListItemInQueue"][0];
    extra["ID"] = "6001_1_3";
    record["LiveopsData"]["GameplayCollectData"]["ListItemInQueue"].push_back(extra);
    std::ofstream(dir.path() / "edited.json") << record.dump();
    ASSERT_EQ(
        RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " +
                   (dir.path() / "edited.json").string() + " " + (dir.path() / "data.dat").string())
            .exitCode,
        0);
    // A POSIX zone's offset is added to local time to get UTC, so 23:00 on the 5th in "<-10>10" is
    // 09:00 UTC on the 6th. Both runs thus name the same moment, but with different dates on the
    // calendar.
    for (auto [clock, zone] :
         {std::pair{"2026-01-06T09:00:00", "UTC"}, {"2026-01-05T23:00:00", "<-10>10"}}) {
        ASSERT_EQ(run(clock, zone).exitCode, 0) << clock;
        const auto queue = collect()["GameplayCollectData"]["ListItemInQueue"];
        ASSERT_EQ(queue.size(), 4u) << clock;
        EXPECT_EQ(queue[3]["ID"], "6001_1_3");
    }

    ASSERT_EQ(run("2026-01-12T10:00:00").exitCode, 0);
    week = collect();
    EXPECT_EQ(week["CollectEndTime"], DateStamp(2026, 1, 15));
    // The next Monday is a new week: the queue is down to three items, the fourth is gone, and the
    // ids begin with 6002 in place of 6001.
    ASSERT_EQ(week["GameplayCollectData"]["ListItemInQueue"].size(), 3u);
    EXPECT_EQ(week["GameplayCollectData"]["ListItemInQueue"][0]["ID"], "6002_1_1");

    // Back into the week before: that week's event stays closed and nothing is lost.
    ASSERT_EQ(run("2026-01-08T10:00:00").exitCode, 0);
    EXPECT_EQ(collect()["CollectEndTime"], DateStamp(2026, 1, 15));
    // Compares the whole board and queue by value, so any item lost or changed by the step back in
    // time would show.
    EXPECT_EQ(collect()["GameplayCollectData"], week["GameplayCollectData"]);

    auto script = dir.path() / "popups.txt";
    auto shot = dir.path() / "collect_intro.png";
    std::ofstream(script) << "wait 5\nopen-panel event-popups\nwait 2\nwhere EventIntroClose\n"
                          << "screenshot " << shot.string() << "\nquit\n";
    GameRun r = RunGame("--headless --clock 2026-01-13T10:00:00 --script " + script.string() + data,
                        "TZ=UTC ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("where EventIntroClose"), std::string::npos) << r.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 1920));
}

namespace {

// Where, on average, the pixels of `color` appeared from `from` to `to`
// (.first) and where they went away (.second).
std::pair<engine::Vec2, engine::Vec2> ColorMoved(const Picture& from, const Picture& to,
                                                 const std::array<uint8_t, 3>& color) {
    engine::Vec2 gained{}, lost{};
    int gainedCount = 0, lostCount = 0;
    for (int y = 0; y < std::min(from.height, to.height); ++y) {
        for (int x = 0; x < std::min(from.width, to.width); ++x) {
            // The colour must match exactly, so blended pixels at the edges are ignored. Pixels
            // that have it in both pictures count on neither side, which leaves the still parts of
            // the scene out of the result.
            const bool was = from.Is(x, y, color), is = to.Is(x, y, color);
            if (is && !was) {
                gained += engine::Vec2{float(x), float(y)};
                ++gainedCount;
            } else if (was && !is) {
                lost += engine::Vec2{float(x), float(y)};
                ++lostCount;
            }
        }
    }
    // Turns the sums into averages. When nothing matched, the place stays at (0, 0) and there is
    // no division by zero. For a patch that moves without overlapping its old place, the
    // difference of the two averages is its shift.
    if (gainedCount) gained = gained * (1.0f / gainedCount);
    if (lostCount) lost = lost * (1.0f / lostCount);
    return {gained, lost};
}

}  // namespace

// Checks the same walk twice: by the places that the script reports, and by the pixels of two
// screenshots. The second would catch a chef whose position changes while his picture stays
// behind.
TEST(EndToEnd, PastTheFirstRunTheChefWalksWhereTheScriptTapsAndTheScreenshotsShowIt) {
    testing_support::TempDir dir;
    // Past the first-run tutorial and every level: the chef starts at the end
    // of the restaurant, on open floor (below a task's piece a tap would
    // focus that piece instead).
    // On a day of the weekly event, whose intro popup the script closes first:
    // the player has bought both starter packs, seen every level progress
    // pack and begun the dice event's first zone, so no pack offer runs and
    // the arrival shows the event intro chain rather than the dice event's
    // first steps.
    const std::string clock = "2026-01-13T10:00:00";
    MakeFixtureSave(dir.path(), clock, [](nlohmann::json& record) {
        record["Tutorials"].push_back("10000000");
        record["Level"] = 169;
        for (const char* pack : {"halvex.tarnvale.starter1", "halvex.tarnvale.starter2"})
            record["ListIAP"].push_back({{"Key", pack}, {"Value", "1"}});
        record["CurrentProgressPack"] = 2;
        record["LiveopsData"]["Event1001"]["Zone"] = 1;
        record["LiveopsData"]["Event1001"]["Step"] = 1;
    });
    // In UTC the ads consent popup asks too: it is answered first.
    GameRun r = RunGameScript(dir.path(), "chef.txt",
                              "wait 5\npress EventIntroClose\npress GDPRDeny\nwait 1\nwhere Chef\n"
                              "screenshot start.png\ntap-near Chef 0 -1.5\n"
                              "wait 4\nwhere Chef\nscreenshot there.png\n",
                              "--clock " + clock, "cd " + dir.path().string() + " && TZ=UTC ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<engine::Vec2> places = WherePlaces(r.output, "Chef");
    ASSERT_EQ(places.size(), 2u) << r.output;
    EXPECT_LT(engine::Vec2::Distance(places[1], places[0] + engine::Vec2{0, -1.5f}), 0.6f)
        << r.output;

    // The chef's white coat and hat left his first spot and showed up 1.5
    // units (150 pixels) lower on the still camera.
    const Picture start = ReadPicture(dir.path() / "start.png");
    const Picture there = ReadPicture(dir.path() / "there.png");
    ASSERT_EQ(start.width, 1080);
    ASSERT_EQ(there.width, 1080);
    const auto [arrived, left] = ColorMoved(start, there, {0xFA, 0xF7, 0xF0});
    // World y grows upwards and picture y downwards, so a walk of -1.5 units appears as +150 in
    // the picture. Had nothing moved, the shift would be (0, 0), which is 150 away and far outside
    // the tolerance of 60.
    const engine::Vec2 shift = arrived - left;
    EXPECT_LT(engine::Vec2::Distance(shift, {0, 150}), 60) << shift.x << " " << shift.y;
}

// Asks for the tutorial state at four moments: on arrival in the restaurant, on opening the board,
// after a tap on the greeting, and after the guided merge. Unlike most scripts here, it does not
// use `tutorial-end`, since the story itself is under test.
TEST(EndToEnd, TheFirstRunStoryLeadsFromTheRestaurantToTheFirstMergeAndIsNotShownAgain) {
    testing_support::TempDir dir;
    GameRun r = RunGameScript(dir.path(), "story.txt",
                              "wait 5\ntutorial-state\npress Play\nwait 3\ntutorial-state\n"
                              "tap 540 700\nwait 1\ntutorial-state\ndrag-cell 3_2 5_2\nwait 1\n"
                              "tutorial-state\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> states;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        // Dropping the first 6 characters removes "[LOG] " and leaves the text that is compared
        // below.
        if (line.rfind("[LOG] tutorial-state ", 0) == 0) states.push_back(line.substr(6));
    }
    EXPECT_EQ(states, (std::vector<std::string>{
                          "tutorial-state timescale 1 10000000 0 Conversation",
                          "tutorial-state timescale 0 3_1_3 0 Greeting",
                          "tutorial-state timescale 1 3_1_3 1 MergeEventListener",
                          // The first "1_1_2" shows its discovery popup, which the step waits out.
                          "tutorial-state timescale 1 3_1_3 1 MergeEventListener",
                      }))
        << r.output;
    // A missing file becomes an empty text, so the two checks below fail with a message.
    const std::string events = engine::ReadFile(dir.path() / "analytics_events.jsonl").value_or("");
    EXPECT_NE(events.find("3_merge_1stItem"), std::string::npos);
    EXPECT_NE(events.find("1_game_start"), std::string::npos);

    // Started again, the restaurant shows no first-run story: its key was stored as it began.
    GameRun again = RunGameScript(dir.path(), "story.txt", "wait 5\ntutorial-state\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // The newline directly after the 1 matters: a running tutorial would add its key and step to
    // this line, as in the states above.
    EXPECT_NE(again.output.find("[LOG] tutorial-state timescale 1\n"), std::string::npos)
        << again.output;
}

TEST(EndToEnd, TheDiceShopSellsRewardsAndAPieceAndTheDicePurchaseSellsWhiteDice) {
    testing_support::TempDir dir;
    // Zone 1 with its first piece bought, 700 points and 300 gems.
    MakeFixtureSave(dir.path(), "", [](nlohmann::json& record) {
        auto& event = record["LiveopsData"]["Event1001"];
        event["Zone"] = 1;
        event["Step"] = 1;  // past the guided first throw
        event["Point"] = 700;
        // The shop starts in stage 1 with slot 0 bought. Buying slots 1 and 2 completes that stage
        // and opens the second, where the script buys slots 1 and 0.
        event["ListShopZoneData"] = nlohmann::json::parse(
            R"([{"ID": 1, "Stage": 1, "ListStageData": [{"ID": 1,
                 "ListBought": [{"Key": 0, "Value": true}]}]}])");
        for (auto& c : record["collectibles"]) {
            if (c["id"] == 2000000) c["amount"] = 300;
        }
    });
    // An affordable item opens the shop as the event's scene loads.
    GameRun r = RunGameScript(dir.path(), "shop.txt",
                              "wait 5\nenter-dice-event\nwait 3\n"
                              "press ShopSlot_1_1\nwait 1\npress ShopSlot_1_2\nwait 1\n"
                              "press ShopSlot_2_1\nwait 1\npress BtnShopClose\nwait 1\n"
                              "press BtnDiceBuy\nwait 1\npress BtnBuyDice\nwait 2\n"
                              "press BtnBuyDiceClose\nwait 1\n"
                              "press BtnDiceShop\nwait 1\npress ShopSlot_2_0\nwait 6\n"
                              "where 1001_1102_1\nquit\n",
                              "--seed 7");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(LastLine(r.output).rfind("[LOG] summary scene=Decoration", 0), 0u) << r.output;
    // The riverside shows the bought piece built: its first style's view.
    EXPECT_EQ(WherePlaces(r.output, "1001_1102_1").size(), 1u) << r.output;

    const nlohmann::json record = DecodeSave(dir.path() / "data.dat");
    const nlohmann::json& event = record["LiveopsData"]["Event1001"];
    // The four purchases cost 80, 120, 150 and 200 points, which leaves 150 of the 700.
    EXPECT_EQ(event["Point"], 700 - 80 - 120 - 150 - 200);
    EXPECT_EQ(event["BuyDiceByGem"], 1);
    std::map<int, int> wallet;
    for (const auto& entry : event["ListDice"]) wallet[entry["Key"]] = entry["Value"];
    // The white dice come from the purchase with gems, which `BuyDiceByGem` counts as one.
    EXPECT_EQ(wallet[1], 120);
    const nlohmann::json& zone = event["ListShopZoneData"][0];
    EXPECT_EQ(zone["Stage"], 2);
    std::set<int> bought;
    for (const auto& stage : zone["ListStageData"]) {
        // Just the second stage is of interest, because part of the first was already bought in
        // the fixture.
        if (stage["ID"] != 2) continue;
        for (const auto& slot : stage["ListBought"]) {
            if (slot["Value"] == true) bought.insert(slot["Key"].get<int>());
        }
    }
    EXPECT_EQ(bought, (std::set<int>{0, 1}));
    int gems = -1;
    for (const auto& c : record["collectibles"]) {
        if (c["id"] == 2000000) gems = c["amount"];
    }
    // The dice cost 120 gems, so without the reward of slot 2_1 exactly 180 would be left. The
    // check asks for more than that and leaves the size of the reward open.
    EXPECT_GT(gems, 300 - 120);  // the gems of slot 2_1 came in
    auto prefs =
        nlohmann::json::parse(*engine::ReadFile(dir.path() / "prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["last_buy_item1001"],
              nlohmann::json::parse(R"({"type": "int", "value": 1102})"));
    std::vector<int> skins;
    for (const auto& piece : record["decorationStates"]) {
        if (piece["id"] == 1102) skins = piece["skins"].get<std::vector<int>>();
    }
    // A piece that is missing from the save leaves the list empty, so the size has to be checked
    // before the element is read.
    ASSERT_EQ(skins.size(), 4u);
    EXPECT_EQ(skins[1], 1) << "1102 wears its first style (1: applied)";
}

// Covers the way through the interface: the last task is finished from the task list, its reward
// claimed, and then the level-up claimed. The level rises after the restaurant has loaded again.
TEST(EndToEnd, AFinishedTaskClaimedFromTheListAndTheLevelUpClaimRaiseTheLevel) {
    testing_support::TempDir dir;
    const std::filesystem::path save = dir.path() / "data.dat";
    std::filesystem::copy_file(TARNVALE_FIXTURES_DIR "/../../assets/data6.dat", save);
    nlohmann::json record = DecodeSave(save);
    ASSERT_EQ(record["Level"], 6);
    // Two of level 6's tasks are done; the last one's item waits on the board.
    for (const char* task : {"0_1_11", "0_1_12"}) record["DoneTasks"].push_back(task);
    // The task can be finished just if this item is there, so a preset without it stops the test
    // here and not at a button press later.
    ASSERT_TRUE(HoldsId(record["IIDOnBoard"], "5_1_2"));
    // Replaces the whole list, so the first-run story counts as seen.
    record["Tutorials"] = {"10000000"};
    const std::filesystem::path edited = dir.path() / "fixture.json";
    std::ofstream(edited) << record.dump();
    ASSERT_EQ(RunCommand(std::string(TARNVALE_SAVE_BINARY) + " encode " + edited.string() + " " +
                         save.string())
                  .exitCode,
              0);
    // The level-up popup shows its claim after its opening animation; the
    // claim reloads the restaurant, whose arrival completes the level.
    GameRun r = RunGameScript(dir.path(), "levelup.txt",
                              "wait 5\npress BtnTask\nwait 1\npress TaskFinish_0_1_10\nwait 3\n"
                              "press Claim\nwait 3\npress BtnLevel\nwait 4\npress BtnLevelUp\n"
                              "wait 8\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    record = DecodeSave(save);
    EXPECT_EQ(record["Level"], 7) << r.output;
    std::vector<std::string> done = record["DoneTasks"];
    EXPECT_NE(std::find(done.begin(), done.end(), "0_1_10"), done.end());
    // Finishing the task takes its item from the board, so none may be left in the save.
    EXPECT_FALSE(HoldsId(record["IIDOnBoard"], "5_1_2")) << record["IIDOnBoard"];
}
