/*
 * Tests the settings side of the game against a simulated world: local reminders, avatars and
 * profiles, gift codes, languages, rating, cheats and the panels that lead to them. The fixtures
 * build on one another: one sets up a player and catalogue, the next adds a push controller under
 * a chosen clock, and the panel fixture lets the start-up reminders pass first. Tests then call
 * controllers directly or press objects by name, run frames, and read the outcome from journals,
 * preferences and game data. Language and preferences are reached through global accessors, so
 * tests that switch the language put English back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "LoggedInFixture.h"
#include "TestWorld.h"
#include "backend_client/services/ZTRUser.h"
#include "backend_client/session/ZTRCore.h"
#include "core/DataController.h"
#include "core/ResourceHelper.h"
#include "core/SaveFile.h"
#include "core/ToolHelper.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Localization.h"
#include "engine/LocalizedText.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "monetization/shop/Pack.h"
#include "online/APIController.h"
#include "online/AvatarArt.h"
#include "online/GiftCodeGrant.h"
#include "online/LanguagesPanel.h"
#include "online/NotificationPermissionPanelController.h"
#include "online/PlayerName.h"
#include "online/PlayerProfilePanelController.h"
#include "online/PushNotificationController.h"
#include "online/RateUsController.h"
#include "online/SettingLinks.h"
#include "online/SettingPanelController.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "progression/MainMenuState.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// The id spells type, item type and level in that order, so "204_4_2" is type 204, item type 4,
// level 2. The parameters come in another order, with the item type last, and nothing here checks
// that they agree with the id.
ItemDataBase Kind(const std::string& id, int typeId, int level, int itemType = 4) {
    ItemDataBase kind;
    kind.ID = id;
    kind.ItemType = itemType;
    kind.ItemTypeID = typeId;
    kind.ItemLevel = level;
    kind.MergeID = "0";
    return kind;
}

// A player record with a small catalogue and the resource tables.
struct PlayerFixture : testing::Test {
    // The default clock lets TEST_F build the fixture without arguments, while derived fixtures
    // pass their own start time. Times that depend on the hour, such as reminders, are all
    // reckoned from this value.
    explicit PlayerFixture(std::string clock = "2026-01-05T10:00:00") : w(std::move(clock)) {
        w.Frame();
        engine::GameObject::Create("Services")->AddComponent<ResourceHelper>();
        // The tests read these back as 100 gold under 1000000 and 50 energy under 3000000, which
        // is where sums such as 100 + 100 + 6 gold and 55 energy begin.
        data().SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 50}}));
        data().isInitData = true;
        // The list has to exist before push_back can reach it through the arrow, so an empty one
        // is put in place first.
        data().ItemDataBases.emplace();
        for (const ItemDataBase& kind :
             {Kind("204_4_2", 204, 2), Kind("210_4_1", 210, 1), Kind("211_4_1", 211, 1),
              Kind("206_4_9", 206, 9), Kind("3_1_1", 3, 1, 1)}) {
            data().ItemDataBases->push_back(kind);
        }
        // Two charges of 600 seconds each make an empty producer take 1200 seconds to fill, the
        // figure behind the recharge times expected in the producer notice test.
        ItemDataBase producer = Kind("1_2_4", 1, 4, 2);
        producer.MaxStack = 2;
        producer.StackRecharge = 600;
        data().ItemDataBases->push_back(producer);
    }
    DataController& data() { return *scene.data; }

    TestWorld w;
    // Declared after the world because it is built from it. Members are constructed in order of
    // declaration and destroyed in reverse, so the scene goes away while its world still exists.
    GameScene scene{w, true};
};

// The notifications journal's "schedule" entries as "id channel fireAt title".
std::vector<std::string> Scheduled() {
    // Lines keep the journal's order, and tests rely on that when they look at front() or back().
    // Entries other than "schedule", such as cancellations, are left out and have to be counted in
    // the journal itself.
    std::vector<std::string> lines;
    for (const auto& entry : platform::Notifications::Journal().Named("schedule")) {
        const auto& d = entry.details;
        lines.push_back(std::to_string(d["id"].get<int>()) + " " + d["channel"].get<std::string>() +
                        " " + d["fireAt"].get<std::string>() + " " + d["title"].get<std::string>());
    }
    return lines;
}

// Brings a push controller up to its first frame with an empty journal, so that whatever a test
// reads there was caused by the test. The controller's own start-up scheduling is still pending at
// that point and comes after about seven seconds of world time.
struct PushFixture : PlayerFixture {
    explicit PushFixture(std::string clock) : PlayerFixture(std::move(clock)) {
        std::vector<platform::NotificationChannel> channels;
        for (const char* id : {"game_channel0", "news_channel2", "reminder_channel1"})
            channels.emplace_back().id = id;
        // The channels are registered here because most push tests call the scheduling methods
        // directly, without waiting for the start-up that would make them.
        platform::Notifications::Initialize(channels);
        push = engine::GameObject::Create("Push")->AddComponent<PushNotificationController>();
        w.Frame();
        platform::Notifications::Journal().Clear();
    }
    PushNotificationController* push = nullptr;
};

// 06:00 lies two and a half hours before the 08:30 reminder, inside the three-hour limit, so the
// morning reminder is the one put to the test.
struct MorningPush : PushFixture {
    MorningPush() : PushFixture("2026-01-05T06:00:00") {}
};
// 21:00 leaves room for notices later the same evening, while a long enough wait runs past
// midnight into the hours when no energy notice is sent.
struct EveningPush : PushFixture {
    EveningPush() : PushFixture("2026-01-05T21:00:00") {}
};

}  // namespace

TEST_F(MorningPush, RemindersLessThanThreeHoursAheadAreSkippedNotMoved) {
    // Five reminders remain. The one for 08:30 is 150 minutes away, short of the 180 required, and
    // it is dropped for this round rather than pushed to the next day.
    push->InitLocalPush();
    EXPECT_THAT(Scheduled(),
                ElementsAre("12 game_channel0 2026-01-05T11:55:00 Lunch rush!",
                            "20 game_channel0 2026-01-05T20:30:00 The kitchen misses you",
                            "3 game_channel0 2026-01-08T20:00:00 Your restaurant needs you",
                            "7 game_channel0 2026-01-12T20:00:00 We saved you a table",
                            "15 game_channel0 2026-01-20T20:00:00 Tarnvale is calling"));
    // At 09:00 today's 08:30 has passed, so the next one falls on January 6, 23.5 hours ahead, and
    // clears the limit. It is also scheduled first, which is why front() finds it.
    w.clock().Advance(3 * 3600);  // 09:00: the morning reminder is tomorrow's
    platform::Notifications::Journal().Clear();
    push->InitLocalPush();
    EXPECT_EQ(Scheduled().front(),
              "8 game_channel0 2026-01-06T08:30:00 Your free gift is waiting!");
}

TEST_F(MorningPush, TheStartUpMakesTheChannelsAndSchedulesAfterSevenSeconds) {
    // The flag is still false after the fixture's frames, which shows that scheduling waits for
    // the timer and does not happen when the component is added.
    EXPECT_FALSE(push->isInitLocalPush);
    w.RunFor(8);
    EXPECT_TRUE(push->isInitLocalPush);
    EXPECT_EQ(Scheduled().size(), 5u);
    ASSERT_EQ(platform::Notifications::Channels().size(), 3u);
    EXPECT_EQ(platform::Notifications::Channels()[1].id, "news_channel2");
    // The fixture gave its channels nothing but an id, so this looks at what the start-up itself
    // registers for the first channel.
    EXPECT_EQ(platform::Notifications::Channels()[0].vibrationPatternMs,
              (std::vector<int>{0, 100}));
}

TEST_F(MorningPush, TheRestaurantsLoadingSendsTheMorningNoticeOnlyWellAheadOfIt) {
    w.world().RegisterScene("Decoration", [](engine::Scene&) {});
    // The notice belongs to the restaurant, so its scene is loaded next to the game's and made the
    // active one before the message is handled.
    w.world().SetActiveScene(
        w.world().LoadSceneNow("Decoration", engine::LoadSceneMode::Additive)->handle());
    const Message loaded(RuvoMessageType::OnLoadingCompleted);
    struct Case {
        double clockMove;  // seconds from now
        int getFreeDay;    // the last free gift's day of the year
        bool sent;
    };
    // 06:00 is 150 minutes before 08:30; 05:00 is 210.
    for (const Case& c : {Case{0, 0, false}, Case{-3600, 0, true}, Case{-3600, 5, false}}) {
        const auto start = w.clock().UtcNow();
        // Moves are counted from the fixture's 06:00, and the clock is put back at the end of each
        // round so they don't add up. Minus 3600 gives 05:00, which is 210 minutes before 08:30
        // and past the 180-minute limit.
        w.clock().SetUtc(start + std::chrono::seconds(static_cast<int>(c.clockMove)));
        engine::Prefs().SetInt("Get_Free", c.getFreeDay);
        platform::Notifications::Journal().Clear();
        push->Handle(loaded);
        const auto sent = Scheduled();
        // The emptiness check comes first because front() on an empty vector is undefined. In the
        // first and third cases there may be nothing scheduled at all.
        const bool morning =
            !sent.empty() && sent.front().find("Good morning") != std::string::npos;
        EXPECT_EQ(morning, c.sent) << c.clockMove << " " << c.getFreeDay;
        w.clock().SetUtc(start);
    }
}

TEST_F(EveningPush, TheEnergyNoticeFollowsRegenerationAndSkipsTheNight) {
    struct Case {
        int energy;
        double stampAgo;     // seconds before now
        const char* fireAt;  // nullptr: none
    };
    // One energy returns every 120 seconds up to 100. From 50 that is 6000 seconds, so 22:40, and
    // a stamp 1200 seconds old brings it forward to 22:20. From 0 it takes 12000 seconds and lands
    // at 00:20, in the night, so nothing is sent. From 90 it takes 1200 seconds, already over with
    // a stamp 3000 seconds old.
    for (const Case& c :
         {Case{99, 0, "2026-01-05T21:02:00"}, Case{50, 0, "2026-01-05T22:40:00"},
          Case{50, 1200, "2026-01-05T22:20:00"}, Case{0, 0, nullptr}, Case{90, 3000, nullptr}}) {
        platform::Notifications::Journal().Clear();
        data().SetEnergy(c.energy);
        data().GetGameData().EnergyTimeStamp = ToolHelper::ConvertToUnixTimeNow() - c.stampAgo;
        push->ResetNoti_Energy();
        // The earlier notice is cancelled on each reset, even when no new one follows. Otherwise a
        // reminder worked out from an outdated energy value would stay scheduled.
        EXPECT_EQ(platform::Notifications::Journal().Count("cancel"), 1u) << c.energy;
        auto sent = Scheduled();
        if (c.fireAt) {
            EXPECT_THAT(sent, ElementsAre(std::string("1 reminder_channel1 ") + c.fireAt +
                                          " Energy is full!"))
                << c.energy;
        } else {
            EXPECT_TRUE(sent.empty()) << c.energy;
        }
    }
}

TEST_F(EveningPush, TheProducerNoticeComesWhenItsRechargeCompletes) {
    const double now = ToolHelper::ConvertToUnixTimeNow();
    auto producer = std::make_shared<IngameItemData>("1_2_4", Point(0, 0));
    // Nothing left to drop means both charges must come back, so the notice waits for the full 2 x
    // 600 seconds counted from the stamp.
    producer->CurrentItemCandrop = 0;
    struct Case {
        double stamp;
        const char* fireAt;
    };
    // With 600 of the 1200 seconds gone the notice is due in ten minutes, and with none gone in
    // twenty. At 1200 the producer is already full and there is nothing to announce. A stamp of -1
    // gives no notice either.
    for (const Case& c :
         {Case{now - 600, "2026-01-05T21:10:00"},  // half recharged
          Case{now, "2026-01-05T21:20:00"}, Case{now - 1200, nullptr}, Case{-1, nullptr}}) {
        platform::Notifications::Journal().Clear();
        producer->DropItemTimeStamp = c.stamp;
        data().GetGameData().IIDOnBoard = {producer};
        push->ReSetNoti_ItemRecharged();
        auto sent = Scheduled();
        if (c.fireAt) {
            EXPECT_THAT(sent, ElementsAre(std::string("9 news_channel2 ") + c.fireAt +
                                          " Mini Fridge is ready!"));
        } else {
            EXPECT_TRUE(sent.empty()) << c.stamp;
        }
    }
}

TEST_F(PlayerFixture, AvatarsResolveByIdAndANewPlayerKeepsOne) {
    APIController* api = engine::GameObject::Create("Api")->AddComponent<APIController>();
    api->InitAvatars();
    // A second call must not add the built-in pictures again: the list stays at fifteen.
    api->InitAvatars();
    ASSERT_EQ(api->ListAvatar.size(), 15u);
    const std::string chosen = data().PlayerAvatar();
    ASSERT_FALSE(chosen.empty());
    // A new player is given one of the built-in ids, 0 to 14. The later InitAvatars call must
    // leave that choice alone, or the picture would change between sessions.
    EXPECT_LE(std::stoi(chosen), 14);
    api->InitAvatars();
    EXPECT_EQ(data().PlayerAvatar(), chosen);
    auto picture = avatar_art::BuiltIn(0);
    api->ListAvatar.push_back({"1234567890", picture});
    struct Case {
        const char* id;
        std::shared_ptr<engine::Sprite> expected;
    };
    // Ids in the list resolve directly, including the long one added above. 22 wraps round the
    // fifteen built-in pictures to 7, and still does with sixteen entries in the list. 123 does
    // not wrap to 3 but gets the default, as do negative, empty and non-numeric ids.
    for (const Case& c :
         {Case{"7", api->sprAvatars[7]}, Case{"22", api->sprAvatars[7]},
          Case{"123", api->sprDefault}, Case{"ab", api->sprDefault}, Case{"-3", api->sprDefault},
          Case{"", api->sprDefault}, Case{"1234567890", picture}}) {
        EXPECT_EQ(api->GetAvatar(c.id), c.expected) << c.id;
    }
    EXPECT_FALSE(api->IsLoadedFBAvatar());
    // Asking for the Facebook picture is not enough to show it. As long as it isn't loaded, the
    // player's chosen built-in avatar is used, so the panel has a picture to draw.
    data().UseFBAvatar() = true;
    EXPECT_EQ(api->GetPlayerAvatar(), api->GetAvatar(chosen)) << "until the picture is loaded";
}

TEST_F(PlayerFixture, ProfilesAndTokensGoOutAsUserProperties) {
    // A core that is not logged in keeps the properties for later.
    ZTR::ZTRCoreBase::SetInstance(
        engine::GameObject::Create("ZTRObject")->AddComponent<ZTR::ZTRCore>());
    // Parked properties are static and outlast a single call, so they are cleared before each
    // check and once more at the end. Otherwise the exact JSON comparisons would include
    // leftovers.
    ZTR::ZTRUser::ResetParked();
    data().PlayerAvatar() = "4";
    APIController::UpdateProfile(UpdateProfileRequest("", "998877"));
    // An empty name is left out rather than sent as an empty string, so an update about the avatar
    // alone does not wipe the name.
    EXPECT_EQ(ZTR::ZTRUser::Parked().dump(), R"({"avatar":"4","facebookId":"998877"})");
    data().UseFBAvatar() = true;
    ZTR::ZTRUser::ResetParked();
    APIController::UpdateProfile(UpdateProfileRequest("Chef", "998877"));
    // With the Facebook picture in use, the Facebook id goes out as the avatar too, in place of
    // the built-in "4".
    EXPECT_EQ(ZTR::ZTRUser::Parked().dump(),
              R"({"name":"Chef","avatar":"998877","facebookId":"998877"})");
    ZTR::ZTRUser::ResetParked();
    APIController::SetFCMToken("tok-1");
    // Sending the same token again must leave a single token with its language in the parked
    // properties.
    APIController::SetFCMToken("tok-1");
    EXPECT_EQ(ZTR::ZTRUser::Parked().dump(),
              R"({"fcmToken":"tok-1","lang":")" + APIController::GetLang() + R"("})");
    ZTR::ZTRUser::ResetParked();
}

TEST(PlayerNames, AreTrimmedShortAndClean) {
    // The bar, tab and line break are removed and the ends trimmed, but inner spaces are not
    // merged. The two that stood around the bar both remain.
    EXPECT_EQ(CleanPlayerName("  Chef | Ann\t\n "), "Chef  Ann");
    // The limit is 20 characters, so the name stops after "t".
    EXPECT_EQ(CleanPlayerName("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrst");
    // The bytes C2 85 form a valid UTF-8 control character and FF is not valid UTF-8 at all. Both
    // go, while the two-byte "ë" stays whole.
    EXPECT_EQ(CleanPlayerName("Zoë\xC2\x85\xFF"), "Zoë");
    EXPECT_EQ(CleanPlayerName("||"), "");
}

TEST_F(PlayerFixture, AGiftPackIsCheckedWholeAndGrantsItsValidEntries) {
    LogCapture log;
    Pack pack;
    // Five of the ten entries are refused: a negative amount, a fraction, a malformed id, an item
    // that is in the catalogue but still not grantable, and a count of zero. The rest keep their
    // order, and each refusal is logged as an error.
    pack.Items = {{"Coin", "100"},  {"204_4_2", "2"}, {"Energy", "5"}, {"211_4_1", "1"},
                  {"210_4_1", "1"}, {"Gem", "-3"},    {"Coin", "1.5"}, {"bad", "1"},
                  {"206_4_9", "1"}, {"3_1_1", "0"}};
    std::optional<Pack> grantable = gift_code::Grantable(pack);
    ASSERT_TRUE(grantable);
    EXPECT_EQ(grantable->Items, (std::vector<KeyValue>{{"Coin", "100"},
                                                       {"204_4_2", "2"},
                                                       {"Energy", "5"},
                                                       {"211_4_1", "1"},
                                                       {"210_4_1", "1"}}));
    EXPECT_GE(log.Count(engine::log::Level::Error), 5);
    gift_code::Grant(*grantable);
    // The starting 100, the pack's 100 coins, and two 204_4_2 items that pay out 3 gold each
    // instead of going into the queue, which makes 206.
    EXPECT_EQ(data().Gold(), 100 + 100 + 2 * 3);
    EXPECT_EQ(data().Energy(), 55);
    EXPECT_EQ(data().CountItemInQueue(), 2) << "slots and unlimited energy queue as items";
    // A pack in which no entry survives gives no value at all rather than an empty pack, so the
    // caller can tell that there is nothing to grant.
    EXPECT_FALSE(gift_code::Grantable(Pack{"", 0, "", {{"Gem", "0"}, {"x_y_z", "1"}}, 0}));
    std::string error;
    for (const char* unreadable : {R"({"Items":"lots"})", "[1,2]", "{"}) {
        // Cleared on each round so that the message from one unreadable text cannot pass for the
        // next. The three texts fail in different ways: wrong type for the items, an array at the
        // top, and JSON that is cut off.
        error.clear();
        EXPECT_FALSE(gift_code::ParsePack(unreadable, error)) << unreadable;
        EXPECT_FALSE(error.empty()) << unreadable;
    }
    EXPECT_TRUE(
        gift_code::ParsePack(R"({"PackName":"g","Items":[{"Key":"Coin","Value":"100"}]})", error));
}

TEST_F(PlayerFixture, WithoutABackendClientAGiftCodeFailsAtOnce) {
    APIController* api = engine::GameObject::Create("Api")->AddComponent<APIController>();
    std::vector<std::string> heard;
    // The failure callback runs inside the call itself, since no frame passes before the check.
    // The busy flag must be down again too, or later codes would be turned away.
    api->RedeemGiftCode("GIFT100", nullptr, [&](const std::string& m) { heard.push_back(m); });
    EXPECT_THAT(heard, ElementsAre("the server cannot be reached"));
    EXPECT_FALSE(api->IsRedeemingGiftCode());
}

TEST_F(PlayerFixture, TheFeedbackMailEncodesEveryInsertedValue) {
    // A space and a hash are chosen because either would break the link if inserted raw: "#"
    // starts a fragment and would cut off the rest. They come out as %20 and %23.
    data().GetGameData().userID = "u 1#2";
    const std::string link = setting_links::FeedbackMail("###");
    const std::string device = ZTR::EscapeDataString(platform::Device::Info().deviceId);
    // rfind with start position 0 can match only at the beginning, so this tests the prefix
    // without searching the rest of the link.
    EXPECT_EQ(
        link.rfind(
            "mailto:support@tarnvale.example?subject=Tarnvale%20Feedback_id_u%201%232%23%23%23" +
                device + "%23%23%23",
            0),
        0u)
        << link;
    EXPECT_NE(link.find("Type:"), std::string::npos);
    EXPECT_NE(link.find("&body=Hello%21%20Here%20is%20my%20feedback%3A"), std::string::npos)
        << link;
    std::string error;
    EXPECT_TRUE(platform::Device::OpenURL(link, error)) << error;
    // A raw space is enough for the address to be refused, which makes the accepted call above a
    // real check of the encoding.
    EXPECT_FALSE(platform::Device::OpenURL("mailto:a b", error));
}

TEST(LiveLanguage, EveryLocalizedTextIsReadAgainOnASwitch) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* title = engine::GameObject::Create("Title")->AddComponent<engine::Text>();
    auto* count = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
    engine::Localize(title, "txt_settings");
    // The argument is kept along with the key, so after the switch to French the text is built
    // again with "1.0.0" and not with an empty slot.
    engine::Localize(count, "txt_version", {"1.0.0"});
    EXPECT_EQ(title->text, "Settings");
    ASSERT_TRUE(engine::Texts().SetLanguage("fr"));
    EXPECT_EQ(title->text, "Paramètres");
    EXPECT_EQ(count->text, "Ver 1.0.0");
    ASSERT_TRUE(engine::Texts().SetLanguage("es"));
    EXPECT_EQ(title->text, "Ajustes");
    engine::Texts().SetLanguage("en");
}

namespace {

// Gift codes need a logged-in client with canned server answers, which the base fixture provides.
// Gold starts at 0 here, so the total afterwards equals what was granted.
struct GiftRedeem : testing_support::LoggedInFixture {
    void SetUp() override {
        scene.emplace(world, true);
        world.Frame();
        sceneOpen = true;  // the core joins the game's scene
        engine::GameObject::Create("Services")->AddComponent<ResourceHelper>();
        data = scene->data;
        api = engine::GameObject::Create("Api")->AddComponent<APIController>();
        world.Frame();
        data->SetGameData(GameData({{1000000, 0}, {2000000, 0}, {3000000, 50}}));
        data->isInitData = true;
        data->ItemDataBases.emplace();
    }
    std::optional<GameScene> scene;
    DataController* data = nullptr;
    APIController* api = nullptr;
};

}  // namespace

TEST_F(GiftRedeem, AGrantHappensOnceWhetherOrNotTheAskerIsStillThere) {
    LogIn();
    // The gift is a JSON document held as a string inside the JSON answer, hence the double
    // escaping. It is parsed in two steps: first the reply, then the pack.
    Answer(
        "GET", "/api/giftcode/sdk/check/GIFT100",
        R"({"code":0,"result":{"gift":"{\"PackName\":\"gift\",\"Items\":[{\"Key\":\"Coin\",\"Value\":\"100\"}]}"}})");
    Answer("GET", "/api/giftcode/sdk/check/USED",
           R"({"code":1,"result":{"message":"This giftcode out of quota"}})");
    std::vector<std::string> heard;
    api->RedeemGiftCode("GIFT100", nullptr, nullptr);  // the panel closed at once
    // Sent while the first request is still running, this one is refused at once with a message.
    // It must not start a second check, or the 100 coins might be granted twice.
    api->RedeemGiftCode("GIFT100", nullptr, [&](const std::string& m) { heard.push_back(m); });
    ASSERT_TRUE(RunUntilRequests("/api/giftcode/sdk/check/GIFT100", 1));
    EXPECT_EQ(data->Gold(), 100);
    EXPECT_THAT(heard, ElementsAre("a gift code is already on its way"));
    // The first request has finished, so a new code is accepted. A non-zero code in the reply
    // passes the server's own message to the caller, leaves the gold at 100 and frees the
    // controller for another try.
    api->RedeemGiftCode("USED", nullptr, [&](const std::string& m) { heard.push_back(m); });
    ASSERT_TRUE(RunUntilRequests("/api/giftcode/sdk/check/USED", 1));
    EXPECT_EQ(data->Gold(), 100);
    EXPECT_EQ(heard.back(), "This giftcode out of quota");
    EXPECT_FALSE(api->IsRedeemingGiftCode());
}

TEST(Translations, FrenchAndSpanishHaveEveryInterfaceAndNotificationText) {
    const std::filesystem::path lang = std::filesystem::path(TARNVALE_ASSETS_DIR) / "lang";
    for (const char* file :
         {"board", "dice", "liveops", "online", "progression", "restaurant", "ui"}) {
        const auto read = [&](const char* code) {
            // A file that cannot be read counts as an empty object, so a translation that is
            // absent is reported key by key instead of ending the test with a parse error.
            return nlohmann::json::parse(
                engine::ReadFile(lang / code / (std::string(file) + ".json")).value_or("{}"));
        };
        const nlohmann::json english = read("en");
        for (const char* code : {"fr", "es"}) {
            const nlohmann::json other = read(code);
            for (const auto& [key, text] : english.items()) {
                EXPECT_TRUE(other.contains(key)) << code << "/" << file << ": " << key;
            }
            // With every English key known to be present, equal sizes mean the translation has no
            // keys of its own, such as those left behind when an English text was removed.
            EXPECT_EQ(other.size(), english.size()) << code << "/" << file;
        }
    }
}

namespace {

// Starts where the start-up reminders are already out and the journal is empty, so a "schedule"
// entry seen in a test comes from what the test did. Recorded platform activities are reset as
// well, because tests count opened links and screens.
struct PanelFixture : PushFixture {
    PanelFixture() : PushFixture("2026-01-05T10:00:00") {
        platform::Device::ResetActivities();
        w.RunFor(8);  // the reminders went out once
        platform::Notifications::Journal().Clear();
    }
    ~PanelFixture() override { engine::Texts().SetLanguage("en"); }
    // Finds active objects only, so a null result means the button is absent, hidden, or not a
    // button.
    engine::Button* Button(const std::string& name) {
        engine::GameObject* object = w.world().FindActiveObject(name);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    // Clicks a button or flips a toggle, then runs one frame so that the effects can be seen.
    // ASSERT leaves only this helper when the name is not found, and the calling test goes on to
    // its next line.
    void Press(const std::string& name) {
        engine::GameObject* object = w.world().FindActiveObject(name);
        ASSERT_NE(object, nullptr) << name;
        if (auto* button = object->GetComponent<engine::Button>()) {
            button->onClick.Invoke();
        } else if (auto* toggle = object->GetComponent<engine::Toggle>()) {
            toggle->SetIsOn(!toggle->isOn());
        }
        w.Frame();
    }
};

}  // namespace

TEST_F(PanelFixture, ALanguageSwitchRereadsTheOpenPanelsAndReschedulesOnClose) {
    LanguagesPanel* panel = LanguagesPanel::Spawn();
    w.Frame();
    // Closing without having chosen a language must leave the reminders alone, so the switch
    // further down is what accounts for the rescheduling.
    panel->OnClickClose();
    w.RunFor(1);
    EXPECT_EQ(platform::Notifications::Journal().Count("schedule"), 0u)
        << "no change, no reschedule";

    SettingPanelController::Spawn();
    w.Frame();
    LanguagesPanel::Spawn();
    w.Frame();
    Press("Language_fr");
    EXPECT_EQ(engine::Texts().language(), "fr");
    EXPECT_EQ(engine::Prefs().GetString("language"), "fr");
    // The settings panel was opened before the switch and stays underneath, so its caption shows
    // that open panels are updated in place.
    const engine::GameObject* music = w.world().FindActiveObject("SettingsMusicCaption");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetComponent<engine::Text>()->text, "Musique");
    Press("LanguagesClose");
    w.RunFor(1);
    // Reminders already scheduled carry titles in the old language. Closing the panel clears them
    // and schedules the set again, now with French titles.
    EXPECT_EQ(platform::Notifications::Journal().Count("dismissAll"), 1u);
    EXPECT_THAT(Scheduled().back(), testing::HasSubstr("Tarnvale vous appelle"));
}

TEST_F(PanelFixture, RatingBelowFiveAsksForFeedbackAndFiveOpensTheStore) {
    RateUsController* rate = RateUsController::Spawn(false);
    ASSERT_NE(rate, nullptr);
    w.Frame();
    rate->OnClickStar(3);
    EXPECT_FALSE(rate->goBtn->activeSelf());
    rate->OnClickContinue();
    w.Frame();
    EXPECT_EQ(engine::Prefs().GetInt("rating"), 3);
    EXPECT_NE(w.world().FindActiveObject("FeedbackSend"), nullptr);
    Press("FeedbackSend");
    ASSERT_EQ(platform::Device::OpenedURLs().size(), 1u);
    EXPECT_EQ(platform::Device::OpenedURLs()[0].rfind("mailto:", 0), 0u);

    // The stored rating decides whether the popup may return: after 3 it is created again, after 5
    // Spawn gives null. Passing true overrides that, so callers that pass false must be ready for
    // null.
    RateUsController* again = RateUsController::Spawn(false);
    ASSERT_NE(again, nullptr) << "below five the popup comes again";
    w.Frame();
    again->OnClickStar(5);
    again->OnClickContinue();
    EXPECT_EQ(platform::Device::OpenedURLs().back(), "market://details?id=com.tarnvale.merge");
    EXPECT_EQ(RateUsController::Spawn(false), nullptr);
    EXPECT_NE(RateUsController::Spawn(true), nullptr);
}

TEST_F(PanelFixture, TheCheatPanelNeedsATesterAndItsSumsStayWithinRange) {
    SettingPanelController* settings = SettingPanelController::Spawn();
    w.Frame();
    EXPECT_FALSE(settings->cheatPanel) << "not a tester";
    engine::Object::Destroy(&settings->gameObject());
    APIController* api = engine::GameObject::Create("Api")->AddComponent<APIController>();
    // Set before the settings are spawned again, because the panel opened without a tester had no
    // cheat section.
    api->isTester = true;
    settings = SettingPanelController::Spawn();
    w.Frame();
    ASSERT_TRUE(settings->cheatPanel);
    struct Case {
        const char* typed;
        int coins;
    };
    data().SetGold(100);
    // The cases build on one another, so their order matters: 100 + 50 is 150, text that is no
    // number changes nothing, and 150 - 1000 stops at 0. The largest int is then reached and
    // adding 5 stays there instead of wrapping to a negative sum.
    for (const Case& c : {Case{"50", 150}, Case{"abc", 150}, Case{"-1000", 0},
                          Case{"2147483647", 2147483647}, Case{"5", 2147483647}}) {
        settings->addCoinGemInputField->SetText(c.typed);
        settings->OnClickAddCoinBtn();
        EXPECT_EQ(data().Gold(), c.coins) << c.typed;
    }
    settings->OnClickShowCheat();
    EXPECT_EQ(engine::Prefs().GetString("IsCheatActive"), "true");
    EXPECT_FALSE(settings->showCheatBtn->activeSelf());

    auto task = [](const char* id, const char* furniture) {
        GameTask t;
        t.TaskID = id;
        t.FunitureID = furniture;
        return t;
    };
    // The furniture id holds three numbers, of which the second names the furniture and the third
    // the skin. The second task has a malformed id and the third a furniture that isn't there, so
    // both take the error path.
    data().ListGameTasks = {task("0_1_1", "0_113_1"), task("0_1_2", "0_1x3_1"),
                            task("0_1_3", "0_999_1"), task("0_1_4", "0_113_2")};
    data().GetGameData().decorationStates = {DecorationState(113, {1, 0, -1})};
    data().GetGameData().CurrentTasks = {"0_1_1"};
    LogCapture log;
    // The same input field serves for coin amounts and task ids.
    settings->addCoinGemInputField->SetText("9_9_9");
    settings->OnClickCompleteTask();
    EXPECT_TRUE(data().GetGameData().DoneTasks.empty()) << "no such task";
    settings->addCoinGemInputField->SetText("0_1_3");
    settings->OnClickCompleteTask();
    // Completing a task also completes those listed before it. The two with bad furniture are
    // still marked done, with an error logged, so broken data does not block progress.
    EXPECT_THAT(data().GetGameData().DoneTasks, ElementsAre("0_1_1", "0_1_2", "0_1_3"));
    // The first task chose skin 1. The fourth would have set 2, so this also shows that tasks
    // after the requested one are not applied.
    EXPECT_EQ(data().GetGameData().decorationStates[0].Skin(), 1);
    EXPECT_TRUE(data().GetGameData().CurrentTasks.empty());
    EXPECT_TRUE(log.Contains("is not three whole numbers"));
    EXPECT_TRUE(log.Contains("no furniture 999"));
}

TEST_F(PanelFixture, TheProfilePanelKeepsOneChoiceAndSendsACleanNameOnClose) {
    APIController* api = engine::GameObject::Create("Api")->AddComponent<APIController>();
    api->InitAvatars();
    data().UseFBAvatar() = true;
    PlayerProfilePanelController* profile = PlayerProfilePanelController::Spawn();
    w.Frame();
    EXPECT_TRUE(profile->goFBSelected->activeSelf());
    profile->OnClickFacebookBtn();
    EXPECT_NE(w.world().FindActiveObject("LoginPanel"), nullptr)
        << "without an account the sign-in opens";
    // Picking a built-in avatar switches the Facebook picture off in the same step. The two marks
    // exclude each other, and of the fifteen frames just the chosen one is lit.
    profile->OnClickAvatarBtn(3);
    EXPECT_FALSE(data().UseFBAvatar());
    EXPECT_EQ(data().PlayerAvatar(), "3");
    EXPECT_FALSE(profile->goFBSelected->activeSelf());
    for (int i = 0; i < 15; ++i) EXPECT_EQ(profile->goSelecteds[i]->activeSelf(), i == 3) << i;
    profile->ipfName->SetText("  Chef|Ann  ");
    // Created just before the close, so updates sent by the avatar clicks are not counted. The
    // name is cleaned on close: the bar goes and the outer spaces are trimmed.
    testing_support::MessageCounter updates(RuvoMessageType::OnUpdatePlayerProfile);
    profile->OnClickClose();
    EXPECT_EQ(data().PlayerName(), "ChefAnn");
    EXPECT_EQ(updates.count, 1);
}

TEST_F(PanelFixture, ThePermissionPromptOpensTheAppsNotificationSettings) {
    auto* prompt = engine::GameObject::Create("NotificationPermissionPanel")
                       ->AddComponent<NotificationPermissionPanelController>();
    // An item id selects the producer form of the prompt, with the clock filled to the given
    // share. An empty id, as in the second prompt below, selects the energy form.
    prompt->Init("1_2_4", 0.25f);
    EXPECT_FALSE(prompt->goEnergy->activeSelf());
    EXPECT_FLOAT_EQ(prompt->imgClock->fillAmount, 0.25f);
    prompt->OnClickOK();
    ASSERT_EQ(platform::Device::StartedActivities().size(), 1u);
    EXPECT_EQ(platform::Device::StartedActivities()[0],
              "android.settings.APP_NOTIFICATION_SETTINGS");
    EXPECT_EQ(platform::Device::StartedActivityExtras()[0],
              (platform::Device::IntentExtras{
                  {"android.provider.extra.APP_PACKAGE", "com.tarnvale.merge"}}));
    LogCapture log;
    // The system may refuse to open the screen. The prompt has to log the reason and carry on, as
    // the player can do nothing about it here.
    platform::Device::RefuseNextActivity("no settings screen");
    auto* second = engine::GameObject::Create("NotificationPermissionPanel")
                       ->AddComponent<NotificationPermissionPanelController>();
    second->Init("", 0);
    EXPECT_TRUE(second->goEnergy->activeSelf());
    second->OnClickOK();
    EXPECT_TRUE(log.Contains("no settings screen"));
}

TEST_F(PanelFixture, TheCheatPanelResetsToAPresetPlayerAndEndsTheDiceEvent) {
    data().LiveopsData().Event1001.EndTime = 1e9;
    SettingPanelController* settings = SettingPanelController::Spawn();
    w.Frame();
    // The handlers are called directly, past any missing button, to show that they check for a
    // tester themselves. Level and end time must stay as they were.
    settings->OnClickResetLevel9();
    settings->OnClickEndEvent1001();
    EXPECT_EQ(data().Level(), 1) << "not a tester";
    EXPECT_EQ(data().LiveopsData().Event1001.EndTime, 1e9);
    engine::Object::Destroy(&settings->gameObject());

    engine::GameObject::Create("Api")->AddComponent<APIController>()->isTester = true;
    settings = SettingPanelController::Spawn();
    w.Frame();
    for (const char* name :
         {"SettingsResetLevel6", "SettingsResetLevel91", "SettingsEndDiceEvent"}) {
        EXPECT_NE(Button(name), nullptr) << name;
    }
    Press("SettingsEndDiceEvent");
    // Ending the event restarts the game, so from here on the data is read through Instance() and
    // not through the fixture's data(), which refers to the scene built at the start.
    ASSERT_NE(DataController::Instance(), nullptr);
    EXPECT_EQ(DataController::Instance()->LiveopsData().Event1001.EndTime, 0);
    // Waits for the save file to be written before it is read. Decoding it shows the change
    // reached the disk and would survive the restart, not just the copy in memory.
    ASSERT_TRUE(testing_support::ExistsOnceWritten(w.dataDir() / "data.dat"));
    std::string error;
    auto saved = SaveFile::Decode(*engine::ReadFile(w.dataDir() / "data.dat"), "BorwinLux", error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->LiveopsData.Event1001.EndTime, 0) << "saved before the restart";

    struct Case {
        const char* button;
        int level;
    };
    for (const Case& c : {Case{"SettingsResetLevel6", 6}, Case{"SettingsResetLevel91", 91}}) {
        // The settings are spawned anew for each preset, since the previous press restarted the
        // game and took the open panel with it.
        settings = SettingPanelController::Spawn();
        w.Frame();
        Press(c.button);
        ASSERT_NE(DataController::Instance(), nullptr);
        EXPECT_EQ(DataController::Instance()->Level(), c.level) << c.button;
    }
}

TEST_F(PanelFixture, TheHiddenDeleteAccountButtonLeadsToTheConfirmation) {
    SettingPanelController* settings = SettingPanelController::Spawn();
    w.Frame();
    ASSERT_TRUE(settings->BtnDeleteAccount);
    EXPECT_FALSE(settings->BtnDeleteAccount->activeSelf());
    EXPECT_EQ(w.world().FindActiveObject("SettingsDeleteAccount"), nullptr);
    // The click is sent straight to the component because Press looks among active objects and
    // could not find a hidden button.
    settings->BtnDeleteAccount->GetComponent<engine::Button>()->onClick.Invoke();
    w.Frame();
    EXPECT_EQ(w.world().FindActiveObject("SettingPanel"), nullptr) << "the settings close";
    EXPECT_NE(w.world().FindActiveObject("DeleteAccountPanel"), nullptr);
    EXPECT_NE(Button("DeleteAccountConfirm"), nullptr);
}

TEST_F(PanelFixture, TheStarsFlashUntilOneIsGivenThenShowWhatWasGiven) {
    RateUsController* rate = RateUsController::Spawn(true);
    ASSERT_NE(rate, nullptr);
    w.Frame();
    ASSERT_TRUE(rate->star);
    EXPECT_EQ(rate->star->CurrentStateName(), "StarFlash");
    // The unlit colour is taken from the fifth star, which later stays ungiven, and serves as the
    // reference for both the flashing and the final state.
    const engine::Color unlit = rate->stars[4]->color;
    bool swelled = false;
    bool lit = false;
    // Swelling and lighting up happen at some moment within the animation, so each is gathered
    // over 120 frames instead of being expected in a particular one.
    for (int frame = 0; frame < 120; ++frame) {
        w.Frame();
        for (const auto& star : rate->stars) {
            swelled |= star->gameObject().transform().localScale.x > 1.05f;
            lit |= !(star->color == unlit);
        }
    }
    EXPECT_TRUE(swelled);
    EXPECT_TRUE(lit);

    rate->OnClickStar(3);
    EXPECT_EQ(rate->star->CurrentStateName(), "StarIdle");
    // Checked on every frame because a flash still running would show only now and then. ASSERT
    // stops at the first wrong star rather than reporting up to 600 of them.
    for (int frame = 0; frame < 120; ++frame) {
        w.Frame();
        for (int i = 0; i < 5; ++i) {
            const auto& star = rate->stars[i];
            ASSERT_FLOAT_EQ(star->gameObject().transform().localScale.x, 1) << i;
            ASSERT_EQ(star->color == rate->stars[0]->color, i < 3) << i;
        }
    }
    // The loop compares the stars just with the first one, so it would also pass with the colours
    // exchanged. These two lines settle that the given stars are the lit ones.
    EXPECT_FALSE(rate->stars[0]->color == unlit);
    EXPECT_TRUE(rate->stars[3]->color == unlit);
}

TEST_F(PanelFixture, ALanguageSwitchRefreshesTheMenusEventsOnlyWhenTheMenuIsThere) {
    auto* live = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    // The round without a menu comes first and mainly shows that the switch copes when there is
    // nothing to refresh.
    for (bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu);
        live->IsInRushEvent = false;
        MainMenuState* menu = nullptr;
        if (withMenu) {
            menu = engine::GameObject::Create("Menu")->AddComponent<MainMenuState>();
            w.Frame();
            ASSERT_FALSE(menu->isInRushEvent);
        }
        // Raised after the menu has taken its own copy, which is still false. If the copy turns
        // true, the language switch must have made the menu check again.
        live->IsInRushEvent = true;  // the menu learns it only from a new check
        LanguagesPanel::Spawn();
        w.Frame();
        // The first round leaves the game in French, so the second picks Spanish. Choosing the
        // current language again would not be a switch.
        Press(withMenu ? "Language_es" : "Language_fr");
        if (menu) EXPECT_TRUE(menu->isInRushEvent) << "the switch re-checked the events";
        Press("LanguagesClose");
        w.RunFor(1);
        if (menu) engine::Object::Destroy(&menu->gameObject());
    }
}

namespace {

// The game's assets with four more languages, so the list outgrows its six
// visible rows: de, en, es, fr, it, pt, ru.
struct ManyLanguages {
    ManyLanguages() {
        const std::filesystem::path real = TARNVALE_ASSETS_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            // Other asset folders are linked to save copying, but "lang" is copied for real.
            // Through a link the new languages would be written into the game's own assets.
            if (entry.path().filename() == "lang") continue;
            std::filesystem::create_directory_symlink(entry.path(),
                                                      assets.path() / entry.path().filename());
        }
        std::filesystem::copy(real / "lang", assets.path() / "lang",
                              std::filesystem::copy_options::recursive);
        for (const char* code : {"de", "it", "pt", "ru"}) {
            std::filesystem::create_directories(assets.path() / "lang" / code);
            engine::WriteFileAtomic(assets.path() / "lang" / code / "online.json",
                                    R"({"txt_language": "Language"})");
        }
    }
    testing_support::TempDir assets;
};

}  // namespace

TEST(LanguagesList, ALanguagePastTheSixthRowOpensScrolledIntoView) {
    // Declared before the world so that it is destroyed after it, and the temporary assets stay in
    // place for as long as the world may read them.
    ManyLanguages languages;
    TestWorld w("2026-01-05T10:00:00", 0, languages.assets.path());
    w.OpenEmptyScene();
    w.Frame();
    struct Case {
        const char* code;
        float offset;  // rows scrolled
    };
    // Rows are 130 high and six fit. Portuguese is the sixth of seven and is visible without
    // scrolling, while Russian is the seventh and needs one row, an offset of 130.
    for (const Case& c : {Case{"en", 0}, Case{"pt", 0}, Case{"ru", 1}}) {
        ASSERT_TRUE(engine::Texts().SetLanguage(c.code));
        LanguagesPanel* panel = LanguagesPanel::Spawn();
        w.Frame();
        ASSERT_EQ(panel->elements.size(), 7u);
        ASSERT_TRUE(panel->tfContent);
        EXPECT_FLOAT_EQ(panel->tfContent->contentPosition().y, 130 * c.offset) << c.code;
        engine::Object::Destroy(&panel->gameObject());
        w.Frame();
    }
    engine::Texts().SetLanguage("en");
}
