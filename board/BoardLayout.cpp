/*
 * Builds the visible tray of a board and the cell objects the board plays on. BuildTray sizes the
 * tray from MaxX and MaxY, lays a tile and a cell at each CellCentre, and hands the container of
 * the cells to the board, whose TakeCells later reads its children.
 */
#include "board/BoardLayout.h"

#include <string>

#include "board/BoardController.h"
#include "board/ItemHolder.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/RectTransform.h"

namespace board_layout {
namespace {

namespace ui = engine::art::ui;

// Tiles are 112 - 4 = 108 wide, which leaves a gap of 4 between neighbours.
constexpr float kTileGap = 4;
constexpr engine::Vec2 kTrayMargin{24, 28};

}  // namespace

// Centres the grid on the origin. On a 9 by 7 board (0, 0) lies at (-448, -336) and (4, 3) at (0,
// 0). Dividing by 2.0f keeps the half cell that an even count needs: with 8 columns, column 3 lies
// at -56.
engine::Vec2 CellCentre(const BoardController& board, int x, int y) {
    return {(x - (board.MaxX() - 1) / 2.0f) * kCellSize,
            (y - (board.MaxY() - 1) / 2.0f) * kCellSize};
}

engine::GameObject* BuildTray(engine::GameObject* parent, BoardController& board, engine::Vec2 at,
                              CellFactory addCell) {
    const engine::Vec2 grid{board.MaxX() * kCellSize, board.MaxY() * kCellSize};
    engine::GameObject* tray =
        engine::CreateUiObject("Board", parent, {0.5f, 0.5f}, at, grid + kTrayMargin * 2);
    engine::AddImage(tray, engine::art::kUiAtlas, ui::kBoard, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // The tiles lie under every cell, so an item passing over a later cell
    // is never covered by its tile.
    engine::GameObject* tiles = engine::CreateUiObject("Tiles", tray, {0.5f, 0.5f}, {}, grid);
    engine::GameObject* cells = engine::CreateUiObject("Cells", tray, {0.5f, 0.5f}, {}, grid);
    // Columns outside, rows inside: TakeCells keeps this order in ItemHolders.
    for (int x = 0; x < board.MaxX(); ++x) {
        for (int y = 0; y < board.MaxY(); ++y) {
            const std::string name = std::to_string(x) + "_" + std::to_string(y);
            const engine::Vec2 centre = CellCentre(board, x, y);
            engine::GameObject* tile = engine::CreateUiObject(
                name, tiles, {0.5f, 0.5f}, centre, {kCellSize - kTileGap, kCellSize - kTileGap});
            engine::AddImage(tile, engine::art::kUiAtlas,
                             (x + y) % 2 ? ui::kCellDark : ui::kCellLight,
                             engine::Image::Type::Sliced)
                ->raycastTarget = false;
            engine::GameObject* cell =
                engine::CreateUiObject(name, cells, {0.5f, 0.5f}, centre, {kCellSize, kCellSize});
            // The hit area spans the full cell, not the smaller tile, so there is no dead strip
            // between neighbours.
            cell->AddComponent<engine::HitBox>()->size = {kCellSize, kCellSize};
            if (addCell) {
                // An added cell component has to be an IHolder, or TakeCells passes the object
                // over.
                addCell(*cell);
            } else {
                cell->AddComponent<ItemHolder>();
            }
        }
    }
    // Must be set before the board's Start, since TakeCells takes nothing without it.
    board.itemHoldersContain = cells;
    return tray;
}

}  // namespace board_layout
