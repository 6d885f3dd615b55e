#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHttpTransport.h"
#include "TestWorld.h"
#include "backend_client/session/ZTRCore.h"
#include "engine/GameObject.h"

namespace testing_support {

// The game's core with the login left to the test: a request for a login is
// written to the journal, and the token can be set by hand.
class TestCore final : public ZTR::ZTRCore {
public:
    void Login() override {
        if (journal) journal->push_back(IsLoggedIn() ? "Login(logged in)" : "Login(logged out)");
    }
    void SetToken(std::string token) { _ztrToken = std::move(token); }
    bool shouldRelogin() const { return _shouldRelogin; }
    void ClearRelogin() { _shouldRelogin = false; }

    std::vector<std::string>* journal = nullptr;
};

// A headless world with a woken core whose HTTP client answers from a script,
// and a journal of the library's events.
class BackendFixture : public testing::Test {
protected:
    BackendFixture() : http(FakeHttpTransport::Install(world.app())) {
        world.OpenEmptyScene();
        core = engine::GameObject::Create("ZTRObject")->AddComponent<TestCore>();
        core->journal = &journal;
        apiError = ZTR::ZTRCoreBase::OnApiError.Add(
            [this](const std::string& url, int64_t status, const std::string& message) {
                journal.push_back("OnApiError(" + url + ", " + std::to_string(status) + ", " +
                                  message + ")");
            });
        maintain = ZTR::ZTRCoreBase::OnMaintain.Add([this](const std::string& message) {
            journal.push_back("OnMaintain(" + message + ")");
        });
    }

    ~BackendFixture() override {
        ZTR::ZTRCoreBase::OnApiError.Remove(apiError);
        ZTR::ZTRCoreBase::OnMaintain.Remove(maintain);
    }

    TestWorld world;
    FakeHttpTransport& http;
    TestCore* core = nullptr;
    std::vector<std::string> journal;
    LogCapture log;

private:
    int apiError = 0;
    int maintain = 0;
};

}  // namespace testing_support
