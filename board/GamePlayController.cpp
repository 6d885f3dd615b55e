#include "board/GamePlayController.h"

#include "core/ServiceCalls.h"

void GamePlayController::InitInQueueItem() {
    ServiceCalls::Record("GamePlayController::InitInQueueItem");
}

void GamePlayController::EnableAllChestCanOpen(bool enable) {
    ServiceCalls::Record("GamePlayController::EnableAllChestCanOpen", {{"enable", enable}});
}

void GamePlayController::CheckItemOnBoardTask() {
    ServiceCalls::Record("GamePlayController::CheckItemOnBoardTask");
}
