#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class BoardController;

// The board's look on a canvas: a wooden tray with a checkerboard of tiles
// and, over the tiles, the board's cells: one ItemHolder per cell, named
// "X_Y", X growing to the right and Y upwards, under one container that
// becomes the board's itemHoldersContain. Item views live in the cells.
namespace board_layout {

inline constexpr float kCellSize = 112;

// Adds the cell component to a cell's object.
using CellFactory = void (*)(engine::GameObject& cell);

// Builds the tray of `board` under `parent`, centred at `at`; its cells are
// ItemHolders unless `addCell` adds another cell.
engine::GameObject* BuildTray(engine::GameObject* parent, BoardController& board, engine::Vec2 at,
                              CellFactory addCell = nullptr);

// The centre of cell (x, y) relative to the tray's centre.
engine::Vec2 CellCentre(const BoardController& board, int x, int y);

}  // namespace board_layout
