/*
 * Signs separate game folders in to a cloud folder and checks which progress ends up where. Each
 * game is a headless process driven by scripted panel presses; afterwards its save is decoded with
 * the save tool and compared with the cloud node. One test links an advanced game and lets a new
 * one join it, the other puts a malformed node in place and checks that neither side changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "CloudNode.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "engine/Storage.h"

using testing_support::TempDir;

namespace {

// A game on its own data folder, its cloud in `cloudDir`.
struct CloudGame {
    // An empty cloud folder suits a game that is only decoded, as Run puts the path on the command
    // line as it stands.
    explicit CloudGame(std::filesystem::path cloud = {}) : cloudDir(std::move(cloud)) {}

    TempDir dir;
    std::filesystem::path cloudDir;

    // Starts from a copy of the preset save `preset` of the assets.
    void StartFrom(const char* preset) {
        // The copy throws if data.dat already exists, so this belongs before the first run and can
        // be used once per game.
        std::filesystem::copy_file(std::filesystem::path(TARNVALE_ASSETS_DIR) / preset,
                                   dir.path() / "data.dat");
    }
    ProgramRun Run(const std::string& script) {
        const auto file = dir.path() / "script.txt";
        std::ofstream(file) << script;
        // The program starts inside the game's folder, so relative screenshot names such as
        // login.png end up there and go away with it.
        return RunCommand("cd " + dir.path().string() + " && " + std::string(TARNVALE_BINARY) +
                          " --headless --data-dir " + dir.path().string() + " --cloud-dir " +
                          cloudDir.string() + " --script " + file.string() + " 2>&1");
    }
    nlohmann::json Decode(const std::string& file) {
        ProgramRun decoded = RunCommand(std::string(TARNVALE_SAVE_BINARY) + " decode " +
                                        (dir.path() / file).string() + " 2>/dev/null");
        // Output that is no JSON gives a discarded value instead of an exception, and the callers'
        // is_object checks catch it.
        return nlohmann::json::parse(decoded.output, nullptr, false);
    }
};

}  // namespace

TEST(SignInEndToEnd, TwoGamesShareTheCloudCopyOfTheFurtherOne) {
    TempDir cloud;
    CloudGame first(cloud.path());
    first.StartFrom("data6.dat");
    ProgramRun linked = first.Run(
        "wait 8\nopen-panel login\nwait 1\nscreenshot login.png\npress LoginGoogle\nwait 3\n"
        "screenshot reward.png\npress LoginClaim\nwait 4\n");
    ASSERT_EQ(linked.exitCode, 0) << linked.output;
    const nlohmann::json firstSave = first.Decode("data.dat");
    ASSERT_TRUE(firstSave.is_object()) << linked.output;
    const nlohmann::json node = CloudNode(cloud.path());
    ASSERT_TRUE(node.is_object()) << linked.output;
    // Without this check, two empty lists would pass the comparison below.
    ASSERT_FALSE(node["DoneTasks"].empty());
    EXPECT_EQ(node["DoneTasks"], firstSave["DoneTasks"]);

    CloudGame second(cloud.path());
    // This game has no preset, so it joins with a new player's progress and must take over the
    // further record from the cloud.
    ProgramRun joined = second.Run(
        "wait 8\nopen-panel login\nwait 1\npress LoginGoogle\nwait 3\nscreenshot welcome.png\n"
        "press LoginContinue\nwait 4\n");
    ASSERT_EQ(joined.exitCode, 0) << joined.output;
    EXPECT_NE(joined.output.find("Use remote"), std::string::npos) << joined.output;
    EXPECT_EQ(second.Decode("data.dat")["DoneTasks"], firstSave["DoneTasks"]);
    // The joining game's own record is kept in this file before the cloud copy replaces it; its
    // shorter task list shows that it is the earlier one.
    const nlohmann::json before = second.Decode("dataBeforeCloud.dat");
    ASSERT_TRUE(before.is_object());
    EXPECT_LT(before["DoneTasks"].size(), firstSave["DoneTasks"].size());
}

TEST(SignInEndToEnd, AnUnreadableCloudCopyLeavesTheSaveAndTheNodeAsTheyWere) {
    TempDir cloud;
    // This is well-formed JSON with members of the wrong type, so parsing succeeds and the refusal
    // has to come from checking the record.
    const std::string broken = R"({"Level": "high", "DoneTasks": 3})";
    ASSERT_TRUE(engine::WriteFileAtomic(cloud.path() / GoogleNode(), broken));
    CloudGame third(cloud.path());
    third.StartFrom("data6.dat");
    ProgramRun run = third.Run(
        "wait 8\nopen-panel login\nwait 1\npress LoginGoogle\nwait 3\nscreenshot fail.png\n"
        "press LoginClose\nwait 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the cloud copy is no whole record"), std::string::npos)
        << run.output;
    EXPECT_EQ(engine::ReadFile(cloud.path() / GoogleNode()), broken);
    EXPECT_FALSE(std::filesystem::exists(third.dir.path() / "dataBeforeCloud.dat"));
    // This game is never run. It only decodes the untouched preset, to give the task list the
    // third game must still have.
    CloudGame preset;
    preset.StartFrom("data6.dat");
    EXPECT_EQ(third.Decode("data.dat")["DoneTasks"], preset.Decode("data.dat")["DoneTasks"]);
}
