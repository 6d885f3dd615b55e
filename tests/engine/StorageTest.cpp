/*
 * Checks that files are saved in the background without losing the newest text, and that damaged
 * or unfinished files are dealt with. The writer is one shared instance, so tests flush it or read
 * the file back before they compare contents. A gate can hold the writer in the middle of a write,
 * which makes the state of its queue predictable. Captured logs show what is reported on a
 * timeout, a failure or a clean-up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <vector>

#include "TestWorld.h"
#include "engine/Storage.h"

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::WriterGate;

namespace {

using std::chrono::milliseconds;

// The bytes on disk now, read without waiting for the writer.
std::string OnDisk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(BackgroundWriter, WritesInCallOrderAndTheLastTextOfAFileWins) {
    TempDir dir;
    engine::BackgroundWriter& writer = engine::BackgroundWriter::Shared();
    const auto a = dir.path() / "a.dat";
    const auto b = dir.path() / "b.dat";
    {
        WriterGate gate;
        writer.Write(a, "a1");
        // Without this wait the writer might not have taken a1 yet, and a2 would replace it in the
        // queue.
        gate.WaitForArrival();  // a1 is under way: it is written, not replaced
        writer.Write(b, "b1");
        writer.Write(a, "a2");
        writer.Write(a, "a3");  // replaces a2, which had not begun
        // The three are a1 under way, b1, and a3 in place of a2.
        EXPECT_EQ(writer.pending(), 3u);
        gate.Open();
        ASSERT_TRUE(writer.Flush());
        EXPECT_THAT(gate.written(), testing::ElementsAre("a.dat", "b.dat", "a.dat"));
    }
    EXPECT_EQ(OnDisk(a), "a3");
    EXPECT_EQ(OnDisk(b), "b1");
    EXPECT_EQ(writer.pending(), 0u);
    // The text goes to a temporary path first; once the write is done nothing may be left there.
    EXPECT_FALSE(std::filesystem::exists(engine::TempPathFor(a)));
}

TEST(BackgroundWriter, AStalledWriterBlocksNoCallerUntilItsFileIsRead) {
    TempDir dir;
    engine::BackgroundWriter& writer = engine::BackgroundWriter::Shared();
    const auto save = dir.path() / "save.dat";
    const auto other = dir.path() / "other.dat";
    std::ofstream(other) << "untouched";
    WriterGate gate;
    writer.Write(save, "new");
    gate.WaitForArrival();
    // None of these calls may block while the gate is shut. Each replaces the one before it, so
    // only "newer 99" is left waiting.
    for (int i = 0; i < 100; ++i) writer.Write(save, "newer " + std::to_string(i));
    EXPECT_EQ(engine::ReadFile(other), "untouched");  // another file is read at once
    {
        LogCapture log;
        EXPECT_FALSE(writer.Flush(milliseconds(1)));
        // The two are "new", held at the gate, and the last of the hundred.
        EXPECT_TRUE(log.Contains("did not finish within 1 ms; 2 write(s) still pending"));
    }
    // The held write has not touched its target, so there is no file and no half-written one
    // either.
    EXPECT_FALSE(std::filesystem::exists(save));
    gate.Open();
    // A read of the file waits for its writes: it sees the last one.
    EXPECT_EQ(engine::ReadFile(save), "newer 99");
}

TEST(BackgroundWriter, AFailureIsLoggedOncePerKindTheOldFileStaysAndTheNextWriteTriesAgain) {
    TempDir dir;
    engine::BackgroundWriter& writer = engine::BackgroundWriter::Shared();
    const auto save = dir.path() / "save.dat";
    ASSERT_TRUE(engine::WriteFileAtomic(save, "old"));
    // A directory in the place of the temporary file cannot be opened for writing, so each write
    // fails before it reaches the save.
    std::filesystem::create_directory(engine::TempPathFor(save));  // no write can start
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        writer.Write(save, "lost", "the test record is lost");
        // Flush returns true although the write failed: it reports that the queue is empty, not
        // that the text was stored.
        ASSERT_TRUE(writer.Flush());
    }
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    EXPECT_TRUE(log.Contains("; the test record is lost"));
    EXPECT_EQ(OnDisk(save), "old");

    std::filesystem::remove(engine::TempPathFor(save));
    // A write that succeeds resets the once-only logging, so the next failure of the same kind is
    // logged again and the count goes to 2.
    writer.Write(save, "kept");
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(OnDisk(save), "kept");
    std::filesystem::create_directory(engine::TempPathFor(save));
    writer.Write(save, "lost again");
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2) << "a success ends the failure";
    std::filesystem::remove(engine::TempPathFor(save));
}

TEST(Storage, WritesCutShortAreRemovedAtStart) {
    TempDir dir;
    // Each stream is a temporary, closed at the end of its statement, so the files are complete on
    // disk before Storage is constructed.
    std::ofstream(dir.path() / "data.dat") << "save";
    std::ofstream(dir.path() / "data.dat.tmp") << "half a sa";
    std::ofstream(dir.path() / "prefs.json.tmp") << "{\"lev";
    LogCapture log;
    engine::Storage storage(dir.path(), dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data.dat.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json.tmp"));
    // Only the temporary files go; the finished save beside them keeps its text.
    EXPECT_EQ(OnDisk(dir.path() / "data.dat"), "save");
    EXPECT_TRUE(log.Contains("removed data.dat.tmp, a write that never finished"));
    EXPECT_TRUE(log.Contains("removed prefs.json.tmp, a write that never finished"));
}

TEST(Storage, AFileKeptAsideNeverReplacesAnEarlierOneAndFiveAreKept) {
    TempDir dir;
    const auto save = dir.path() / "data.dat";
    const auto t0 = std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(10);
    // Three in one second, then one a second for four seconds.
    std::vector<std::chrono::system_clock::time_point> times = {t0, t0, t0};
    for (int s = 1; s <= 4; ++s) times.push_back(t0 + std::chrono::seconds(s));
    std::vector<std::filesystem::path> asides;
    for (size_t i = 0; i < times.size(); ++i) {
        std::ofstream(save) << "bad " << i;
        // The time is passed in, so the names can be predicted. The file is moved, not copied,
        // which is why the save is gone afterwards.
        auto aside = engine::KeepAside(save, "corrupt", times[i]);
        ASSERT_TRUE(aside);
        asides.push_back(*aside);
        EXPECT_FALSE(std::filesystem::exists(save));
    }
    // The number at the end separates files of the same second, here 000 to 002, and starts from
    // 000 again in the next second.
    EXPECT_EQ(asides[0].filename(), "data.dat.corrupt-20260105T100000Z-000");
    EXPECT_EQ(asides[2].filename(), "data.dat.corrupt-20260105T100000Z-002");
    EXPECT_EQ(asides[3].filename(), "data.dat.corrupt-20260105T100001Z-000");
    // The two oldest went; the five newest hold their own texts.
    EXPECT_FALSE(std::filesystem::exists(asides[0]));
    // Seven were set aside and five are kept, so indexes 0 and 1 are gone and 2 to 6 remain.
    EXPECT_FALSE(std::filesystem::exists(asides[1]));
    for (size_t i = 2; i < asides.size(); ++i)
        EXPECT_EQ(OnDisk(asides[i]), "bad " + std::to_string(i));

    LogCapture log;
    EXPECT_FALSE(engine::KeepAside(save, "corrupt", t0));  // nothing to move
    EXPECT_TRUE(log.Contains("cannot keep"));
}
