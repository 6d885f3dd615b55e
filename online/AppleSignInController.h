#pragma once

#include <optional>
#include <string>

#include "engine/Manager.h"

namespace platform {
struct SignInResult;
}

// Sign in with Apple, where the platform offers it (not on Android). It
// survives scene changes. A returning Apple player keeps the Firebase user
// restored at start; no Apple token is ever stored.
class AppleSignInController : public engine::Manager<AppleSignInController> {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";

    // The interactive login, then Firebase and the cloud exchange.
    void PerformLoginWithAppleIdAndFirebase();
    // Signs in to Firebase with the Apple credential; with `ignoreCheckData`
    // nothing follows, else the cloud exchange.
    void PerformFirebaseAuthentication(const platform::SignInResult& credential,
                                       const std::string& rawNonce, bool ignoreCheckData);
    // `length` characters from the cryptographic random source; none for a
    // length below 1.
    static std::optional<std::string> GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

    bool IsSupported() const { return supported_; }

protected:
    void Start() override;

private:
    // At start for an Apple player: a revoked or unknown account logs in
    // again; an authorized one keeps the restored Firebase user.
    void AttemptQuickLogin();

    bool supported_ = false;  // the Apple authentication manager exists
};
