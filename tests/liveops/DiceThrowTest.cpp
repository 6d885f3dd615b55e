/*
 * Checks the pure calculation behind a dice throw, without a world or scene. Each test describes a
 * board, a pawn position, a die and sometimes forced faces, passes them with a seeded random
 * generator to Compute, and examines the outcome: distance, faces, the walk cell by cell, points
 * and prize. Randomness is tamed in two ways: boards that leave a single possible landing, and
 * loops over fixed seeds for rules that must hold whatever is drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "liveops/dice/DiceThrow.h"

namespace {

using dice_throw::Input;
using dice_throw::Outcome;

// Point cells of 10 points and weight 1 everywhere; a chest on cell 3,
// white dice on 6, a special die on 9.
std::vector<Cell1001Config> Board() {
    // A cell is written as index, type, amount and weight. Cell 0, the start, has type 0; the
    // changes below give cell 3 type 2, cell 6 type 3 with an amount of 5, and cell 9 type 4.
    std::vector<Cell1001Config> board(24);
    for (int i = 0; i < 24; ++i) board[i] = {i, i == 0 ? 0 : 1, 10, 1};
    board[3].Type = 2;
    board[6] = {6, 3, 5, 1};
    board[9].Type = 4;
    return board;
}

// Weights that only let the pawn land `cells` ahead of `step`.
std::vector<Cell1001Config> OnlyLanding(int step, int cells) {
    auto board = Board();
    for (auto& cell : board) cell.Ratio = 0;
    board[(step + cells) % 24].Ratio = 7;
    return board;
}

// Each call starts its own generator, so equal input and seed give an equal outcome, independent
// of other tests.
Outcome Throw(Input in, uint64_t seed = 1) {
    engine::Random random(seed);
    return dice_throw::Compute(in, random);
}

}  // namespace

TEST(DiceThrow, EachDiceTypeMovesByItsRule) {
    struct Case {
        const char* what;
        Input in;
        int cells;
        std::vector<int> faces;
    };
    // Inputs are positional: board, step, level, die, then optionally the multiplier, the tutorial
    // flag and the forced faces. Green from 21 passes 0 and stops at cell 3, 6 cells on; from cell
    // 3 it goes on to 6, so the cell under the pawn does not count.
    const Case cases[] = {
        {"white drawn by weight", {OnlyLanding(0, 4), 0, 0, EEvent1001Dice::White}, 4, {4}},
        {"yellow shows a double and moves twice the face",
         {OnlyLanding(2, 10), 2, 0, EEvent1001Dice::Yellow},
         10,
         {5, 5}},
        {"red 3 is 2 and 1", {OnlyLanding(0, 3), 0, 0, EEvent1001Dice::Red}, 3, {2, 1}},
        {"red 12 is double six", {OnlyLanding(0, 12), 0, 0, EEvent1001Dice::Red}, 12, {6, 6}},
        {"green from 21 runs to cell 3 of the next lap",
         {Board(), 21, 0, EEvent1001Dice::Green},
         6,
         {6}},
        {"green from 3 runs to the next lucky cell",
         {Board(), 3, 0, EEvent1001Dice::Green},
         3,
         {3}},
        {"a forced white face wins over the weights",
         {OnlyLanding(0, 4), 0, 0, EEvent1001Dice::White, 1, false, 2},
         2,
         {2}},
        {"forced red faces give their sum",
         {Board(), 0, 0, EEvent1001Dice::Red, 1, false, 5, 2},
         7,
         {5, 2}},
        {"the tutorial's white throw moves 3",
         {OnlyLanding(0, 5), 0, 0, EEvent1001Dice::White, 1, true},
         3,
         {3}},
    };
    for (const Case& c : cases) {
        const Outcome out = Throw(c.in);
        EXPECT_EQ(out.cells, c.cells) << c.what;
        EXPECT_EQ(out.faces, c.faces) << c.what;
        // The step keeps counting over laps and is not wrapped: 21 + 6 gives 27, which is cell 3.
        EXPECT_EQ(out.newStep, c.in.step + c.cells) << c.what;
    }
}

TEST(DiceThrow, AWhiteThrowAtMultiplier25CostsAndPays25Times) {
    Input in{OnlyLanding(0, 2), 0, 0, EEvent1001Dice::White, 25};
    const Outcome out = Throw(in);
    // One throw costs 10 dice, times 25. Each of the two cells walked pays 5 x 25 = 125, the
    // landing cell included, and its prize comes on top, 500 in all.
    EXPECT_EQ(out.spent, 250);
    ASSERT_EQ(out.walk.size(), 2u);
    EXPECT_EQ(out.walk[0].points, 125);
    EXPECT_EQ(out.reward, "Point");
    EXPECT_EQ(out.rewardAmount, 250);  // 10 points x 25
    EXPECT_EQ(out.points, 2 * 125 + 250);

    in.level = 2;  // step points grow with the laps: (int)(125 x 1.2)
    EXPECT_EQ(Throw(in).walk[0].points, 150);
    in.dice = EEvent1001Dice::Yellow;  // the other dice ignore the multiplier
    EXPECT_EQ(Throw(in).spent, 1);
}

TEST(DiceThrow, SixFromCell20PassesTheStartForALap) {
    Input in{Board(), 20, 0, EEvent1001Dice::White, 1, false, 6};
    const Outcome out = Throw(in);
    std::vector<int> cells, points;
    for (const auto& step : out.walk) {
        cells.push_back(step.cell);
        points.push_back(step.points);
    }
    EXPECT_EQ(cells, (std::vector<int>{21, 22, 23, 0, 1, 2}));
    // The start cell pays no step points; its entry in the walk carries the lap bonus instead.
    EXPECT_EQ(points, (std::vector<int>{5, 5, 5, 0, 5, 5}));
    EXPECT_TRUE(out.walk[3].lap);
    EXPECT_EQ(out.walk[3].lapBonus, 110);  // 100 + 10 % of it per lap, new level 1
    EXPECT_EQ(out.newLevel, 1);
    EXPECT_EQ(out.newStep, 26);
    EXPECT_EQ(out.landingCell, 2);
    EXPECT_EQ(out.reward, "Point");
    // Five paying steps of 5, the bonus of 110 and the landing's 10. The new lap does not raise
    // that 10 to 11: Compute pays the amount on the board it was given.
    EXPECT_EQ(out.points, 25 + 110 + 10);
}

TEST(DiceThrow, TheGreenDieFrom21CollectsTheLapBonus) {
    const Outcome out = Throw({Board(), 21, 3, EEvent1001Dice::Green});
    EXPECT_EQ(out.landingCell, 3);
    EXPECT_EQ(out.laps(), 1);
    EXPECT_EQ(out.newLevel, 4);
    // The walk begins 22, 23, 0, so index 2 is the start. The bonus uses the level reached, not
    // the old one: 100 + 4 x 10.
    EXPECT_EQ(out.walk[2].lapBonus, 100 + 40);
}

TEST(DiceThrow, AllWeightsZeroFallBackToAnEvenRoll) {
    auto board = Board();
    for (auto& cell : board) cell.Ratio = 0;
    // Sixty fixed seeds must between them show all six faces, and nothing outside 1 to 6.
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const Outcome out = Throw({board, 0, 0, EEvent1001Dice::White}, seed);
        EXPECT_EQ(out.totalWeight, 0);
        seen.insert(out.cells);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(DiceThrow, RedDiceShowTheirSumWithPlainFaces) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const Outcome out =
            Throw({Board(), static_cast<int>(seed % 24), 0, EEvent1001Dice::Red}, seed);
        ASSERT_EQ(out.faces.size(), 2u);
        EXPECT_EQ(out.faces[0] + out.faces[1], out.cells);
        for (int face : out.faces) EXPECT_TRUE(face >= 1 && face <= 6) << out.cells;
        // A double six must appear for 12 and for nothing else, checked in both directions.
        EXPECT_EQ(out.faces[0] == 6 && out.faces[1] == 6, out.cells == 12);
        if (out.cells == 3) EXPECT_EQ(out.faces[0], 2);
    }
}

TEST(DiceThrow, LandingsGiveTheirCellsPrize) {
    struct Case {
        int cells;
        EEvent1001Dice dice;
        int multiplier;
        bool tutorial;
        std::string reward;
        int amount;
    };
    // Cell 6 holds 5 white dice: at multiplier 5 a white throw gets 25, while Yellow ignores the
    // multiplier and gets 5.
    const Case cases[] = {
        {3, EEvent1001Dice::White, 2, true, "Energy", 40},  // the tutorial's chest
        {6, EEvent1001Dice::White, 5, false, "1001_1_1", 25},
        {6, EEvent1001Dice::Yellow, 5, false, "1001_1_1", 5},  // Yellow: 2 x 3
    };
    for (const Case& c : cases) {
        Input in{OnlyLanding(0, c.cells), 0, 0, c.dice, c.multiplier, c.tutorial};
        if (c.dice == EEvent1001Dice::Yellow) in.board = OnlyLanding(0, 6);
        const Outcome out = Throw(in);
        EXPECT_EQ(out.reward, c.reward) << c.cells;
        EXPECT_EQ(out.rewardAmount, c.amount) << c.cells;
        EXPECT_EQ(out.endsTutorial, c.tutorial);
    }
    // From cell 3 six cells lead to cell 9, the special die. Which of three dice it gives is
    // drawn, hence the seeds. The amount is 10, not the 100 that the cell's 10 times the
    // multiplier would make.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const Outcome special = Throw({OnlyLanding(3, 6), 3, 0, EEvent1001Dice::White, 10}, seed);
        EXPECT_TRUE(special.reward == "1001_1_2" || special.reward == "1001_1_3" ||
                    special.reward == "1001_1_4")
            << special.reward;
        EXPECT_EQ(special.rewardAmount, 10);
    }
}

TEST(DiceThrow, ChestDrawsSplitAt30_60And90) {
    // The draws sit on both sides of each border, so a "<" turned into "<=" would show.
    const std::pair<int, std::pair<std::string, int>> cases[] = {
        {29, {"Energy", 20}}, {30, {"Coin", 1000}}, {59, {"Coin", 1000}},
        {60, {"Gem", 6}},     {89, {"Gem", 6}},     {90, {"1001_1_1", 10}},
    };
    for (const auto& [r, reward] : cases) EXPECT_EQ(dice_throw::ChestReward(r, 2), reward) << r;
}

TEST(DiceThrow, WeightsAddUpIn64Bits) {
    auto board = Board();
    // Two such weights already make 4,000,000,000, more than a signed 32-bit sum can hold, and a
    // red throw has eleven possible totals to weigh.
    for (auto& cell : board) cell.Ratio = 2'000'000'000;
    const Outcome out = Throw({board, 0, 0, EEvent1001Dice::Red});
    EXPECT_GE(out.cells, 2);
    EXPECT_LE(out.cells, 12);
    EXPECT_GT(out.weight, 0);
}

TEST(DiceThrow, PointCellsGrowTenPercentALap) {
    auto board = dice_throw::RaisedBoard(Board(), 3);
    // Three laps add 30 %: 10 becomes 13.
    EXPECT_EQ(board[1].Amount, 13);
    EXPECT_EQ(board[6].Amount, 5);  // white-dice cells keep their amount
}
