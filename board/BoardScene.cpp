#include "board/BoardScene.h"

#include "board/BoardArt.h"
#include "board/BoardLayout.h"
#include "board/GamePlayController.h"
#include "board/GamePlayState.h"
#include "board/InfoDetailController.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "progression/UIController.h"

namespace {

// The tray sits a little below the middle of the screen, under the place of
// the order strip.
constexpr engine::Vec2 kTrayPosition{0, -120};

}  // namespace

void BuildBoardScene() {
    engine::GameObject* screen = CreateScreen("Board", 0, engine::Color::White());
    AddTitleRibbon(screen, "Board");

    engine::GameObject* managers = engine::GameObject::Create("BoardScreen");
    auto* resources = managers->AddComponent<ResourceHelper>();
    auto* hub = managers->AddComponent<UIController>();
    hub->IsInGameplay = true;
    hub->InfoDetailController = managers->AddComponent<InfoDetailController>();

    engine::GameObject* boardObject = engine::GameObject::Create("GamePlayController", screen);
    auto* board = boardObject->AddComponent<GamePlayController>();
    board_layout::BuildTray(screen, *board, kTrayPosition);
    board_art::Install(*resources, *board);

    resources->GamePlayState =
        engine::GameObject::Create("GamePlayState", screen)->AddComponent<GamePlayState>();
}
