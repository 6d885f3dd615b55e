#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "FakeBackend.h"
#include "TestWorld.h"
#include "backend_client/analytics/Trackers.h"
#include "backend_client/session/Constants.h"
#include "backend_client/session/Ticks.h"
#include "backend_client/session/ZTRCore.h"
#include "backend_client/session/ZTRInitialization.h"
#include "engine/GameObject.h"
#include "platform/ServiceCalls.h"

namespace testing_support {

// A login answer in its wire order (token, utcTime, userId, then `rest`),
// packed as the backend would.
inline std::string LoginAnswer(const std::string& token, int64_t utcTime,
                               nlohmann::json rest = nlohmann::json::array()) {
    nlohmann::json fields = {token, utcTime, "user-7"};
    for (auto& field : rest) fields.push_back(field);
    return FakeBackend::EncodeMessagePack(fields);
}

// The game's core with device facts that do not depend on the machine, and
// its login budget open to the test.
class FixedDeviceCore : public ZTR::ZTRCore {
public:
    ZTR::LoginInfo GetLoginInfo(const std::string& appId) const override {
        ZTR::LoginInfo info(appId, 1);
        info.deviceId = "device-0001";
        info.deviceName = "test-phone";
        info.deviceModel = "x86_64";
        info.deviceType = "Handheld";
        info.operatingSystemFamily = "Linux";
        info.processorType = "Test CPU";
        info.processorCount = 4;
        info.systemMemorySize = 4096;
        return info;
    }
    using ZTR::ZTRCore::GetLoginInfo;
    void SetLoginRetry(int attempts) { _loginRetry = attempts; }
    bool shouldRelogin() const { return _shouldRelogin; }
    // Moves the core's second counter, as that many seconds of running would.
    void PassSeconds(int seconds) { _timeCount += seconds; }
};

// A headless world whose backend hosts all point at a local fake backend, with
// the library's settings asset given by the test.
class SessionFixture : public testing::Test {
protected:
    SessionFixture(std::string clockStart = "2026-01-05T10:00:00", int utcOffsetSeconds = 0)
        : world(std::move(clockStart), utcOffsetSeconds) {
        ResetLibrary();
        PointHostsAt(backend.baseUrl());
    }

    ~SessionFixture() override { ResetLibrary(); }

    static void ResetLibrary() {
        ZTR::Utilities::Constants::LogBatchSize = 10;
        ZTR::Utilities::Constants::DelayTimeSendScore = 20;
        ZTR::Utilities::Constants::DelaySendTimePlay = 0;
        ZTR::ZTRInitialization::Reset();
        ZTR::ResetTrackers();
        while (ZTR::ZTRCoreBase::requestQueue.TryDequeue()) {
        }
        platform::ServiceCalls::Journal().Clear();
    }

    void PointHostsAt(const std::string& base, const std::string& geo = "") {
        nlohmann::json hosts = nlohmann::json::object();
        for (const char* role :
             {"login_host", "library_host", "development_host", "game_host", "ads_host",
              "event_log_host", "session_time_host", "config_host"}) {
            hosts[role] = base;
        }
        hosts["geo_lookup_host"] = geo;
        world.app().settings().Overlay(nlohmann::json{{"backend_client", hosts}});
    }

    void UseSettings(nlohmann::json ztrSettings) {
        world.app().settings().Overlay(nlohmann::json{{"ZTRSettings", std::move(ztrSettings)}});
    }

    // A woken core in an empty scene, made the library's core.
    template <class Core = FixedDeviceCore>
    Core* MakeCore(const std::string& appId = "test-app") {
        if (!sceneOpen) {
            world.OpenEmptyScene();
            sceneOpen = true;
        }
        auto* core = engine::GameObject::Create("ZTRObject")->AddComponent<Core>();
        core->SetAppId(appId);
        ZTR::ZTRCoreBase::SetInstance(core);
        return core;
    }

    // Frames of 1/60 s for `seconds` of device time; while a transfer is in
    // flight each frame first gives the network up to 20 ms of real time.
    void Run(double seconds) {
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (world.app().http().inFlight() > 0) {
                world.app().http().WaitForActivity(std::chrono::milliseconds(20));
            }
            world.Frame();
        }
    }

    // Frames until the backend has had `count` requests on `path` and the
    // client has taken their answers.
    bool RunUntilRequests(const std::string& path, size_t count, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (backend.receivedCount(path) >= count && world.app().http().inFlight() == 0) {
                return true;
            }
            world.app().http().WaitForActivity(std::chrono::milliseconds(20));
            world.Frame();
        }
        return false;
    }

    int64_t DeviceTicks() const {
        return ZTR::Ticks::FromTime(const_cast<TestWorld&>(world).clock().UtcNow());
    }

    // Queues a login answer; `only` makes it the answer from now on.
    void ScriptLogin(int status, std::string body, bool only = false) {
        FakeBackend::Answer answer{
            .status = status, .body = std::move(body), .contentType = "application/x-msgpack"};
        if (only) {
            backend.Replace("POST", "/api/auth/sdk/login", std::move(answer));
        } else {
            backend.Script("POST", "/api/auth/sdk/login", std::move(answer));
        }
    }

    FakeBackend backend;
    TestWorld world;
    LogCapture log;
    bool sceneOpen = false;
};

}  // namespace testing_support
