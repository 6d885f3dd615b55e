#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class StateMachine;
class Text;
}  // namespace engine

// The login popup: Facebook, Google and Apple login, the wait, the outcome
// (a failure with its reason, a new account's one-time reward of 30 gems, or
// a returning account's welcome back) and the restart of the scenes that
// shows the record taken from the cloud. Its states are the children of its
// state machine: "InitState", "ProcessingState", "FailState",
// "NewAccountState", "WelcomeBackState".
class LoginPanelController : public engine::Component {
public:
    static constexpr int kLinkRewardGems = 30;
    // Set once the link reward was paid on this installation.
    static constexpr const char* kRewardClaimedKey = "LoginRewardClaimed";

    engine::Ref<engine::Text> failMessage;
    engine::Ref<engine::StateMachine> stateMachine;
    bool canInteract = true;  // the claim and continue buttons act once

    static LoginPanelController* Spawn();
    // The login panel open in the scene, if any.
    static LoginPanelController* Present();
    // The outcome of a login, shown on the present panel (if any).
    static void ShowFail(const std::string& message);
    static void ShowLinked(const std::string& message, bool isFirstTimeLoggedIn);

    void ShowFailReason(const std::string& message);
    // The reward, or Continue once this installation has had the reward.
    void ShowNewAccountState();
    void ShowWelcomeBackState();
    // The name of the state shown ("" before the first).
    std::string CurrentState() const;

    void OnClickFacebookLogin();
    void OnClickLoginGoogle();
    void OnClickLoginApple();
    void OnClickClaim();
    void OnClickContinue();
    void OnClickLogOut();
    void OnBtnDeleteAccountClick();
    void OnClickTermService();
    void OnClickClose();

private:
    void Show(const char* state);
    engine::Routine RestartAfter(double realSeconds);
};

// The account popup of a linked player: which account is linked, log-out,
// account deletion and the terms.
class LogoutPanelController : public engine::Component {
public:
    engine::Ref<engine::GameObject> goBtnFacebook;
    engine::Ref<engine::GameObject> goBtnGoogle;

    static LogoutPanelController* Spawn();

    void OnClickLogOut();
    // Closes this popup and opens the delete-account confirmation.
    void OnBtnDeleteAccountClick();
    void OnClickTermService();
    void OnClickClose();

protected:
    void Start() override;

private:
    engine::Routine RestartAfter(double realSeconds);
};

// The confirmation of an account's deletion.
class DeleteAccountPanel : public engine::Component {
public:
    static DeleteAccountPanel* Spawn();
    void OnClickConfirm();
    void OnClickClose();
};

// Hides its button when it starts where Sign in with Apple is not offered.
class ActiveBtnLoginApple : public engine::Component {
protected:
    void Start() override;
};

// The Google button's marker; the Google login is offered everywhere.
class ActiveBtnLoginGoogle : public engine::Component {};
