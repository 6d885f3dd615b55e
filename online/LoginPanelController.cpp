/*
 * Builds and runs the account popups: logging in, managing a linked account and confirming its
 * deletion. The login popup keeps its pages as states of one state machine; a button starts a
 * service's login, and the outcome comes back through the static ShowFail and ShowLinked, which
 * find the panel through a shared reference and do nothing without one. Claim, continue and
 * log-out end in a short wait and a load of the reset scene, while closing the login popup loads
 * it only after a cloud record has replaced the local one.
 */
#include "online/LoginPanelController.h"

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ui/MessagePanel.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/StateMachine.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/OpenAdsController.h"
#include "online/APIController.h"
#include "online/AccountTransactionController.h"
#include "online/AppleSignInController.h"
#include "online/FacebookController.h"
#include "online/LoginArt.h"
#include "online/SettingLinks.h"
#include "platform/SignIn.h"
#include "progression/TopBarController.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Real seconds between a click and the load of the reset scene. Claim and continue start the
// panel's "Disappear" animation first, so their waits give it time to be seen.
constexpr double kClaimRestartSeconds = 0.75;
constexpr double kContinueRestartSeconds = 0.5;
constexpr double kLogOutRestartSeconds = 0.05;
const engine::Color kFailRed = engine::Color::Bytes(0xD2, 0x3A, 0x3A);

// The reference is made on first use, so it does not depend on the order in which static objects
// are built. Each Spawn overwrites it, and outcomes go to the panel spawned last.
engine::Ref<LoginPanelController>& PresentPanel() {
    static engine::Ref<LoginPanelController> panel;
    return panel;
}

void PlaySound(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

void LoadReset() {
    if (SceneController* scenes = SceneController::Instance())
        scenes->LoadScene(scene_names::kReset, true, false);
}

// Called before the Google and Apple logins begin, so the flag is already off when a sign-in
// screen can open.
void ForbidNextOpenAd() {
    if (OpenAdsController* openAds = OpenAdsController::Instance()) openAds->CanShowOpenAds = false;
}

// Both account popups open the terms through here, and the address comes from the game settings,
// so changing it needs no change in this code.
void OpenTerms() {
    setting_links::Open(engine::GameSettings().GetString("signin", "terms_url"));
}

// An icon of the "Login" atlas, pinned at `position` of `parent`.
engine::Image* AddIcon(GameObject* parent, const std::string& name, const char* sprite,
                       Vec2 position, Vec2 size) {
    GameObject* icon = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, position, size);
    engine::Image* image = engine::AddImage(icon, login_art::kAtlas, sprite);
    // A badge lies on top of its button, so it must not catch the taps meant for the button.
    image->raycastTarget = false;
    return image;
}

// A gentle bob that keeps a state's picture alive.
void Bob(GameObject* object, engine::Component* owner) {
    auto& tweens = engine::Tweens();
    engine::Transform& t = object->transform();
    // The resting place is read once and both moves aim at fixed points, so the endless loop does
    // not drift. Call this after the object has been positioned. One round takes 1.6 seconds.
    const Vec2 at = t.localPosition;
    tweens.NewSequence()
        .Append(tweens.MoveLocal(t, {at.x, at.y + 14}, 0.8).SetEase(engine::Ease::InOutSine))
        .Append(tweens.MoveLocal(t, at, 0.8).SetEase(engine::Ease::InOutSine))
        .SetLoops(-1)
        .SetOwner(owner);
}

// An account button: the service's badge left of its label.
engine::Button* AddAccountButton(GameObject* parent, const std::string& name,
                                 const std::string& label, const char* sprite, const char* badge,
                                 Vec2 position) {
    engine::Button* button = AddLabelledButton(parent, name, label, sprite, position, {620, 130});
    // The badge covers x from -288 to -192 on a button whose left edge is at -310.
    AddIcon(&button->gameObject(), name + "Badge", badge, {-240, 0}, {96, 96});
    return button;
}

// The name is more than a label: Show passes it to the state machine to pick the page, and
// CurrentState returns it. Renaming a state means changing those calls too.
GameObject* AddState(GameObject* machine, const char* name) {
    GameObject* state = engine::CreateUiObject(name, machine, {0.5f, 0.5f}, {0, 0}, {900, 1000});
    state->AddComponent<engine::State>();
    // Pages start hidden, so that they do not lie over one another before the state machine shows
    // its first one.
    state->SetActive(false);
    return state;
}

// The turning hourglass of a wait.
void AddSpinner(GameObject* parent, engine::Component* owner) {
    GameObject* glass =
        engine::CreateUiObject("Spinner", parent, {0.5f, 0.5f}, {0, 80}, {180, 220});
    engine::AddImage(glass, engine::art::kUiAtlas, engine::art::ui::kHourglass)->raycastTarget =
        false;
    auto& tweens = engine::Tweens();
    engine::Transform& turning = glass->transform();
    // The hourglass rests, turns half way, rests and completes the turn, 1.6 seconds in all. The
    // angles are absolute, and since 360 looks the same as 0, no jump shows when the loop starts
    // again.
    tweens.NewSequence()
        .AppendInterval(0.4)
        .Append(tweens.RotateLocal(turning, 180, 0.4).SetEase(engine::Ease::InOutBack))
        .AppendInterval(0.4)
        .Append(tweens.RotateLocal(turning, 360, 0.4).SetEase(engine::Ease::InOutBack))
        .SetLoops(-1)
        .SetOwner(owner);
}

}  // namespace

// --- LoginPanelController ---

LoginPanelController* LoginPanelController::Spawn() {
    // The atlas has to be registered before the first AddIcon below asks for one of its sprites.
    login_art::Register();
    PopupParts popup = CreatePopup("LoginPanel", {940, 1240}, "Save Your Progress");
    auto* panel = popup.root->AddComponent<LoginPanelController>();
    // From here on, ShowFail and ShowLinked reach this panel.
    PresentPanel() = engine::Ref<LoginPanelController>(panel);
    popup.close->gameObject().SetName("LoginClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);

    GameObject* machine =
        engine::CreateUiObject("States", popup.window, {0.5f, 0.5f}, {0, -20}, {900, 1000});
    auto* states = machine->AddComponent<engine::StateMachine>();
    // Index 0 is "InitState" because it is the first state added below. Putting another state
    // before it would change the page the popup opens on.
    states->initialState = 0;
    panel->stateMachine = states;

    GameObject* init = AddState(machine, "InitState");
    Bob(&AddIcon(init, "Cloud", login_art::kCloud, {0, 330}, {220, 220})->gameObject(), panel);
    AddBodyText(init, "Hint", "Link an account to keep your progress safe and play on any device.",
                {0, 160}, {800, 130}, 40);
    // Connects a button to a click method of the panel and hands the button back, so that a call
    // can go on to add a marker component to it.
    auto bind = [panel](engine::Button* button, void (LoginPanelController::*click)()) {
        button->onClick.Add([panel, click] { (panel->*click)(); }, panel);
        return button;
    };
    // Read once, while the popup is built. It decides whether the log-out and delete buttons show,
    // and they do not follow a login made later in the same popup.
    const bool linked = AccountTransactionController::IsLoggedIn();
    bind(AddAccountButton(init, "LoginFacebook", "Facebook", engine::art::ui::kButtonBlue,
                          login_art::kFacebook, {0, 20}),
         &LoginPanelController::OnClickFacebookLogin);
    bind(AddAccountButton(init, "LoginGoogle", "Google", engine::art::ui::kButtonOrange,
                          login_art::kGoogle, {0, -130}),
         &LoginPanelController::OnClickLoginGoogle)
        ->gameObject()
        .AddComponent<ActiveBtnLoginGoogle>();
    // The button is built on every platform; its marker component hides it at Start where Apple's
    // sign-in is not supported.
    bind(AddAccountButton(init, "LoginApple", "Apple", engine::art::ui::kButtonGrey,
                          login_art::kApple, {0, -280}),
         &LoginPanelController::OnClickLoginApple)
        ->gameObject()
        .AddComponent<ActiveBtnLoginApple>();
    engine::Button* logOut =
        bind(AddLabelledButton(init, "LoginLogOut", "Log Out", engine::art::ui::kButtonOrange,
                               {-170, -280}, {300, 110}),
             &LoginPanelController::OnClickLogOut);
    engine::Button* remove =
        bind(AddLabelledButton(init, "LoginDeleteAccount", "Delete", engine::art::ui::kButtonRed,
                               {170, -280}, {300, 110}),
             &LoginPanelController::OnBtnDeleteAccountClick);
    logOut->gameObject().SetActive(linked);
    remove->gameObject().SetActive(linked);
    bind(AddLabelledButton(init, "LoginTerms", "Terms of Service", engine::art::ui::kButtonGrey,
                           {0, -410}, {420, 90}),
         &LoginPanelController::OnClickTermService);

    GameObject* processing = AddState(machine, "ProcessingState");
    AddSpinner(processing, panel);
    AddBodyText(processing, "Connecting", "Connecting to your account...", {0, -120}, {760, 90},
                46);

    GameObject* fail = AddState(machine, "FailState");
    engine::AddImage(
        engine::CreateUiObject("NoConnection", fail, {0.5f, 0.5f}, {0, 260}, {200, 200}),
        engine::art::kUiAtlas, engine::art::ui::kNoWifi)
        ->raycastTarget = false;
    AddBodyText(fail, "FailTitle", "We couldn't link your account", {0, 100}, {800, 80}, 46);
    // The text starts empty and is kept in failMessage, since the reason is known only when a
    // login fails.
    engine::Text* reason = AddBodyText(fail, "FailMessage", "", {0, -30}, {800, 160}, 36);
    reason->color = kFailRed;
    panel->failMessage = reason;

    GameObject* reward = AddState(machine, "NewAccountState");
    Bob(&AddIcon(reward, "RewardGem", login_art::kGem, {0, 250}, {220, 220})->gameObject(), panel);
    // The amount is written out here, while OnClickClaim pays kLinkRewardGems. Change the two
    // together.
    AddBodyText(reward, "RewardAmount", "x30", {0, 100}, {400, 90}, 64);
    AddBodyText(reward, "RewardHint",
                "Account linked! Here is a gift for keeping your progress safe.", {0, -40},
                {800, 130}, 40);
    bind(AddLabelledButton(reward, "LoginClaim", "Claim", engine::art::ui::kButtonGreen, {0, -250},
                           {420, 140}),
         &LoginPanelController::OnClickClaim);

    GameObject* welcome = AddState(machine, "WelcomeBackState");
    Bob(&AddIcon(welcome, "LinkedCloud", login_art::kCloud, {0, 250}, {240, 240})->gameObject(),
        panel);
    AddBodyText(welcome, "WelcomeTitle", "Welcome back!", {0, 70}, {800, 90}, 56);
    AddBodyText(welcome, "WelcomeHint", "Your progress is linked to your account.", {0, -50},
                {800, 110}, 40);
    bind(AddLabelledButton(welcome, "LoginContinue", "Continue", engine::art::ui::kButtonGreen,
                           {0, -250}, {420, 140}),
         &LoginPanelController::OnClickContinue);
    PlaySound("ui_popup_open");
    return panel;
}

LoginPanelController* LoginPanelController::Present() {
    return PresentPanel().Get();
}

void LoginPanelController::ShowFail(const std::string& message) {
    // Login code can report a failure without holding a pointer to the popup; with no panel
    // present the message is dropped.
    if (LoginPanelController* panel = Present()) panel->ShowFailReason(message);
}

// Only the flag chooses the page. The message is accepted but not shown, which is why the
// parameter has no name.
void LoginPanelController::ShowLinked(const std::string&, bool isFirstTimeLoggedIn) {
    LoginPanelController* panel = Present();
    if (!panel) return;
    if (isFirstTimeLoggedIn) {
        panel->ShowNewAccountState();
    } else {
        panel->ShowWelcomeBackState();
    }
}

void LoginPanelController::Show(const char* state) {
    if (stateMachine) stateMachine->ChangeState(state);
}

std::string LoginPanelController::CurrentState() const {
    // Before the first state is entered, or without a state machine, there is no current state and
    // the name is empty.
    engine::State* state = stateMachine ? stateMachine->current() : nullptr;
    return state ? state->gameObject().name() : "";
}

void LoginPanelController::ShowFailReason(const std::string& message) {
    Show("FailState");
    if (failMessage) failMessage->text = message;
    PlaySound("sfx_purchase_fail");
}

void LoginPanelController::ShowNewAccountState() {
    // The flag belongs to the installation, not to the account: once one account has claimed,
    // linking a second new one here leads to the welcome page and pays nothing. It is set by the
    // claim, not by showing this page, so closing the popup unclaimed keeps the reward open.
    if (engine::Prefs().GetInt(kRewardClaimedKey) == 1) {
        ShowWelcomeBackState();
        return;
    }
    Show("NewAccountState");
    PlaySound("sfx_purchase_success");
}

void LoginPanelController::ShowWelcomeBackState() {
    Show("WelcomeBackState");
    PlaySound("sfx_purchase_success");
    if (AdsController* ads = AdsController::Instance()) ads->CheckLoadAds();
}

void LoginPanelController::OnClickFacebookLogin() {
    // The waiting page is shown before the login starts. In the other order, an outcome reported
    // during the call would be covered by the waiting page.
    Show("ProcessingState");
    FacebookController::LoginWithFaceBook();
}

void LoginPanelController::OnClickLoginGoogle() {
    ForbidNextOpenAd();
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
        firebase->LoginGoogle();
}

void LoginPanelController::OnClickLoginApple() {
    ForbidNextOpenAd();
    Show("ProcessingState");
    // Without the controller no login starts and no outcome would ever arrive, so the failure page
    // is shown at once to end the wait.
    if (AppleSignInController* apple = AppleSignInController::Instance()) {
        apple->PerformLoginWithAppleIdAndFirebase();
    } else {
        ShowFailReason("Sign in with Apple is not available");
    }
}

void LoginPanelController::OnClickClaim() {
    // The panel stays on screen for another 0.75 seconds, and a second tap in that time would pay
    // the gems again. The flag is not set back, because the scenes are about to be reloaded.
    if (!canInteract) return;
    canInteract = false;
    DataController* data = DataController::Instance();
    // The reward is added to the present balance: 120 gems become 150.
    if (data) data->SetGem(data->Gem() + kLinkRewardGems);
    engine::Prefs().SetInt(kRewardClaimedKey, 1);
    engine::Prefs().Save();
    FirebaseServiceController::LogEarn("gem", kLinkRewardGems, "gem_earn_login");
    APIController::LogResourceEarn("gem", kLinkRewardGems, "feature", "save_data");
    if (TopBarController* top = TopBarController::Instance())
        top->SpawnEarnRubyEffect(gameObject().transform().Position(), kLinkRewardGems);
    PlaySound("sfx_collect_gems");
    // The animation is played without the destroy that OnClickClose asks for, because this
    // component still has to run RestartAfter.
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play("Disappear");
    // The save is called before the restart routine begins, so the new balance is handed over
    // before the scenes are loaded again.
    if (data) data->SaveData(false);
    StartRoutine(RestartAfter(kClaimRestartSeconds));
}

void LoginPanelController::OnClickContinue() {
    // Claim and continue share this flag, so whichever acts first blocks the other and only one
    // restart is started.
    if (!canInteract) return;
    canInteract = false;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play("Disappear");
    StartRoutine(RestartAfter(kContinueRestartSeconds));
}

void LoginPanelController::OnClickLogOut() {
    // The log-out comes before the restart, so the reloaded scenes no longer start from the linked
    // account.
    AccountTransactionController::LogOut();
    StartRoutine(RestartAfter(kLogOutRestartSeconds));
}

void LoginPanelController::OnBtnDeleteAccountClick() {
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
        firebase->DeleteAccount();
}

void LoginPanelController::OnClickTermService() {
    OpenTerms();
}

// A record taken from the cloud must not stay behind the scenes shown now,
// so closing after one restarts them.
void LoginPanelController::OnClickClose() {
    FirebaseServiceController* firebase = FirebaseServiceController::Instance();
    if (firebase && firebase->cloudRecordReplaced) {
        // Cleared as the reload is requested, so that closing a login popup later does not restart
        // the scenes a second time for the same record.
        firebase->cloudRecordReplaced = false;
        LoadReset();
    }
    PlayDisappearAndDestroy(gameObject());
}

engine::Routine LoginPanelController::RestartAfter(double realSeconds) {
    // The wait counts real time, so a paused or slowed game clock does not hold the restart back.
    co_await engine::WaitForSecondsRealtime(realSeconds);
    // The reload below already brings in the record taken from the cloud, so the flag is cleared
    // to spare a further restart on close. The controllers are looked up after the wait, so no
    // pointer to them is held across it.
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
        firebase->cloudRecordReplaced = false;
    LoadReset();
}

// --- LogoutPanelController ---

LogoutPanelController* LogoutPanelController::Spawn() {
    login_art::Register();
    PopupParts popup = CreatePopup("LogoutPanel", {900, 1000}, "Your Account");
    auto* panel = popup.root->AddComponent<LogoutPanelController>();
    popup.close->gameObject().SetName("LogoutClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    GameObject* w = popup.window;
    Bob(&AddIcon(w, "LinkedCloud", login_art::kCloud, {0, 260}, {200, 200})->gameObject(), panel);
    AddBodyText(w, "Linked", "Your progress is saved to your account.", {0, 110}, {780, 100}, 40);
    // Both account buttons log out the same way, so they share one handler. The button's object is
    // returned because Start shows or hides the whole button, badge included.
    auto logOut = [panel](engine::Button* button) {
        button->onClick.Add([panel] { panel->OnClickLogOut(); }, panel);
        return &button->gameObject();
    };
    // The Facebook and Google buttons are built at the same place, {0, -40}. Start must leave just
    // one of them active, or they would overlap.
    panel->goBtnFacebook = engine::Ref<GameObject>(
        logOut(AddAccountButton(w, "LogoutFacebook", "Log Out", engine::art::ui::kButtonBlue,
                                login_art::kFacebook, {0, -40})));
    panel->goBtnGoogle = engine::Ref<GameObject>(
        logOut(AddAccountButton(w, "LogoutGoogle", "Log Out", engine::art::ui::kButtonOrange,
                                login_art::kGoogle, {0, -40})));
    AddLabelledButton(w, "LogoutDeleteAccount", "Delete Account", engine::art::ui::kButtonRed,
                      {0, -200}, {520, 120})
        ->onClick.Add([panel] { panel->OnBtnDeleteAccountClick(); }, panel);
    AddLabelledButton(w, "LogoutTerms", "Terms of Service", engine::art::ui::kButtonGrey, {0, -340},
                      {420, 90})
        ->onClick.Add([panel] { panel->OnClickTermService(); }, panel);
    PlaySound("ui_popup_open");
    return panel;
}

void LogoutPanelController::Start() {
    // Facebook takes precedence when both are linked, and its button is also the one shown when
    // neither is. The Google button appears only for a Google login without a Facebook one.
    const bool facebook = AccountTransactionController::IsLoggedInFB();
    const bool google = !facebook && AccountTransactionController::IsLoggedInGoogle();
    if (goBtnFacebook) goBtnFacebook->SetActive(!google);
    if (goBtnGoogle) goBtnGoogle->SetActive(google);
}

void LogoutPanelController::OnClickLogOut() {
    AccountTransactionController::LogOut();
    StartRoutine(RestartAfter(kLogOutRestartSeconds));
}

// Going through a routine means that the scenes are loaded after the wait and not from inside the
// button's own callback.
engine::Routine LogoutPanelController::RestartAfter(double realSeconds) {
    co_await engine::WaitForSecondsRealtime(realSeconds);
    LoadReset();
}

void LogoutPanelController::OnBtnDeleteAccountClick() {
    // Nothing is deleted at this point. The account is touched only by the confirm button of the
    // popup opened next, so closing that one leaves it linked.
    OnClickClose();
    DeleteAccountPanel::Spawn();
}

void LogoutPanelController::OnClickTermService() {
    OpenTerms();
}

void LogoutPanelController::OnClickClose() {
    PlayDisappearAndDestroy(gameObject());
}

// --- DeleteAccountPanel ---

DeleteAccountPanel* DeleteAccountPanel::Spawn() {
    // This popup uses only the common UI art, so it does not register the login atlas as the other
    // two do.
    PopupParts popup = CreatePopup("DeleteAccountPanel", {880, 820}, "Delete Account");
    auto* panel = popup.root->AddComponent<DeleteAccountPanel>();
    popup.close->gameObject().SetName("DeleteAccountClose");
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    AddBodyText(popup.window, "Warning",
                "Your saved progress will be removed from the cloud and from this device. This "
                "cannot be undone.",
                {0, 120}, {760, 240}, 40);
    AddLabelledButton(popup.window, "DeleteAccountConfirm", "Delete", engine::art::ui::kButtonRed,
                      {0, -180}, {420, 140})
        ->onClick.Add([panel] { panel->OnClickConfirm(); }, panel);
    PlaySound("ui_popup_open");
    return panel;
}

void DeleteAccountPanel::OnClickConfirm() {
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
        firebase->DeleteAccount();
    // The popup closes right after the request, or at once when there is no controller, and does
    // not wait for an outcome.
    OnClickClose();
}

void DeleteAccountPanel::OnClickClose() {
    // The close button comes straight here, which makes it the way out without deleting.
    PlayDisappearAndDestroy(gameObject());
}

// --- button markers ---

void ActiveBtnLoginApple::Start() {
    // This only ever hides: where Apple's sign-in is supported, the button keeps the state it was
    // built with.
    if (!platform::AppleAuth::IsSupported()) gameObject().SetActive(false);
}
