/*
 * Wires an in-house ad controller to a fake backend so that a test can steer its answers and read
 * back what it did. The constructor subscribes to the controller's static events and the
 * destructor unsubscribes, because those events outlive a single test. A test registers answers
 * with Serve and AnswerCampaign, calls StartSource, triggers an action and pumps frames with
 * RunUntil; the journal, LoadQueries and the files under Folder then show the outcome.
 */
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LoggedInFixture.h"
#include "backend_client/inhouse_ads/AdInhouseController.h"
#include "engine/GameObject.h"
#include "engine/ImageCodec.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "platform/Device.h"

namespace testing_support {

// A logged-in session with an in-house ad source, the media served by the
// local backend and a journal of the source's events.
class InhouseAdsFixture : public LoggedInFixture {
protected:
    InhouseAdsFixture() {
        // Portrait is the starting orientation, so tests that leave the size alone work with the
        // portrait slots.
        engine::Screen::SetSize({1080, 1920});
        platform::Device::ResetActivities();
        using ZTR::AdInhouseController;
        using ZTR::ZTRAdsData;
        // The inner lambda keeps just the pointer to the event name, so string literals must be
        // passed. An entry looks like click(c9).
        auto note = [this](const char* what) {
            return [this, what](const ZTRAdsData& data) {
                events.push_back(std::string(what) + "(" + data.id + ")");
            };
        };
        listeners = {AdInhouseController::OnAdClickEvent.Add(note("click")),
                     AdInhouseController::OnAdOpenedEvent.Add(note("opened")),
                     AdInhouseController::OnAdCloseEvent.Add(note("close"))};
        loadFail = AdInhouseController::OnAdLoadFailEvent.Add([this](const std::runtime_error& e) {
            events.push_back(std::string("loadFail(") + e.what() + ")");
        });
        openFail = AdInhouseController::OnAdOpenFailEvent.Add(
            [this](const ZTRAdsData& data, const std::runtime_error& e) {
                events.push_back("openFail(" + data.id + ", " + e.what() + ")");
            });
    }

    ~InhouseAdsFixture() override {
        using ZTR::AdInhouseController;
        // The indices follow the order in which the constructor fills the list: click, opened,
        // close. The handlers capture this, so one left behind would write into a destroyed
        // fixture.
        AdInhouseController::OnAdClickEvent.Remove(listeners[0]);
        AdInhouseController::OnAdOpenedEvent.Remove(listeners[1]);
        AdInhouseController::OnAdCloseEvent.Remove(listeners[2]);
        AdInhouseController::OnAdLoadFailEvent.Remove(loadFail);
        AdInhouseController::OnAdOpenFailEvent.Remove(openFail);
        engine::Screen::Reset();
    }

    // Logs in with the ads configuration `config` answered, then starts a source.
    ZTR::AdInhouseController* StartSource(nlohmann::json config = {
                                              {"fileLimitCount", 60},
                                              {"enableFirstRequestAds", false}}) {
        // Registered before the component exists, because it asks for its configuration on
        // starting. The default argument keeps first requests off, so the load requests a test
        // counts are its own.
        Answer("GET", "/api/ads/config", config.dump());
        LogIn();
        // A fatal failure inside LogIn ends just LogIn, so it has to be checked here; callers test
        // the result for null.
        if (testing::Test::HasFatalFailure()) return nullptr;
        auto* source =
            engine::GameObject::Create("AdInhouse")->AddComponent<ZTR::AdInhouseController>();
        world.Frame();
        EXPECT_TRUE(RunUntilRequests("/api/ads/config", 1));
        return source;
    }

    std::filesystem::path Folder() { return world.dataDir() / "adinhouse"; }

    std::string MediaUrl(const std::string& name) { return backend.baseUrl() + "/media/" + name; }

    void Serve(const std::string& name, std::string bytes, const char* type = "image/png",
               FakeBackend::Delivery delivery = FakeBackend::Delivery::Whole) {
        backend.Replace("GET", "/media/" + name,
                        FakeBackend::Answer{
                            .body = std::move(bytes), .contentType = type, .delivery = delivery});
    }

    // The type is a plain number, so a test can also send one that has no slot, such as 9.
    static nlohmann::json Item(int type, const std::string& url, const std::string& name,
                               const std::string& link = "https://store.example/app") {
        return {{"type", type}, {"url", url}, {"name", name}, {"installLink", link}};
    }

    void AnswerCampaign(const std::string& id, nlohmann::json items) {
        Answer("GET", "/api/ads/load",
               nlohmann::json{{"id", id}, {"ads", std::move(items)}}.dump());
    }

    // A PNG of noise, so its size grows with its pixels.
    static std::string Png(int width, int height) {
        engine::Bitmap bitmap(width, height);
        uint32_t state = 12345;
        for (auto& byte : bitmap.rgba) {
            // The fixed seed gives the same bytes on every run. The top byte is taken because the
            // low bits of such a generator repeat after short periods.
            state = state * 1664525u + 1013904223u;
            byte = static_cast<uint8_t>(state >> 24);
        }
        return engine::EncodePng(bitmap);
    }

    static std::string Gif(const std::string& name) {
        return *engine::ReadFile(std::filesystem::path(TARNVALE_FIXTURES_DIR) / "inhouse_ads" /
                                 name);
    }

    // The "type" of every load request, in order.
    std::vector<std::string> LoadQueries() const {
        std::vector<std::string> queries;
        for (const auto& request : backend.received("/api/ads/load"))
            queries.push_back(request.query);
        return queries;
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        return world.RunUntilAnswered(done, maxFrames);
    }

    std::vector<std::string> events;

private:
    std::vector<int> listeners;
    int loadFail = 0;
    int openFail = 0;
};

}  // namespace testing_support
