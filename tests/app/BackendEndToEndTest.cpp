#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "FakeBackend.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::TempDir;

namespace {

constexpr const char* kToken = "e2e-secret-token-5d1";

// A settings file pointing every backend role at `base`.
std::filesystem::path WriteSettings(const TempDir& dir, const std::string& base) {
    nlohmann::json hosts;
    for (const char* role : {"login_host", "library_host", "development_host", "game_host",
                             "ads_host", "event_log_host", "session_time_host", "config_host"}) {
        hosts[role] = base;
    }
    auto file = dir.path() / "settings.json";
    engine::WriteFileAtomic(
        file,
        nlohmann::json{{"backend_client", hosts}, {"ZTRSettings", {{"appId", "e2e-app"}}}}.dump());
    return file;
}

struct GameRun {
    ProgramRun program;
    std::string log;
    double realSeconds = 0;
};

GameRun RunGame(const TempDir& dir, const std::string& extra) {
    auto log = dir.path() / "run.log";
    auto data = dir.path() / "data";
    auto started = std::chrono::steady_clock::now();
    GameRun run;
    run.program = RunCommand(std::string(TARNVALE_BINARY) + " --headless --seconds 40 --data-dir " +
                             data.string() + " --log-file " + log.string() + " " + extra + " 2>&1");
    run.realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.log = engine::ReadFile(log).value_or("");
    return run;
}

size_t SpooledLogins(const TempDir& dir) {
    auto folder = dir.path() / "data" / "LoginData";
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST(BackendEndToEnd, TheGameFetchesItsConfigurationAndLogsInAfterABusyAnswer) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":"","backgroundInterval":5000})"});
    backend.Script("POST", "/api/auth/sdk/login", {.status = 503, .body = "busy"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({kToken, 0, "user-e2e"}),
                    .contentType = "application/x-msgpack"});
    TempDir dir;
    GameRun run = RunGame(dir, "--settings " + WriteSettings(dir, backend.baseUrl()).string());
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;

    auto configs = backend.received("/api/config");
    ASSERT_EQ(configs.size(), 1u);
    std::string deviceId = engine::ReadFile(dir.path() / "data" / "device_id").value_or("?");
    EXPECT_EQ(configs[0].query, "appId=e2e-app&deviceId=" + deviceId + "&platform=1");
    auto logins = backend.received("/api/auth/sdk/login");
    ASSERT_EQ(logins.size(), 2u) << "one refused, one taken ten seconds later";
    EXPECT_EQ(FakeBackend::DecodeMessagePack(logins[1].body)[1], deviceId);
    EXPECT_NE(run.log.find("ZTR Environment: Production"), std::string::npos);
    EXPECT_EQ(run.log.find(kToken), std::string::npos);
    EXPECT_EQ(run.log.find(deviceId), std::string::npos);
    EXPECT_EQ(SpooledLogins(dir), 1u);
}

TEST(BackendEndToEnd, WithTheBackendDownTheGameEndsOnTimeWithOneSpooledLogin) {
    FakeBackend backend;
    std::string base = backend.baseUrl();
    backend.Stop();
    TempDir dir;
    GameRun run = RunGame(dir, "--settings " + WriteSettings(dir, base).string());
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    EXPECT_LT(run.realSeconds, 30) << "refused connections do not hold the frames up";
    EXPECT_EQ(SpooledLogins(dir), 1u);
}

TEST(BackendEndToEnd, TheShippedSettingsSendNothingOffTheMachine) {
    TempDir dir;
    GameRun run = RunGame(dir, "");
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output;
    size_t told = run.log.find("no backend host is set");
    EXPECT_NE(told, std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("no backend host is set", told + 1), std::string::npos) << "said once";
    EXPECT_EQ(run.log.find("HTTP request refused"), std::string::npos)
        << "nothing even reached the HTTP client";
    EXPECT_EQ(SpooledLogins(dir), 1u) << "the login waits in the spool";
}

}  // namespace
