/*
 * Runs the in-house ads against a local backend, from the configuration and the purge of the media
 * folder through campaigns, downloads and shows to the choice of ad source and the install links.
 * A typical test registers answers, starts a source, triggers one action and pumps frames until a
 * request arrives. It then compares the event journal, the log, the received requests, the files
 * on disk and the saved preference. Rules with several borders are driven by tables of cases.
 * Answers have to be registered before the action that asks for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "InhouseAdsFixture.h"
#include "backend_client/inhouse_ads/MediaCache.h"
#include "backend_client/inhouse_ads/ZTRAds.h"
#include "engine/Preferences.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing_support::FakeBackend;
using testing_support::InhouseAdsFixture;
using ZTR::AdInhouseController;
using ZTR::AdSourceType;
using ZTR::ZTRAds;
using ZTR::ZTRAdsType;
namespace fs = std::filesystem;

namespace {

// Gives direct access to the media folder, so a test can plant files and count what is left
// without a download. The parameterised suites derive from it to share the same set-up.
class InhouseAds : public InhouseAdsFixture {
protected:
    void Touch(const std::string& name) {
        // An output stream does not create missing folders; without this step the write would fail
        // silently and the test would count too few files.
        fs::create_directories(Folder());
        std::ofstream(Folder() / name) << "x";
    }
    size_t FilesInFolder() {
        // The folder may not exist yet, and a directory iterator would throw on a missing one, so
        // that case counts as zero.
        if (!fs::exists(Folder())) return 0;
        return static_cast<size_t>(std::distance(fs::directory_iterator(Folder()), {}));
    }
};

// --- configuration ---

struct ConfigCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    int status;
    const char* body;
    // This and the next field are what the callback must receive, not what was sent: a field that
    // the body does not supply is expected at its default, 60 or true.
    int fileLimitCount;
    bool enableFirstRequestAds;
};

// GoogleTest finds this overload through the namespace of the argument, so it has to stay beside
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConfigCase& c, std::ostream* out) {
    *out << c.name;
}

class ConfigAnswers : public InhouseAds, public testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigAnswers, CallBackOnceWithTheAnswerOrTheDefault) {
    const ConfigCase& c = GetParam();
    Answer("GET", "/api/ads/config", c.body, c.status);
    LogIn();
    std::vector<ZTRAds::AdsConfig> answers;
    ZTRAds::GetConfig([&](const ZTRAds::AdsConfig& config) { answers.push_back(config); });
    ASSERT_TRUE(RunUntilRequests("/api/ads/config", 1));
    // Fatal on purpose: with no answer collected, reading answers[0] below would be undefined.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].fileLimitCount, c.fileLimitCount);
    EXPECT_EQ(answers[0].enableFirstRequestAds, c.enableFirstRequestAds);
    EXPECT_EQ(backend.received("/api/ads/config")[0].Header("Authorization"), "Bearer tok");
}

// Defaults apply field by field: partly_answered keeps its 7 and gets true for the missing flag.
// In server_error the body is valid JSON, yet the status of 500 alone leads to the defaults.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigAnswers,
    testing::Values(ConfigCase{"answered", 200,
                               R"({"fileLimitCount":3,"enableFirstRequestAds":false})", 3, false},
                    ConfigCase{"partly_answered", 200, R"({"fileLimitCount":7})", 7, true},
                    ConfigCase{"empty", 200, "", 60, true},
                    ConfigCase{"not_json", 200, "<html>", 60, true},
                    ConfigCase{"server_error", 500, R"({"Message":"down"})", 60, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InhouseAds, AThrowingConfigCallbackIsLoggedAndNotCalledAgain) {
    Answer("GET", "/api/ads/config", R"({"fileLimitCount":3})");
    LogIn();
    int calls = 0;
    ZTRAds::GetConfig([&](const ZTRAds::AdsConfig&) {
        ++calls;
        throw std::runtime_error("boom");
    });
    ASSERT_TRUE(RunUntilRequests("/api/ads/config", 1));
    // Leaves time for a wrong second call to happen; checked straight after the request, a count
    // of 1 would prove less.
    Run(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(InhouseAds, AFailedConfigStartsUpWithFirstRequestsAndTheDefaultLimit) {
    // 59 is the largest count that survives the default limit of 60; one more file and the folder
    // would be emptied.
    for (int i = 0; i < 59; ++i) Touch("old" + std::to_string(i) + ".png");
    // This first configuration has first requests off, so the three loads counted below stem from
    // the failed second one, which falls back to the default of true.
    auto* source = StartSource();
    ASSERT_TRUE(source);
    Answer("GET", "/api/ads/config", "", 500);
    // A campaign without items downloads nothing, so the file count at the end depends on the
    // purge alone.
    AnswerCampaign("c0", nlohmann::json::array());
    source->GetConfig();
    ASSERT_TRUE(RunUntilRequests("/api/ads/load", 3));
    // The icon, the portrait image and the portrait video; the three loads run
    // at once, so they may reach the server in any order.
    EXPECT_THAT(LoadQueries(), UnorderedElementsAre("type=1", "type=4", "type=6"));
    EXPECT_EQ(FilesInFolder(), 59u);  // below the default limit of 60
}

// --- purge ---

struct PurgeCase {
    const char* name;
    int fileLimitCount;
    int files;
    // A purge empties the folder instead of trimming it to the limit, so this is either 0 or the
    // number of files planted.
    size_t left;
};

void PrintTo(const PurgeCase& c, std::ostream* out) {
    *out << c.name;
}

class Purges : public InhouseAds, public testing::WithParamInterface<PurgeCase> {};

TEST_P(Purges, AFullFolderIsEmptiedAtStartUp) {
    const PurgeCase& c = GetParam();
    for (int i = 0; i < c.files; ++i) Touch("m" + std::to_string(i) + ".png");
    StartSource({{"fileLimitCount", c.fileLimitCount}, {"enableFirstRequestAds", false}});
    Run(0.1);
    EXPECT_EQ(FilesInFolder(), c.left);
}

// The purge runs once the count reaches the limit: 4 files at a limit of 4 leave 0, while 3 stay.
// The two odd limits are paired with counts that tell 60 from the raw value: taken literally, -1
// would purge the 59 files and 100000 would keep the 60.
INSTANTIATE_TEST_SUITE_P(Table, Purges,
                         testing::Values(PurgeCase{"exactly_the_limit", 4, 4, 0},
                                         PurgeCase{"one_fewer", 4, 3, 3},
                                         PurgeCase{"above_the_limit", 4, 9, 0},
                                         PurgeCase{"negative_limit_counts_as_60", -1, 59, 59},
                                         PurgeCase{"huge_limit_counts_as_60", 100000, 60, 0},
                                         PurgeCase{"empty_folder", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InhouseAds, UnfinishedDownloadsGoAtStartUp) {
    // Two files are far below the limit of 60, so the general purge cannot be what removes this
    // one; kept.png staying behind shows that the unfinished download was picked out.
    Touch("clip.gif.part");
    Touch("kept.png");
    StartSource();
    EXPECT_FALSE(fs::exists(Folder() / "clip.gif.part"));
    EXPECT_TRUE(fs::exists(Folder() / "kept.png"));
}

// --- store ---

TEST_F(InhouseAds, FullScreenTypesGiveTheSlotOfTheCurrentOrientation) {
    Touch("wide.png");
    Touch("tall.png");
    ZTR::ZTRAdsStore store;
    ZTR::Campaign campaign{"c1", {}};
    // The braces hold type, address, file name and install link. The type picks the slot, 5 for
    // landscape and 4 for portrait; the address is empty because nothing is downloaded here.
    store.UpdateAdsData(campaign, {5, "", "wide.png", ""}, Folder());
    store.UpdateAdsData(campaign, {4, "", "tall.png", ""}, Folder());
    engine::Screen::SetSize({1920, 1080});
    // The request names portrait but the wide image comes back: for the full-screen pair the
    // screen decides, not the orientation in the type.
    EXPECT_EQ(store.GetAdsData(ZTRAdsType::AdFullPortrait)->fileName, "wide.png");
    engine::Screen::SetSize({1000, 1000});  // square counts as landscape
    EXPECT_EQ(store.GetAdsData(ZTRAdsType::AdFullPortrait)->fileName, "wide.png");
    engine::Screen::SetSize({1080, 1920});
    EXPECT_EQ(store.GetAdsData(ZTRAdsType::AdFullLandscape)->fileName, "tall.png");
    // A number outside the known types gives an empty result, not an exception.
    EXPECT_FALSE(store.GetAdsData(static_cast<ZTRAdsType>(9)));
}

TEST_F(InhouseAds, TheStoredTextRoundTripsAndDropsForeignPaths) {
    ZTR::ZTRAdsStore store;
    store.UpdateAdsData({"c1", {}}, {1, "", "icon.png", "https://x"}, Folder());
    store.UpdateAdsData({"c2", {}}, {7, "", "clip.gif", "market://details?id=a"}, Folder());
    // The folder is passed in again because stored paths are checked against it, as the spoiled
    // entries below show.
    auto back = ZTR::ZTRAdsStore::FromText(store.ToText(), Folder());
    ASSERT_TRUE(back.icon);
    EXPECT_EQ(back.icon->id, "c1");
    ASSERT_TRUE(back.videoLandscape);
    EXPECT_EQ(back.videoLandscape->urlRedirect, "market://details?id=a");
    EXPECT_FALSE(back.banner);

    auto json = nlohmann::json::parse(store.ToText());
    EXPECT_TRUE(json["square"].is_null());
    // One entry gets a path outside the folder, the other a file name that climbs out of it. Both
    // slots come back empty, while the text as a whole is still accepted without an exception.
    json["icon"]["filePath"] = "/etc/passwd";
    json["videoLandscape"]["fileName"] = "../clip.gif";
    auto dropped = ZTR::ZTRAdsStore::FromText(json.dump(), Folder());
    EXPECT_FALSE(dropped.icon);
    EXPECT_FALSE(dropped.videoLandscape);
    // Valid JSON that is no object is an error of the whole text, so it throws where a bad entry
    // is merely dropped.
    EXPECT_THROW(ZTR::ZTRAdsStore::FromText("[1,2]", Folder()), std::exception);
}

TEST_F(InhouseAds, ACorruptStoredTextIsLoggedAndTheStoreKept) {
    // Planted before the source starts, because the stored text is read during start-up. A source
    // that let the parse error escape would never reach the checks below.
    world.app().prefs().SetString(AdInhouseController::keyData, "{not json");
    auto* source = StartSource();
    ASSERT_TRUE(source);
    Run(0.1);
    EXPECT_TRUE(log.Contains("cannot read the stored in-house ads"));
    EXPECT_FALSE(source->adsStore.icon);
}

// --- campaigns and downloads ---

TEST_F(InhouseAds, ACampaignFillsEachSlotByItsTypeAndSavesIt) {
    auto* source = StartSource();
    ASSERT_TRUE(source);
    Serve("tall.gif", Gif("video_portrait.gif"), "image/gif");
    Serve("wide.gif", Gif("video_landscape.gif"), "image/gif");
    Serve("nine.png", Png(8, 8));
    AnswerCampaign(
        "c7", {Item(6, MediaUrl("tall.gif"), "tall.gif"), Item(7, MediaUrl("wide.gif"), "wide.gif"),
               Item(9, MediaUrl("nine.png"), "nine.png")});
    // Asks for type 6 alone, yet the items of the answer are sorted by their own types, so the
    // type 7 item fills the landscape slot in the same round.
    source->LoadAds(ZTRAdsType::VideoAdPortrait);
    // The wait includes nine.png on disk because no slot shows its arrival. Without that condition
    // the check for a stray entry could run before the download ended and pass without proving
    // anything.
    ASSERT_TRUE(RunUntil([&] {
        return source->adsStore.videoPortrait && source->adsStore.videoLandscape &&
               fs::exists(Folder() / "nine.png");
    }));
    EXPECT_EQ(source->adsStore.videoPortrait->id, "c7");
    EXPECT_EQ(source->adsStore.videoLandscape->filePath, (Folder() / "wide.gif").string());
    EXPECT_TRUE(source->IsVideoRewardAdsReady());
    // Type 9 is downloaded but fills no slot.
    auto stored = nlohmann::json::parse(world.app().prefs().GetString("ztr_ads_inhouse"));
    // Empty slots are stored as null, so they are skipped before a file name is read.
    for (const auto& [slot, value] : stored.items()) {
        if (!value.is_null()) {
            EXPECT_NE(value["fileName"], "nine.png") << slot;
        }
    }
    EXPECT_EQ(stored["videoPortrait"]["type"], 6);
}

TEST_F(InhouseAds, AMediumAlreadyOnDiskFillsItsSlotWithoutADownload) {
    auto* source = StartSource();
    ASSERT_TRUE(source);
    fs::create_directories(Folder());
    ASSERT_TRUE(engine::WriteFileAtomic(Folder() / "tall.png", Png(9, 16)));
    // No media answer is registered for tall.png, so the slot can be filled from the disk only;
    // the empty request list below confirms that no download was tried.
    AnswerCampaign("c3", {Item(4, MediaUrl("tall.png"), "tall.png")});
    source->LoadInterstitial();
    ASSERT_TRUE(RunUntilRequests("/api/ads/load", 1));
    ASSERT_TRUE(source->adsStore.adFullPortrait);
    EXPECT_THAT(backend.received("/media/tall.png"), IsEmpty());
}

struct BadMediumCase {
    const char* name;
    int type;
    const char* fileName;
    const char* served;  // the fixture served, or a made PNG ("png:WxH"), or "" for none
    bool external;       // the address is http to another machine
    // Matched as a substring of the log, so a row may give just the start of the reason: "the
    // download failed" matches whatever detail follows.
    const char* reason;
    // Decides how the end of the body is signalled. The chunked and until-close rows announce no
    // length, so the cap has to act while the bytes arrive.
    FakeBackend::Delivery delivery = FakeBackend::Delivery::Whole;
};

void PrintTo(const BadMediumCase& c, std::ostream* out) {
    *out << c.name;
}

class BadMedia : public InhouseAds, public testing::WithParamInterface<BadMediumCase> {};

TEST_P(BadMedia, LeaveNoFileAnEmptySlotAndOneError) {
    const BadMediumCase& c = GetParam();
    // Lowers the cap so that a small picture can exceed it: 200x200 noise is 160000 raw bytes,
    // which hardly compress and so stay well above 40000.
    world.app().settings().Overlay(nlohmann::json{{"inhouse_ads", {{"max_image_bytes", 40000}}}});
    auto* source = StartSource();
    ASSERT_TRUE(source);
    std::string served = c.served;
    if (served.starts_with("png:")) {
        // Parsing stops at the first character that is no digit, so "png:4097x1" gives 4097 here,
        // and the text after the x gives a height of 1.
        int width = std::stoi(served.substr(4));
        int height = std::stoi(served.substr(served.find('x') + 1));
        Serve("medium", Png(width, height), "image/png", c.delivery);
    } else if (served == "garbage_png") {
        // The first 40 bytes keep the PNG signature and header intact and the filler spoils what
        // follows, so the file looks like a PNG and fails only when it is decoded.
        Serve("medium", Png(8, 8).substr(0, 40) + std::string(60, 'z'));
    } else if (!served.empty()) {
        Serve("medium", Gif(served), "image/gif");
    }
    // The outside address belongs to a range reserved for documentation, so even a request that
    // was wrongly sent would reach no real host.
    const std::string url = c.external ? "http://198.51.100.7/media/medium" : MediaUrl("medium");
    AnswerCampaign("bad", {Item(c.type, url, c.fileName)});
    // Taken as a starting value so that errors logged during start-up do not count against the one
    // expected from the medium.
    const int errorsBefore = log.Count(engine::log::Level::Error);
    source->LoadAds(static_cast<ZTRAdsType>(c.type));
    ASSERT_TRUE(RunUntilRequests("/api/ads/load", 1));
    // Rows that serve nothing are refused by name or address before a download starts, so there is
    // no media request to wait for.
    if (!served.empty()) {
        ASSERT_TRUE(RunUntilRequests("/media/medium", 1));
    }
    Run(0.1);
    EXPECT_EQ(FilesInFolder(), 0u);
    EXPECT_FALSE(*source->adsStore.Slot(static_cast<ZTRAdsType>(c.type)));
    // The key must be absent altogether: a refused medium does not even cause an empty store to be
    // saved.
    EXPECT_FALSE(world.app().prefs().HasKey("ztr_ads_inhouse"));
    EXPECT_EQ(log.Count(engine::log::Level::Error) - errorsBefore, 1);
    EXPECT_TRUE(log.Contains("campaign bad, type " +
                             ZTR::ZTRAdsTypeName(static_cast<ZTRAdsType>(c.type)) +
                             " skipped: " + c.reason));
}

// The first four rows are refused before any transfer; the others fail on size, decoding, format
// or dimensions. 4097x1 is one pixel over the side limit but just 16388 raw bytes, so the byte cap
// cannot be what stops it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadMedia,
    testing::Values(
        BadMediumCase{"traversal", 4, "../../prefs.json", "", false, "its file name is no plain"},
        BadMediumCase{"hidden_name", 4, ".hidden", "", false, "its file name is no plain"},
        BadMediumCase{"slash_name", 1, "a/b.png", "", false, "its file name is no plain"},
        BadMediumCase{"plain_http", 4, "tall.png", "", true, "its address is not https"},
        BadMediumCase{"over_cap_announced", 4, "big.png", "png:200x200", false,
                      "the download failed"},
        // No length announced: the body is stopped as it grows past the cap.
        BadMediumCase{"over_cap_chunked", 4, "big.png", "png:200x200", false,
                      "the download failed: the answer's body is longer than the cap of 40000 "
                      "bytes",
                      FakeBackend::Delivery::Chunked},
        BadMediumCase{"over_cap_until_close", 1, "big.png", "png:200x200", false,
                      "the download failed: the answer's body is longer than the cap of 40000 "
                      "bytes",
                      FakeBackend::Delivery::UntilClose},
        BadMediumCase{"undecodable", 4, "broken.png", "garbage_png", false,
                      "the file does not decode"},
        BadMediumCase{"oversized_image", 1, "wide.png", "png:4097x1", false,
                      "the image is larger than 4096 px a side"},
        BadMediumCase{"gif_in_image_slot", 4, "clip.png", "video_landscape.gif", false,
                      "an image slot takes PNG or JPEG only"},
        BadMediumCase{"png_in_video_slot", 6, "clip.gif", "png:8x8", false,
                      "a video slot takes an animated GIF only"},
        BadMediumCase{"video_too_wide", 7, "wide.gif", "video_too_wide.gif", false,
                      "the video is larger than 1920 px a side"},
        BadMediumCase{"video_too_many_pixels", 7, "long.gif", "video_too_many_frames.gif", false,
                      "the video's frames hold more than 64 Mpx"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- shows ---

TEST_F(InhouseAds, ShowingAnEmptySlotRaisesLoadFailAndLoadsAgain) {
    auto* source = StartSource();
    ASSERT_TRUE(source);
    AnswerCampaign("c1", nlohmann::json::array());
    bool rewarded = false, closed = false;
    source->ShowVideoAds([&] { rewarded = true; }, [&] { closed = true; });
    // Checked before another frame runs, so the event has to be raised inside ShowVideoAds itself.
    // The portrait screen makes the missing slot VideoAdPortrait.
    EXPECT_THAT(events, ElementsAre("loadFail(Load Ad VideoAdPortrait failed)"));
    ASSERT_TRUE(RunUntilRequests("/api/ads/load", 1));
    EXPECT_THAT(LoadQueries(), ElementsAre("type=6"));
    // Nothing was shown, so nothing may be reported to the backend, no view may appear and neither
    // callback may run.
    EXPECT_THAT(backend.received("/api/ads/interact"), IsEmpty());
    EXPECT_EQ(world.world().FindActiveObject("VideoAdsPortrait"), nullptr);
    EXPECT_FALSE(rewarded || closed);
}

TEST_F(InhouseAds, AThrowingOpenStepRaisesOpenFailAndTheShowIsStillReported) {
    auto* source = StartSource();
    ASSERT_TRUE(source);
    Touch("tall.png");
    source->adsStore.UpdateAdsData({"camp-4", {}}, {4, "", "tall.png", ""}, Folder());
    AnswerCampaign("next", nlohmann::json::array());
    // The open step is handed in by the caller, and its exception must be caught inside the
    // source. The exact match below also rules out an "opened" entry next to the failure.
    source->OnShowInterstitialAd(
        [](const ZTR::ZTRAdsData&) { throw std::runtime_error("no view"); });
    EXPECT_THAT(events, ElementsAre("openFail(camp-4, no view)"));
    ASSERT_TRUE(RunUntilRequests("/api/ads/interact", 1));
    EXPECT_EQ(nlohmann::json::parse(backend.received("/api/ads/interact")[0].body),
              (nlohmann::json{{"campId", "camp-4"}, {"act", 1}, {"type", 4}}));
    // The show consumed the slot and asked for a new campaign.
    EXPECT_FALSE(source->adsStore.adFullPortrait);
    EXPECT_TRUE(RunUntilRequests("/api/ads/load", 1));
}

TEST_F(InhouseAds, APurgedMediumIsNotReadyAndTheNextStartUpLoadsItsSlot) {
    // A single file stays below the limit of 60, so it survives the first start-up.
    Touch("tall.png");
    auto* source = StartSource();
    ASSERT_TRUE(source);
    source->adsStore.UpdateAdsData({"c1", {}}, {4, "", "tall.png", ""}, Folder());
    // Now both the store in memory and the saved text name tall.png, and neither may make the ad
    // count as ready once the purge has removed the file.
    world.app().prefs().SetString("ztr_ads_inhouse", source->adsStore.ToText());
    EXPECT_TRUE(source->IsInterstitialAdsReady());
    // Slot and file stay as they are, so the change from ready to not ready comes from the network
    // state alone.
    platform::Device::SetNetworkReachability(platform::Reachability::NotReachable);
    EXPECT_FALSE(source->IsInterstitialAdsReady());
    platform::Device::SetNetworkReachability(platform::Reachability::ViaLocalArea);

    // The answer leaves out enableFirstRequestAds, which then defaults to true; that is why three
    // loads follow the purge.
    Answer("GET", "/api/ads/config", R"({"fileLimitCount":1})");
    AnswerCampaign("c2", nlohmann::json::array());
    source->GetConfig();  // one file reaches the limit of 1: purged
    ASSERT_TRUE(RunUntilRequests("/api/ads/load", 3));
    // The network is reachable again here, so the purged medium is what makes the answer false.
    EXPECT_FALSE(source->IsInterstitialAdsReady());
    // The three loads run at once, so they may reach the server in any order.
    EXPECT_THAT(LoadQueries(), UnorderedElementsAre("type=1", "type=4", "type=6"));
}

// --- ad source ---

struct SourceCase {
    const char* name;
    int status;
    const char* body;
    // How long the backend holds the answer back. The test sets a time limit of 1, so 0 arrives in
    // time and 4 does not.
    double delaySeconds;
    AdSourceType expected;
};

void PrintTo(const SourceCase& c, std::ostream* out) {
    *out << c.name;
}

class AdSources : public InhouseAds, public testing::WithParamInterface<SourceCase> {};

TEST_P(AdSources, TheAnswerNamesTheSourceAndFailuresGiveOutHouse) {
    const SourceCase& c = GetParam();
    LogIn();
    ZTR::ZTRCoreBase::GetInstance()->SetRequestTimeOut(1);
    backend.Replace("GET", "/api/ads/getAdSource",
                    {.status = c.status, .body = c.body, .delaySeconds = c.delaySeconds});
    std::vector<AdSourceType> answers;
    ZTRAds::GetAdSource(ZTRAdsType::VideoAdLandscape,
                        [&](AdSourceType source) { answers.push_back(source); });
    // The frame budget is raised from the usual 600 because the time_out row has to sit out the
    // time limit before its callback comes.
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 3000));
    // Extra time in which a wrong second callback would show up; the match below accepts exactly
    // one answer.
    Run(0.1);
    EXPECT_THAT(answers, ElementsAre(c.expected));
    EXPECT_EQ(backend.received("/api/ads/getAdSource").at(0).query, "type=7");
}

// In server_error and time_out the body is "0", which would mean InHouse if it were read, so
// OutHouse shows that the failure wins. The 7 row shows that an unknown number is passed on
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, AdSources,
    testing::Values(SourceCase{"zero", 200, "0", 0, AdSourceType::InHouse},
                    SourceCase{"one", 200, "1", 0, AdSourceType::OutHouse},
                    SourceCase{"seven_passes_through", 200, "7", 0, static_cast<AdSourceType>(7)},
                    SourceCase{"no_number", 200, "x", 0, AdSourceType::OutHouse},
                    SourceCase{"server_error", 500, "0", 0, AdSourceType::OutHouse},
                    SourceCase{"time_out", 200, "0", 4, AdSourceType::OutHouse}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InhouseAds, WithoutALoginTheAdSourceIsOutHouse) {
    // Creates the core without logging in. The caller still gets its one callback, and no request
    // leaves for the backend.
    MakeCore();
    std::vector<AdSourceType> answers;
    ZTRAds::GetAdSource(ZTRAdsType::AdFullPortrait,
                        [&](AdSourceType source) { answers.push_back(source); });
    Run(0.1);
    EXPECT_THAT(answers, ElementsAre(AdSourceType::OutHouse));
    EXPECT_THAT(backend.received("/api/ads/getAdSource"), IsEmpty());
}

// --- clicks and registration ---

struct LinkCase {
    const char* link;
    bool opens;
};

class InstallLinks : public InhouseAds, public testing::WithParamInterface<LinkCase> {};

TEST_P(InstallLinks, OnlyWebAndStoreLinksOpen) {
    auto* source = StartSource();
    ASSERT_TRUE(source);
    // Built by hand and not taken from the store, so the install link is the one thing that varies
    // between the rows.
    ZTR::ZTRAdsData data{"c9", ZTRAdsType::Icon, "i.png", GetParam().link, ""};
    source->OnClickAd(data);
    // The click is reported for refused links as well; the check of the link affects just the
    // opening.
    EXPECT_THAT(events, ElementsAre("click(c9)"));
    // The list starts empty because the fixture's constructor resets the recorded device activity.
    EXPECT_EQ(platform::Device::OpenedURLs().size(), GetParam().opens ? 1u : 0u);
    EXPECT_EQ(log.Contains("refused to open the install link of campaign c9"), !GetParam().opens);
}

// An empty link is treated like a forbidden scheme: it is refused and logged. These rows have no
// names, so the tests are numbered by position.
INSTANTIATE_TEST_SUITE_P(Table, InstallLinks,
                         testing::Values(LinkCase{"https://store.example/app", true},
                                         LinkCase{"http://store.example/app", true},
                                         LinkCase{"market://details?id=com.example", true},
                                         LinkCase{"javascript:alert(1)", false},
                                         LinkCase{"file:///etc/passwd", false},
                                         LinkCase{"", false}));

TEST_F(InhouseAds, ALaterSourceDestroysItselfUntilTheFirstIsGone) {
    auto* first = StartSource();
    ASSERT_TRUE(first);
    engine::GameObject::Create("Second")->AddComponent<AdInhouseController>();
    // Leaves the later component time to start, find the first one in place and have its object
    // removed.
    world.Frames(2);
    EXPECT_EQ(AdInhouseController::Instance(), first);
    EXPECT_EQ(world.world().FindActiveObject("Second"), nullptr);

    // Destruction takes effect by the end of the next frame. After that Instance must be null and
    // not a pointer to the dead controller, or the third source would destroy itself too.
    engine::Object::Destroy(&first->gameObject());
    world.Frame();
    EXPECT_EQ(AdInhouseController::Instance(), nullptr);
    auto* third = engine::GameObject::Create("Third")->AddComponent<AdInhouseController>();
    world.Frame();
    EXPECT_EQ(AdInhouseController::Instance(), third);
}

}  // namespace
