#pragma once

#include "engine/Manager.h"

// The board screen; absent outside the board scene. Until it is built, what
// it is asked to refresh is recorded.
class GamePlayController : public engine::Manager<GamePlayController> {
public:
    // Shows the item queue's next item.
    void InitInQueueItem();
    // Lets every chest be opened (`enable`), or only the one unlocking.
    void EnableAllChestCanOpen(bool enable);
    // Marks the board items that the open tasks ask for.
    void CheckItemOnBoardTask();
};
