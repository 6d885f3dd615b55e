/*
 * Checks what a drag leaves on the board, case by case from one table. Each case places its items
 * on a new board, drags from one cell to another, through the `via` cells where there are some,
 * and compares the cells named in `after`. The record and the view of a cell are checked together,
 * so neither may lag behind the other once the board has settled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardScreen.h"
#include "board/ItemController.h"

namespace {

// An item put on the board before it opens, free of any status unless the case gives one.
struct Placed {
    std::string id;
    Point at;
    ITEM_STATUS status = ITEM_STATUS::NONE;
};

// What a cell holds after the drag: "" for nothing.
struct Holds {
    Point at;
    std::string id;
    ITEM_STATUS status = ITEM_STATUS::NONE;
};

// Three plain levels for merging and swapping, and a recipe pair: 16_8_1 takes the ingredient
// 1_1_2 and turns into 16_6_2. The empty next id of 1_1_3 makes it the top of its chain, so two of
// them have nothing to merge into.
void AddDragKinds(BoardScreen& s) {
    auto& kinds = *s.data().ItemDataBases;
    kinds.push_back(kinds::Chain("1_1_1", 1, 1, "1_1_2"));
    kinds.push_back(kinds::Chain("1_1_2", 1, 2, "1_1_3"));
    kinds.push_back(kinds::Chain("1_1_3", 1, 3, ""));
    ItemDataBase recipe = kinds::Chain("16_8_1", 16, 1, "");
    // Set by hand after Chain has built the entry; the table of type 8 recipes below refers to
    // this id.
    recipe.ItemType = 8;
    kinds.push_back(recipe);
    kinds.push_back(kinds::Producer("16_6_2", 6, 2, "", {{"204_4_1", 100}}, 2, 2, 600,
                                    ItemController::kVanish));
    s.data().ItemType8Configs = {{"16_8_1", {"1_1_2"}, "", {{"16_6_2", {"1_1_2"}, "16_6_2"}}}};
}

}  // namespace

// In a swap the displaced item does not go back to where the drag began: with a drag from {2, 2}
// to {4, 2} it lands on {5, 2} and {2, 2} stays empty. An item also settles in an empty cell it
// passes, so a drag over {3, 2} and back ends at {3, 2}.
TEST(DragTest, WhatAReleaseDoesDependsOnTheCellsPassed) {
    struct Case {
        const char* what;
        std::vector<Placed> items;
        Point from, to;
        std::vector<Point> via;
        // Only the cells listed here are compared, so a case names the empty cells that matter to
        // it as well, such as the origin.
        std::vector<Holds> after;
    };
    const auto bubble = ITEM_STATUS::DOUBLE_BUBBLE;
    const auto cobweb = ITEM_STATUS::COBWEBBED;
    const auto carton = ITEM_STATUS::SEAL_CARTON;
    // Equal items merge only if both are free of a bubble and the chain goes on: two 1_1_1 give
    // one 1_1_2, but a bubble on either side makes them swap. A cobweb on the target does not
    // prevent the merge, while a cobwebbed item cannot be dragged itself.
    for (const Case& c : std::vector<Case>{
             {"to an empty cell",
              {{"1_1_1", {2, 2}}},
              {2, 2},
              {4, 2},
              {},
              {{{2, 2}, ""}, {{4, 2}, "1_1_1"}}},
             {"onto another item: they swap, the other to the free cell nearest to it",
              {{"1_1_1", {2, 2}}, {"1_1_2", {4, 2}}},
              {2, 2},
              {4, 2},
              {},
              {{{2, 2}, ""}, {{4, 2}, "1_1_1"}, {{5, 2}, "1_1_2"}}},
             {"onto an equal item: one of the next level in its cell",
              {{"1_1_1", {2, 2}}, {"1_1_1", {4, 2}}},
              {2, 2},
              {4, 2},
              {},
              {{{2, 2}, ""}, {{4, 2}, "1_1_2"}, {{5, 2}, ""}}},
             {"onto an equal bubble: they swap",
              {{"1_1_1", {2, 2}}, {"1_1_1", {4, 2}, bubble}},
              {2, 2},
              {4, 2},
              {},
              {{{4, 2}, "1_1_1"}, {{5, 2}, "1_1_1", bubble}}},
             {"a bubble onto an equal item: they swap",
              {{"1_1_1", {2, 2}, bubble}, {"1_1_1", {4, 2}}},
              {2, 2},
              {4, 2},
              {},
              {{{4, 2}, "1_1_1", bubble}, {{5, 2}, "1_1_1"}}},
             {"onto an equal cobwebbed item: merged through the drop",
              {{"1_1_1", {2, 2}}, {"1_1_1", {4, 2}, cobweb}},
              {2, 2},
              {4, 2},
              {},
              {{{2, 2}, ""}, {{4, 2}, "1_1_2"}}},
             {"a cobwebbed item does not move",
              {{"1_1_1", {2, 2}, cobweb}},
              {2, 2},
              {4, 2},
              {},
              {{{2, 2}, "1_1_1", cobweb}, {{4, 2}, ""}}},
             {"equal items at the top of their chain swap",
              {{"1_1_3", {2, 2}}, {"1_1_3", {4, 2}}},
              {2, 2},
              {4, 2},
              {},
              {{{2, 2}, ""}, {{4, 2}, "1_1_3"}, {{5, 2}, "1_1_3"}}},
             {"an ingredient onto its recipe item: the recipe becomes its result",
              {{"1_1_2", {2, 2}}, {"16_8_1", {4, 2}}},
              {2, 2},
              {4, 2},
              {},
              {{{2, 2}, ""}, {{4, 2}, "16_6_2"}, {{5, 2}, ""}}},
             {"another item onto a recipe item: they swap",
              {{"1_1_1", {2, 2}}, {"16_8_1", {4, 2}}},
              {2, 2},
              {4, 2},
              {},
              {{{4, 2}, "1_1_1"}, {{5, 2}, "16_8_1"}}},
             {"over an empty cell and back to its own: it stays in the empty cell",
              {{"1_1_1", {2, 2}}},
              {2, 2},
              {2, 2},
              {{3, 2}},
              {{{2, 2}, ""}, {{3, 2}, "1_1_1"}}},
             {"onto a sealed carton, passing nothing else: back to its cell",
              {{"1_1_1", {2, 2}}, {"1_1_1", {3, 2}, carton}},
              {2, 2},
              {3, 2},
              {},
              {{{2, 2}, "1_1_1"}, {{3, 2}, "1_1_1", carton}}},
         }) {
        SCOPED_TRACE(c.what);
        BoardScreen s;
        AddDragKinds(s);
        for (const Placed& p : c.items) s.Put(p.id, p.at, p.status);
        s.Open();
        s.Drag(c.from, c.to, c.via);
        s.Settle();
        for (const Holds& h : c.after) {
            EXPECT_EQ(s.IdAt(h.at), h.id) << h.at.ToString();
            // An empty cell has no record and therefore no status to compare.
            if (auto item = s.At(h.at)) {
                EXPECT_EQ(item->ITEM_STATUS, h.status) << h.at.ToString();
            }
            // The view in the cell shows what the record says.
            BaseItemController* view = s.ViewAt(h.at);
            EXPECT_EQ(view ? view->itemData->ID : "", h.id) << h.at.ToString();
        }
        EXPECT_EQ(s.board().CurrentMoveItem, nullptr);
        // One view for each record on the board. A merge that left a view of a used-up item behind
        // would show up here.
        EXPECT_EQ(s.board().ItemControllers.size(), s.record().IIDOnBoard.size());
    }
}
