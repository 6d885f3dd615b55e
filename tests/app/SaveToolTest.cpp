/*
 * Runs the save tool as a separate process on saves written by the game code in this process, and
 * checks its exit code, standard output and written files. A helper plays a little in a real
 * scene, saves, and waits for the background write, so the tool finds a finished file. The tests
 * cover a decode and encode round trip, inputs that must fail with a set exit code and no output,
 * and a key taken from settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/SaveFile.h"
#include "engine/Storage.h"

using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// Runs the save tool with `args`; the output is its standard output only.
ProgramRun RunTool(const std::string& args) {
    return RunCommand(std::string(TARNVALE_SAVE_BINARY) + " " + args + " 2>/dev/null");
}

// A save file as the game writes it: a new game with a played-in record.
std::filesystem::path GameSave(testing_support::TestWorld& w) {
    testing_support::GameScene scene(w, /*playerData=*/true);
    w.Frame();
    DataController& data = *scene.data;
    data.ReadLocalData();  // a new game, saved
    // The name holds multi-byte UTF-8, so the round trip also shows that such text survives
    // decoding and encoding.
    data.PlayerName() = "Søren 🎂";
    data.GetGameData().IIDOnBoard.push_back(std::make_shared<IngameItemData>("4_2_4", Point(1, 1)));
    data.LiveopsData().Event1001.AddDice(EEvent1001Dice::White, 7);
    data.SaveData(false);
    const auto save = w.dataDir() / "data.dat";
    engine::BackgroundWriter::Shared().WaitFor(save);  // the tool runs as another process
    return save;
}

}  // namespace

TEST(SaveTool, DecodesAGameSaveAndEncodesItBackToTheSameBytes) {
    testing_support::TestWorld w;
    const auto save = GameSave(w);
    ProgramRun decoded = RunTool("decode " + save.string());
    ASSERT_EQ(decoded.exitCode, 0);
    // The ordered type keeps the members as the tool wrote them, which the position checks below
    // rely on; plain nlohmann::json would sort them by name.
    const auto json = nlohmann::ordered_json::parse(decoded.output);
    std::vector<std::string> members;
    for (auto& [name, value] : json.items()) members.push_back(name);
    ASSERT_EQ(members.size(), 47u);
    EXPECT_EQ(members.front(), "IIDOnBoard");
    EXPECT_EQ(members[18], "Level");
    EXPECT_EQ(members.back(), "InMobiPPSData");
    EXPECT_EQ(json["PlayerName"], "Søren 🎂");

    const auto jsonFile = w.dataDir() / "record.json";
    ASSERT_TRUE(engine::WriteFileAtomic(jsonFile, decoded.output));
    const auto out = w.dataDir() / "again.dat";
    EXPECT_EQ(RunTool("encode " + jsonFile.string() + " " + out.string()).exitCode, 0);
    EXPECT_EQ(engine::ReadFile(out), engine::ReadFile(save));
}

TEST(SaveTool, BadInputIsAClearFailure) {
    testing_support::TempDir dir;
    const auto garbage = dir.path() / "garbage.dat";
    const auto notRecord = dir.path() / "list.json";
    ASSERT_TRUE(engine::WriteFileAtomic(garbage, "{\"Level\":3}"));
    ASSERT_TRUE(engine::WriteFileAtomic(notRecord, "[1,2,3]"));
    // A save nested 70,000 deep, scrambled as the game would: refused, not a crash.
    const auto deep = dir.path() / "deep.dat";
    std::string error;
    // Plain brackets go through Unscramble to make the scrambled file. 70,000 opening and 70,000
    // closing brackets balance, so this is deep nesting and not cut-off text, unlike the JSON file
    // below, which never closes.
    ASSERT_TRUE(engine::WriteFileAtomic(
        deep, *SaveFile::Unscramble(std::string(70'000, '[') + std::string(70'000, ']'),
                                    "BorwinLux", error)));
    const auto deepJson = dir.path() / "deep.json";
    ASSERT_TRUE(engine::WriteFileAtomic(deepJson, "{\"Tutorials\":" + std::string(70'000, '[')));
    const std::string out = (dir.path() / "out.dat").string();
    struct Case {
        std::string args;
        int exitCode;
    };
    // Exit code 2 stands for a command line that lacks its operands, 1 for a file that is missing
    // or whose content is refused.
    for (const Case& c : std::initializer_list<Case>{
             {"", 2},
             {"decode", 2},
             {"encode only-one-file", 2},
             {"decode " + (dir.path() / "missing.dat").string(), 1},
             {"decode " + garbage.string(), 1},
             {"decode " + deep.string(), 1},
             {"encode " + deepJson.string() + " " + out, 1},
             {"encode " + notRecord.string() + " " + out, 1},
             {"--settings " + (dir.path() / "missing.json").string() + " decode " +
                  garbage.string(),
              1},
         }) {
        ProgramRun r = RunTool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_EQ(r.output, "") << c.args;
    }
    // The encode cases share this output path, so one check after the loop shows that none of them
    // left a file behind.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(SaveTool, TheKeyIsASetting) {
    testing_support::TestWorld w;
    const auto save = GameSave(w);
    const auto otherKey = w.dataDir() / "key.json";
    ASSERT_TRUE(engine::WriteFileAtomic(otherKey, R"({"save":{"key":"Different"}})"));
    // The same save fails under another key and decodes with the settings of the assets folder, so
    // the key is the only thing at issue.
    EXPECT_EQ(RunTool("--settings " + otherKey.string() + " decode " + save.string()).exitCode, 1);
    EXPECT_EQ(RunTool("--assets " TARNVALE_ASSETS_DIR " decode " + save.string()).exitCode, 0);
}
