#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StateMachine.h"
#include "restaurant/tutorial/TutorialLocationFocus.h"

namespace engine {
class GameObject;
}
class VertexRevealAnimation;

// The steps of a tutorial: child objects of its state machine, entered one
// after the other. Starting handling (Start) runs the first time a step is
// shown; entering (OnEnterState) every time.

// A step that shows a dialog line, may pause the game, and waits for a tap
// (OnClickChangeState) before moving on after `delay` seconds of real time.
class DialogTutorialState : public engine::State {
public:
    int dialogType = 0;
    std::string key;  // localisation key of the line
    float delay = 0;  // real seconds between the tap and the next step
    // Shown while the step waits for its tap, hidden by it.
    std::vector<engine::Ref<engine::GameObject>> childs;
    bool shouldPauseGame = true;
    float delayPauseGame = 0;  // game seconds before the pause takes effect
    bool hasClickChangeState = false;

    // The tap: the first one resumes the game and moves on; later ones do nothing.
    void OnClickChangeState();

protected:
    void OnEnterState() override;
    void OnDestroy() override;
    // Sends the step's line on the dialog channel.
    virtual void SendLine() = 0;
    std::string LineText() const;

private:
    engine::Routine DelayPause();
    engine::Routine LeaveAfterDelay();
    void HoldPause(bool paused);

    // This step set the time scale to 0 and has not given it back.
    bool holdsPause_ = false;
};

// One speaker: the line with the speaker's portrait, when `key` is set.
class GreetingTutorialState : public DialogTutorialState {
public:
    std::string npcImage;  // portrait sprite; empty: none

protected:
    void SendLine() override;
};

// Two speakers; each status is 0 hidden, 1 talking, 2 listening. The line
// goes out even when `key` is empty.
class ConversationTutorialState : public DialogTutorialState {
public:
    int NPC1Status = 0;
    int NPC2Status = 0;
    std::string npcImage1;
    std::string npcImage2;

protected:
    void SendLine() override;
};

// A story page whose text fades in letter by letter: the first tap during
// the reveal completes it, the next one turns the page.
class StoryState : public engine::State {
public:
    engine::Ref<VertexRevealAnimation> DisplayText;
    bool hasClickChangeState = false;
    bool isShowingText = false;

    void OnClickChangeState();
    void OnFinishTextAnimation();

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    int subscription_ = 0;
};

// Moves on after `delay` seconds of real time.
class TimeDelayTutorialState : public engine::State {
public:
    float delay = 0;

protected:
    void Start() override;

private:
    engine::Routine WaitAndMoveOn();
};

// On every entry of its step: hides the dialog views other than `dialogId`
// (-1 hides them all) and reports the funnel step when `funnelKey` is set.
class HideTutorialDialog : public engine::Component {
public:
    int dialogId = -1;
    int funnelPriority = 0;
    std::string funnelKey;

protected:
    void OnEnable() override;
};

// A story's skip button: jumps to step `goToStateIndex` and reports the skip.
class BtnSkipController : public engine::Component {
public:
    engine::Ref<engine::StateMachine> StateMachine;
    std::string TextSkip;
    int goToStateIndex = 0;

    void OnBtnSkipClick();
};

// After `delay` seconds of game time (standing still while the game is
// paused) asks the place `location` to raise itself (`check`) or lower itself.
class SendMessageTutorialFocus : public engine::Component {
public:
    float delay = 0;
    TutorialLocationFocus location = TutorialLocationFocus::None;
    bool check = true;

protected:
    void Start() override;

private:
    engine::Routine SendAfterDelay();
};

// Bobs its first child to local y `targetY` and back over `duration`
// seconds, endlessly.
class ArrowController : public engine::Component {
public:
    float duration = 1;
    float targetY = -1;

protected:
    void Start() override;
};
