/*
 * Simulates sign-in by turning a credential into a user after a delay and keeping that user in a
 * file. The file is the one record of who is signed in: a completed sign-in writes it, CurrentUser
 * reads it afresh at each call and SignOut deletes it. A scripted cancel or failure takes
 * precedence over the credential and is used up by one sign-in.
 */
#include "platform/FirebaseAuth.h"

#include <openssl/evp.h>

#include <array>
#include <nlohmann/json.hpp>

#include "Delayed.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

namespace platform {
namespace {

constexpr const char* kUserFile = "firebase_auth.json";
constexpr size_t kUserIdChars = 28;

std::filesystem::path UserFile() {
    return engine::PersistentDataPath() / kUserFile;
}

// Accepts just what UserIdOf can produce, 28 lowercase hex digits, so CurrentUser turns down a
// file with a missing or altered id.
bool IsUserId(const std::string& id) {
    if (id.size() != kUserIdChars) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

FirebaseAuth& FirebaseAuth::DefaultInstance() {
    static FirebaseAuth instance;
    return instance;
}

CallJournal& FirebaseAuth::Calls() {
    static CallJournal journal("firebase_auth_calls.jsonl");
    return journal;
}

// Clears the script and the journal's entries in memory. The user file stays, so a signed-in user
// is still signed in afterwards.
void FirebaseAuth::Reset() {
    next_.reset();
    failure_.clear();
    delay_ = 0.2;
    Calls().Clear();
}

// Hashes "provider:account" with SHA-256, so the id depends on nothing but these two and one
// account name gets different ids from two providers.
std::string FirebaseAuth::UserIdOf(SignInProvider provider, const std::string& account) {
    const std::string text = std::string(ProviderName(provider)) + ":" + account;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    // Each byte gives two digits, high half first: 0xA7 becomes "a7". The loop therefore stops at
    // 28 digits after 14 of the 32 bytes.
    for (unsigned int i = 0; i < size && id.size() < kUserIdChars; ++i) {
        id.push_back(kDigits[digest[i] >> 4]);
        id.push_back(kDigits[digest[i] & 15]);
    }
    return id;
}

AuthOutcome FirebaseAuth::Answer(const AuthCredential& credential) {
    AuthOutcome outcome;
    if (next_) {
        // The exchange empties next_, so the following sign-in is judged by its credential again.
        outcome.status = *std::exchange(next_, std::nullopt);
        outcome.error = outcome.status == TaskStatus::Canceled ? "the sign-in was canceled"
                                                               : std::exchange(failure_, "");
        return outcome;
    }
    const auto account = SignInDialogs::AccountOfToken(credential.provider, credential.token);
    if (!account) {
        // The status keeps its default, Faulted.
        outcome.error = "The supplied auth credential is malformed or has expired.";
        return outcome;
    }
    outcome.status = TaskStatus::Completed;
    outcome.user = {UserIdOf(credential.provider, *account), *account,
                    ProviderName(credential.provider)};
    return outcome;
}

void FirebaseAuth::SignInWithCredential(const AuthCredential& credential,
                                        std::function<void(const AuthOutcome&)> done) {
    Calls().Record("sign_in", {{"provider", ProviderName(credential.provider)}});
    // The credential is captured by value, since the caller's object may be gone when the delay
    // ends.
    AfterRealSeconds(delay_, [this, credential, done = std::move(done)] {
        const AuthOutcome outcome = Answer(credential);
        if (outcome.status == TaskStatus::Completed) {
            const nlohmann::json user{{"userId", outcome.user.userId},
                                      {"displayName", outcome.user.displayName},
                                      {"provider", outcome.user.provider}};
            // Written before done runs, so that a callback asking for CurrentUser finds the new
            // user. A canceled or failed sign-in leaves the previous user's file as it was.
            engine::WriteFileAtomic(UserFile(), user.dump(2));
        }
        if (done) done(outcome);
    });
}

std::optional<FirebaseUser> FirebaseAuth::CurrentUser() const {
    if (!engine::Application::Current()) return std::nullopt;
    auto text = engine::ReadFile(UserFile());
    if (!text) return std::nullopt;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so counts as signed out.
    const auto user = nlohmann::json::parse(*text, nullptr, false);
    if (!user.is_object()) return std::nullopt;
    FirebaseUser signedIn;
    signedIn.userId = user.value("userId", "");
    signedIn.displayName = user.value("displayName", "");
    signedIn.provider = user.value("provider", "");
    if (!IsUserId(signedIn.userId)) return std::nullopt;
    return signedIn;
}

void FirebaseAuth::SignOut() {
    Calls().Record("sign_out");
    if (!engine::Application::Current()) return;
    // The error_code overload does not throw on a file system error, and signing out with no user
    // file is no error.
    std::error_code ignored;
    std::filesystem::remove(UserFile(), ignored);
}

}  // namespace platform
