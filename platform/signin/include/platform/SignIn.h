#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/CallJournal.h"

namespace platform {

// The account services a player may link the game to.
enum class SignInProvider { Facebook, Google, Apple };
// "facebook", "google", "apple".
const char* ProviderName(SignInProvider provider);
std::optional<SignInProvider> ProviderByName(const std::string& name);

// The outcome of a sign-in dialog. On success `token` is the credential the
// provider hands out (the Facebook access token, the Google ID token, the
// Apple identity token), which Firebase Authentication accepts.
struct SignInResult {
    enum class Status { Completed, Canceled, Faulted } status = Status::Faulted;
    std::string userId;  // the provider's id of the account
    std::string token;
    std::string error;  // why it did not complete
};
using SignInCallback = std::function<void(const SignInResult&)>;

// The stand-in's dialogs: each answers on the main thread after a short delay
// of real time, with the answer a test or script set for the provider's next
// dialog, else with the provider's default account (setting "signin"
// "<provider>_account"). An account name is 1 to kMostAccountChars printable
// characters. Which accounts are signed in is kept per data folder in
// "signin_accounts.json".
class SignInDialogs {
public:
    static constexpr size_t kMostAccountChars = 64;

    // What the next dialog of `provider` answers.
    struct Answer {
        enum class Kind { Account, Cancel, Fail } kind = Kind::Account;
        std::string text;  // the account, or the failure's text
    };
    // False (nothing changes) for an account name that is not usable.
    static bool ScriptNext(SignInProvider provider, Answer answer);
    static bool IsAccountName(const std::string& account);

    // The credential of `account` at `provider`, and back: the account a
    // credential stands for, or none when it is no credential of this provider.
    static std::string TokenOf(SignInProvider provider, const std::string& account);
    static std::optional<std::string> AccountOfToken(SignInProvider provider,
                                                     const std::string& token);

    static void SetDelay(double realSeconds);
    static CallJournal& Calls();
    static void Reset();
};

// The Facebook SDK.
class FacebookSdk {
public:
    static bool IsInitialized();
    // Initialises the SDK; `onInit` follows on the main thread. `onHideGame`
    // hears false when the SDK's dialog covers the game and true when it is
    // gone again.
    static void Init(std::function<void()> onInit, std::function<void(bool)> onHideGame);
    static void ActivateApp();
    static bool IsLoggedIn();
    // The access token of the logged-in user, "" without one.
    static std::string AccessToken();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         SignInCallback callback);
    static void LogOut();

    // --- the stand-in's script: `account` logged in ("" none) ---
    static void SetLoggedIn(const std::string& account);
};

// Google Sign-In.
class GoogleSignIn {
public:
    static bool IsConfigured();
    static void Configure(const std::string& webClientId, bool requestIdToken);
    static void SignIn(SignInCallback callback);
    // Signs in again the account last signed in on this device without a
    // dialog; fails when there is none.
    static void SignInSilently(SignInCallback callback);
    static void SignOut();
};

// Sign in with Apple: offered only where the platform supports it (off by
// default, as on Android; the setting "signin"."apple_supported" or a test
// turns it on).
class AppleAuth {
public:
    enum class CredentialState { Authorized, Revoked, NotFound };
    static bool IsSupported();
    static void SetSupported(bool supported);
    // The login dialog asking for the full name and e-mail; the identity
    // token it hands out carries `hashedNonce`.
    static void LoginWithAppleId(const std::string& hashedNonce, SignInCallback callback);
    // Whether the Apple account `userId` still allows this app.
    static void GetCredentialState(const std::string& userId,
                                   std::function<void(CredentialState)> callback);
    // The account forgets this app (a test's step).
    static void Revoke(const std::string& userId);
};

}  // namespace platform
