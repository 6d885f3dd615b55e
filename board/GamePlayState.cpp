#include "board/GamePlayState.h"

#include "board/BoardController.h"
#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ServiceCalls.h"

namespace {

// The state waits this long after it is entered before the board fills.
constexpr double kEnterDelay = 0.1;

}  // namespace

void GamePlayState::OnEnable() {
    StartRoutine(Enter());
}

engine::Routine GamePlayState::Enter() {
    co_await engine::WaitForSecondsRealtime(kEnterDelay);
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    }
    if (GamePlayController* board = GamePlayController::Instance()) {
        board->StartRoutine(board->InitGameBoard());
    }
}

void GamePlayState::OnDisable() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    }
}

void GamePlayState::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnLoadingCompleted) return;
    if (GamePlayController* board = GamePlayController::Instance()) board->ResetPassiveTutorial();
}

void GamePlayState::OnPointer() {
    if (ResourceHelper* resources = ResourceHelper::Instance();
        resources && resources->BoardController) {
        resources->BoardController->ResetPassiveTutorial();
    }
    HideHandTutorial();
}

void GamePlayState::ShowHandTutorial(engine::Vec2 position) {
    if (ignoreLoopTutorial) return;
    ServiceCalls::Record("GamePlayState::ShowHandTutorial",
                         {{"position", {position.x, position.y}}});
}

void GamePlayState::HideHandTutorial() {
    itemInventory = nullptr;
    ServiceCalls::Record("GamePlayState::HideHandTutorial");
}

void GamePlayState::IgnoreLoopTutorial(bool ignore) {
    ignoreLoopTutorial = ignore;
    if (ignore) HideHandTutorial();
}

void GamePlayState::PassiveDropInventory() {
    ServiceCalls::Record("GamePlayState::PassiveDropInventory");
}

void GamePlayState::MoveToBoard(int boardIndex) {
    if (DataController* data = DataController::Instance()) data->CurrentBoard = boardIndex;
    if (SceneController* scenes = SceneController::Instance()) {
        scenes->LoadScene(scene_names::kMerge, true, true);
    }
}
