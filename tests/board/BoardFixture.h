/*
 * Builds a playable board for tests: a canvas, the board controller with its tray, and game data
 * with a new player record. The controller is initialised with the record's own lists, so whatever
 * Put or FillAllBut adds to the record is what the board's searches see.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameScene.h"
#include "TestWorld.h"
#include "board/BoardController.h"
#include "board/BoardLayout.h"
#include "board/IngameItemData.h"
#include "core/DataController.h"
#include "core/ResourceHelper.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"

// A board of 9 x 7 cells on a canvas over the game's core managers, bound to
// the first board of a fresh player record.
struct BoardGridFixture : testing::Test {
    testing_support::TestWorld w;
    // The scene is built from w, so w has to be declared first; it is also destroyed after the
    // scene.
    testing_support::GameScene scene{w, true};
    BoardController* board = nullptr;

    BoardGridFixture() {
        w.Frame();
        data().SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
        data().isInitData = true;
        engine::GameObject* canvas = engine::CreateCanvas("Canvas");
        canvas->AddComponent<ResourceHelper>();
        engine::GameObject* root = engine::GameObject::Create("BoardController", canvas, false);
        board = root->AddComponent<BoardController>();
        board_layout::BuildTray(canvas, *board, {});
        // Activation waits until the tray exists, and a frame passes before the board receives its
        // data.
        root->SetActive(true);
        w.Frame();
        GameData& r = record();
        board->InitInGameData(r.IIDOnBoard, r.ListItemInQueue, r.IIDInInventory,
                              r.CurrentUnlockItemLevel, r.ListInitItemIDs);
    }

    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }

    std::shared_ptr<IngameItemData> Put(const std::string& id, Point at,
                                        ITEM_STATUS status = ITEM_STATUS::NONE) {
        auto item = std::make_shared<IngameItemData>(id, at);
        item->ITEM_STATUS = status;
        // This bypasses AddIngameItemData, so placing an item here does not touch the board's save
        // counter.
        record().IIDOnBoard.push_back(item);
        return item;
    }
    // Every cell taken but those given.
    void FillAllBut(std::initializer_list<Point> free) {
        // The column is the outer loop, so (8, 6) is added last when it is not left free.
        for (int x = 0; x < board->MaxX(); ++x) {
            for (int y = 0; y < board->MaxY(); ++y) {
                if (std::find(free.begin(), free.end(), Point(x, y)) == free.end()) {
                    Put("1_1_1", {x, y});
                }
            }
        }
    }
};
