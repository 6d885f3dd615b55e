#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One cell of the dice board: the entry's position in the list is its cell.
struct Cell1001Config {
    int Step = 0;  // the cell's number
    int Type = 0;  // 1 points, 2 chest, 3 white dice, 4 a random special die; else nothing
    int Amount = 0;
    int Ratio = 0;  // landing weight
};

void ReadRecord(const nlohmann::json& j, Cell1001Config& r);

namespace board1001 {

inline constexpr int kCells = 24;
// The cell the tutorial's first throw lands on; it must be a chest.
inline constexpr int kTutorialCell = 3;
inline constexpr int kMaxAmount = 1'000'000;

// The board of "board_1001_config" (its local default when the remote value
// is unusable); 24 empty cells, logged, when neither can be played.
std::vector<Cell1001Config> Load();

}  // namespace board1001
