/*
 * Tests the parts that keep and supply data: preferences, atomic file writes, settings, assets,
 * random streams, device identity and the clock. The file tests work in a temporary folder and
 * reopen the same path with a new object, which stands in for a restart of the program. Failures
 * are checked through return values and captured log entries. The global random seed and the
 * network state are shared by the whole process, so the tests that change them set them again
 * before they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TestWorld.h"
#include "engine/Assets.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "platform/Device.h"

using testing_support::LogCapture;
using testing_support::TempDir;

namespace {
// Binary mode writes the bytes exactly as given. The stream is a temporary, so the file is closed
// and complete when the statement ends.
void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}
}  // namespace

TEST(Preferences, TypedValuesSurviveARestart) {
    TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        // The inner block destroys this store before the second one opens the file, so the values
        // below have to come from disk.
        engine::Preferences p(file);
        p.SetInt("count", 3);
        p.SetFloat("total_spended", 4.99f);
        p.SetString("name", "Ünïcode ☕");
        p.SetInt("gone", 1);
        p.DeleteKey("gone");
        ASSERT_TRUE(p.Save());
    }
    engine::Preferences p(file);
    EXPECT_EQ(p.GetInt("count"), 3);
    EXPECT_FLOAT_EQ(p.GetFloat("total_spended"), 4.99f);
    EXPECT_EQ(p.GetString("name"), "Ünïcode ☕");
    EXPECT_FALSE(p.HasKey("gone"));
    EXPECT_EQ(p.GetInt("name", 7), 7) << "a key read as another type gives the default";
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("count"));
}

TEST(Preferences, ACrashDuringTheWriteLeavesTheOldFile) {
    TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        engine::Preferences p(file);
        p.SetInt("level", 5);
        p.Save();
    }
    // Save leaves the writing to a background thread. Without this wait, that write could still be
    // using the temporary file while the test puts its own broken one there.
    engine::BackgroundWriter::Shared().WaitFor(file);
    // A crash between writing the temporary file and renaming it.
    WriteText(engine::TempPathFor(file), "{\"level\": {\"type\": \"int\", \"val");
    engine::Preferences p(file);
    EXPECT_EQ(p.GetInt("level"), 5);
    // Opening the store also clears away the unfinished temporary file, so it cannot be mistaken
    // for data later.
    EXPECT_FALSE(std::filesystem::exists(engine::TempPathFor(file)));
}

TEST(Preferences, ACorruptFileIsReportedAndReplacedByAnEmptyStore) {
    TempDir dir;
    auto file = dir.path() / "prefs.json";
    WriteText(file, "\x01garbage{");
    // Must exist before the store is made, because the damage is reported while the file is being
    // opened.
    LogCapture log;
    engine::Preferences p(file);
    EXPECT_TRUE(log.Contains("corrupt"));
    EXPECT_FALSE(p.HasKey("level"));
    p.SetInt("level", 2);
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(engine::Preferences(file).GetInt("level"), 2);
}

TEST(Storage, AtomicWriteIsBinarySafeAndReportsFailure) {
    TempDir dir;
    // The length is given because the text contains a zero byte, where a plain C string would end
    // after "a". The six bytes also include 0xFF and a line ending, which a text-mode write could
    // alter.
    std::string bytes("a\0b\xff\r\n", 6);
    ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "sub" / "f.dat", bytes));
    EXPECT_EQ(*engine::ReadFile(dir.path() / "sub" / "f.dat"), bytes);
    LogCapture log;
    // A folder already stands where the file should go, so the write has to fail and log one
    // error.
    std::filesystem::create_directories(dir.path() / "isdir");
    EXPECT_FALSE(engine::WriteFileAtomic(dir.path() / "isdir", "x"));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    EXPECT_FALSE(engine::ReadFile(dir.path() / "missing").has_value());
}

TEST(Settings, OverlayReplacesSingleMembersAndWrongTypesFallBack) {
    engine::Settings s(nlohmann::json::parse(
        R"({"backend": {"host": "https://api.example", "timeout": 30}, "save": {"key": "k"}})"));
    // The overlay is merged member by member: only the host changes, while the timeout beside it
    // and the "save" section stay.
    s.Overlay(nlohmann::json::parse(R"({"backend": {"host": "http://127.0.0.1:5000"}})"));
    EXPECT_EQ(s.GetString("backend", "host"), "http://127.0.0.1:5000");
    EXPECT_EQ(s.GetInt("backend", "timeout"), 30);
    EXPECT_EQ(s.GetString("save", "key"), "k");
    LogCapture log;
    EXPECT_EQ(s.GetInt("backend", "host", 9), 9);
    EXPECT_EQ(s.GetString("nothing", "here", "d"), "d");
    // One error is for the host, a string read as a number, and one for the setting that does not
    // exist. Both calls still return their defaults.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2);
    EXPECT_FALSE(log.Contains("127.0.0.1")) << "setting values are never logged";
}

TEST(Assets, AddressesReachOnlyCataloguedFiles) {
    TempDir dir;
    WriteText(dir.path() / "assets" / "config" / "task_data.json", "[1,2]");
    // This file lies next to the asset folder, where "../secret" would lead if addresses were
    // simply joined to the path.
    WriteText(dir.path() / "secret.txt", "no");
    engine::AssetCatalog catalog(dir.path() / "assets");
    EXPECT_EQ(*catalog.LoadText("config/task_data"), "[1,2]");
    EXPECT_FALSE(catalog.LoadText("../secret").has_value());
    EXPECT_FALSE(catalog.LoadText("config/../../secret").has_value());
    EXPECT_THAT(catalog.Addresses("config/"), testing::ElementsAre("config/task_data"));
}

TEST(Assets, AsyncLoadCompletesOnTheMainThreadOrFails) {
    testing_support::TestWorld w;
    w.OpenEmptyScene();
    auto ok = w.app().assets().LoadTextAsync("settings");
    auto bad = w.app().assets().LoadTextAsync("no/such/asset");
    // Loading happens on worker threads, so the number of frames it takes is not fixed. The check
    // is fatal because the results can be read only once both loads are done.
    ASSERT_TRUE(w.RunUntilWorkersDone([&] { return ok->isDone() && bad->isDone(); }));
    EXPECT_FALSE(ok->failed());
    EXPECT_NE(ok->value()->find("\"app\""), std::string::npos);
    EXPECT_TRUE(bad->failed());
    EXPECT_NE(bad->error().find("no/such/asset"), std::string::npos);
}

TEST(Random, AGlobalSeedMakesEveryStreamRepeatable) {
    engine::Random::SetGlobalSeed(7);
    auto a = engine::Random::ForStream("drops");
    auto b = engine::Random::ForStream("drops");
    auto c = engine::Random::ForStream("bubbles");
    int same = 0, differ = 0;
    for (int i = 0; i < 20; ++i) {
        // One draw from `a` is compared with both other streams, which keeps all three at the same
        // position.
        int x = a.Range(0, 1000);
        same += x == b.Range(0, 1000);
        differ += x != c.Range(0, 1000);
    }
    for (int i = 0; i < 20; ++i) {
        // The upper bound is excluded, so this gives 3 or 4 and never 5. An empty range such as
        // (5, 5) returns its lower bound.
        int r = a.Range(3, 5);
        EXPECT_TRUE(r == 3 || r == 4);
    }
    EXPECT_EQ(same, 20);
    // Two different streams can agree by chance, about once in a thousand draws, so a few matches
    // are allowed.
    EXPECT_GT(differ, 15);
    EXPECT_EQ(a.Range(5, 5), 5);
    // Clears the seed so that later tests in the same process do not inherit the fixed sequences.
    engine::Random::SetGlobalSeed(std::nullopt);
}

TEST(Device, IdStaysStableForADataFolderAndReachabilityIsSettable) {
    TempDir dir;
    platform::Device::Init(dir.path());
    std::string id = platform::Device::Info().deviceId;
    EXPECT_EQ(id.size(), 36u);
    // A second Init on the same folder must find the stored id instead of making a new one.
    platform::Device::Init(dir.path());
    EXPECT_EQ(platform::Device::Info().deviceId, id);
    platform::Device::SetNetworkReachability(platform::Reachability::NotReachable);
    EXPECT_FALSE(platform::Device::IsNetworkReachable());
    // Leaves the network reachable for tests that run later in the same process.
    platform::Device::SetNetworkReachability(platform::Reachability::ViaLocalArea);
    testing_support::TestWorld w("2026-01-05T10:00:00", 3600);
    EXPECT_EQ(platform::Device::UtcOffsetSeconds(), 3600);
}

TEST(Clock, FakeClockMovesWallAndMonotonicTimeTogether) {
    engine::Clock::WallTime start;
    ASSERT_TRUE(engine::ParseIsoLocalTime("2026-01-05T10:00:00", start));
    // The start is taken as UTC, although it was parsed with a function for local time. Local time
    // is then the UTC time plus the offset, here five hours earlier.
    engine::FakeClock c(start, -5 * 3600);
    c.Advance(90.5);
    EXPECT_DOUBLE_EQ(c.MonotonicSeconds(), 90.5);
    EXPECT_EQ(c.UtcNow() - start, std::chrono::milliseconds(90500));
    EXPECT_EQ(c.LocalNow(), c.UtcNow() - std::chrono::hours(5));
    // In order: a month that does not exist, a day that February never has, a space in place of
    // the T, a zone suffix, and no text at all.
    for (std::string bad : {"2026-13-01T00:00:00", "2026-02-30T00:00:00", "2026-01-05 10:00:00",
                            "2026-01-05T10:00:00Z", ""}) {
        EXPECT_FALSE(engine::ParseIsoLocalTime(bad, start)) << bad;
    }
}
