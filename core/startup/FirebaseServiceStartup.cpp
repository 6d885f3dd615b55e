// The start-up half of FirebaseServiceController: the dependency check, the
// fetch of the remote configuration and the gate that loads the game once.

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "engine/Log.h"
#include "online/APIController.h"
#include "online/AccountTransactionController.h"
#include "platform/FirebaseAuth.h"
#include "platform/FirebaseDatabase.h"
#include "platform/RemoteConfig.h"

// Subscribes to the token and message events, then starts the chain that ends at the load gate:
// dependency check, OnDependencies, fetch, OnFetchCompleted, LoadGate. The completions hold a Ref
// instead of the bare pointer, so a result that arrives after the controller is gone is dropped.
void FirebaseServiceController::OnRegistration() {
    platform::FirebaseMessaging::TokenReceived().Add(
        [this](const std::string& token) { OnTokenReceived(token); }, this);
    platform::FirebaseMessaging::MessageReceived().Add(
        [this](const std::string& sender) { OnMessageReceived(sender); }, this);
    engine::Ref<FirebaseServiceController> self(this);
    platform::FirebaseApp::CheckAndFixDependenciesAsync()->OnCompleted(
        [self](engine::AsyncOperation& check) {
            if (FirebaseServiceController* firebase = self.Get()) {
                firebase->OnDependencies(
                    static_cast<const engine::AsyncResult<platform::DependencyStatus>&>(check));
            }
        });
}

void FirebaseServiceController::OnDependencies(
    const engine::AsyncResult<platform::DependencyStatus>& check) {
    // A check that ended without a value counts as UnavailableOther, so it takes the same path as
    // a bad status.
    const platform::DependencyStatus status =
        check.value().value_or(platform::DependencyStatus::UnavailableOther);
    if (status != platform::DependencyStatus::Available) {
        engine::log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                           platform::DependencyStatusName(status));
        // The game loads without Firebase too; this path sets neither auth nor database and leaves
        // isFirebaseInited alone.
        LoadGate();
        return;
    }
    isFirebaseInited = true;
    auth = &platform::FirebaseAuth::DefaultInstance();
    database = &platform::FirebaseDatabase::DefaultInstance();
    engine::Ref<FirebaseServiceController> self(this);
    platform::RemoteConfig::DefaultInstance().FetchAsync(0)->OnCompleted(
        [self](engine::AsyncOperation& task) {
            if (FirebaseServiceController* firebase = self.Get()) firebase->OnFetchCompleted(task);
        });
}

void FirebaseServiceController::OnFetchCompleted(const engine::AsyncOperation& task) {
    if (task.failed()) {
        engine::log::Error("cant fetch remote config");
        engine::log::Error(task.error());
    } else {
        // The load does not wait for the activation: it reads what is active.
        platform::RemoteConfig::DefaultInstance().ActivateAsync();
    }
    LoadGate();
}

void FirebaseServiceController::OnTokenReceived(const std::string& token) {
    APIController::SetFCMToken(token);
}

void FirebaseServiceController::OnMessageReceived(const std::string& sender) {
    engine::log::Info("Received a new message from: " + sender);
}

// Where the Firebase chain ends, whichever way it went. During StartUp's first second it only
// leaves a note in isPreLoadGame for StartUp to act on; after that it loads at once.
void FirebaseServiceController::LoadGate() {
    if (isLoadedGame) return;
    if (!isStarted) {
        isPreLoadGame = true;
        return;
    }
    LoadGame();
}

void FirebaseServiceController::LoadGame() {
    // Set before the load, so a later gate call or timer step finds it and cannot load again, even
    // when there was no DataController.
    isLoadedGame = true;
    if (DataController* data = DataController::Instance()) {
        data->LoadData(true);
    } else {
        engine::log::Error("the game cannot load: the first scene has no DataController");
    }
}

void FirebaseServiceController::Start() {
    StartRoutine(StartUp());
}

// Bounds the time of the load. A chain that ends at 0.5 s is noted and loads at 2 s, one that ends
// at 3 s loads right then, and one still open at 5 s is no longer waited for.
engine::Routine FirebaseServiceController::StartUp() {
    co_await engine::WaitForSeconds(1);
    isStarted = true;
    if (AccountTransactionController::IsLoggedInGoogle()) LogInGoogleSilently();
    co_await engine::WaitForSeconds(1);
    if (!isLoadedGame && isPreLoadGame) LoadGame();
    co_await engine::WaitForSeconds(3);
    if (!isLoadedGame) LoadGame();
}
