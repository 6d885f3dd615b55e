/*
 * Carries out tutorial steps in the restaurant, the menu, the order strip and the shop. Taps reach
 * the real controls by three routes: PressControl finds one by name, PressObject presses one
 * already in hand, and other handlers call the owning controller directly. Set-up work runs from
 * Start, and the steps that depend on layout wait one frame before they read or move positions.
 * Targets are looked up when needed and checked for null, so a tap without a target leaves the
 * game as it was, although the step may still log, mark itself done or end its dialog.
 */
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
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/collect/GameplayCollectController.h"
#include "monetization/shop/DailyOfferElement.h"
#include "monetization/shop/ShopPanelController.h"
#include "progression/DailyMissionPanelController.h"
#include "progression/NewTaskUIController.h"
#include "progression/NewTaskUIItemController.h"
#include "progression/TaskDetailPanel.h"
#include "progression/TaskPanelController.h"
#include "progression/TopBarController.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/DecorationItem.h"
#include "restaurant/tutorial/BoardTutorialSteps.h"
#include "restaurant/tutorial/TutorialScene.h"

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
// The shop's tab of items, where the daily supplies are.
constexpr int kItemsTab = 2;

}  // namespace

// A name that is not found reaches PressObject as null and gives false.
bool PressControl(const std::string& name) {
    return PressObject(engine::App().world().FindActiveObject(name));
}

// Sends a full down and up pair, so the control runs its own click handling instead of a copy kept
// here. True means that the press was delivered, not that the action behind it succeeded.
bool PressObject(engine::GameObject* object) {
    engine::IPressable* control = object ? engine::FindPressable(*object) : nullptr;
    // A control that refuses presses at the moment gets neither half of the pair, so the tutorial
    // cannot force a disabled button.
    if (!control || !control->CanPress()) return false;
    control->PressDown();
    control->PressUp(true);
    return true;
}

// Uses the same message as DecorationSkinTutorial::OnClickSkin, whose second value is a skin
// number; -1 here stands for no skin to preview.
void FocusFurnitureTutorial::Start() {
    MessageManager::Send(
        Message(RuvoMessageType::OnChangeFurnitureSkin, {funitureId, -1, false, false}));
}

void InstructionTaskTutorial::Start() {
    if (CameraFurnitureFocus* camera = CameraFurnitureFocus::Instance()) {
        camera->FocusImmediately(targetPos);
    }
}

// The guide step is logged whether or not the button could be pressed.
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

// Acts on whichever card is first at the time of the tap. The strip can be empty, and front() on
// an empty list is undefined, hence the early return.
void InstructionServeTutorial::OnBtnGoClick() {
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    if (!strip || strip->taskItemControllers.empty()) return;
    NewTaskUIItemController* first = strip->taskItemControllers.front();
    PressObject(first ? first->BtnFinish.Get() : nullptr);
}

void MainMenuTutorial::Start() {
    DataController* data = DataController::Instance();
    // Missing data counts as the task not being done, so the button is then hidden.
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
    // The same handler serves several steps; only step 2 reports to the user guide log.
    if (TutorialStep == 2) FirebaseServiceController::LogUserGuideByStep("7_backmerge_level2");
}

void MainMenuTutorial::OnClickDecorationBtn() {
    PressControl(kDecorationButton);
}

void Story_1Tutorial::Start() {
    StartRoutine(LiftOnNarrowScreens());
}

// Waits a frame before it touches the position, then adds the lift to whatever height is there.
// The shift is relative, so a second run would raise the focus by another 100.
engine::Routine Story_1Tutorial::LiftOnNarrowScreens() {
    co_await engine::NextFrame();
    engine::GameObject* focus = tfFocus.Get();
    // A ratio equal to kPhoneRatio is not lifted; 0.45, as on a 1080 by 2400 screen, is.
    if (!focus || engine::Screen::width() / engine::Screen::height() >= kPhoneRatio) co_return;
    focus->transform().localPosition.y += kLift;
}

// The result of the press is ignored: the dialog step ends even if the button was not there, which
// keeps the player from being held on it.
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

// Without a DataController the mark is skipped, but the press still goes out.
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

// Takes a snapshot for OnClickRenovate to search. Clearing first keeps pieces from being listed
// twice, and pieces loaded later are not in the list.
void RenovateBtnTutorial::Start() {
    decorationItems.clear();
    for (DecorationItem* piece : FindAllInLoadedScenes<DecorationItem>()) {
        decorationItems.emplace_back(piece);
    }
}

void RenovateBtnTutorial::OnClickRenovate() {
    for (auto& piece : decorationItems) {
        // The references do not keep the pieces alive, so one may have gone since Start; Get() is
        // tested before the id is read.
        if (!piece.Get() || piece->id != furnitureId) continue;
        // No real touch lies behind this call, so an empty Finger fills the parameter. The return
        // below stops at the first match, which limits one tap to one piece.
        piece->OnClickRenovateBtn(engine::Finger{});
        return;
    }
}

void DecorationSkinTutorial::OnClickSkin() {
    MessageManager::Send(
        Message(RuvoMessageType::OnChangeFurnitureSkin, {furnitureId, skin, false, false}));
}

// The row is looked up by taskId at the time of the tap; a closed list or a missing row becomes
// null, which PressObject turns down.
void TaskPanelTutorial::OnClickFinishTask() {
    auto* list = FindInLoadedScenes<TaskPanelController>();
    TaskItemController* row = list ? list->GetTaskItemController(taskId) : nullptr;
    PressObject(row ? row->BtnFinish.Get() : nullptr);
}

void TaskPanelTutorial::OnTaskDetailClickFinish() {
    auto* detail = FindInLoadedScenes<TaskDetailPanel>();
    PressObject(detail ? detail->claimBtn.Get() : nullptr);
}

void TaskPanelTutorial::OnClickCloseTaskPanel() {
    if (auto* list = FindInLoadedScenes<TaskPanelController>()) list->OnHide();
}

void ShopTutorial::OnClickBtnShop() {
    if (TopBarController* bar = TopBarController::Instance()) bar->OnClickOpenShop("");
}

// Calls the offer itself instead of pressing a button, so the CanPress check in PressObject plays
// no part here.
void ShopTutorial::OnClickFreeSupply() {
    engine::GameObject* box = engine::App().world().FindActiveObject(kFreeBox);
    if (auto* offer = box ? box->GetComponent<DailyOfferElement>() : nullptr) {
        offer->OnClickFreeBtn();
    }
}

void ShopTutorial::OnTabClick() {
    if (ShopPanelController* shop = ShopPanelController::Instance()) shop->OnTabClick(kItemsTab);
}

void DailyMissionTutorial::OnClickDailyBtn() {
    DailyMissionPanelController::Spawn();
}

void EventCardTutorial::Start() {
    StartRoutine(PlaceOnCard());
}

// Shared by the live events' tutorials: each subclass only names its card through Card(), and the
// placing is done here.
engine::Routine EventCardTutorial::PlaceOnCard() {
    // The board screen moves the card to its place as it creates the
    // tutorial; the strip lays it out by the next frame.
    co_await engine::NextFrame();
    GamePlayController* board = GamePlayController::Instance();
    NewTaskUIController* strip = board ? board->NewTaskUIController : nullptr;
    // Card() may return null when the strip has no card for this event, and the loop below handles
    // that.
    engine::Component* card = strip ? Card(*strip) : nullptr;
    for (auto& marker : tfResetPosition) {
        if (!marker.Get()) continue;
        if (card) {
            StandMarkerOver(*marker, card->gameObject());
        } else {
            // With no card to stand on, the marker is still switched on, at the position it
            // already has, so the step keeps something to show.
            marker->SetActive(true);
        }
    }
}

void EventCollectTutorial::OnClick() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEventCollectBtn();
}

// The collect board, its queue reference and the queue itself are each allowed to be missing.
void EventCollectTutorial::OnClickItemInQueue() {
    auto* collect = Tarnvale::Liveops::Collect::GameplayCollectController::instance();
    if (auto* queue = collect ? collect->itemInQueue.Get() : nullptr) queue->OnClick();
}

engine::Component* EventCollectTutorial::Card(NewTaskUIController& strip) const {
    return strip.EventCollectTask;
}

void EventLeaderboardTutorial::OnClick() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEventLBBtn();
}

engine::Component* EventLeaderboardTutorial::Card(NewTaskUIController& strip) const {
    return strip.EventLBTask;
}

void EventRushTutorial::OnClick() {
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEventRushBtn();
}

engine::Component* EventRushTutorial::Card(NewTaskUIController& strip) const {
    return strip.EventRushTask;
}
