/*
 * Runs the steps of a tutorial and the small helpers that sit beside them. A dialog step sends its
 * line through MessageManager when it is entered, holds the time scale at 0 if asked to, and on
 * the first tap gives it back, waits in real time and calls Next. A story step works the same way
 * with a text reveal in place of the pause. Waits that must run on through a pause count real
 * seconds, while DelayPause and the focus message count game time.
 */
#include "restaurant/tutorial/TutorialSteps.h"

#include <any>

#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/presentation/VertexRevealAnimation.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "online/APIController.h"

void DialogTutorialState::OnEnterState() {
    hasClickChangeState = false;
    SendLine();
    if (shouldPauseGame && delayPauseGame == 0) {
        HoldPause(true);
    } else {
        // This branch also serves steps that do not pause at all: DelayPause then ends in
        // HoldPause(false), which sets the time scale to 1.
        StartRoutine(DelayPause());
    }
    for (auto& child : childs) engine::SetActive(child, true);
}

engine::Routine DialogTutorialState::DelayPause() {
    co_await engine::WaitForSeconds(delayPauseGame);
    HoldPause(shouldPauseGame);
}

void DialogTutorialState::HoldPause(bool paused) {
    engine::Time::SetTimeScale(paused ? 0 : 1);
    holdsPause_ = paused;
}

void DialogTutorialState::OnClickChangeState() {
    if (hasClickChangeState) return;
    hasClickChangeState = true;
    HoldPause(false);
    for (auto& child : childs) engine::SetActive(child, false);
    StartRoutine(LeaveAfterDelay());
}

engine::Routine DialogTutorialState::LeaveAfterDelay() {
    co_await engine::WaitForSecondsRealtime(delay);
    gameObject().SetActive(false);
    // A delayed pause can still take effect after the tap: with delayPauseGame 2, a tap at second
    // 1 and delay 3, the game stops at second 2. Giving the time back here keeps the next step
    // from starting frozen.
    HoldPause(false);
    Next();
}

void DialogTutorialState::OnDestroy() {
    // A tutorial that goes away while its step holds the game paused (its
    // scene unloads, or a board step destroys it) must not leave it frozen.
    if (holdsPause_) HoldPause(false);
}

std::string DialogTutorialState::LineText() const {
    return engine::Texts().Get(key);
}

void GreetingTutorialState::SendLine() {
    if (key.empty()) return;
    std::vector<std::any> line{dialogType, LineText()};
    // The portrait is a third value only when one is set, so the length of this message varies.
    if (!npcImage.empty()) line.emplace_back(npcImage);
    MessageManager::Send(Message(RuvoMessageType::TutorialDialog, std::move(line)));
}

void ConversationTutorialState::SendLine() {
    MessageManager::Send(
        Message(RuvoMessageType::TutorialDialog,
                {dialogType, LineText(), NPC1Status, npcImage1, NPC2Status, npcImage2}));
}

void StoryState::OnEnterState() {
    hasClickChangeState = false;
    VertexRevealAnimation* reveal = DisplayText.Get();
    if (!reveal) {
        isShowingText = false;
        return;
    }
    // Entering the page again replaces the earlier subscription, so one finished reveal does not
    // call OnFinishTextAnimation twice.
    reveal->OnCompleteAnimationFadeIn.Remove(subscription_);
    subscription_ =
        reveal->OnCompleteAnimationFadeIn.Add([this] { OnFinishTextAnimation(); }, this);
    isShowingText = true;
    reveal->StartAnimateVertexFadeInColors();
}

void StoryState::OnExitState() {
    if (VertexRevealAnimation* reveal = DisplayText.Get()) {
        reveal->OnCompleteAnimationFadeIn.Remove(subscription_);
    }
    subscription_ = 0;
}

void StoryState::OnFinishTextAnimation() {
    isShowingText = false;
    OnExitState();
}

void StoryState::OnClickChangeState() {
    // A tap during the reveal is spent on the text and leaves hasClickChangeState false, so a
    // later tap can still turn the page.
    if (isShowingText) {
        if (VertexRevealAnimation* reveal = DisplayText.Get())
            reveal->StopAnimateVertexFadeInColors();
        return;
    }
    if (hasClickChangeState) return;
    hasClickChangeState = true;
    gameObject().SetActive(false);
    Next();
}

void TimeDelayTutorialState::Start() {
    StartRoutine(WaitAndMoveOn());
}

engine::Routine TimeDelayTutorialState::WaitAndMoveOn() {
    co_await engine::WaitForSecondsRealtime(delay);
    Next();
}

void HideTutorialDialog::OnEnable() {
    MessageManager::Send(Message(RuvoMessageType::TutorialDialog, {dialogId}));
    if (!funnelKey.empty()) APIController::TrackingFunnel(funnelPriority, funnelKey);
}

void BtnSkipController::OnBtnSkipClick() {
    if (engine::StateMachine* machine = StateMachine.Get()) machine->ChangeState(goToStateIndex);
    FirebaseServiceController::LogSkipStory(TextSkip);
}

void SendMessageTutorialFocus::Start() {
    StartRoutine(SendAfterDelay());
}

engine::Routine SendMessageTutorialFocus::SendAfterDelay() {
    co_await engine::WaitForSeconds(delay);
    MessageManager::Send(Message(RuvoMessageType::OnTutorialFocus, {location, check}));
}

void ArrowController::Start() {
    if (gameObject().children().empty()) return;
    engine::Transform& arrow = gameObject().children().front()->transform();
    engine::Tweens()
        .MoveLocal(arrow, {arrow.localPosition.x, targetY}, duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetOwner(this);
}
