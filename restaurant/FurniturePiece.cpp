/*
 * Runs one piece of furniture in the restaurant: shows the view of its current skin, swaps views
 * on messages, and opens the skin panel on a tap of its bubble or a long press. Taps, holds and
 * the ActiveSelectSkin message all meet in OnClickRenovateBtn, and view changes go through the
 * ChangeSkin coroutine. Several of these coroutines can overlap, so they share a request number
 * that lets only the newest one show its view. The focus flag is kept apart from the view, so that
 * a view loaded later can take it over.
 */
#include "restaurant/FurniturePiece.h"

#include <functional>

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleBurst.h"
#include "engine/Prefab.h"
#include "engine/StateMachine.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationSkinPanel.h"
#include "restaurant/DecorationState.h"
#include "restaurant/FingerSelectable.h"
#include "restaurant/FurnitureViews.h"
#include "restaurant/MenuDecorationState.h"

namespace {

// The affordable marker is the renovate bubble's third child.
constexpr size_t kAffordableMarkerIndex = 2;
// How long a tiled view stays beneath its successor while that one plays its appearance.
constexpr double kOldFloorSeconds = 1;
constexpr float kHoldMarkerRaise = 0.25f;

double Now() {
    return engine::Time::time();
}

// Returns null if no active canvas is found or it has no state machine, so callers must check.
engine::StateMachine* MainCanvas() {
    engine::GameObject* canvas =
        engine::App().world().FindActiveObject(FurniturePiece::kMainCanvas);
    return canvas ? canvas->GetComponent<engine::StateMachine>() : nullptr;
}

void ForEachAnimator(engine::GameObject* view, const std::function<void(engine::Animator&)>& fn) {
    if (!view) return;
    for (engine::Animator* a : view->GetComponentsInChildren<engine::Animator>(true)) fn(*a);
}

}  // namespace

int FurniturePiece::SavedSkin() const {
    DecorationDataController* decoration = DecorationDataController::Instance();
    DecorationState* state = decoration ? decoration->GetDecorationState(id) : nullptr;
    const DecorationData* row = decoration ? decoration->GetDecorationData(id) : nullptr;
    // Without its catalogue row a piece can only show its first look.
    return state && row && row->id == id ? state->Skin() : 0;
}

void FurniturePiece::StartPiece() {
    if (engine::GameObject* bubble = decorationBubble.Get()) {
        // Hidden until OnDecorationStateEnable decides whether it is to be shown.
        bubble->SetActive(false);
        if (auto* touch = bubble->GetComponentInChildren<FingerSelectable>(true))
            touch->onSelect.Add([this](const engine::Finger& f) { OnClickRenovateBtn(f); }, this);
    }
    if (engine::GameObject* bubble = taskBubble.Get()) {
        if (auto* touch = bubble->GetComponentInChildren<FingerSelectable>(true))
            touch->onSelect.Add([this](const engine::Finger& f) { OnClickTaskBtn(f); }, this);
    }
    if (MessageManager* bus = MessageManager::Instance()) {
        for (RuvoMessageType type : Messages()) bus->AddSubcriber(type, this);
    }
    StartRoutine(ChangeSkin(SavedSkin(), false));
}

void FurniturePiece::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance()) {
        // Mirrors the subscribing in StartPiece. Messages() has to give the same types both times,
        // or the bus would keep a pointer to a destroyed piece.
        for (RuvoMessageType type : Messages()) bus->RemoveSubcriber(type, this);
    }
}

void FurniturePiece::Handle(const Message& message) {
    switch (message.type) {
        case RuvoMessageType::OnChangeFurnitureSkin: {
            auto furniture = message.Get<int>(0);
            auto newSkin = message.Get<int>(1);
            auto playAppear = message.Get<bool>(2);
            auto focusNext = message.Get<bool>(3);
            // All four arguments must be present with the right types; otherwise the message is
            // dropped.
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
        case RuvoMessageType::ActiveSelectSkin:
            if (message.Get<int>(0) == id) OnClickRenovateBtn(currentFinger);
            break;
        default:
            HandleOwn(message);
            break;
    }
}

// The stamp is set by OnClickRenovateBtn, so a second tap within kTapGuardSeconds of an accepted
// one is ignored.
bool FurniturePiece::TapGuarded() const {
    return Now() - btnTimeStamp < kTapGuardSeconds;
}

// A positive number shows that skin and -1 goes back to the saved one. 0, other negative numbers
// and the skin already shown change nothing.
void FurniturePiece::ShowChosenSkin(int newSkin, bool playAppear) {
    if (newSkin > 0 && newSkin != skin) {
        StartRoutine(ChangeSkin(newSkin, playAppear));
    } else if (newSkin == -1 && skin != SavedSkin()) {
        StartRoutine(ChangeSkin(SavedSkin(), playAppear));
    }
}

void FurniturePiece::OnDecorationStateEnable() {
    engine::GameObject* bubble = decorationBubble.Get();
    if (!bubble) return;
    DecorationDataController* decoration = DecorationDataController::Instance();
    DecorationState* state = decoration ? decoration->GetDecorationState(id) : nullptr;
    const int skinCount = state ? static_cast<int>(state->skins.size()) : 0;
    bubble->SetActive(ShowsRenovateBubble(skinCount));
    // Switched off first; the loop below turns it on as soon as one missing skin is within the
    // player's gold.
    if (bubble->children().size() > kAffordableMarkerIndex)
        bubble->children()[kAffordableMarkerIndex]->SetActive(false);
    if (!state) return;
    const DecorationData* row = decoration->GetDecorationData(id);
    DataController* data = DataController::Instance();
    const int coins = data ? data->Gold() : 0;
    int usable = 0;
    for (size_t i = 0; i < state->skins.size(); ++i) {
        // A negative entry is a skin not yet owned, and only those are compared with their price.
        if (state->skins[i] >= 0) {
            ++usable;
        } else if (row && i < row->skinPrices.size() && row->skinPrices[i] <= coins &&
                   bubble->children().size() > kAffordableMarkerIndex) {
            bubble->children()[kAffordableMarkerIndex]->SetActive(true);
        }
    }
    if (auto* text = bubble->GetComponentInChildren<engine::Text>(true)) {
        // The first look is left out of both numbers: four entries, two of them not negative, read
        // "1/3".
        text->text = std::to_string(usable - 1) + "/" + std::to_string(state->skins.size() - 1);
    }
}

void FurniturePiece::OnDecorationStateDisable() {
    engine::SetActive(decorationBubble, false);
    if (!isFocus) return;
    isFocus = false;
    SetViewFocus(false);
}

// During a swap activeSkin is null and this does nothing; ChangeSkin then passes isFocus to the
// new view itself.
void FurniturePiece::SetViewFocus(bool focus) {
    ForEachAnimator(activeSkin.Get(), [focus](engine::Animator& a) {
        a.SetEnabled(true);
        a.SetBool(IS_FOCUS, focus);
    });
}

void FurniturePiece::PlayBubble(const std::string& state) {
    engine::GameObject* bubble = taskBubble.Get();
    if (!bubble) return;
    if (auto* animator = bubble->GetComponent<engine::Animator>()) animator->Play(state);
}

void FurniturePiece::OnClickRenovateBtn(const engine::Finger&) {
    if (TapGuarded()) return;
    btnTimeStamp = Now();
    if (auto* camera = CameraFurnitureFocus::Instance()) camera->Focus(&gameObject());
    OnRenovateFocus();
    engine::StateMachine* machine = MainCanvas();
    if (!machine) {
        engine::log::Warning("no MainCanvas to open the skins of furniture " + std::to_string(id));
        return;
    }
    // Has to be read before ChangeState, which replaces the current state.
    const bool fromDecorationMode = dynamic_cast<MenuDecorationState*>(machine->current());
    if (!machine->ChangeState(kSkinState)) return;
    if (auto* panel = dynamic_cast<DecorationSkinPanel*>(machine->current()))
        panel->Init(id, fromDecorationMode);
    // Set only once the state change has succeeded, so a refused change leaves the view unfocused.
    isFocus = true;
    SetViewFocus(true);
}

void FurniturePiece::OnSelect(const engine::Finger& finger) {
    currentFinger = finger;
    // timeStamp has two meanings: before a press counts it is the time of the last release,
    // afterwards the start of the hold. A press sooner than holdTrigger after a release is
    // therefore not taken as a hold.
    if (!isSelected && Now() - timeStamp > holdTrigger) {
        isSelected = true;
        timeStamp = Now();
    }
}

void FurniturePiece::OnDeselected(const engine::Finger&) {
    if (engine::GameObject* marker = activeFingerHold.Get()) engine::Object::Destroy(marker);
    activeFingerHold = nullptr;
    isSelected = false;
    timeStamp = Now();
}

// A hold passes two thresholds, both measured from the same start: after holdTrigger the marker
// appears, after holdDuration the skin panel opens. Letting go earlier ends it through
// OnDeselected.
void FurniturePiece::Update() {
    if (!isSelected) return;
    const double held = Now() - timeStamp;
    // The check for an existing marker keeps it to one per hold, although this runs each frame.
    if (held > holdTrigger && !activeFingerHold && fingerHoldTemplate) {
        engine::GameObject* marker = fingerHoldTemplate->Instantiate(nullptr, false);
        marker->transform().SetPosition(
            engine::ScreenToWorldPoint(gameObject(), currentFinger.screenPosition) +
            engine::Vec2{0, kHoldMarkerRaise});
        marker->SetActive(true);
        activeFingerHold = marker;
    }
    if (held > holdDuration) {
        // Cleared before the click, so one hold opens the panel at most once.
        isSelected = false;
        if (engine::GameObject* marker = activeFingerHold.Get()) engine::Object::Destroy(marker);
        activeFingerHold = nullptr;
        OnClickRenovateBtn(currentFinger);
    }
}

engine::Routine FurniturePiece::ChangeSkin(int newSkin, bool shouldPlayAppear) {
    // The view is tested as well, because at the start the wanted skin may equal the field while
    // nothing is shown yet.
    if (newSkin == skin && activeSkin) co_return;
    const std::string address = ViewAddress(newSkin);
    // Checked before anything changes, so an unknown address leaves the old view and the skin
    // number as they were.
    if (!engine::Templates::Get(address)) {
        engine::log::Warning("no furniture view " + address + "; furniture " + std::to_string(id) +
                             " keeps its view");
        co_return;
    }
    // Each call takes its own number. If request 1 still loads when request 2 starts, it finds 2
    // in skinRequest_ on waking and gives up.
    const int request = ++skinRequest_;
    skin = newSkin;
    engine::Ref<engine::GameObject> previous = activeSkin;
    // Cleared at once so that a newer request doesn't take over the same old view; this call alone
    // removes it.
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
            // A tiled view is kept until the new one stands, so no bare floor shows during the
            // load. Other views play out and go first.
            if (!tiled) {
                // The animator needs a frame to enter "Disappear"; before that the length read
                // below could belong to the former state.
                co_await engine::NextFrame();
                auto* animator = old->GetComponentInChildren<engine::Animator>(true);
                if (animator) co_await engine::WaitForSeconds(animator->CurrentStateLength());
                // The wait gives others time to destroy the view, so the reference is tested
                // again.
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
    if (newSkin > 0 && shouldPlayAppear) OnSkinAppeared(*view);
    ForEachAnimator(view, [this, shouldPlayAppear](engine::Animator& a) {
        a.SetEnabled(true);
        a.Play(shouldPlayAppear ? "Appear" : "Idle");
        a.SetBool(IS_FOCUS, isFocus);
    });
    if (engine::GameObject* old = previous.Get()) {
        // Removes a view kept through the load: after a second if the new one animates in,
        // otherwise without delay.
        engine::Object::Destroy(old, shouldPlayAppear ? kOldFloorSeconds : 0);
    }
    // The handlers belong to the view and not to the piece, so they have to be added again for
    // each new view.
    if (auto* touch = view->GetComponentInChildren<FingerSelectable>(true)) {
        touch->onSelect.Add([this](const engine::Finger& f) { OnSelect(f); }, this);
        touch->onDeselect.Add([this](const engine::Finger& f) { OnDeselected(f); }, this);
    }
}
