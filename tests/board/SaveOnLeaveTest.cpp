/*
 * Merges two items on a board, leaves it in one of several ways and then decodes the save file
 * straight from disk to see whether the merge is there. Before leaving, the test confirms that the
 * file is still behind, so the write can only come from the leaving itself. A second test sends
 * pause, resume and quit while the record is marked as not loaded, and expects no file at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "BoardScreen.h"
#include "core/SaveFile.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

// The record in the save file as it is on disk now, read without waiting
// for the background writer.
std::optional<GameData> OnDisk(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto record = SaveFile::Decode(bytes, engine::GameSettings().GetString("save", "key"), error);
    EXPECT_TRUE(record) << error;
    return record;
}

// A missing file gives "no save" and an empty cell gives "", so a failed comparison tells the two
// apart.
std::string IdOnDiskAt(const std::filesystem::path& file, Point at) {
    auto record = OnDisk(file);
    if (!record) return "no save";
    for (const auto& item : record->IIDOnBoard) {
        if (item->Point.X == at.X && item->Point.Y == at.Y) return item->ID;
    }
    return "";
}

}  // namespace

TEST(SaveOnLeaveTest, AMergeFollowedAtOnceByEachWayOfLeavingIsOnDisk) {
    struct Case {
        const char* what;
        std::function<void(BoardScreen&)> leave;
    };
    const Case cases[] = {
        {"pause", [](BoardScreen& s) { s.w.app().SetPaused(true); }},
        {"focus loss", [](BoardScreen& s) { s.w.app().SetFocused(false); }},
        {"quit", [](BoardScreen& s) { s.w.app().NotifyQuit(); }},
        {"the board left for another scene",
         [](BoardScreen& s) {
             engine::World& world = s.w.world();
             world.UnloadSceneAsync(world.GetSceneByName("Merge")->handle());
             s.w.Frame();
             // A failed ASSERT returns from this lambda only; the loop below still goes on to its
             // own check.
             ASSERT_FALSE(GamePlayController::Instance());
             // Only this way of leaving waits for the writer. After pause, focus loss and quit the
             // file is read at once, so their write must be finished when the call returns.
             engine::BackgroundWriter::Shared().Flush();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScreen s;
        s.data().ItemDataBases->push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
        s.data().ItemDataBases->push_back(kinds::Chain("1_1_2", 1, 2, ""));
        s.Put("1_1_1", {2, 2});
        s.Put("1_1_1", {3, 2});
        s.Open();
        s.Drag({2, 2}, {3, 2});
        ASSERT_EQ(s.IdAt({3, 2}), "1_1_2");
        // Empties the writer's queue first; otherwise the next check could pass merely because a
        // save was still waiting to be written.
        engine::BackgroundWriter::Shared().Flush();
        ASSERT_NE(IdOnDiskAt(s.data().dataPath, {3, 2}), "1_1_2") << "saved before leaving";

        c.leave(s);
        EXPECT_EQ(IdOnDiskAt(s.data().dataPath, {3, 2}), "1_1_2");
    }
}

TEST(SaveOnLeaveTest, ARecordThatHasNotLoadedIsNotWritten) {
    BoardScreen s;
    s.data().isInitData = false;
    s.w.app().SetPaused(true);
    s.w.app().SetPaused(false);
    s.w.app().NotifyQuit();
    EXPECT_FALSE(std::filesystem::exists(s.data().dataPath));
}
