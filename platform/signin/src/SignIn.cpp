/*
 * Plays the Facebook, Google and Apple sign-in dialogs, answering after a delay with a scripted or
 * a default account. The login calls of the three services meet in RunDialog, which waits and then
 * takes its answer from DialogAnswer; the service's own handler next updates what is remembered
 * and then calls the caller back. Facebook and Google accounts are kept in a JSON file in the data
 * folder, while scripts, flags and Apple revocations live in the one State(). Tokens are not
 * stored: TokenOf derives them from the account name and AccountOfToken turns them back.
 */
#include "platform/SignIn.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "../../firebase/src/Delayed.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Storage.h"

namespace platform {
namespace {

constexpr const char* kAccountsFile = "signin_accounts.json";
constexpr const char* kTokenPrefix = "tv1.";

struct DialogState {
    // At most one waiting answer per provider: scripting a second one before a dialog has used the
    // first replaces it.
    std::map<SignInProvider, SignInDialogs::Answer> next;
    double delay = 0.3;
    bool facebookInitialized = false;
    bool googleConfigured = false;
    std::optional<bool> appleSupported;  // unset: the setting decides
    std::set<std::string> appleRevoked;
    std::function<void(bool)> facebookHidesGame;
};

DialogState& State() {
    static DialogState state;
    return state;
}

// --- the signed-in accounts of this data folder ---

std::filesystem::path AccountsFile() {
    return engine::PersistentDataPath() / kAccountsFile;
}

// Gives an object in every case, so callers can look up, set or erase keys without checking. With
// exceptions turned off, parse returns a discarded value for broken text, and that is not an
// object either.
nlohmann::json ReadAccounts() {
    if (!engine::Application::Current()) return nlohmann::json::object();
    auto text = engine::ReadFile(AccountsFile());
    if (!text) return nlohmann::json::object();
    auto accounts = nlohmann::json::parse(*text, nullptr, false);
    return accounts.is_object() ? accounts : nlohmann::json::object();
}

// The name is checked again on reading, since the file may hold anything by then; an entry that is
// not a usable name counts as not signed in.
std::string StoredAccount(SignInProvider provider) {
    const nlohmann::json accounts = ReadAccounts();
    const auto entry = accounts.find(ProviderName(provider));
    if (entry == accounts.end() || !entry->is_string()) return "";
    std::string account = entry->get<std::string>();
    return SignInDialogs::IsAccountName(account) ? account : "";
}

// Reads the whole file and changes one key, so the other provider's entry survives the write. An
// empty account removes the key, which is how a logout is stored.
void StoreAccount(SignInProvider provider, const std::string& account) {
    if (!engine::Application::Current()) return;
    nlohmann::json accounts = ReadAccounts();
    if (account.empty()) {
        accounts.erase(ProviderName(provider));
    } else {
        accounts[ProviderName(provider)] = account;
    }
    engine::WriteFileAtomic(AccountsFile(), accounts.dump(2));
}

std::string DefaultAccount(SignInProvider provider) {
    engine::Application* app = engine::Application::Current();
    if (!app) return "";
    std::string account =
        app->settings().GetString("signin", std::string(ProviderName(provider)) + "_account");
    return SignInDialogs::IsAccountName(account) ? account : "";
}

// The account name doubles as the provider's user id, which is why the login handlers can store
// userId as the account.
SignInResult Completed(SignInProvider provider, const std::string& account) {
    SignInResult result;
    result.status = SignInResult::Status::Completed;
    result.userId = account;
    result.token = SignInDialogs::TokenOf(provider, account);
    return result;
}

SignInResult Ended(SignInResult::Status status, std::string error) {
    SignInResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// The dialog's answer: the scripted one (used up), else the default account.
SignInResult DialogAnswer(SignInProvider provider) {
    auto& next = State().next;
    SignInDialogs::Answer answer;
    if (auto scripted = next.find(provider); scripted != next.end()) {
        answer = scripted->second;
        next.erase(scripted);
    } else {
        answer.text = DefaultAccount(provider);
        if (answer.text.empty()) return Ended(SignInResult::Status::Faulted, "no account");
    }
    switch (answer.kind) {
        case SignInDialogs::Answer::Kind::Cancel:
            return Ended(SignInResult::Status::Canceled, "The user canceled the sign-in");
        case SignInDialogs::Answer::Kind::Fail:
            return Ended(SignInResult::Status::Faulted, answer.text);
        case SignInDialogs::Answer::Kind::Account:
            break;
    }
    return Completed(provider, answer.text);
}

// Shows the provider's dialog; its answer reaches `callback` after the delay.
void RunDialog(SignInProvider provider, std::function<void(const SignInResult&)> callback) {
    SignInDialogs::Calls().Record("dialog", {{"provider", ProviderName(provider)}});
    AfterRealSeconds(State().delay, [provider, callback = std::move(callback)] {
        const SignInResult result = DialogAnswer(provider);
        // The callback gets its result from a local copy, so it may script the next answer or open
        // another dialog without disturbing this one.
        if (callback) callback(result);
    });
}

// Two lowercase digits per byte: "Bob" becomes "426f62". The loop takes unsigned bytes because a
// negative char would index outside the digit table.
std::string Hex(const std::string& text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex.push_back(kDigits[c >> 4]);
        hex.push_back(kDigits[c & 15]);
    }
    return hex;
}

// The reverse of Hex: "6f" gives 6 * 16 + 15 = 111, the letter o. An odd length or another
// character, capital A to F included, gives none, so an account has just one accepted spelling in
// a token.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string text;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        text.push_back(static_cast<char>(high * 16 + low));
    }
    return text;
}

}  // namespace

const char* ProviderName(SignInProvider provider) {
    switch (provider) {
        case SignInProvider::Facebook:
            return "facebook";
        case SignInProvider::Google:
            return "google";
        case SignInProvider::Apple:
            return "apple";
    }
    return "facebook";
}

std::optional<SignInProvider> ProviderByName(const std::string& name) {
    for (SignInProvider provider :
         {SignInProvider::Facebook, SignInProvider::Google, SignInProvider::Apple}) {
        if (name == ProviderName(provider)) return provider;
    }
    return std::nullopt;
}

// --- SignInDialogs ---

bool SignInDialogs::IsAccountName(const std::string& account) {
    return !account.empty() && account.size() <= kMostAccountChars &&
           std::all_of(account.begin(), account.end(),
                       [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

bool SignInDialogs::ScriptNext(SignInProvider provider, Answer answer) {
    // The name rule applies to accounts alone: a Fail answer carries free text, and the text of a
    // Cancel is not used.
    if (answer.kind == Answer::Kind::Account && !IsAccountName(answer.text)) return false;
    State().next[provider] = std::move(answer);
    return true;
}

// Depends on nothing but its arguments, so an account has the same token in every run: "Bob" at
// Google gives "tv1.google.426f62".
std::string SignInDialogs::TokenOf(SignInProvider provider, const std::string& account) {
    return std::string(kTokenPrefix) + ProviderName(provider) + "." + Hex(account);
}

std::optional<std::string> SignInDialogs::AccountOfToken(SignInProvider provider,
                                                         const std::string& token) {
    // The provider's name and the dot after it are part of the prefix, so a Google token is
    // refused when asked about as an Apple one.
    const std::string prefix = std::string(kTokenPrefix) + ProviderName(provider) + ".";
    // A token no longer than the prefix names no account and is turned away before the rest is cut
    // off and decoded.
    if (token.size() <= prefix.size() || token.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    auto account = FromHex(std::string_view(token).substr(prefix.size()));
    if (!account || !IsAccountName(*account)) return std::nullopt;
    return account;
}

void SignInDialogs::SetDelay(double realSeconds) {
    State().delay = realSeconds;
}

CallJournal& SignInDialogs::Calls() {
    static CallJournal journal("signin_calls.jsonl");
    return journal;
}

void SignInDialogs::Reset() {
    State() = DialogState{};
    Calls().Clear();
}

// --- FacebookSdk ---

bool FacebookSdk::IsInitialized() {
    return State().facebookInitialized;
}

void FacebookSdk::Init(std::function<void()> onInit, std::function<void(bool)> onHideGame) {
    SignInDialogs::Calls().Record("facebook_init");
    // Set before onInit is scheduled, so IsInitialized already answers true while onInit is still
    // to come.
    State().facebookInitialized = true;
    State().facebookHidesGame = std::move(onHideGame);
    AfterRealSeconds(0, [onInit = std::move(onInit)] {
        if (onInit) onInit();
    });
}

void FacebookSdk::ActivateApp() {
    SignInDialogs::Calls().Record("facebook_activate_app");
}

bool FacebookSdk::IsLoggedIn() {
    return !StoredAccount(SignInProvider::Facebook).empty();
}

// Built from the stored account on each call, so it changes as soon as a login or logout has been
// written.
std::string FacebookSdk::AccessToken() {
    const std::string account = StoredAccount(SignInProvider::Facebook);
    return account.empty() ? "" : SignInDialogs::TokenOf(SignInProvider::Facebook, account);
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                           SignInCallback callback) {
    SignInDialogs::Calls().Record("facebook_login", {{"permissions", permissions}});
    // The login dialog covers the game while it is open.
    if (State().facebookHidesGame) State().facebookHidesGame(false);
    // The order matters: the game is told it is visible again, then the account is stored, then
    // the caller hears. Inside the callback IsLoggedIn and AccessToken therefore already reflect
    // this login. A canceled or failed dialog leaves an earlier login in place.
    RunDialog(SignInProvider::Facebook, [callback = std::move(callback)](const SignInResult& r) {
        // Looked up again instead of captured, because Init or Reset may have replaced the
        // function while the dialog was open.
        if (State().facebookHidesGame) State().facebookHidesGame(true);
        if (r.status == SignInResult::Status::Completed)
            StoreAccount(SignInProvider::Facebook, r.userId);
        if (callback) callback(r);
    });
}

void FacebookSdk::LogOut() {
    SignInDialogs::Calls().Record("facebook_logout");
    StoreAccount(SignInProvider::Facebook, "");
}

// A name that is not usable is stored as empty, so it logs the user out and does not keep the
// previous account.
void FacebookSdk::SetLoggedIn(const std::string& account) {
    StoreAccount(SignInProvider::Facebook, SignInDialogs::IsAccountName(account) ? account : "");
}

// --- GoogleSignIn ---

bool GoogleSignIn::IsConfigured() {
    return State().googleConfigured;
}

void GoogleSignIn::Configure(const std::string& webClientId, bool requestIdToken) {
    SignInDialogs::Calls().Record("google_configure",
                                  {{"web_client_id", webClientId}, {"id_token", requestIdToken}});
    State().googleConfigured = true;
}

void GoogleSignIn::SignIn(SignInCallback callback) {
    SignInDialogs::Calls().Record("google_signin");
    // Stores the account before calling back, so a silent sign-in started from the callback can
    // already find it.
    RunDialog(SignInProvider::Google, [callback = std::move(callback)](const SignInResult& r) {
        if (r.status == SignInResult::Status::Completed)
            StoreAccount(SignInProvider::Google, r.userId);
        if (callback) callback(r);
    });
}

// Shows no dialog and so uses up no scripted answer; that stays for the next SignIn. The account
// is read after the delay, so a SignOut made while waiting turns this into a failure.
void GoogleSignIn::SignInSilently(SignInCallback callback) {
    SignInDialogs::Calls().Record("google_signin_silently");
    AfterRealSeconds(State().delay, [callback = std::move(callback)] {
        const std::string account = StoredAccount(SignInProvider::Google);
        const SignInResult result =
            account.empty() ? Ended(SignInResult::Status::Faulted, "no previous Google sign-in")
                            : Completed(SignInProvider::Google, account);
        if (callback) callback(result);
    });
}

void GoogleSignIn::SignOut() {
    SignInDialogs::Calls().Record("google_signout");
    StoreAccount(SignInProvider::Google, "");
}

// --- AppleAuth ---

bool AppleAuth::IsSupported() {
    // A value set by SetSupported wins over the setting, false as well as true, which is why the
    // field is optional and not a plain bool. With neither a value nor an application, the answer
    // is no.
    if (State().appleSupported) return *State().appleSupported;
    engine::Application* app = engine::Application::Current();
    return app && app->settings().GetBool("signin", "apple_supported", false);
}

void AppleAuth::SetSupported(bool supported) {
    State().appleSupported = supported;
}

void AppleAuth::LoginWithAppleId(const std::string& hashedNonce, SignInCallback callback) {
    // The journal gets the length of the nonce, not the nonce itself.
    SignInDialogs::Calls().Record("apple_login", {{"nonce_chars", hashedNonce.size()}});
    if (!IsSupported()) {
        // The refusal also comes through the scheduler and not from inside this call, so callers
        // handle one kind of flow. No dialog is recorded and a scripted answer stays unused.
        AfterRealSeconds(0, [callback = std::move(callback)] {
            if (callback)
                callback(Ended(SignInResult::Status::Faulted, "Sign in with Apple is unsupported"));
        });
        return;
    }
    RunDialog(SignInProvider::Apple, [callback = std::move(callback)](const SignInResult& r) {
        // Signing in again lifts a revocation, so the next GetCredentialState for this user
        // reports Authorized.
        if (r.status == SignInResult::Status::Completed) State().appleRevoked.erase(r.userId);
        if (callback) callback(r);
    });
}

void AppleAuth::GetCredentialState(const std::string& userId,
                                   std::function<void(CredentialState)> callback) {
    SignInDialogs::Calls().Record("apple_credential_state");
    // Decided at the time of the call and delivered later: a Revoke made during the delay shows up
    // in the next query. An unusable id is NotFound even if it was revoked; a usable one that was
    // not revoked is Authorized, whether or not it has ever signed in.
    const CredentialState state = !SignInDialogs::IsAccountName(userId) ? CredentialState::NotFound
                                  : State().appleRevoked.contains(userId)
                                      ? CredentialState::Revoked
                                      : CredentialState::Authorized;
    AfterRealSeconds(State().delay, [state, callback = std::move(callback)] {
        if (callback) callback(state);
    });
}

// Lasts until a completed Apple login of the same user or a Reset; revoking twice changes nothing
// more.
void AppleAuth::Revoke(const std::string& userId) {
    State().appleRevoked.insert(userId);
}

}  // namespace platform
