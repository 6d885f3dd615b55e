/*
 * Checks how the ad manager chooses between outside ad sources and the in-house one, using
 * scripted sources that write their load and show calls to one shared journal. Each table row
 * gives the ad server's answer and the readiness of the sources; a single test body builds the
 * objects, asks for a video or an interstitial, and compares the journal with the expected calls.
 * The sources keep the close callback instead of running it, so the test decides when the ad
 * closes. A separate test covers the custom ads controller, of which only the first one stays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InhouseAdsFixture.h"
#include "backend_client/inhouse_ads/ZTRAdManager.h"

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::InhouseAdsFixture;

namespace {

using Journal = std::vector<std::string>;

// An outside source whose readiness the test sets; a show keeps the close
// callback for the test to run.
class ScriptedSource : public engine::Component, public IAdsInterface {
public:
    // Prefix of this source's journal entries; the test replaces it with "out0", "out1" and so on,
    // so the entries tell which source was used.
    std::string name = "out";
    // One flag answers for both videos and interstitials.
    bool ready = false;
    // Points to the test's journal and does not own it. It has to be set before the first load or
    // show, since those write through it.
    Journal* journal = nullptr;
    std::function<void()> close;

    void LoadRewardedVideo() override { journal->push_back(name + ".loadVideo"); }
    bool IsVideoRewardAdsReady() override { return ready; }
    // The reward callback is dropped, so "reward" never enters the journal through this source.
    void ShowVideoAds(std::function<void()>, std::function<void()> onAdClosed) override {
        journal->push_back(name + ".showVideo");
        close = std::move(onAdClosed);
    }
    bool IsInterstitialAdsReady() override { return ready; }
    void LoadInterstitial() override { journal->push_back(name + ".loadInterstitial"); }
    // The only callback here is the close, so a "completed" entry in the journal comes from the
    // manager and not from the source.
    void ShowInterstitial(std::function<void()> onAdClosed) override {
        journal->push_back(name + ".showInterstitial");
        close = std::move(onAdClosed);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShowwed() override { return false; }
    void CheckLoadAds() override {}
};

// The in-house source with its readiness and shows scripted.
class ScriptedInhouse : public ZTR::AdInhouseController {
public:
    bool ready = false;
    Journal* journal = nullptr;
    std::function<void()> close;

    bool IsVideoRewardAdsReady() override { return ready; }
    bool IsInterstitialAdsReady() override { return ready; }
    void LoadRewardedVideo() override { journal->push_back("inhouse.loadVideo"); }
    void LoadInterstitial() override { journal->push_back("inhouse.loadInterstitial"); }
    void ShowVideoAds(std::function<void()>, std::function<void()> onAdClosed) override {
        journal->push_back("inhouse.showVideo");
        close = std::move(onAdClosed);
    }
    void ShowInterstitial(std::function<void()> onAdClosed) override {
        journal->push_back("inhouse.showInterstitial");
        close = std::move(onAdClosed);
    }
};

// One row of the table: what the test builds, what the server answers, and what must have happened
// by the time the ad is on show.
struct ArbitrationCase {
    const char* name;
    // True asks for an interstitial, which the server sees as type=4; false asks for a rewarded
    // video, type=6.
    bool interstitial;
    bool withInhouse;
    const char* answer;  // the ad server's choice
    bool inhouseReady;
    // One outside source is created per entry, in this order: {false, true} gives out0, not ready,
    // and out1, ready.
    std::vector<bool> outsideReady;
    Journal expected;  // before the shown ad closes
    // Warnings that must be in the log. One that is not listed must be absent.
    std::vector<const char*> warnings;
};

// GoogleTest finds this function through the argument's namespace and prints the row's name on a
// failure instead of its raw bytes.
void PrintTo(const ArbitrationCase& c, std::ostream* out) {
    *out << c.name;
}

class Arbitration : public InhouseAdsFixture, public testing::WithParamInterface<ArbitrationCase> {
protected:
    Journal journal;
};

TEST_P(Arbitration, TheServerChoosesTheFirstSourceAndTheOtherFallsBack) {
    const ArbitrationCase& c = GetParam();
    Answer("GET", "/api/ads/config", R"({"enableFirstRequestAds":false})");
    LogIn();
    // Set before the show, so the manager's request gets this row's answer. The row without an
    // in-house source sets it too, but expects that nobody asks.
    Answer("GET", "/api/ads/getAdSource", c.answer);
    auto* holder = engine::GameObject::Create("Ads");
    std::vector<ScriptedSource*> outside;
    for (size_t i = 0; i < c.outsideReady.size(); ++i) {
        auto* source = engine::GameObject::Create("Source" + std::to_string(i), holder)
                           ->AddComponent<ScriptedSource>();
        source->name = "out" + std::to_string(i);
        source->ready = c.outsideReady[i];
        source->journal = &journal;
        outside.push_back(source);
    }
    // Added after the outside sources, which are already children of the holder when the manager
    // collects them.
    auto* manager = holder->AddComponent<ZTR::ZTRAdManager>();
    ScriptedInhouse* inhouse = nullptr;
    if (c.withInhouse) {
        // On the manager's object, yet never taken as an outside source.
        inhouse = holder->AddComponent<ScriptedInhouse>();
        inhouse->ready = c.inhouseReady;
        inhouse->journal = &journal;
        manager->adInhouseController = inhouse;
    }
    world.Frame();
    ASSERT_EQ(manager->adOutHouseController.size(), c.outsideReady.size());

    // Handed to the manager, which passes it on to the source it shows; "closed" should therefore
    // appear only once the test runs the kept callback.
    auto closed = [this] { journal.push_back("closed"); };
    if (c.interstitial) {
        manager->ShowInterstitial([this] { journal.push_back("completed"); }, closed);
    } else {
        manager->ShowVideoAds([this] { journal.push_back("reward"); }, closed);
    }
    if (c.withInhouse) {
        // The choice depends on the server, so the world has to run until the request has arrived
        // before the journal is compared.
        ASSERT_TRUE(RunUntilRequests("/api/ads/getAdSource", 1));
        EXPECT_EQ(backend.received("/api/ads/getAdSource")[0].query,
                  c.interstitial ? "type=4" : "type=6");
    } else {
        // There is no event to wait for when nothing should happen, so the world runs for a short
        // while and the request list must still be empty.
        Run(0.1);
        EXPECT_THAT(backend.received("/api/ads/getAdSource"), IsEmpty());
    }
    // Compares length and order as well, so an extra load or a show that comes too early fails the
    // row.
    EXPECT_THAT(journal, ElementsAreArray(c.expected));
    for (const char* warning : {"No Ads OutHouse", "No Ads Inhouse"}) {
        // Each warning is checked both ways: present when the row lists it, absent otherwise.
        bool expected = std::find(c.warnings.begin(), c.warnings.end(),
                                  std::string_view(warning)) != c.warnings.end();
        EXPECT_EQ(log.Contains(warning), expected) << warning;
    }
    // The ad's own close comes after everything the arbiter ran.
    std::function<void()> close = inhouse && inhouse->close ? inhouse->close : nullptr;
    // No row expects more than one show, so at most one source holds a close callback. Rows that
    // only load an ad hold none and skip the last check.
    for (auto* source : outside) {
        if (source->close) close = source->close;
    }
    if (close) {
        close();
        EXPECT_EQ(journal.back(), "closed");
    }
}

// The answer "0" tries the in-house source first; "1", "7" and "x" try the outside ones first. In
// "inhouse_first_but_not_ready" the in-house source is not ready, so it is told to load, and out0,
// which is ready, shows its video: the journal reads inhouse.loadVideo, out0.showVideo. With
// "interstitial_nothing_ready" the outside source fails first, then the in-house one, which gives
// both warnings and one load, but no "completed", since no ad was shown.
INSTANTIATE_TEST_SUITE_P(
    Table, Arbitration,
    testing::Values(
        ArbitrationCase{"no_inhouse_source_asks_no_server",
                        false,
                        false,
                        "0",
                        false,
                        {false, true},
                        {"out1.showVideo"},
                        {}},
        ArbitrationCase{"inhouse_first_but_not_ready",
                        false,
                        true,
                        "0",
                        false,
                        {true},
                        {"inhouse.loadVideo", "out0.showVideo"},
                        {}},
        ArbitrationCase{
            "inhouse_first_and_ready", false, true, "0", true, {true}, {"inhouse.showVideo"}, {}},
        ArbitrationCase{"outhouse_first_none_ready",
                        false,
                        true,
                        "1",
                        true,
                        {false},
                        {"inhouse.showVideo"},
                        {}},
        ArbitrationCase{"unknown_source_counts_as_outhouse",
                        false,
                        true,
                        "7",
                        true,
                        {true},
                        {"out0.showVideo"},
                        {}},
        ArbitrationCase{"nothing_ready_loads_inhouse",
                        false,
                        true,
                        "1",
                        false,
                        {false},
                        {"inhouse.loadVideo"},
                        {}},
        ArbitrationCase{"interstitial_outhouse_shown",
                        true,
                        true,
                        "1",
                        true,
                        {true},
                        {"out0.showInterstitial", "completed"},
                        {}},
        ArbitrationCase{"interstitial_falls_back_inhouse",
                        true,
                        true,
                        "1",
                        true,
                        {false},
                        {"inhouse.showInterstitial", "completed"},
                        {"No Ads OutHouse"}},
        ArbitrationCase{"interstitial_nothing_ready",
                        true,
                        true,
                        "x",
                        false,
                        {false},
                        {"inhouse.loadInterstitial"},
                        {"No Ads OutHouse", "No Ads Inhouse"}},
        ArbitrationCase{"interstitial_inhouse_first_writes_no_warning",
                        true,
                        true,
                        "0",
                        false,
                        {false},
                        {"inhouse.loadInterstitial"},
                        {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InhouseAdsFixture, ALaterCustomAdsControllerDestroysItself) {
    world.OpenEmptyScene();
    auto* first = engine::GameObject::Create("First")->AddComponent<ZTR::CustomAdsController>();
    // The first controller gets a frame of its own before the second exists, so there is no doubt
    // which of them came first.
    world.Frame();
    engine::GameObject::Create("Second")->AddComponent<ZTR::CustomAdsController>();
    // Gives the second controller time to start and its destruction time to take effect before the
    // lookup by name.
    world.Frames(2);
    EXPECT_EQ(ZTR::CustomAdsController::Instance(), first);
    EXPECT_EQ(world.world().FindActiveObject("Second"), nullptr);
    world.OpenEmptyScene("Later");
    world.Frame();
    EXPECT_EQ(ZTR::CustomAdsController::Instance(), first);  // kept across scenes
}

}  // namespace
