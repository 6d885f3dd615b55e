/*
 * Places the board's tiles on a square ring and gives each its look: a picture and tint by cell
 * type, and a short swell when the pawn enters.
 */
#include "liveops/dice/Event1001Board.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "liveops/dice/Cell1001Config.h"

namespace {

const engine::Color kTileTints[Event1001CellController::kTypes] = {
    engine::Color::Bytes(0xFF, 0xD8, 0x4A),  // start
    engine::Color::Bytes(0xFF, 0xF2, 0xD0),  // points
    engine::Color::Bytes(0xFF, 0xC0, 0x7A),  // chest
    engine::Color::Bytes(0xC8, 0xE8, 0xFF),  // white dice
    engine::Color::Bytes(0xF4, 0xC8, 0xFF),  // special die
};

}  // namespace

void Event1001CellController::ShowType(int type) {
    for (int t = 0; t < kTypes; ++t) {
        if (engine::GameObject* picture = goTypes[t].Get()) picture->SetActive(t == type);
    }
    // A type outside the range hides all pictures and falls back to the points tint.
    if (imgTile) imgTile->color = type >= 0 && type < kTypes ? kTileTints[type] : kTileTints[1];
}

void Event1001CellController::Pulse() {
    engine::Transform& t = transform();
    // Ends a swell still running, so that two sequences do not drive the same scale.
    engine::Tweens().KillTarget(&gameObject());
    engine::Tweens()
        .NewSequence()
        .Append(engine::Tweens().Scale(t, 1.2f, 0.15))
        .Append(engine::Tweens().Scale(t, 1.0f, 0.15));
}

engine::Vec2 Event1001BoardController::CellPosition(int cell) const {
    return board1001::RingPlace(cell) * pitch;
}

namespace board1001 {

engine::Vec2 RingPlace(int cell) {
    // The second modulo brings negative cells into range as well: with 24 cells, -1 becomes 23.
    const int i = ((cell % kCells) + kCells) % kCells;
    int col = 0, row = 0;  // row 0 is the bottom
    if (i <= 6) {
        col = i;
    } else if (i <= 12) {
        col = 6;
        row = i - 6;
    } else if (i <= 18) {
        col = 18 - i;
        row = 6;
    } else {
        row = 24 - i;
    }
    // Moves the origin to the ring's centre: cell 0 is at (-3, -3) and cell 12 at (3, 3).
    return {static_cast<float>(col - 3), static_cast<float>(row - 3)};
}

}  // namespace board1001
