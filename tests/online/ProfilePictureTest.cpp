/*
 * Checks how profile pictures are fetched from a graph host, which the settings point at a local
 * server, and what is kept of them. Pictures of other players go into the avatar list after checks
 * on id, size and content. The player's own picture takes two steps, first its address and then
 * the image, and is kept as a PNG file that the next start reads instead of asking again. Refusals
 * show up in the log, so the waits watch the log as well as the results, and the checks that
 * nothing was sent look at the client's requests in flight.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FakeBackend.h"
#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/GameData.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/ImageCodec.h"
#include "engine/Preferences.h"
#include "engine/Sprite.h"
#include "engine/Storage.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "online/FacebookController.h"
#include "online/ProfilePicture.h"
#include "platform/SignIn.h"

using testing_support::FakeBackend;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// Generous: the machine may be loaded and sanitized.
constexpr int kMaxFrames = 3000;

// Fills the pixels with a repeating pattern, as the cast keeps the low eight bits: byte 19 is 247
// and byte 20, from 260, is 4. The same size gives the same picture each time.
std::string Png(int width, int height) {
    engine::Bitmap bitmap(width, height);
    for (size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = static_cast<uint8_t>(i * 13);
    return engine::EncodePng(bitmap);
}

FakeBackend::Answer Picture(std::string bytes) {
    // The content type says PNG whatever the bytes are, so a broken body has to be recognised by
    // its content.
    return {200, std::move(bytes), "image/png"};
}

FakeBackend::Answer Json(const nlohmann::json& body) {
    return {200, body.dump()};
}

// A player record, the backend facade and the live-ops hub, with the graph
// host pointing at a local server.
struct GraphWorld {
    FakeBackend graph;  // outlives the client's open connections
    TestWorld w;
    GameScene scene{w, true};
    APIController* api = nullptr;
    LiveopsController* hub = nullptr;

    GraphWorld() {
        w.Frame();
        data().SetGameData(GameData());
        data().isInitData = true;
        // The host is set before the components are created, so no request from them can go to the
        // configured one.
        w.app().settings().Overlay(nlohmann::json{{"signin", {{"graph_host", graph.baseUrl()}}}});
        api = engine::GameObject::Create("API")->AddComponent<APIController>();
        hub = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
        w.Frame();
        api->InitAvatars();
    }
    DataController& data() { return *scene.data; }
    bool RunUntil(const std::function<bool()>& done) {
        return w.RunUntilAnswered(done, kMaxFrames);
    }
    // The player's own graph profile: the picture's address, the picture
    // there and the id and name.
    void ScriptOwnProfile(const nlohmann::json& pictureData, FakeBackend::Answer picture,
                          const nlohmann::json& me) {
        // The first route answers with JSON that holds the picture's address, not with the image
        // itself. The client then has to fetch that address in a second request. The address ends
        // in .jpg although the image may be a PNG.
        graph.Script("GET", "/me/picture", Json(pictureData));
        graph.Script("GET", "/cdn/own.jpg", std::move(picture));
        graph.Script("GET", "/me", Json(me));
    }
    std::string OwnPictureUrl() const { return graph.baseUrl() + "/cdn/own.jpg"; }
};

TEST(GraphPictures, OthersPicturesAreFetchedCheckedAndListedOnce) {
    GraphWorld g;
    LogCapture log;
    // Ids that are no graph ids, or built-in numbers, are never asked for.
    for (const char* id : {"12ab5", "../../me", "123456789012345678901", "17", "default", ""}) {
        g.api->LoadProfilePicture(id);
        // Checked right after the call, without running a frame, so it shows that no request was
        // even started.
        EXPECT_EQ(g.w.app().http().inFlight(), 0u) << id;
    }
    struct Case {
        const char* what;
        const char* id;
        std::string bytes;
        bool listed;
    };
    // Each bad case breaks one rule. The padding makes a valid PNG exceed kMostBytes, 1025 by 4 is
    // one pixel too wide but small in bytes, and the last has a correct PNG signature with no
    // image behind it.
    const std::vector<Case> cases = {
        {"a good picture", "100200300", Png(100, 100), true},
        {"over 1 MiB", "100200301", Png(100, 100) + std::string(profile_picture::kMostBytes, '\0'),
         false},
        {"over 1024 px", "100200302", Png(1025, 4), false},
        {"broken", "100200303", std::string("\x89PNG\r\n\x1a\nnot really"), false},
    };
    for (const Case& c : cases) {
        g.graph.Script("GET", std::string("/") + c.id + "/picture", Picture(c.bytes));
        const size_t before = g.api->ListAvatar.size();
        g.api->LoadProfilePicture(c.id);
        // A good picture makes the list grow, and a refused one puts its id in the log. Waiting
        // for either ends the loop for both outcomes.
        ASSERT_TRUE(g.RunUntil([&] {
            return g.api->ListAvatar.size() > before || log.Contains(c.id);
        })) << c.what;
        EXPECT_EQ(g.api->ListAvatar.size() > before, c.listed) << c.what;
        const auto received = g.graph.received(std::string("/") + c.id + "/picture");
        ASSERT_EQ(received.size(), 1u) << c.what;
        EXPECT_EQ(received[0].query, "type=square&width=100&height=100");
    }
    auto shown = g.api->GetAvatar("100200300");
    // ASSERT stops here if the default sprite came back, as the size check below would then be
    // about the wrong picture.
    ASSERT_NE(shown, g.api->sprDefault);
    EXPECT_EQ(shown->size().x, 100);
    EXPECT_EQ(g.api->GetAvatar("100200303"), g.api->sprDefault);
    // A listed picture is not asked for again.
    g.api->LoadProfilePicture("100200300");
    EXPECT_EQ(g.w.app().http().inFlight(), 0u);
    // One request for each case in total, so neither the refused ids nor the repeated load reached
    // the server.
    EXPECT_EQ(g.graph.received().size(), cases.size());
}

TEST(GraphPictures, NothingIsSentWithoutAGraphHost) {
    GraphWorld g;
    // Emptying the host works although the components already exist, because it is looked up when
    // a request is made.
    g.w.app().settings().Overlay(nlohmann::json{{"signin", {{"graph_host", ""}}}});
    EXPECT_FALSE(FacebookController::GraphGet(nullptr, "/me", 100, [](const auto&) {}));
    g.api->LoadProfilePicture("100200300");
    // With a logged-in player, the missing host is what holds the request back, not a missing
    // login.
    platform::FacebookSdk::SetLoggedIn("player");
    g.hub->InitAvatar();
    EXPECT_EQ(g.w.app().http().inFlight(), 0u);
}

TEST(OwnProfilePicture, IsDownloadedKeptAsPngAndShown) {
    GraphWorld g;
    platform::FacebookSdk::SetLoggedIn("player");
    g.data().PlayerName() = "Guest";
    // The name is trimmed and loses its bar, but the spaces on both sides of the bar stay: "  Ann
    // | Cook  " becomes "Ann  Cook" with two spaces.
    g.ScriptOwnProfile({{"data", {{"url", g.OwnPictureUrl()}}}}, Picture(Png(60, 40)),
                       {{"id", "10203040"}, {"name", "  Ann | Cook  "}});
    g.hub->InitAvatar();
    // The choice of the Facebook picture is set at once, before any answer has arrived.
    EXPECT_TRUE(g.data().UseFBAvatar());
    ASSERT_TRUE(g.RunUntil([&] {
        // One InitAvatar asks /me twice, so the wait includes both requests before the counts are
        // taken further down.
        return g.api->IsLoadedFBAvatar() && g.data().PlayerName() == "Ann  Cook" &&
               g.graph.receivedCount("/me") == 2;
    }));
    EXPECT_EQ(g.data().FacebookID(), "10203040");
    EXPECT_EQ(g.graph.received("/me/picture")[0].query, "redirect=false&width=100&height=100");
    EXPECT_EQ(g.graph.received("/me")[0].query, "fields=id,name");
    EXPECT_EQ(g.api->GetPlayerAvatar(), g.api->FBAvatar());
    // The picture keeps its own 60 by 40 pixels although 100 by 100 was asked for.
    EXPECT_EQ(g.api->FBAvatar()->size().x, 60);
    auto file = engine::ReadFile(profile_picture::OwnPictureFile());
    ASSERT_TRUE(file);
    auto header = engine::ProbeImage(*file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, engine::ImageFormat::Png);
    EXPECT_EQ(header->height, 40);
    // The temporary file used for the write must be gone once the picture is in place.
    EXPECT_FALSE(std::filesystem::exists(engine::TempPathFor(profile_picture::OwnPictureFile())));

    // The next start reads the kept file and asks the graph nothing.
    const auto asked = [&g] {
        return g.graph.received("/me/picture").size() + g.graph.received("/me").size();
    };
    const size_t before = asked();
    // Drops the picture from memory so that InitAvatar has to get it from the file. It is loaded
    // again before any frame runs.
    g.api->SetFBAvatar(nullptr);
    g.hub->InitAvatar();
    EXPECT_TRUE(g.api->IsLoadedFBAvatar());
    // Gives a late request time to show up before the counts are compared.
    g.w.RunFor(1);
    EXPECT_EQ(asked(), before);
}

TEST(OwnProfilePicture, BadAnswersKeepNothing) {
    struct Case {
        const char* what;
        nlohmann::json pictureData;  // the address's answer; "url" is filled in when null
        std::string picture;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a broken picture", nullptr, "GIF89a-broken", "no picture; not kept"},
        {"an oversize picture", nullptr,
         Png(20, 20) + std::string(profile_picture::kMostBytes, 'x'), "did not download"},
        {"a local file's address",
         {{"data", {{"url", "file:///etc/passwd"}}}},
         "",
         "no web address"},
    };
    for (const Case& c : cases) {
        // World and log are new for each case, so an earlier case's messages can't end this wait.
        GraphWorld g;
        LogCapture log;
        platform::FacebookSdk::SetLoggedIn("player");
        g.data().PlayerName() = "Guest";
        // The server's address is not known until the world exists, so the table holds null where
        // the normal picture address is to be filled in.
        const nlohmann::json pictureData =
            c.pictureData.is_null() ? nlohmann::json{{"data", {{"url", g.OwnPictureUrl()}}}}
                                    : c.pictureData;
        // The id contains letters, so the name is refused along with it, although the name alone
        // would be acceptable.
        g.ScriptOwnProfile(pictureData, Picture(c.picture), {{"id", "12ab"}, {"name", "Mallory"}});
        g.hub->InitAvatar();
        // The picture, the name and the id are refused separately, in no fixed order. All three
        // messages must be there before the checks can say that nothing was kept.
        ASSERT_TRUE(g.RunUntil([&] {
            return log.Contains(c.logged) && log.Contains("no usable id and name") &&
                   log.Contains("no graph id");
        })) << c.what;
        EXPECT_FALSE(g.api->IsLoadedFBAvatar()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(profile_picture::OwnPictureFile())) << c.what;
        EXPECT_EQ(g.data().FacebookID(), "") << c.what;
        EXPECT_EQ(g.data().PlayerName(), "Guest") << c.what;
    }
}

TEST(OwnProfilePicture, ABrokenKeptFileIsDroppedAndNoLoginMeansNoFacebookPicture) {
    GraphWorld g;
    platform::FacebookSdk::SetLoggedIn("player");
    g.data().FacebookID() = "10203040";
    // An unreadable kept file must not count as a picture, and it is removed so that the next
    // start doesn't meet it again.
    ASSERT_TRUE(engine::WriteFileAtomic(profile_picture::OwnPictureFile(), "half a picture"));
    g.hub->InitAvatar();
    EXPECT_FALSE(g.api->IsLoadedFBAvatar());
    EXPECT_FALSE(std::filesystem::exists(profile_picture::OwnPictureFile()));

    // An empty text logs the player out. The earlier choice of the Facebook picture is then
    // switched off by InitAvatar.
    platform::FacebookSdk::SetLoggedIn("");
    g.data().UseFBAvatar() = true;
    // The first InitAvatar may have left requests running, so the count is compared with its value
    // here and not with zero.
    const size_t inFlight = g.w.app().http().inFlight();
    g.hub->InitAvatar();
    EXPECT_FALSE(g.data().UseFBAvatar());
    EXPECT_EQ(g.w.app().http().inFlight(), inFlight);
}

}  // namespace
