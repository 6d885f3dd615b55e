/*
 * Drives a restaurant piece that belongs to the level's tasks, on top of what FurniturePiece
 * shares. Init decides from the current level whether the task bubble shows and which animation it
 * plays, and runs at start, on ShowTaskPopUp and after each furniture focus. HandleFurnitureFocus
 * orders a focus or renovation: camera and character first, then the skin, then the bubble.
 * `shouldShowTaskBubble` and `taskIconState` carry the bubble's state between these calls.
 */
#include "restaurant/DecorationItem.h"
#include "progression/TopBarController.h"

#include <algorithm>

#include "core/ConfigRecords.h"
#include "core/DataController.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Time.h"
#include "liveops/LiveopsController.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/FurnitureArt.h"

namespace {

constexpr double kAfterFocusSeconds = 0.25;
constexpr double kBubbleIdleAfterSeconds = 1;
constexpr double kTutorialHighlightSeconds = 2;
constexpr int kTutorialRaise = 200;
constexpr float kMaxCameraMove = 1;

double Now() {
    return engine::Time::time();
}

}  // namespace

const RuvoMessageType DecorationItem::kMessages[8] = {
    RuvoMessageType::OnChangeFurnitureSkin,
    RuvoMessageType::OnDecorationStateEnable,
    RuvoMessageType::OnDecorationStateDisable,
    RuvoMessageType::OnTutorialFocus,
    RuvoMessageType::ShowTaskPopUp,
    RuvoMessageType::HideTaskPopUp,
    RuvoMessageType::ActiveSelectSkin,
    RuvoMessageType::OnFocusFurniture,
};

void DecorationItem::Start() {
    // -1 stands for no piece just handled, so the bubble follows the level's tasks alone.
    StartRoutine(Init(-1));
    StartPiece();
}

std::string DecorationItem::ViewAddress(int viewSkin) const {
    return std::string(furniture_art::kViewFolder) + "/" + furniture_art::ViewName(id, viewSkin);
}

void DecorationItem::HandleOwn(const Message& message) {
    switch (message.type) {
        case RuvoMessageType::OnTutorialFocus: {
            auto location = message.Get<TutorialLocationFocus>(0);
            auto show = message.Get<bool>(1);
            // Messages reach the pieces in common, so each filters for itself; a message without
            // its show value is ignored too.
            if (id != 112 || location != TutorialLocationFocus::Task112 || !show) break;
            if (*show) {
                StartRoutine(ShowAnimation10000000Tutorial());
            } else {
                Hide10000000Tutorial();
            }
            break;
        }
        case RuvoMessageType::ShowTaskPopUp:
            // Must be set before Init, which works out the icon state anew only while the flag is
            // on.
            shouldShowTaskBubble = true;
            StartRoutine(Init(-1));
            break;
        case RuvoMessageType::HideTaskPopUp:
            shouldShowTaskBubble = false;
            engine::SetActive(taskBubble, false);
            break;
        case RuvoMessageType::OnFocusFurniture: {
            engine::GameObject* bubble = taskBubble.Get();
            // Only a piece whose bubble is on screen answers, which picks the level's piece
            // without an id in the message.
            if (!bubble || !bubble->activeInHierarchy()) break;
            LiveopsController* live = LiveopsController::Instance();
            // A nonzero id means the event has a piece of its own, and DecorationItemEvent moves
            // the camera to it on this same message. Moving it here as well would compete for the
            // camera, so just the character is sent.
            const bool eventPiecePending = live && live->Event1001DecorationID != 0;
            if (!eventPiecePending) {
                if (auto* camera = CameraFurnitureFocus::Instance())
                    camera->FocusImmediately(bubble);
            }
            if (auto* character = CharacterAI::Instance()) character->Focus(bubble);
            break;
        }
        default:
            break;
    }
}

void DecorationItem::OnRenovateFocus() {
    if (auto* character = CharacterAI::Instance()) character->Focus(taskBubble.Get());
}

void DecorationItem::OnClickTaskBtn(const engine::Finger&) {
    if (TapGuarded()) return;
    engine::GameObject* bubble = taskBubble.Get();
    if (bubble && bubble->activeInHierarchy()) PlayBubble("Idle");
    btnTimeStamp = Now();
    if (auto* character = CharacterAI::Instance()) character->Focus(bubble);
    // The level popup opens from the top bar.
    if (TopBarController* bar = TopBarController::Instance()) bar->OnClickLevelBtn();
}

// `furnitureId` is the piece just focused or renovated. When it is this one, the completion
// animation plays even though tasks may still be open.
engine::Routine DecorationItem::Init(int furnitureId) {
    DataController* data = DataController::Instance();
    const PlayerLevelData* level = data ? data->GetPlayerLevelData(data->Level()) : nullptr;
    engine::GameObject* bubble = taskBubble.Get();
    if (!level) {
        shouldShowTaskBubble = false;
        engine::SetActive(taskBubble, false);
        co_return;
    }
    if (shouldShowTaskBubble) {
        // 0 hides the bubble, 1 shows it with tasks still open, 2 shows it with the level's tasks
        // done. For a level reference "1_112_2" piece 112 gets 1 or 2 and the others stay at 0.
        taskIconState = 0;
        // The level's piece is the second number of its furniture reference.
        if (FurnitureIdOf(level->FunitureID) == id) {
            // all_of is true for an empty list, so a level without tasks counts as done.
            const bool allDone =
                std::all_of(level->TaskRequire.begin(), level->TaskRequire.end(),
                            [data](const std::string& task) { return data->IsDoneTask(task); });
            taskIconState = allDone ? 2 : 1;
        }
    }
    if (!bubble) co_return;
    // Read before SetActive changes it: a bubble that was already visible goes on with "Idle",
    // while one that has just appeared starts with "RandomDelay".
    const bool wasActive = bubble->activeInHierarchy();
    bubble->SetActive(taskIconState > 0);
    if (taskIconState == 2 || furnitureId == id) {
        PlayBubble("TaskComplete");
        // With the tasks done the completion animation stays on; otherwise it gives way to "Idle"
        // after a second.
        if (taskIconState == 2) co_return;
        co_await engine::WaitForSeconds(kBubbleIdleAfterSeconds);
        PlayBubble("Idle");
    } else if (bubble->activeInHierarchy()) {
        PlayBubble(wasActive ? "Idle" : "RandomDelay");
    }
}

engine::Routine DecorationItem::HandleFurnitureFocus(int furnitureId, int newSkin, bool playAppear,
                                                     bool focusNextTask) {
    if (furnitureId == id) {
        float moveTime = 0;
        // Focus returns how long the camera moves. The wait is capped at a second, so a move of
        // 1.6 leads to 1.25 seconds before the skin shows, and one of 0.4 to 0.65.
        if (auto* camera = CameraFurnitureFocus::Instance())
            moveTime = std::min(kMaxCameraMove, camera->Focus(taskBubble.Get()));
        // A plain focus sends the character to the bubble, a renovation tells it that the piece is
        // completed. A real skin without the appearance leaves the character alone.
        if (newSkin == -1 && !playAppear) {
            if (auto* character = CharacterAI::Instance()) character->Focus(taskBubble.Get());
        } else if (playAppear) {
            if (auto* character = CharacterAI::Instance())
                character->OnDecorationCompleted(taskBubble.Get(), moveTime, focusNextTask, true);
        }
        co_await engine::WaitForSeconds(moveTime + kAfterFocusSeconds);
        ShowChosenSkin(newSkin, playAppear);
    } else {
        // The other pieces change no skin, but wait and refresh their bubbles as well.
        co_await engine::WaitForSeconds(kAfterFocusSeconds);
    }
    // Started as a routine of its own, so this one ends without waiting for the bubble's
    // animation.
    StartRoutine(Init(furnitureId));
}

// Shifts the sorting orders relative to their present values, so a raise must be undone by exactly
// one lowering of the same size.
void DecorationItem::RaiseTaskBubble(int by) {
    engine::GameObject* bubble = taskBubble.Get();
    if (!bubble) return;
    for (engine::Graphic* g : bubble->GetComponentsInChildren<engine::Graphic>(true))
        g->sortingOrder += by;
}

// The raise outlasts this routine: after two seconds just the animation changes, and the bubble
// stays in front until Hide10000000Tutorial lowers it.
engine::Routine DecorationItem::ShowAnimation10000000Tutorial() {
    RaiseTaskBubble(kTutorialRaise);
    PlayBubble("TaskComplete");
    co_await engine::WaitForSeconds(kTutorialHighlightSeconds);
    PlayBubble("Idle");
}

void DecorationItem::Hide10000000Tutorial() {
    RaiseTaskBubble(-kTutorialRaise);
}
