#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "board/BaseItemController.h"
#include "board/GamePlayController.h"
#include "board/IngameItemData.h"
#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "engine/Audio.h"
#include "engine/Math.h"

class LiveopsController;

// A small item catalogue for board tests.
namespace kinds {
// A chain item of `level` that merges into `next` ("" at the top).
ItemDataBase Chain(const std::string& id, int typeId, int level, const std::string& next);
// A producer of `itemType` with its drop table (ids, per-cent weights and
// forced-drop counters) and recharge.
ItemDataBase Producer(const std::string& id, int itemType, int level, const std::string& next,
                      std::vector<std::pair<std::string, int>> drops, int perStack, int maxStack,
                      int recharge, const std::string& lastId = "");
ItemDataBase Consumable(const std::string& id, int typeId, int level);
// The kind with a secondary drop of "1_1_1" into its neighbour cells.
ItemDataBase WithSecondary(ItemDataBase kind, int perStack, int maxStacks, int recharge);
}  // namespace kinds

// The board scene over the game's core managers, the object pool, audio and
// the stand-in neighbours, on a fresh player record: a test puts its items
// into the record, opens the board and then drags and taps cells as the
// player would.
class BoardScreen {
public:
    BoardScreen();

    testing_support::TestWorld w;
    testing_support::GameScene scene{w, true};
    LiveopsController* live = nullptr;

    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }
    GamePlayController& board() { return *GamePlayController::Instance(); }

    // A record on the first board (before the board opens); a bubble is made now.
    std::shared_ptr<IngameItemData> Put(const std::string& id, Point at,
                                        ITEM_STATUS status = ITEM_STATUS::NONE);
    // Every free cell taken by `id`.
    void FillBoard(const std::string& id = "9_1_1");
    // Loads the board scene and waits until the board has filled and its
    // items have settled.
    void Open();

    // The record at a cell of the first board, or null.
    std::shared_ptr<IngameItemData> At(Point at) const;
    std::string IdAt(Point at) const;
    BaseItemController* ViewAt(Point at) const;
    // The screen point of a cell's centre.
    engine::Vec2 ScreenOf(Point at) const;

    // A press on the cell, then a release (the first tap selects, the second uses).
    void Tap(Point at);
    // Picks the item up at `from`, passes over `via` and lets go over `to`.
    void Drag(Point from, Point to, const std::vector<Point>& via = {});
    // Picks the item up at `from` and lets go over the inventory button.
    void DragToInventory(Point from);
    // Lets the tweens and glides finish.
    void Settle();

    // The effects played since the board opened.
    std::vector<std::string> Sounds() const;
    engine::AudioRecorder* audio = nullptr;

private:
    // A press at `at`, moves through `path` and a release at its end.
    void DragAlong(engine::Vec2 at, const std::vector<engine::Vec2>& path);
};
