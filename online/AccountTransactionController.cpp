/*
 * Reports which logins are active and ends them. Nothing is cached here: the queries read the SDK
 * or the preferences afresh, so a change made by LogOut shows in the next query. LogOut works
 * provider by provider, then saves the preferences and loads the reset scene.
 */
#include "online/AccountTransactionController.h"

#include "core/FirebaseServiceController.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "online/FacebookController.h"
#include "online/LoginPanelController.h"
#include "platform/SignIn.h"

namespace {

void SignOutOfFirebase() {
    if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
        firebase->SignOutAuth();
}

}  // namespace

bool AccountTransactionController::IsLoggedInFB() {
    return platform::FacebookSdk::IsLoggedIn();
}

bool AccountTransactionController::IsLoggedInApple() {
    return engine::Prefs().GetInt("LoginApple") == 1;
}

bool AccountTransactionController::IsLoggedInGoogle() {
    return engine::Prefs().GetInt("LoginGoogle") == 1;
}

bool AccountTransactionController::IsLoggedIn() {
    return IsLoggedInFB() || IsLoggedInApple() || IsLoggedInGoogle();
}

// The checks are separate ifs, so a player linked to both Facebook and Google passes through both
// branches. Firebase is signed out in each branch; for Facebook, LogOutFacebook does it.
void AccountTransactionController::LogOut() {
    if (IsLoggedInFB()) FacebookController::LogOutFacebook();
    if (IsLoggedInGoogle()) {
        engine::Prefs().SetInt("LoginGoogle", 0);
        platform::GoogleSignIn::SignOut();
        SignOutOfFirebase();
    }
    if (IsLoggedInApple()) {
        engine::Prefs().SetInt("LoginApple", 0);
        SignOutOfFirebase();
    }
    // Stores the cleared flags before the reset scene is loaded.
    engine::Prefs().Save();
    if (SceneController* scenes = SceneController::Instance())
        scenes->LoadScene(scene_names::kReset, true, false);
}

void AccountTransactionController::SpawnLoginPanel() {
    LoginPanelController::Spawn();
}
