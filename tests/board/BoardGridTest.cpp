/*
 * Tests the board's geometry and its bookkeeping: how cells map to points, the order in which
 * neighbours are returned, the search for a free cell, and when adding items triggers a save.
 * Occupied cells are set up by writing items to the player record, which the searches consult. The
 * orders are compared exactly, because the position of a cell in the result is part of what is
 * being fixed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "BoardFixture.h"
#include "board/IHolder.h"

using testing::ElementsAre;

namespace {

// Keeps the order of the cells, so ElementsAre can check it; null entries are not allowed.
std::vector<Point> Points(const std::vector<IHolder*>& cells) {
    std::vector<Point> points;
    for (IHolder* cell : cells) points.push_back(cell->GetPoint());
    return points;
}

// Type and level are passed separately from the id, so the caller has to keep them in step: 3_1_2
// goes with type 3 and level 2.
ItemDataBase Kind(const std::string& id, int typeId, int level) {
    ItemDataBase kind;
    kind.ID = id;
    kind.ItemType = 1;
    kind.ItemTypeID = typeId;
    kind.ItemLevel = level;
    return kind;
}

}  // namespace

using BoardGridTest = BoardGridFixture;

TEST_F(BoardGridTest, CellsTakeTheirPointsFromTheirNames) {
    // 9 columns times 7 rows make 63 cells, listed from (0, 0) to (8, 6).
    ASSERT_EQ(board->ItemHolders.size(), 63u);
    EXPECT_EQ(board->ItemHolders.front()->GetPoint(), Point(0, 0));
    EXPECT_EQ(board->ItemHolders.back()->GetPoint(), Point(8, 6));
    EXPECT_EQ(board->GetItemHolder({3, 5})->GetPoint(), Point(3, 5));
    // Columns run from 0 to 8, so 9 is the first one outside; such points give null.
    EXPECT_EQ(board->GetItemHolder({9, 0}), nullptr);
    EXPECT_EQ(board->GetItemHolder({0, -1}), nullptr);
    // Right of a cell lies the next column, above it the next row.
    EXPECT_GT(board->GetItemHolder({4, 3})->GetPosition().x,
              board->GetItemHolder({3, 3})->GetPosition().x);
    EXPECT_GT(board->GetItemHolder({3, 4})->GetPosition().y,
              board->GetItemHolder({3, 3})->GetPosition().y);
}

TEST_F(BoardGridTest, NeighboursInTheirFixedOrderWithinTheBoard) {
    // The order is by column, then by row: left, below, above, right. Near an edge the cells
    // outside are left out and do not appear as null entries.
    EXPECT_THAT(Points(board->GetNeighbor10Point({4, 3})),
                ElementsAre(Point(3, 3), Point(4, 2), Point(4, 4), Point(5, 3)));
    EXPECT_THAT(Points(board->GetNeighbor10Point({0, 0})), ElementsAre(Point(0, 1), Point(1, 0)));
    EXPECT_THAT(Points(board->GetNeighborsPoint({4, 3})),
                ElementsAre(Point(3, 2), Point(3, 3), Point(3, 4), Point(4, 2), Point(4, 4),
                            Point(5, 2), Point(5, 3), Point(5, 4)));
    EXPECT_THAT(Points(board->GetNeighborsPoint({8, 6})),
                ElementsAre(Point(7, 5), Point(7, 6), Point(8, 5)));
}

TEST_F(BoardGridTest, TheNearestFreeCellIsFoundRingByRing) {
    struct Case {
        const char* what;
        Point from;
        std::vector<Point> free;  // empty: an empty board
        Point expect;
    };
    // A ring is walked up the right column, leftwards along the top, down the left side and
    // rightwards along the bottom. From (4, 3), both (2, 3) and (6, 4) lie on ring 2, but the
    // right column comes first, so (6, 4) wins. On ring 1 the cell (5, 2) is the last one reached,
    // which is why it loses to (3, 4) and (4, 2).
    for (const Case& c : std::vector<Case>{
             {"ring 1 has nothing; ring 2 starts right of p and goes up",
              {4, 3},
              {{2, 3}, {6, 4}},
              {6, 4}},
             {"the right column, then the top row leftwards", {4, 3}, {{5, 2}, {3, 4}}, {3, 4}},
             {"the left column downwards", {4, 3}, {{3, 2}, {3, 3}}, {3, 3}},
             {"the bottom row rightwards", {4, 3}, {{5, 2}, {4, 2}}, {4, 2}},
             {"the corner of an empty board: its right neighbour", {0, 0}, {}, {1, 0}},
             {"the far corner, on the last ring", {0, 0}, {{8, 6}}, {8, 6}},
             {"only p itself is free: the random fallback", {4, 3}, {{4, 3}}, {4, 3}},
         }) {
        // The rows share one board, so the items of the previous row must go first.
        record().IIDOnBoard.clear();
        if (!c.free.empty()) {
            for (int x = 0; x < board->MaxX(); ++x) {
                for (int y = 0; y < board->MaxY(); ++y) {
                    if (std::find(c.free.begin(), c.free.end(), Point(x, y)) == c.free.end()) {
                        Put("1_1_1", {x, y});
                    }
                }
            }
        }
        IHolder* cell = board->GetEmptyItemHolderNearest(c.from);
        ASSERT_TRUE(cell) << c.what;
        EXPECT_EQ(cell->GetPoint(), c.expect) << c.what;
    }
}

TEST_F(BoardGridTest, AFullBoardHasNoFreeCell) {
    FillAllBut({});
    EXPECT_EQ(board->GetEmptyItemHolderNearest({4, 3}), nullptr);
    EXPECT_EQ(board->GetRandomEmptyItemHolder(), nullptr);
    // The last item placed was the one at (8, 6). With a single free cell left, the random choice
    // has only one possible result.
    record().IIDOnBoard.pop_back();  // (8, 6)
    EXPECT_EQ(board->GetRandomEmptyItemHolder()->GetPoint(), Point(8, 6));
}

TEST_F(BoardGridTest, EverySixthCountedAdditionSaves) {
    data().ItemDataBases = {Kind("3_1_1", 3, 1), Kind("3_1_2", 3, 2), Kind("5_1_1", 5, 1)};
    const std::filesystem::path save = data().dataPath;
    // All items are added at the same point, so these additions do not depend on the cell being
    // free.
    auto add = [&](const std::string& id, ITEM_STATUS status) {
        auto item = std::make_shared<IngameItemData>(id, Point(0, 0));
        item->ITEM_STATUS = status;
        board->AddIngameItemData(item);
        return item;
    };
    struct Step {
        const char* what;
        std::string id;
        ITEM_STATUS status;
        int countAfter;
    };
    // The steps build on each other. An item with status NONE counts only when it opens a chain
    // the catalogue knows, while the bubble, cobweb and carton items count even though chain 3 is
    // already known.
    for (const Step& s : std::vector<Step>{
             {"the first item of a chain counts", "3_1_1", ITEM_STATUS::NONE, 1},
             {"a higher one of a known chain does not", "3_1_2", ITEM_STATUS::NONE, 1},
             {"a lower one of a known chain does not", "3_1_1", ITEM_STATUS::NONE, 1},
             {"an id the catalogue does not know does not", "77_1_1", ITEM_STATUS::NONE, 1},
             {"a bubble counts", "3_1_1", ITEM_STATUS::DOUBLE_BUBBLE, 2},
             {"a cobwebbed item counts", "3_1_2", ITEM_STATUS::COBWEBBED, 3},
             {"a carton counts", "3_1_1", ITEM_STATUS::SEAL_CARTON, 4},
             {"another new chain counts", "5_1_1", ITEM_STATUS::NONE, 5},
         }) {
        add(s.id, s.status);
        EXPECT_EQ(board->countSave, s.countAfter) << s.what;
        EXPECT_FALSE(testing_support::ExistsOnceWritten(save)) << s.what;
    }
    // Chain 3 stays at level 2 although level 1 items were added afterwards, and the unknown id
    // has left no entry.
    EXPECT_THAT(record().CurrentUnlockItemLevel,
                ElementsAre(KeyValue("3", "2"), KeyValue("5", "1")));
    // Chain 5 is already known, so it is the status that makes this item count. It is the sixth,
    // which writes the save and sets the counter back to 0.
    auto sixth = add("5_1_1", ITEM_STATUS::SEAL_TO_NONE);
    EXPECT_EQ(board->countSave, 0);
    EXPECT_TRUE(testing_support::ExistsOnceWritten(save));
    // Eight steps and the sixth counted item make nine: items that do not count are stored as
    // well.
    EXPECT_EQ(record().IIDOnBoard.size(), 9u);
    board->AddIngameItemData(sixth);  // the same record again: nothing
    EXPECT_EQ(record().IIDOnBoard.size(), 9u);
    EXPECT_EQ(board->countSave, 0);

    // The first save has to be deleted, or the check at the end would find that old file. The
    // counter stands at 0, so six more counted items are needed.
    std::filesystem::remove(save);
    for (int i = 0; i < 6; ++i) add("3_1_1", ITEM_STATUS::DOUBLE_BUBBLE);
    EXPECT_TRUE(testing_support::ExistsOnceWritten(save));  // six bubbles in a row save once
}
