#include "restaurant/tutorial/RestaurantTutorialSteps.h"

#include "board/GamePlayController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "progression/NewTaskUIController.h"
#include "progression/NewTaskUIItemController.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/tutorial/BoardTutorialSteps.h"

namespace {

// The controls' scene names.
constexpr const char* kLevelButton = "BtnLevel";
constexpr const char* kLevelUpButton = "BtnLevelUp";
constexpr const char* kPlayButton = "Play";
constexpr const char* kDecorationButton = "Decorate";
constexpr const char* kRechargeButton = "btnRechargeOrSpeedUp";
constexpr const char* kEnergyGemButton = "BtnBuyGem";
constexpr const char* kOpenChestButton = "BtnOpenChest";
constexpr const char* kUnlockButton = "btnUnlock";
constexpr const char* kBoardTaskButton = "BtnTask";
constexpr const char* kInventoryButton = "BtnInventory";

}  // namespace

bool PressControl(const std::string& name) {
    engine::GameObject* object = engine::App().world().FindActiveObject(name);
    engine::IPressable* control = object ? engine::FindPressable(*object) : nullptr;
    if (!control || !control->CanPress()) return false;
    control->PressDown();
    control->PressUp(true);
    return true;
}

void FocusFurnitureTutorial::Start() {
    MessageManager::Send(
        Message(RuvoMessageType::OnChangeFurnitureSkin, {funitureId, -1, false, false}));
}

void InstructionTaskTutorial::Start() {
    if (CameraFurnitureFocus* camera = CameraFurnitureFocus::Instance()) {
        camera->FocusImmediately(targetPos);
    }
}

void InstructionTaskTutorial::OnClickTaskBtn() {
    PressControl(kLevelButton);
    FirebaseServiceController::LogUserGuideByStep("2_click_renovate");
}

void SetTargetCamera::Start() {
    if (CameraFurnitureFocus* camera = CameraFurnitureFocus::Instance()) {
        camera->FocusPosition(targetPos);
    }
}

void SetCharacterTargetTutorial::Start() {
    if (CharacterAI* character = CharacterAI::Instance()) character->Focus(characterTarget);
}

void ShowRes2Tutorial::Start() {
    if (CharacterAI* character = CharacterAI::Instance()) character->OnDisplayCharacterOnTaskPos();
}

void TopBarTutorial::OnClickLevelBtn() {
    PressControl(kLevelButton);
}

void InstructionFinishLevelTutorial::OnBtnFinishLevelClick() {
    PressControl(kLevelButton);
}

void InstructionFinishLevelTutorial::OnBtnFinishLevel2Click() {
    PressControl(kLevelUpButton);
}

void PanelLevelTutorial::OnBtnLevelUpClick() {
    PressControl(kLevelUpButton);
}

void InstructionServeTutorial::OnBtnGoClick() {
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    if (!strip || strip->taskItemControllers.empty()) return;
    NewTaskUIItemController* first = strip->taskItemControllers.front();
    engine::GameObject* finish = first ? first->BtnFinish.Get() : nullptr;
    if (engine::IPressable* control = finish ? engine::FindPressable(*finish) : nullptr) {
        control->PressDown();
        control->PressUp(true);
    }
}

void MainMenuTutorial::Start() {
    DataController* data = DataController::Instance();
    const bool show = data && data->IsDoneTask(kDecorationTask);
    engine::World& world = engine::App().world();
    if (engine::GameObject* button = world.FindActiveObject(kDecorationButton)) {
        button->SetActive(show);
    } else if (show) {
        engine::log::Info("tutorial: no decoration button to show");
    }
}

void MainMenuTutorial::OnClickPlayBtn() {
    PressControl(kPlayButton);
    if (TutorialStep == 2) FirebaseServiceController::LogUserGuideByStep("7_backmerge_level2");
}

void MainMenuTutorial::OnClickDecorationBtn() {
    PressControl(kDecorationButton);
}

void Story_1Tutorial::Start() {
    StartRoutine(LiftOnNarrowScreens());
}

engine::Routine Story_1Tutorial::LiftOnNarrowScreens() {
    co_await engine::NextFrame();
    engine::GameObject* focus = tfFocus.Get();
    if (!focus || engine::Screen::width() / engine::Screen::height() >= kPhoneRatio) co_return;
    focus->transform().localPosition.y += kLift;
}

void RechargeTutorial::OnClickBtnRecharge() {
    PressControl(kRechargeButton);
    EndDialogStep(*this);
}

void RechargeTutorial::OnClickBtnRechargeGem() {
    PressControl(kEnergyGemButton);
    EndDialogStep(*this);
}

void ItemInformationTutorial::OnClickOpenChest() {
    PressControl(kOpenChestButton);
}

void ItemInformationTutorial::OnClickBreakBubble() {
    if (DataController* data = DataController::Instance()) data->AddDoneTutorial(kDoneKey);
    PressControl(kUnlockButton);
}

void MergeGamePlayTutorial::OnClickTaskBtn() {
    PressControl(kBoardTaskButton);
}

void MergeGamePlayTutorial::OnClickInventoryBtn() {
    PressControl(kInventoryButton);
}
