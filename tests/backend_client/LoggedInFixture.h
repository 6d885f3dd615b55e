#pragma once

#include <string>
#include <utility>

#include "SessionFixture.h"

namespace testing_support {

// A session fixture whose test logs in on the local backend first and
// scripts the answers of the calls under test.
class LoggedInFixture : public SessionFixture {
protected:
    // Logs `core` in, or a new core when none is given.
    void LogIn(FixedDeviceCore* core = nullptr) {
        ScriptLogin(200, LoginAnswer("tok", DeviceTicks()));
        if (!core) core = MakeCore();
        core->Init();
        ASSERT_TRUE(RunUntilRequests("/api/auth/sdk/login", 1));
        ASSERT_TRUE(core->IsLoggedIn());
    }

    // From now on `method` on `path` answers `body` with `status`.
    void Answer(const std::string& method, const std::string& path, std::string body,
                int status = 200) {
        backend.Replace(method, path,
                        FakeBackend::Answer{.status = status, .body = std::move(body)});
    }
};

}  // namespace testing_support
