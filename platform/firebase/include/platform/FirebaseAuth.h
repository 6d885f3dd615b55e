#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/CallJournal.h"
#include "platform/SignIn.h"

namespace platform {

// A player signed in to Firebase: the user id is the same for one account of
// one provider on every device.
struct FirebaseUser {
    std::string userId;
    std::string displayName;
    std::string provider;  // "facebook", "google", "apple"
};

// A provider's credential for Firebase: its token, and for Apple the raw
// nonce the identity token was asked with.
struct AuthCredential {
    SignInProvider provider = SignInProvider::Facebook;
    std::string token;
    std::string rawNonce;
};

// How a Firebase task ended.
enum class TaskStatus { Completed, Canceled, Faulted };

struct AuthOutcome {
    TaskStatus status = TaskStatus::Faulted;
    FirebaseUser user;
    std::string error;
};

// Firebase Authentication. The stand-in accepts the sign-in stand-ins'
// credentials and keeps the signed-in user per data folder in
// "firebase_auth.json", so it is signed in again at the next start. Sign-in
// completes on the main thread after a delay of real time; a test may cancel
// or fail the next one.
class FirebaseAuth {
public:
    static FirebaseAuth& DefaultInstance();

    void SignInWithCredential(const AuthCredential& credential,
                              std::function<void(const AuthOutcome&)> done);
    // The signed-in user, none when signed out.
    std::optional<FirebaseUser> CurrentUser() const;
    void SignOut();

    // The user id Firebase gives `account` of `provider`.
    static std::string UserIdOf(SignInProvider provider, const std::string& account);

    // --- the stand-in's script ---
    void CancelNextSignIn() { next_ = TaskStatus::Canceled; }
    void FailNextSignIn(std::string reason) {
        next_ = TaskStatus::Faulted;
        failure_ = std::move(reason);
    }
    void SetDelay(double realSeconds) { delay_ = realSeconds; }
    CallJournal& Calls();
    void Reset();

private:
    AuthOutcome Answer(const AuthCredential& credential);

    std::optional<TaskStatus> next_;
    std::string failure_;
    double delay_ = 0.2;
};

}  // namespace platform
