#include "restaurant/CharacterAI.h"

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/PlayerLevel.h"
#include "core/presentation/SkeletonControllers.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Gestures.h"
#include "engine/PathFollower.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "liveops/LiveopsController.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/CharacterFacing.h"
#include "restaurant/DecorationDataController.h"

void CharacterAI::OnEnable() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->AddSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    // Taps that began on the interface are the interface's own.
    if (engine::Gestures* gestures = engine::Gestures::Current())
        tapListener_ = gestures->AddTapListener(
            [this](const engine::Finger& finger) { OnFingerTap(finger); }, true);
}

void CharacterAI::OnDisable() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->RemoveSubcriber(RuvoMessageType::OnLoadingCompleted, this);
    if (engine::Gestures* gestures = engine::Gestures::Current(); gestures && tapListener_)
        gestures->RemoveTapListener(tapListener_);
    tapListener_ = 0;
}

void CharacterAI::Start() {
    StartRoutine(StartUp());
}

engine::Routine CharacterAI::StartUp() {
    constexpr const char* kOpeningTutorialKey = "10000000";
    if (engine::PathFollower* agent = Agent()) agent->canMove = false;
    DataController* data = DataController::Instance();
    if (data && data->IsDoneTutorial(kOpeningTutorialKey)) {
        co_await engine::WaitForEndOfFrame();
        OnDisplayCharacterOnTaskPos();
    }
    co_await engine::NextFrame();
    if (engine::PathFollower* agent = Agent()) agent->canMove = true;
}

namespace {
// Back from the dice event: its restaurant's piece takes the focus, once.
void FocusBackFromEvent(LiveopsController& live) {
    live.IsBackFromEvent1001 = false;
    live.Event1001BackFocus = live.GetItem1001Focus();
    MessageManager::Send(Message(RuvoMessageType::OnFocusFurnitureBackEvent));
}
}  // namespace

void CharacterAI::OnDisplayCharacterOnTaskPos() {
    if (engine::PathFollower* agent = Agent()) agent->Stop();
    LiveopsController* live = LiveopsController::Instance();
    const bool backFromEvent = live && live->IsBackFromEvent1001;
    if (CurrentPlayerLevel() < kLastLevel) {
        if (backFromEvent) {
            FocusBackFromEvent(*live);
        } else {
            MessageManager::Send(Message(RuvoMessageType::OnFocusFurniture));
        }
    } else {
        if (live && live->Event1001DecorationID >= 1) {
            MessageManager::Send(Message(RuvoMessageType::OnFocusFurniture));
        } else if (backFromEvent) {
            FocusBackFromEvent(*live);
        } else if (CameraFurnitureFocus* camera = CameraFurnitureFocus::Instance()) {
            camera->FocusImmediately(tfEndContent.Get());
        }
        Focus(tfEndContent.Get());
    }
    if (engine::PathFollower* agent = Agent()) agent->canMove = true;
}

void CharacterAI::OnFingerTap(const engine::Finger& finger) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    Focus(camera->ScreenToWorld(finger.screenPosition));
    if (tapReaction_) StopRoutine(tapReaction_);
    tapReaction_ = StartRoutine(ReactToTap());
}

engine::Routine CharacterAI::ReactToTap() {
    if (characterAnimator) characterAnimator->ResetTrigger();
    co_await engine::WaitForSeconds(kTapReactionSeconds);
    if (characterAnimator) characterAnimator->SetTrigger(ACT);
}

void CharacterAI::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnLoadingCompleted) return;
    if (engine::Prefs().GetInt(SHOULD_PLAY_HELLO) != 1) return;
    engine::Prefs().SetInt(SHOULD_PLAY_HELLO, 0);
    if (characterAnimator) characterAnimator->SetTrigger(HELLO);
}

void CharacterAI::Update() {
    if (isMovementLocked) return;
    if (engine::Time::time() - timeStamp > randomActThreshold) {
        static engine::Random acts = engine::Random::ForStream("character-acts");
        randomActThreshold = acts.Range(6.0f, 8.0f);
        timeStamp = engine::Time::time();
        if (characterAnimator) characterAnimator->SetTrigger(ACT);
    }
    if (!characterAnimator) return;
    const engine::CharacterCollider* collider = Collider();
    CharacterFacing::Show(*characterAnimator, collider ? collider->velocity() : engine::Vec2{},
                          targetFlip);
}

engine::PathFollower* CharacterAI::Agent() const {
    return gameObject().GetComponent<engine::PathFollower>();
}

engine::CharacterCollider* CharacterAI::Collider() const {
    return gameObject().GetComponent<engine::CharacterCollider>();
}

void CharacterAI::Hold() {
    if (engine::PathFollower* agent = Agent()) {
        agent->Stop();
        agent->canMove = false;
    }
    if (engine::CharacterCollider* collider = Collider()) collider->SetEnabled(false);
    if (characterAnimator) characterAnimator->ResetTrigger();
    isMovementLocked = true;
}

void CharacterAI::Release() {
    if (engine::CharacterCollider* collider = Collider()) collider->SetEnabled(true);
    if (engine::PathFollower* agent = Agent()) agent->canMove = true;
    isMovementLocked = false;
}

void CharacterAI::PlaceNear(engine::Vec2 point) {
    const engine::PathFollower* agent = Agent();
    if (!agent || !agent->graph) return;
    if (const auto node = agent->graph->Nearest(point, true))
        transform().SetPosition(agent->graph->Position(*node));
}

void CharacterAI::FaceTowards(engine::Vec2 point) {
    if (characterAnimator)
        CharacterFacing::FaceTowards(*characterAnimator, point - transform().Position());
}

void CharacterAI::Focus(engine::GameObject* target) {
    if (!target) return;
    const engine::Vec2 point = target->transform().Position();
    Hold();
    PlaceNear(point);
    FaceTowards(point);
    StartRoutine(ReleaseAfterFocus());
}

engine::Routine CharacterAI::ReleaseAfterFocus() {
    co_await engine::WaitForSecondsRealtime(kFocusHoldSeconds);
    Release();
}

void CharacterAI::Focus(engine::Vec2 position) {
    if (engine::PathFollower* agent = Agent()) agent->SetDestination(position);
}

void CharacterAI::OnDecorationCompleted(engine::GameObject* furniture, float moveTime,
                                        bool shouldFocusNextTask, bool isFocus) {
    StartRoutine(Celebrate(furniture, moveTime, shouldFocusNextTask, isFocus));
}

engine::Routine CharacterAI::Celebrate(engine::Ref<engine::GameObject> furniture, float moveTime,
                                       bool shouldFocusNextTask, bool isFocus) {
    Hold();
    if (isFocus && furniture) PlaceNear(furniture->transform().Position());
    co_await engine::WaitForSeconds(moveTime);
    if (furniture) FaceTowards(furniture->transform().Position());
    if (characterAnimator) characterAnimator->SetTrigger(HAPPY);
    co_await engine::NextFrame();
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(happyClip);
    float clipSeconds = 0;
    if (characterAnimator && characterAnimator->skeletonAnimator)
        clipSeconds = characterAnimator->skeletonAnimator->CurrentStateLength();
    co_await engine::WaitForSeconds(clipSeconds + kCelebrationTailSeconds);
    Release();
    DataController* data = DataController::Instance();
    DecorationDataController* decoration = DecorationDataController::Instance();
    if (shouldFocusNextTask && data && decoration && !data->ListGameCurrentTasks.empty())
        decoration->FocusTask(data->ListGameCurrentTasks.back());
}
