#include "restaurant/DecorationItem.h"
#include "progression/TopBarController.h"

#include <algorithm>

#include "core/ConfigRecords.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/ParticleBurst.h"
#include "engine/Prefab.h"
#include "engine/StateMachine.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationSkinPanel.h"
#include "restaurant/DecorationState.h"
#include "restaurant/FingerSelectable.h"
#include "restaurant/FurnitureArt.h"
#include "restaurant/FurnitureViews.h"
#include "restaurant/MenuDecorationState.h"

namespace {

constexpr double kAfterFocusSeconds = 0.25;
constexpr double kBubbleIdleAfterSeconds = 1;
constexpr double kTutorialHighlightSeconds = 2;
constexpr int kTutorialRaise = 200;
constexpr float kMaxCameraMove = 1;
// The affordable marker is the renovate bubble's third child.
constexpr size_t kAffordableMarkerIndex = 2;
constexpr double kOldFloorSeconds = 1;

double Now() {
    return engine::Time::time();
}

engine::StateMachine* MainCanvas() {
    engine::GameObject* canvas =
        engine::App().world().FindActiveObject(DecorationItem::kMainCanvas);
    return canvas ? canvas->GetComponent<engine::StateMachine>() : nullptr;
}

void ForEachAnimator(engine::GameObject* view, const std::function<void(engine::Animator&)>& fn) {
    if (!view) return;
    for (engine::Animator* a : view->GetComponentsInChildren<engine::Animator>(true)) fn(*a);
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

int DecorationItem::SavedSkin() const {
    DecorationDataController* decoration = DecorationDataController::Instance();
    DecorationState* state = decoration ? decoration->GetDecorationState(id) : nullptr;
    const DecorationData* row = decoration ? decoration->GetDecorationData(id) : nullptr;
    // Without its catalogue row a piece can only show its first look.
    return state && row && row->id == id ? state->Skin() : 0;
}

void DecorationItem::Start() {
    StartRoutine(Init(-1));
    if (engine::GameObject* bubble = decorationBubble.Get()) {
        bubble->SetActive(false);
        if (auto* touch = bubble->GetComponentInChildren<FingerSelectable>(true))
            touch->onSelect.Add([this](const engine::Finger& f) { OnClickRenovateBtn(f); }, this);
    }
    if (engine::GameObject* bubble = taskBubble.Get()) {
        if (auto* touch = bubble->GetComponentInChildren<FingerSelectable>(true))
            touch->onSelect.Add([this](const engine::Finger& f) { OnClickTaskBtn(f); }, this);
    }
    if (MessageManager* bus = MessageManager::Instance()) {
        for (RuvoMessageType type : kMessages) bus->AddSubcriber(type, this);
    }
    StartRoutine(ChangeSkin(SavedSkin(), false));
}

void DecorationItem::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance()) {
        for (RuvoMessageType type : kMessages) bus->RemoveSubcriber(type, this);
    }
}

void DecorationItem::Handle(const Message& message) {
    switch (message.type) {
        case RuvoMessageType::OnChangeFurnitureSkin: {
            auto furniture = message.Get<int>(0);
            auto newSkin = message.Get<int>(1);
            auto playAppear = message.Get<bool>(2);
            auto focusNext = message.Get<bool>(3);
            if (furniture && newSkin && playAppear && focusNext)
                StartRoutine(HandleFurnitureFocus(*furniture, *newSkin, *playAppear, *focusNext));
            break;
        }
        case RuvoMessageType::OnDecorationStateEnable:
            OnDecorationStateEnable();
            break;
        case RuvoMessageType::OnDecorationStateDisable:
            OnDecorationStateDisable();
            break;
        case RuvoMessageType::OnTutorialFocus: {
            auto location = message.Get<TutorialLocationFocus>(0);
            auto show = message.Get<bool>(1);
            if (id != 112 || location != TutorialLocationFocus::Task112 || !show) break;
            if (*show) {
                StartRoutine(ShowAnimation10000000Tutorial());
            } else {
                Hide10000000Tutorial();
            }
            break;
        }
        case RuvoMessageType::ShowTaskPopUp:
            shouldShowTaskBubble = true;
            StartRoutine(Init(-1));
            break;
        case RuvoMessageType::HideTaskPopUp:
            shouldShowTaskBubble = false;
            engine::SetActive(taskBubble, false);
            break;
        case RuvoMessageType::ActiveSelectSkin:
            if (message.Get<int>(0) == id) OnClickRenovateBtn(currentFinger);
            break;
        case RuvoMessageType::OnFocusFurniture: {
            engine::GameObject* bubble = taskBubble.Get();
            if (!bubble || !bubble->activeInHierarchy()) break;
            LiveopsController* live = LiveopsController::Instance();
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

void DecorationItem::OnDecorationStateEnable() {
    engine::GameObject* bubble = decorationBubble.Get();
    if (!bubble) return;
    bubble->SetActive(skin != 0);
    if (bubble->children().size() > kAffordableMarkerIndex)
        bubble->children()[kAffordableMarkerIndex]->SetActive(false);
    DecorationDataController* decoration = DecorationDataController::Instance();
    DecorationState* state = decoration ? decoration->GetDecorationState(id) : nullptr;
    if (!state) return;
    const DecorationData* row = decoration->GetDecorationData(id);
    DataController* data = DataController::Instance();
    const int coins = data ? data->Gold() : 0;
    int usable = 0;
    for (size_t i = 0; i < state->skins.size(); ++i) {
        if (state->skins[i] >= 0) {
            ++usable;
        } else if (row && i < row->skinPrices.size() && row->skinPrices[i] <= coins &&
                   bubble->children().size() > kAffordableMarkerIndex) {
            bubble->children()[kAffordableMarkerIndex]->SetActive(true);
        }
    }
    if (auto* text = bubble->GetComponentInChildren<engine::Text>(true)) {
        text->text = std::to_string(usable - 1) + "/" + std::to_string(state->skins.size() - 1);
    }
}

void DecorationItem::OnDecorationStateDisable() {
    engine::SetActive(decorationBubble, false);
    if (!isFocus) return;
    isFocus = false;
    SetViewFocus(false);
}

void DecorationItem::SetViewFocus(bool focus) {
    ForEachAnimator(activeSkin.Get(), [focus](engine::Animator& a) {
        a.SetEnabled(true);
        a.SetBool(IS_FOCUS, focus);
    });
}

void DecorationItem::PlayBubble(const std::string& state) {
    engine::GameObject* bubble = taskBubble.Get();
    if (!bubble) return;
    if (auto* animator = bubble->GetComponent<engine::Animator>()) animator->Play(state);
}

void DecorationItem::OnClickRenovateBtn(const engine::Finger&) {
    if (Now() - btnTimeStamp < kTapGuardSeconds) return;
    btnTimeStamp = Now();
    if (auto* camera = CameraFurnitureFocus::Instance()) camera->Focus(&gameObject());
    if (auto* character = CharacterAI::Instance()) character->Focus(taskBubble.Get());
    engine::StateMachine* machine = MainCanvas();
    if (!machine) {
        engine::log::Warning("no MainCanvas to open the skins of furniture " + std::to_string(id));
        return;
    }
    const bool fromDecorationMode = dynamic_cast<MenuDecorationState*>(machine->current());
    if (!machine->ChangeState(kSkinState)) return;
    if (auto* panel = dynamic_cast<DecorationSkinPanel*>(machine->current()))
        panel->Init(id, fromDecorationMode);
    isFocus = true;
    SetViewFocus(true);
}

void DecorationItem::OnClickTaskBtn(const engine::Finger&) {
    if (Now() - btnTimeStamp < kTapGuardSeconds) return;
    engine::GameObject* bubble = taskBubble.Get();
    if (bubble && bubble->activeInHierarchy()) PlayBubble("Idle");
    btnTimeStamp = Now();
    if (auto* character = CharacterAI::Instance()) character->Focus(bubble);
    // The level popup opens from the top bar.
    if (TopBarController* bar = TopBarController::Instance()) bar->OnClickLevelBtn();
}

void DecorationItem::OnSelect(const engine::Finger& finger) {
    currentFinger = finger;
    if (!isSelected && Now() - timeStamp > holdTrigger) {
        isSelected = true;
        timeStamp = Now();
    }
}

void DecorationItem::OnDeselected(const engine::Finger&) {
    if (engine::GameObject* marker = activeFingerHold.Get()) engine::Object::Destroy(marker);
    activeFingerHold = nullptr;
    isSelected = false;
    timeStamp = Now();
}

void DecorationItem::Update() {
    if (!isSelected) return;
    const double held = Now() - timeStamp;
    if (held > holdTrigger && !activeFingerHold && fingerHoldTemplate) {
        engine::GameObject* marker = fingerHoldTemplate->Instantiate(nullptr, false);
        marker->transform().SetPosition(
            engine::ScreenToWorldPoint(gameObject(), currentFinger.screenPosition) +
            engine::Vec2{0, 0.25f});
        marker->SetActive(true);
        activeFingerHold = marker;
    }
    if (held > holdDuration) {
        isSelected = false;
        if (engine::GameObject* marker = activeFingerHold.Get()) engine::Object::Destroy(marker);
        activeFingerHold = nullptr;
        OnClickRenovateBtn(currentFinger);
    }
}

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
        taskIconState = 0;
        // The level's piece is the second number of its furniture reference.
        if (FurnitureIdOf(level->FunitureID) == id) {
            const bool allDone =
                std::all_of(level->TaskRequire.begin(), level->TaskRequire.end(),
                            [data](const std::string& task) { return data->IsDoneTask(task); });
            taskIconState = allDone ? 2 : 1;
        }
    }
    if (!bubble) co_return;
    const bool wasActive = bubble->activeInHierarchy();
    bubble->SetActive(taskIconState > 0);
    if (taskIconState == 2 || furnitureId == id) {
        PlayBubble("TaskComplete");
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
        if (auto* camera = CameraFurnitureFocus::Instance())
            moveTime = std::min(kMaxCameraMove, camera->Focus(taskBubble.Get()));
        if (newSkin == -1 && !playAppear) {
            if (auto* character = CharacterAI::Instance()) character->Focus(taskBubble.Get());
        } else if (playAppear) {
            if (auto* character = CharacterAI::Instance())
                character->OnDecorationCompleted(taskBubble.Get(), moveTime, focusNextTask, true);
        }
        co_await engine::WaitForSeconds(moveTime + kAfterFocusSeconds);
        if (newSkin > 0 && newSkin != skin) {
            StartRoutine(ChangeSkin(newSkin, playAppear));
        } else if (newSkin == -1 && skin != SavedSkin()) {
            StartRoutine(ChangeSkin(SavedSkin(), playAppear));
        }
    } else {
        co_await engine::WaitForSeconds(kAfterFocusSeconds);
    }
    StartRoutine(Init(furnitureId));
}

engine::Routine DecorationItem::ChangeSkin(int newSkin, bool shouldPlayAppear) {
    if (newSkin == skin && activeSkin) co_return;
    const std::string address =
        std::string(furniture_art::kViewFolder) + "/" + furniture_art::ViewName(id, newSkin);
    if (!engine::Templates::Get(address)) {
        engine::log::Warning("no furniture view " + address + "; furniture " + std::to_string(id) +
                             " keeps its view");
        co_return;
    }
    const int request = ++skinRequest_;
    skin = newSkin;
    engine::Ref<engine::GameObject> previous = activeSkin;
    activeSkin = nullptr;
    if (engine::GameObject* old = previous.Get()) {
        const bool tiled = old->GetComponentInChildren<TileMapView>(true) != nullptr;
        if (shouldPlayAppear) {
            ForEachAnimator(old, [](engine::Animator& a) {
                a.SetEnabled(true);
                a.Play("Disappear");
            });
            for (auto* burst : old->GetComponentsInChildren<engine::ParticleBurst>(true))
                burst->Play();
            if (!tiled) {
                co_await engine::NextFrame();
                auto* animator = old->GetComponentInChildren<engine::Animator>(true);
                if (animator) co_await engine::WaitForSeconds(animator->CurrentStateLength());
                if (previous) engine::Object::Destroy(previous.Get());
            }
        } else if (!tiled) {
            engine::Object::Destroy(old);
        }
    }

    auto load = engine::Templates::LoadAsync(address);
    co_await engine::WaitFor(load);
    if (request != skinRequest_) {
        // A newer skin was asked for meanwhile; its view is the one to show.
        if (engine::GameObject* old = previous.Get()) engine::Object::Destroy(old);
        co_return;
    }
    if (load->failed() || !load->value()) {
        engine::log::Warning("furniture view " + address + " did not load: " + load->error());
        co_return;
    }
    engine::GameObject* view = (*load->value())->Instantiate(&gameObject());
    view->SetAsFirstSibling();  // under the bubbles
    activeSkin = view;
    ForEachAnimator(view, [this, shouldPlayAppear](engine::Animator& a) {
        a.SetEnabled(true);
        a.Play(shouldPlayAppear ? "Appear" : "Idle");
        a.SetBool(IS_FOCUS, isFocus);
    });
    if (engine::GameObject* old = previous.Get()) {
        engine::Object::Destroy(old, shouldPlayAppear ? kOldFloorSeconds : 0);
    }
    if (auto* touch = view->GetComponentInChildren<FingerSelectable>(true)) {
        touch->onSelect.Add([this](const engine::Finger& f) { OnSelect(f); }, this);
        touch->onDeselect.Add([this](const engine::Finger& f) { OnDeselected(f); }, this);
    }
}

void DecorationItem::RaiseTaskBubble(int by) {
    engine::GameObject* bubble = taskBubble.Get();
    if (!bubble) return;
    for (engine::Graphic* g : bubble->GetComponentsInChildren<engine::Graphic>(true))
        g->sortingOrder += by;
}

engine::Routine DecorationItem::ShowAnimation10000000Tutorial() {
    RaiseTaskBubble(kTutorialRaise);
    PlayBubble("TaskComplete");
    co_await engine::WaitForSeconds(kTutorialHighlightSeconds);
    PlayBubble("Idle");
}

void DecorationItem::Hide10000000Tutorial() {
    RaiseTaskBubble(-kTutorialRaise);
}
