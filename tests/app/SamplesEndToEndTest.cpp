#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "FakeBackend.h"
#include "ProgramRun.h"
#include "TestWorld.h"
#include "engine/ImageCodec.h"
#include "engine/Storage.h"

using testing_support::FakeBackend;
using testing_support::TempDir;

namespace {

std::string Samples(const TempDir& dir, const std::string& extra) {
    return std::string(TARNVALE_SAMPLES_BINARY) + " --headless --data-dir " +
           (dir.path() / "data").string() + " --log-file " + (dir.path() / "run.log").string() +
           " " + extra + " 2>&1";
}

TEST(SamplesEndToEnd, AFolderHoldingTheGamesSaveIsRefused) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    engine::WriteFileAtomic(dir.path() / "data" / "data.dat", "save");
    ProgramRun run = RunCommand(Samples(dir, "--frames 5"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("holds the game's data"), std::string::npos) << run.output;
    EXPECT_EQ(*engine::ReadFile(dir.path() / "data" / "data.dat"), "save");
}

TEST(SamplesEndToEnd, AnInhouseInterstitialIsShownCountedDownAndClosed) {
    FakeBackend backend;
    backend.Script("GET", "/api/config", {.body = R"({"data":""})"});
    backend.Script("POST", "/api/auth/sdk/login",
                   {.body = FakeBackend::EncodeMessagePack({"sample-token", 0, "user-s"}),
                    .contentType = "application/x-msgpack"});
    backend.Script("GET", "/api/ads/config", {.body = R"({"fileLimitCount":60})"});
    engine::Bitmap art(360, 640);
    for (size_t i = 0; i < art.rgba.size(); i += 4) {
        art.rgba[i] = static_cast<uint8_t>(i / 4 % 360 * 255 / 360);
        art.rgba[i + 1] = 140;
        art.rgba[i + 2] = 220;
        art.rgba[i + 3] = 255;
    }
    backend.Script("GET", "/media/promo.png",
                   {.body = engine::EncodePng(art), .contentType = "image/png"});
    backend.Script("GET", "/api/ads/load",
                   {.body = nlohmann::json{{"id", "camp-e2e"},
                                           {"ads",
                                            {{{"type", 4},
                                              {"url", backend.baseUrl() + "/media/promo.png"},
                                              {"name", "promo.png"},
                                              {"installLink", "https://store.example/app"}}}}}
                                .dump()});
    backend.Script("GET", "/api/ads/getAdSource", {.body = "0"});
    backend.Script("POST", "/api/ads/interact", {.body = "ok"});

    TempDir dir;
    nlohmann::json hosts;
    for (const char* role : {"login_host", "library_host", "development_host", "game_host",
                             "ads_host", "event_log_host", "session_time_host", "config_host"}) {
        hosts[role] = backend.baseUrl();
    }
    const auto settings = dir.path() / "settings.json";
    engine::WriteFileAtomic(
        settings,
        nlohmann::json{{"backend_client", hosts}, {"ZTRSettings", {{"appId", "samples"}}}}.dump());
    const auto shot = dir.path() / "view.png";
    const auto script = dir.path() / "run.txt";
    // Generous waits: each one is hundreds of frames for a request or two.
    engine::WriteFileAtomic(script,
                            "wait 20\npress btnAdsInhouse\nwait 2\npress ShowInterstitial\n"
                            "wait 4\nscreenshot " +
                                shot.string() + "\nwait 6\npress closeBtn\nwait 2\nquit\n");
    ProgramRun run = RunCommand(
        Samples(dir, "--settings " + settings.string() + " --script " + script.string()));
    const std::string log = engine::ReadFile(dir.path() / "run.log").value_or("");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "adinhouse" / "promo.png"));
    EXPECT_NE(log.find("Ad Interstitial closed"), std::string::npos) << log;
    bool shown = false;
    for (const auto& request : backend.received("/api/ads/interact")) {
        shown |= nlohmann::json::parse(request.body) ==
                 nlohmann::json{{"campId", "camp-e2e"}, {"act", 1}, {"type", 4}};
    }
    EXPECT_TRUE(shown);
    auto picture = engine::ReadFile(shot);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(engine::ProbeImage(*picture));
}

}  // namespace
