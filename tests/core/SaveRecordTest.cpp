/*
 * Drives DataController's reading, saving, validity check, backup, level reset, cloud copy and
 * energy refill against real files in a test world's data directory. A test puts records on disk
 * through SaveFile::Encode or straight into the controller with SetGameData, calls the method in
 * question, then decodes the files again and compares. The files, the CURRENT_PLAYER_LEVEL
 * preference and the analytics journal are shared state, so the loops that count events clear
 * their counters at the start of a pass. Saves go through a background writer, which matters
 * wherever a test looks at the disk directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/SaveFile.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ToolHelper.h"
#include "core/startup/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/DailyTasksManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::MessageCounter;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

// The scrambling repeats this key along the text. It is nine characters long, and the NUL test
// depends on that length.
const char* const kKey = "BorwinLux";

// Returns the shared journal itself, so Clear() on it also drops what earlier steps of the same
// test recorded.
platform::CallJournal& Analytics() {
    return platform::FirebaseAnalytics::Events();
}

// A record that passes the validity check.
GameData Playing(int level) {
    // Id 3000000 is the entry that Energy() reports, so this record starts with 60 energy.
    GameData data({{1000000, 500}, {3000000, 60}});
    data.Level = level;
    // The validity check refuses a record whose first board is empty; this one item keeps the
    // record valid.
    data.IIDOnBoard.push_back(std::make_shared<IngameItemData>("1_2_4", Point(4, 3)));
    // Multi-byte characters show that scrambling and the file round trip keep the exact bytes of a
    // name.
    data.PlayerName = "Renée 🍳";
    // A half is exact in binary, so tests can compare this time with plain equality after a round
    // trip.
    data.SaveTime = 820'000'000.5;
    return data;
}

// The world is declared before the scene because the scene is built on it, and destruction in
// reverse order takes the scene down first. The constructor body runs once both members exist, so
// its frame reaches the scene's components too.
struct SaveFixture : testing::Test {
    SaveFixture() { w.Frame(); }  // the managers start

    DataController& data() { return *scene.data; }
    std::filesystem::path SavePath() const { return w.dataDir() / "data.dat"; }
    std::filesystem::path BackupPath() const { return w.dataDir() / "dataBackUp.dat"; }

    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    static void Write(const std::filesystem::path& path, const GameData& record) {
        ASSERT_TRUE(engine::WriteFileAtomic(path, SaveFile::Encode(record, kKey)));
    }
    // A missing file gives nullopt quietly, while a file that exists but does not decode also
    // fails the test with the decoder's message. Callers assert on the result before they
    // dereference it.
    static std::optional<GameData> Read(const std::filesystem::path& path) {
        std::string error;
        auto bytes = engine::ReadFile(path);
        if (!bytes) return std::nullopt;
        auto record = SaveFile::Decode(*bytes, kKey, error);
        EXPECT_TRUE(record) << error;
        return record;
    }
    // Levels are never negative here, so -1 can only mean that the preference is not set.
    static int PreferredLevel() { return engine::Prefs().GetInt("CURRENT_PLAYER_LEVEL", -1); }
    // The files kept aside for `name`, oldest first.
    std::vector<std::filesystem::path> KeptAside(const std::string& name) const {
        // The name is matched together with ".corrupt-", so files kept for "dataBackUp.dat" never
        // count for "data.dat". Oldest first comes from sorting the paths, which holds as long as
        // the suffixes sort by age.
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(w.dataDir())) {
            if (entry.path().filename().string().starts_with(name + ".corrupt-")) {
                kept.push_back(entry.path());
            }
        }
        std::sort(kept.begin(), kept.end());
        return kept;
    }
    // With nothing kept aside the result is nullopt, so a comparison with expected contents fails
    // instead of reading past an empty list.
    std::optional<std::string> NewestKeptAside(const std::string& name) const {
        auto kept = KeptAside(name);
        if (kept.empty()) return std::nullopt;
        return engine::ReadFile(kept.back());
    }

    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
};

}  // namespace

TEST_F(SaveFixture, AFirstStartBeginsANewGameAndSavesIt) {
    DailyGameTask dailyOrder;
    dailyOrder.GameTask.TaskID = "9_1_1";
    dailyOrder.ItemType = 1;
    dailyOrder.LevelUnlock = 1;
    dailyOrder.SetNo = 1;
    // Replaces the whole list before the read, because the read starts the day's orders. With a
    // single order that unlocks at level 1, the later size of 1 and key "9_1_1" are certain.
    DailyTasksManager::Instance()->ListDailyGameTask = {dailyOrder};
    EXPECT_EQ(data().ReadLocalData(), DataController::LocalRead::NoSaveFile);
    GameData& record = data().GetGameData();
    EXPECT_EQ(record.Level, 1);
    EXPECT_EQ(record.Day, 1);
    EXPECT_EQ(record.InventorySlot, 3);
    // "collectible_data" plus 10 gems and 10 coins.
    EXPECT_EQ(data().Gold(), 110);
    EXPECT_EQ(data().Gem(), 30);
    EXPECT_EQ(data().Energy(), 100);
    EXPECT_EQ(record.IIDOnBoard.size(), 23u);
    EXPECT_FALSE(record.IIDOnBoard1.empty());
    EXPECT_EQ(record.IIDOnBoard[2]->ITEM_STATUS, ITEM_STATUS::COBWEBBED);
    EXPECT_THAT(record.CurrentTasks, ElementsAre("0_1_1", "0_1_2", "0_1_3"));
    EXPECT_EQ(record.ListInitItemIDs.size(), 2u);
    // Exact equality needs the clock to stand still since the save, so no frame may run between
    // the read and this line.
    EXPECT_EQ(record.SaveTime, ToolHelper::ConvertToUnixTimeNow());
    EXPECT_EQ(PreferredLevel(), 1);

    auto saved = Read(SavePath());
    ASSERT_TRUE(saved);
    // Comparing the JSON texts covers each field that is written, without a comparison operator on
    // GameData.
    EXPECT_EQ(SaveFile::ToJson(*saved), SaveFile::ToJson(record));
    // CheckDataValid is what writes a backup, and it has not been called yet.
    EXPECT_FALSE(testing_support::ExistsOnceWritten(BackupPath()));
    // The day's orders and missions have started.
    ASSERT_EQ(record.ListCurrentDailyTasks.size(), 1u);
    EXPECT_EQ(record.ListCurrentDailyTasks[0].Key, "9_1_1");
    EXPECT_FALSE(record.ListDailyMission.empty());
    EXPECT_EQ(record.ListDailyMission[0], KeyValue("1", "1"));
    EXPECT_EQ(RecordedArguments("APIController::TrackingLevel")[0]["level"], "1");
    ASSERT_EQ(Analytics().Count("level_start_day"), 1u);
    EXPECT_EQ(Analytics().Named("level_start_day")[0].details["Level_Day"], "1_0");
    EXPECT_EQ(Analytics().Count("ErrorDeserializeData"), 0u);
}

TEST_F(SaveFixture, AnUnreadableSaveIsKeptAsideAndTheBackupTakesItsPlace) {
    // The backup holds level 4 and the damaged saves derive from level 9 or less, so the level
    // read back tells which file was used.
    const GameData backup = Playing(4);
    const std::string good = SaveFile::Encode(Playing(9), kKey);
    // Loses its last 40 bytes, so it unscrambles to JSON that stops short.
    const std::string cut = good.substr(0, good.size() - 40);
    // Valid JSON that was never scrambled, which decoding turns into nonsense.
    const std::string plain = SaveFile::ToJson(Playing(9));
    std::string error;
    // Unscramble is its own inverse, so running it over plain JSON gives scrambled bytes. Decoding
    // then yields well-formed JSON and fails only because Level is a list.
    const std::string wrongShape = *SaveFile::Unscramble(R"({"Level":[9]})", kKey, error);
    for (const std::string& bad :
         {std::string(), std::string("garbage\xFF"), cut, plain, wrongShape}) {
        Analytics().Clear();
        // Both files are written again for each case, since the pass before replaced the save with
        // the restored record.
        Write(BackupPath(), backup);
        ASSERT_TRUE(engine::WriteFileAtomic(SavePath(), bad));
        LogCapture log;

        EXPECT_EQ(data().ReadLocalData(), DataController::LocalRead::Restored);
        EXPECT_EQ(data().Level(), 4);
        EXPECT_EQ(data().GetGameData().PlayerName, "Renée 🍳");
        EXPECT_EQ(PreferredLevel(), 4);
        auto saved = Read(SavePath());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Level, 4);  // the backup's record, saved at once
        // Earlier passes leave their own kept files behind, so only the newest one belongs to this
        // case.
        EXPECT_EQ(NewestKeptAside("data.dat"), bad);
        EXPECT_TRUE(log.Contains("System.Exception :"));

        ASSERT_EQ(Analytics().Count("ErrorDeserializeData"), 1u);
        const auto report = Analytics().Named("ErrorDeserializeData")[0].details;
        // MatchesRegex must match the whole string, so the report may hold a length and a hash but
        // none of the save's contents. For "garbage\xFF" it has to begin "length 8, hash ".
        EXPECT_THAT(
            report["value"].get<std::string>(),
            testing::MatchesRegex("length " + std::to_string(bad.size()) + ", hash [0-9a-f]{8}"));
        EXPECT_THAT(report["item_name"].get<std::string>(), Not(HasSubstr("last read")));
        ASSERT_EQ(Analytics().Count("UsingBackUpData"), 1u);
        // "Ren" is the plain ASCII start of the player's name, so it would be found even if the
        // dump escaped the accented letter.
        EXPECT_THAT(Analytics().Named("UsingBackUpData")[0].details.dump(), Not(HasSubstr("Ren")));
    }
}

TEST_F(SaveFixture, WithoutAReadableBackupANewGameStartsAndNothingIsLost) {
    ASSERT_TRUE(engine::WriteFileAtomic(SavePath(), "not a save"));
    ASSERT_TRUE(engine::WriteFileAtomic(BackupPath(), "not a backup"));
    // The result is Restored although a new game starts: NoSaveFile is kept for the case where
    // there was no save at all.
    EXPECT_EQ(data().ReadLocalData(), DataController::LocalRead::Restored);
    EXPECT_EQ(data().Level(), 1);
    EXPECT_EQ(data().Gold(), 110);
    EXPECT_EQ(NewestKeptAside("data.dat"), "not a save");
    EXPECT_EQ(NewestKeptAside("dataBackUp.dat"), "not a backup");
    // The unreadable backup is moved aside rather than copied, so its old path is empty again.
    EXPECT_FALSE(testing_support::ExistsOnceWritten(BackupPath()));
    EXPECT_EQ(Analytics().Count("UsingBackUpData"), 0u);
}

TEST_F(SaveFixture, AReadThenSaveWritesTheSameBytes) {
    GameData record = Playing(12);
    record.SaveTime = ToolHelper::ConvertToUnixTimeNow();  // what the save will stamp
    const std::string bytes = SaveFile::Encode(record, kKey);
    ASSERT_TRUE(engine::WriteFileAtomic(SavePath(), bytes));
    EXPECT_EQ(data().ReadLocalData(), DataController::LocalRead::Read);
    EXPECT_EQ(data().GetGameData().PlayerName, "Renée 🍳");
    // The argument asks for a cloud copy; false saves only the local file.
    data().SaveData(false);
    EXPECT_EQ(engine::ReadFile(SavePath()), bytes);
}

TEST_F(SaveFixture, ASaveWhoseScrambledTextHoldsNulCharactersReadsBack) {
    // A name equal to the key where it lands in the text scrambles to NULs.
    GameData record = Playing(3);
    record.SaveTime = ToolHelper::ConvertToUnixTimeNow();
    // Nine placeholder characters, as long as the key, so putting the real name in later does not
    // shift the position found below.
    record.PlayerName = "#########";
    const std::string json = SaveFile::ToJson(record);
    const size_t at = json.find("#########");
    std::string name;
    // Character n of the text is scrambled with kKey[n % 9], so the name is the key rotated to its
    // position. If the name began at 100, its first character would be kKey[1], since 100 % 9 is
    // 1.
    for (size_t i = 0; i < 9; ++i) name += kKey[(at + i) % 9];
    record.PlayerName = name;
    const std::string bytes = SaveFile::Encode(record, kKey);
    // Proves that the setup works before the reader is tested. The count constructor is needed
    // because a string literal would end at its first NUL.
    ASSERT_EQ(bytes.substr(at, 9), std::string(9, '\0'));
    ASSERT_TRUE(engine::WriteFileAtomic(SavePath(), bytes));
    ASSERT_EQ(data().ReadLocalData(), DataController::LocalRead::Read);
    EXPECT_EQ(data().GetGameData().PlayerName, name);
    data().SaveData(false);
    EXPECT_EQ(engine::ReadFile(SavePath()), bytes);
}

TEST_F(SaveFixture, AValidRecordBecomesTheBackupWithTheTimeOfTheCheck) {
    Write(SavePath(), Playing(6));
    ASSERT_EQ(data().ReadLocalData(), DataController::LocalRead::Read);
    data().CheckDataValid();
    // Only the backup's copy is stamped with the time of the check; the record in memory keeps the
    // time it was loaded with.
    EXPECT_EQ(data().GetGameData().SaveTime, 820'000'000.5);
    auto backup = Read(BackupPath());
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->SaveTime, ToolHelper::ConvertToUnixTimeNow());
    // The stamp is the one field allowed to differ, so it is evened out before the full
    // comparison.
    backup->SaveTime = data().GetGameData().SaveTime;
    EXPECT_EQ(SaveFile::ToJson(*backup), SaveFile::ToJson(data().GetGameData()));
}

TEST_F(SaveFixture, TheValidityCheckTrustsOnlyRecordsThisDeviceHasNotOutgrown) {
    struct Case {
        const char* what;
        int level;
        bool emptyBoard;
        int preference;  // -1: not set
        bool valid;
        const char* report;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a plain record", 5, false, -1, true, nullptr},
             {"the level this device reached", 7, false, 7, true, nullptr},
             {"a level below the one this device reached", 5, false, 7, false, nullptr},
             {"level 0 without a preference", 0, false, -1, false, "LevelEqual0"},
             {"an empty first board", 5, true, -1, false, "NoItemOnBoard"},
         }) {
        Analytics().Clear();
        engine::Prefs().DeleteAll();
        if (c.preference >= 0) engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", c.preference);
        std::filesystem::remove(BackupPath());
        // No case uses level 3, so finding it afterwards proves that the backup was restored.
        Write(BackupPath(), Playing(3));
        GameData record = Playing(c.level);
        if (c.emptyBoard) record.IIDOnBoard.clear();
        data().SetGameData(record);
        // SetGameData writes the preference itself, so the case's value has to be set again after
        // it. Otherwise level 5 would be compared with 5 instead of 7, and the outdated record
        // would pass.
        if (c.preference >= 0)
            engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", c.preference);
        else
            engine::Prefs().DeleteKey("CURRENT_PLAYER_LEVEL");

        data().CheckDataValid();
        EXPECT_EQ(data().Level(), c.valid ? c.level : 3) << c.what;
        auto backup = Read(BackupPath());
        ASSERT_TRUE(backup) << c.what;
        EXPECT_EQ(backup->Level, c.valid ? c.level : 3) << c.what;
        if (!c.valid) {
            // The restore lowers the preference to the backup's level; left at 7, it would make
            // the restored record fail the next check too.
            EXPECT_EQ(PreferredLevel(), 3) << c.what;
        }
        if (c.report) {
            EXPECT_EQ(Analytics().Count(c.report), 1u) << c.what;
        }
    }
}

TEST_F(SaveFixture, EveryWholeRecordReplacementSetsTheLevelPreference) {
    // An outdated record with no backup: a new game, which the next start trusts.
    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 7);
    Write(SavePath(), Playing(5));
    ASSERT_EQ(data().ReadLocalData(), DataController::LocalRead::Read);
    data().CheckDataValid();
    EXPECT_EQ(data().Level(), 1);
    EXPECT_EQ(PreferredLevel(), 1);

    w.Restart();
    // data() still refers to the first scene's controller, so everything after the restart goes
    // through this one.
    GameScene again{w, true};
    w.Frame();
    ASSERT_EQ(again.data->ReadLocalData(), DataController::LocalRead::Read);
    again.data->CheckDataValid();
    EXPECT_EQ(again.data->Level(), 1);
    EXPECT_TRUE(testing_support::ExistsOnceWritten(BackupPath()));  // valid: it became the backup

    // A cloud restore.
    again.data->SetGameData(Playing(14));
    EXPECT_EQ(PreferredLevel(), 14);
    // The level setter only ever raises the preference.
    again.data->SetLevel(8);
    EXPECT_EQ(PreferredLevel(), 14);
    again.data->SetLevel(15);
    EXPECT_EQ(PreferredLevel(), 15);
}

TEST_F(SaveFixture, APresetLevelReplacesTheRecordAndRestartsTheGame) {
    RegisterGameScenes(w.world());
    SceneController& scenes = *SceneController::Instance();
    // The first scene change waits for these two flags; with both set, the restart can begin at
    // once.
    scenes.SetIsGDPRLoaded(true);
    scenes.SetIsFirstOpenAds(true);
    MessageCounter completions{RuvoMessageType::OnLoadingCompleted};
    for (int level : {6, 91}) {
        // Starting from 30 makes one preset lower the level and the other raise it.
        data().SetGameData(Playing(30));
        data().OnResetLevel(level);
        EXPECT_EQ(data().Level(), level);
        EXPECT_EQ(PreferredLevel(), level);
        EXPECT_FALSE(data().GetGameData().IIDOnBoard.empty());
        EXPECT_FALSE(data().GetGameData().CurrentTasks.empty());
        auto saved = Read(SavePath());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Level, level);
        // The restart scene comes up, then the restaurant.
        completions.count = 0;
        EXPECT_TRUE(scenes.IsLoading());
        // At most 600 frames, ten seconds at 60 a second, so a missing completion fails the test
        // instead of hanging it.
        for (int i = 0; i < 600 && completions.count < 2; ++i) w.Frame();
        EXPECT_EQ(completions.count, 2);
        EXPECT_TRUE(engine::SceneManager::GetSceneByName(scene_names::kDecoration));
    }

    LogCapture log;
    // The record and scenes stay as the last pass left them, which is why level 91 is expected.
    data().OnResetLevel(7);  // no such preset
    EXPECT_EQ(data().Level(), 91);
    EXPECT_TRUE(log.Contains("Failed to load file: "));
    EXPECT_FALSE(scenes.IsLoading());
}

TEST_F(SaveFixture, AStalledWriterBlocksNoFrameAndTheLastSaveWins) {
    data().SetGameData(Playing(5));
    // SetGameData queues a write of the preference. It must be out before the gate closes, or the
    // gate would hold that write instead of the save.
    engine::BackgroundWriter::Shared().Flush();  // the level preference
    {
        testing_support::WriterGate gate;
        data().SaveData(false);
        // Once the writer is stuck on the level 5 save, the later saves can only queue up behind
        // it.
        gate.WaitForArrival();
        const uint64_t before = w.app().frameCount();
        for (int level = 6; level <= 9; ++level) {
            data().SetLevel(level);
            data().SaveData(false);
            w.Frames(30);
        }
        // Four levels of 30 frames each make 120; a save that waited for the writer would have
        // stalled this loop.
        EXPECT_EQ(w.app().frameCount(), before + 120);
        EXPECT_FALSE(std::filesystem::exists(SavePath())) << "still held";
        gate.Open();
        engine::BackgroundWriter::Shared().Flush();
        const auto written = gate.written();
        // Five saves were asked for and two written: level 5, already at the gate, and level 9,
        // which replaced the waiting 6, 7 and 8.
        EXPECT_EQ(std::count(written.begin(), written.end(), "data.dat"), 2)
            << "the held save, then the last of those that waited";
    }
    EXPECT_EQ(Read(SavePath())->Level, 9);
}

TEST_F(SaveFixture, AFailedWriteKeepsTheOldSave) {
    data().SetGameData(Playing(5));
    data().SaveData(false);
    const auto before = engine::ReadFile(SavePath());
    // An atomic write fills this temporary path before it replaces the target. A directory in its
    // place makes that first step fail, so the old save is never touched.
    std::filesystem::create_directory(engine::TempPathFor(SavePath()));  // the write cannot start
    data().SetLevel(6);
    LogCapture log;
    data().SaveData(false);
    EXPECT_EQ(engine::ReadFile(SavePath()), before);
    EXPECT_TRUE(log.Contains("the previous save is kept"));
}

TEST_F(SaveFixture, APendingCloudCopyWaitsForTheThrottleButIsNeverCancelled) {
    ASSERT_TRUE(testing_support::SignInToCloud(w, *scene.firebase));
    engine::Prefs().SetInt("LoginGoogle", 1);
    data().SetGameData(Playing(5));
    // A cloud copy shows up as one cloud read. Signing in may have caused some already, so the
    // test counts from here.
    const size_t reads = testing_support::CloudReads();
    data().SaveData(true);
    data().SaveData(false);  // within the same second: the copy stays pending
    w.RunFor(15.5 - 0.2);    // the sign-in took its time
    EXPECT_EQ(testing_support::CloudReads(), reads);
    w.RunFor(1);
    EXPECT_EQ(testing_support::CloudReads(), reads + 1);

    // 5 s after that copy: sent on the first tick more than 15 s after it.
    w.RunFor(5);
    data().SaveData(true);
    // 5 s and 10 s make 15 s, which is not yet more than the throttle; the extra second below
    // passes it.
    w.RunFor(10);
    EXPECT_EQ(testing_support::CloudReads(), reads + 1);
    w.RunFor(1);
    EXPECT_EQ(testing_support::CloudReads(), reads + 2);

    // The tick's copy is not forced: without a linked account it is not sent.
    engine::Prefs().SetInt("LoginGoogle", 0);
    data().SaveData(true);
    // 17 s is past the throttle, so only the missing account link can hold this copy back.
    w.RunFor(17);
    EXPECT_EQ(testing_support::CloudReads(), reads + 2);
}

// A period is 120 s and gives one energy, up to 100. After 359 s, two periods give 42 from 40 and
// the other 119 s are lost, as the stamp moves to now. After only 119 s the stamp stays, so that
// time still counts later.
TEST_F(SaveFixture, EnergyRegeneratesByWholePeriodsAndNeverFallsWhenTheClockGoesBack) {
    struct Case {
        const char* what;
        int energy;
        double secondsAgo;
        int expect;
        bool stampMoves;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"ten minutes away", 40, 600, 45, true},
             {"a remainder is dropped", 40, 359, 42, true},
             {"less than a period", 40, 119, 40, false},
             {"up to the most only", 95, 6000, 100, true},
             {"full energy stays", 100, 6000, 100, false},
             {"above the most stays", 130, 6000, 130, false},
             {"a clock set back", 40, -3600, 40, true},
         }) {
        const double now = 820'000'000;
        data().SetGameData(Playing(5));
        data().GetCollectibleById(3000000).amount = c.energy;
        // A negative secondsAgo puts the stamp in the future. Moving it back to now lets refilling
        // resume after one period instead of after the whole hour.
        data().GetGameData().EnergyTimeStamp = now - c.secondsAgo;
        data().RegenerateEnergy(now);
        EXPECT_EQ(data().Energy(), c.expect) << c.what;
        EXPECT_EQ(data().GetGameData().EnergyTimeStamp, c.stampMoves ? now : now - c.secondsAgo)
            << c.what;
    }
}
