#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct Cell1001Config;

// One tile of the dice board: its picture by cell type and its amount.
class Event1001CellController : public engine::Component {
public:
    static constexpr int kTypes = 5;  // 0 the start, 1 points, 2 chest, 3 white dice, 4 special die
    std::array<engine::Ref<engine::GameObject>, kTypes> goTypes;
    engine::Text* txtAmount = nullptr;
    engine::Image* imgTile = nullptr;

    // Shows the picture of `type` (others hidden) and tints the tile by it.
    void ShowType(int type);
    // A short swell of the tile as the pawn enters it.
    void Pulse();
};

// The ring of tiles, in cell order from the start cell.
class Event1001BoardController : public engine::Component {
public:
    std::vector<Event1001CellController*> listCell;
    float pitch = 142;  // from one tile's centre to the next

    // Where the pawn stands on cell `cell` (taken mod the board size), in the
    // board's local space.
    engine::Vec2 CellPosition(int cell) const;
};

namespace board1001 {
// The place of cell `cell` on a 7 x 7 ring in grid units from the ring's
// centre: cell 0 at the lower left, on along the bottom, up the right side,
// back along the top and down the left side.
engine::Vec2 RingPlace(int cell);
}  // namespace board1001
