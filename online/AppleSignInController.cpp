/*
 * Links a player's Apple account to Firebase, and at start asks Apple whether an earlier login
 * still holds. The interactive path runs from PerformLoginWithAppleIdAndFirebase through Apple's
 * answer into PerformFirebaseAuthentication, and from there into the cloud exchange. Two
 * preferences join one session to the next: the user ID stored after Apple's answer and the flag
 * "LoginApple" set after Firebase's answer, which Start and AttemptQuickLogin read.
 */
#include "online/AppleSignInController.h"

#include "backend_client/samples/Utils.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/KeepThroughSceneChanges.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "online/LoginPanelController.h"
#include "platform/FirebaseAuth.h"
#include "platform/SignIn.h"

namespace {

constexpr int kNonceLength = 32;

}  // namespace

void AppleSignInController::Start() {
    KeepThroughSceneChanges(*this);
    // Set before the quick login, which may fall back to PerformLoginWithAppleIdAndFirebase; that
    // method refuses to run while supported_ is false.
    supported_ = platform::AppleAuth::IsSupported();
    if (supported_ && engine::Prefs().GetInt("LoginApple") == 1) AttemptQuickLogin();
}

std::optional<std::string> AppleSignInController::GenerateRandomString(int length) {
    return ZTR::Utils::GenerateRandomString(length);
}

std::string AppleSignInController::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return ZTR::Utils::GenerateSHA256NonceFromRawNonce(rawNonce);
}

// One random nonce serves both services. Apple gets its SHA-256 hash, and Firebase later gets the
// raw text, hashes it and compares the result with the hash inside Apple's token. Sending both the
// same form would make the Firebase sign-in fail.
void AppleSignInController::PerformLoginWithAppleIdAndFirebase() {
    const auto rawNonce = GenerateRandomString(kNonceLength);
    if (!supported_ || !rawNonce) {
        LoginPanelController::ShowFail("Sign in with Apple is not available");
        return;
    }
    // The answer arrives later, so the callback holds a Ref and gives up silently if the
    // controller is gone by then.
    engine::Ref<AppleSignInController> self(this);
    platform::AppleAuth::LoginWithAppleId(
        GenerateSHA256NonceFromRawNonce(*rawNonce),
        [self, rawNonce = *rawNonce](const platform::SignInResult& apple) {
            AppleSignInController* controller = self.Get();
            if (!controller) return;
            if (apple.status != platform::SignInResult::Status::Completed) {
                LoginPanelController::ShowFail(apple.error);
                return;
            }
            engine::Prefs().SetString(AppleUserIdKey, apple.userId);
            controller->PerformFirebaseAuthentication(apple, rawNonce, false);
        });
}

void AppleSignInController::PerformFirebaseAuthentication(const platform::SignInResult& credential,
                                                          const std::string& rawNonce,
                                                          bool ignoreCheckData) {
    FirebaseServiceController* firebase = FirebaseServiceController::Instance();
    if (!firebase || !firebase->auth) {
        if (!ignoreCheckData)
            LoginPanelController::ShowFail(
                "SignInWithCredentialAsync encountered an error: FirebaseAuth is not found");
        return;
    }
    // Also stores the Apple user ID that the login callback has just set.
    engine::Prefs().Save();
    firebase->auth->SignInWithCredential(
        {platform::SignInProvider::Apple, credential.token, rawNonce},
        [ignoreCheckData](const platform::AuthOutcome& outcome) {
            // In this mode even a failure stays silent, and "LoginApple" keeps its old value.
            if (ignoreCheckData) return;
            if (outcome.status != platform::TaskStatus::Completed) {
                LoginPanelController::ShowFail(outcome.error);
                return;
            }
            // Set once Firebase has accepted the credential, so a first login that fails halfway
            // does not count as a returning player at the next start.
            engine::Prefs().SetInt("LoginApple", 1);
            engine::Prefs().Save();
            if (FirebaseServiceController* firebase = FirebaseServiceController::Instance())
                firebase->SaveDataToDatabase(LoginPanelController::ShowLinked,
                                             LoginPanelController::ShowFail);
        });
}

void AppleSignInController::AttemptQuickLogin() {
    const std::string userId = engine::Prefs().GetString(AppleUserIdKey);
    engine::Ref<AppleSignInController> self(this);
    platform::AppleAuth::GetCredentialState(
        userId, [self, userId](platform::AppleAuth::CredentialState state) {
            AppleSignInController* controller = self.Get();
            if (!controller) return;
            switch (state) {
                case platform::AppleAuth::CredentialState::Revoked:
                    engine::log::Info("User ID was revoked. Go to login screen.");
                    controller->PerformLoginWithAppleIdAndFirebase();
                    return;
                case platform::AppleAuth::CredentialState::NotFound:
                    engine::log::Info("User ID was not found. Go to login screen");
                    controller->PerformLoginWithAppleIdAndFirebase();
                    return;
                case platform::AppleAuth::CredentialState::Authorized:
                    // Leads to the check of the restored Firebase user below; the other two states
                    // have returned already.
                    break;
            }
            engine::log::Info("Apple user " + userId + " is still authorized");
            // Firebase restored its signed-in user at start; the Apple tokens
            // are single-use and never kept, so they are not sent again.
            FirebaseServiceController* firebase = FirebaseServiceController::Instance();
            // A missing Firebase user is logged here and nothing more: no login starts and the
            // flag stays set.
            if (!firebase || !firebase->auth || !firebase->auth->CurrentUser())
                engine::log::Warning("no Firebase user was restored; the Apple login is needed");
        });
}
