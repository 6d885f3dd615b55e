/*
 * Follows remote configuration from a simulated server to the text the game reads: values are
 * fetched, take effect on activation, and are checked when a getter asks for them. A getter
 * returns an accepted remote value, otherwise the asset of an A/B variant, otherwise the plain
 * local default. The client is one shared instance, so tests set the server's values or file
 * before they fetch. RemoteGame goes through that whole sequence for the getter tests; the client
 * tests call the steps themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "core/FirebaseServiceController.h"
#include "core/RemoteConfigChecks.h"
#include "engine/GameObject.h"
#include "engine/JsonInput.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "platform/Device.h"
#include "platform/RemoteConfig.h"

using testing::HasSubstr;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

using Values = std::map<std::string, std::string>;

// Small stand-alone assets whose texts name their source, such as "variant 2" or "local default",
// so that a test can tell which one a getter chose.
const char* const kAssets = TARNVALE_FIXTURES_DIR "/remote_config";
// A valid item list, so it passes the payload checks; its icon "remote" marks where it came from.
const std::string kRemoteItems =
    R"([{"ID":"201_1_1","ItemType":1,"ItemLevel":1,"ItemTypeID":201,"IconID":"remote"}])";

// The same instance that the controller's getters read, which is how values set here reach them.
platform::RemoteConfig& Remote() {
    return platform::RemoteConfig::DefaultInstance();
}

// Runs frames until `op` is done (at most 10 s of frames).
void Await(TestWorld& w, const std::shared_ptr<engine::AsyncOperation>& op) {
    // The assertion below ends this helper and not the calling test, so a caller carries on after
    // a failure here.
    for (int i = 0; i < 600 && !op->isDone(); ++i) w.Frame();
    ASSERT_TRUE(op->isDone());
}

// A game whose remote configuration server holds `values`, fetched and
// activated, with the controller in the first scene.
struct RemoteGame {
    // The order matters: values are fetched and activated before the scene is loaded, so the
    // controller starts with them in force. The scene callback holds the testMode parameter by
    // reference, so the scene has to be built while the constructor is still running.
    explicit RemoteGame(const Values& values, bool testMode = false)
        : w("2026-01-05T10:00:00", 0, kAssets) {
        Remote().SetServerValues(values);
        // A short delay keeps the fetch from finishing at once, so it has to be waited for over
        // several frames.
        Remote().SetFetchDelay(0.1);
        // A cache age of zero forces a real fetch; otherwise the result of an earlier one could be
        // reused.
        auto fetch = Remote().FetchAsync(0);
        Await(w, fetch);
        Await(w, Remote().ActivateAsync());
        w.world().RegisterScene("Start", [&](engine::Scene&) {
            firebase =
                engine::GameObject::Create("Firebase")->AddComponent<FirebaseServiceController>();
            firebase->isTestMode = testMode;
        });
        w.app().LoadFirstScene("Start");
    }
    TestWorld w;
    FirebaseServiceController* firebase = nullptr;
};

// Takes the icon of the first record, the mark of the source. A text that is not a list of records
// with an icon throws and so fails the test.
std::string IconOf(const std::string& itemData) {
    return nlohmann::json::parse(itemData)[0]["IconID"].get<std::string>();
}

}  // namespace

// The order of choice is remote value, variant, default. For the id Item_Data a variant 3 means
// the asset Item_Data_3; the fixture has none, so the plain default is used. A remote A/B table
// replaces the local one as a whole: a table that lists just task_data leaves Item_Data without a
// variant.
TEST(ABTestFallbackTest, ChoosesTheRemoteValueTheVariantOrTheDefault) {
    struct Case {
        const char* what;
        std::string remoteItems;
        std::string remoteABTable;  // "" keeps the local table: Item_Data -> 2
        const char* icon;
    };
    // In the case with two entries for the same id, the first names variant 3, which has no asset,
    // and the second names variant 2, which has one. The result "local default" shows that the
    // second is not tried.
    const std::initializer_list<Case> cases{
        {"a remote value wins over a variant", kRemoteItems, "", "remote"},
        {"no remote value: the variant named by the table", "", "", "variant 2"},
        {"a variant without its asset: the default", "", R"([{"Key":"Item_Data","Value":"3"}])",
         "local default"},
        {"variant 0: the default", "", R"([{"Key":"Item_Data","Value":"0"}])", "local default"},
        {"an empty variant: the default", "", R"([{"Key":"Item_Data","Value":""}])",
         "local default"},
        {"no entry for the id: the default", "", R"([{"Key":"task_data","Value":"2"}])",
         "local default"},
        {"the first entry counts", "",
         R"([{"Key":"Item_Data","Value":"3"},{"Key":"Item_Data","Value":"2"}])", "local default"},
        {"a variant that is not a plain name", "", R"([{"Key":"Item_Data","Value":"../2"}])",
         "local default"},
    };
    for (const Case& c : cases) {
        Values values;
        // Empty texts are left out, so the key is absent on the server instead of present without
        // content.
        if (!c.remoteItems.empty()) values["Item_Data"] = c.remoteItems;
        if (!c.remoteABTable.empty()) values["AB_test_config"] = c.remoteABTable;
        RemoteGame game(values);
        EXPECT_EQ(IconOf(game.firebase->GetItemData()), c.icon) << c.what;
    }
}

TEST(ABTestFallbackTest, LogsTheChosenVariantAndRejectsUnsafeNames) {
    {
        RemoteGame game({});
        // Captures from here on, after the game has started, so the lines come from the getter
        // call below.
        LogCapture log;
        game.firebase->GetItemData();
        EXPECT_TRUE(log.Contains("ABTest: Item_Data_2"));
    }
    // The variant becomes part of an asset name. A value with slashes could point to another
    // folder, so it is refused and the reason is logged.
    RemoteGame game(Values{{"AB_test_config", R"([{"Key":"Item_Data","Value":"2/../../x"}])"}});
    LogCapture log;
    game.firebase->GetItemData();
    EXPECT_TRUE(log.Contains("A/B variant '2/../../x' of \"Item_Data\" is not a plain name"));
}

TEST(ABTestFallbackTest, IdsWithAFolderAndPlainAssetKeys) {
    RemoteGame game({});
    // The variant does not have to be a number: the local table gives this id the variant B.
    EXPECT_THAT(game.firebase->GetLiveopsConfig(), HasSubstr("variant B"));
    // "relax_corner" falls back to its asset without looking at the A/B table.
    EXPECT_THAT(game.firebase->GetRelaxConerConfig(), HasSubstr("local default"));
}

// The two remote entries would each give a different icon: the value gives "remote", and the
// table's variant 0 gives "local default". Only when both are ignored does "variant 2" come out.
TEST(ABTestFallbackTest, TestModeIgnoresEveryRemoteValue) {
    RemoteGame game(Values{{"Item_Data", kRemoteItems},
                           {"AB_test_config", R"([{"Key":"Item_Data","Value":"0"}])"}},
                    /*testMode=*/true);
    // The remote value and the remote A/B table are ignored: the local table names variant 2.
    EXPECT_EQ(IconOf(game.firebase->GetItemData()), "variant 2");
}

TEST(EnableGiftCodeIOSTest, IsTrueOnlyForTheValueOne) {
    for (auto [value, enabled] :
         {std::pair{"1", true}, {"true", false}, {"", false}, {"0", false}}) {
        // The temporary game lives until the end of the whole expression, so the controller is
        // still there while the getter runs.
        EXPECT_EQ(RemoteGame(Values{{"EnableGiftCodeIOS", value}}).firebase->GetEnableGiftCodeIOS(),
                  enabled)
            << value;
    }
    // Unlike the data getters, this switch follows the remote value in test mode too.
    EXPECT_TRUE(RemoteGame(Values{{"EnableGiftCodeIOS", "1"}}, /*testMode=*/true)
                    .firebase->GetEnableGiftCodeIOS());
}

// The local default of "Item_Data" is its A/B variant 2 in the fixture.
TEST(RemotePayloadTest, AMalformedOrOutOfRangePayloadFallsBackToTheLocalDefault) {
    struct Case {
        // The key selects the rules applied to the payload and also appears in the log line.
        const char* key;
        std::string payload;
        // A part of the logged reason. Reasons about a record start with its path, so
        // "[0].Rewards[0].Value" is the Value of the first reward in the first record.
        const char* problem;
        // A pointer to the getter lets one loop call a different getter for every row.
        std::string (FirebaseServiceController::*getter)();
        // A piece of text found in the local answer but not in the payload, so finding it proves
        // the fallback.
        const char* local;
    };
    // The rows go from texts that do not parse, through a wrong outer type, to single values out
    // of range. Numbers inside Key and Value pairs are texts, so "1,5" parses as JSON and fails
    // later as a number. 1e400 is beyond the range of a double and is already refused by the
    // parser.
    const std::initializer_list<Case> cases{
        {"task_data", "not json at all", "parse error", &FirebaseServiceController::GetTaskData,
         "local default"},
        {"task_data", R"({"TaskID":"0_1_1"})", "expected a list",
         &FirebaseServiceController::GetTaskData, "local default"},
        {"task_data",
         R"([{"TaskID":"0_1_1","CompleteCondition":[{"Key":"201_1_1","Value":"-2"}]}])",
         "[0].CompleteCondition[0].Value: must be from 1", &FirebaseServiceController::GetTaskData,
         "local default"},
        {"task_data", R"([{"TaskID":"0_1_1","Rewards":[{"Key":"Coin","Value":"1,5"}]}])",
         "[0].Rewards[0].Value: '1,5' is not a whole number",
         &FirebaseServiceController::GetTaskData, "local default"},
        {"Item_Data",
         R"([{"ID":"201_1_1","ItemType":2,"ItemLevel":1,"DropItem":[{"Key":"201_1_1","Value":"150"}]}])",
         "[0].DropItem[0].Value: must be from 0 to 100", &FirebaseServiceController::GetItemData,
         "variant 2"},
        {"Item_Data", R"([{"ID":"../etc","ItemType":1,"ItemLevel":1}])",
         "[0].ID: '../etc' is not an item id", &FirebaseServiceController::GetItemData,
         "variant 2"},
        {"Item_Data", R"([{"ID":"201_1_1","ItemType":1,"ItemLevel":0}])",
         "[0].ItemLevel: must be at least 1", &FirebaseServiceController::GetItemData, "variant 2"},
        {"Item_Data", "[]", "the list is empty", &FirebaseServiceController::GetItemData,
         "variant 2"},
        {"multiplier_config", R"({"Item_Cost":-1})", "Item_Cost: must be a factor",
         &FirebaseServiceController::GetMultiplierConfig, "1.5"},
        {"liveops_config", "[1,2]", "expected an object",
         &FirebaseServiceController::GetLiveopsConfig, "variant B"},
        {"multiplier_config", R"({"Item_Cost":1e400})", "number overflow",
         &FirebaseServiceController::GetMultiplierConfig, "1.5"},
    };
    for (const Case& c : cases) {
        RemoteGame game(Values{{c.key, c.payload}});
        // The capture starts after fetching and activation, so the rejection found below was
        // logged when the getter was called.
        LogCapture log;
        EXPECT_THAT((game.firebase->*c.getter)(), HasSubstr(c.local)) << c.key << " " << c.payload;
        EXPECT_TRUE(log.Contains(std::string("remote configuration \"") + c.key + "\" rejected ("))
            << c.key;
        EXPECT_TRUE(log.Contains(c.problem)) << c.payload;
    }
}

// Compared character for character: the check reads the text but hands it on without writing it
// anew, so spacing and the order of members survive.
TEST(RemotePayloadTest, AGoodPayloadIsUsedAsItIs) {
    std::string tasks =
        R"([{"TaskID":"0_1_2","CompleteCondition":[{"Key":"201_1_1","Value":"3"}],"Rewards":[{"Key":"Gem","Value":"2"}]}])";
    RemoteGame game(Values{{"task_data", tasks}, {"multiplier_config", R"({"Item_Cost":2})"}});
    EXPECT_EQ(game.firebase->GetTaskData(), tasks);
    EXPECT_EQ(game.firebase->GetMultiplierConfig(), R"({"Item_Cost":2})");
}

TEST(RemotePayloadTest, AMissingLocalDefaultIsLogged) {
    RemoteGame game({});
    LogCapture log;
    // The fixture folder has no such asset. The getter answers with an empty text and a log line
    // instead of failing, so callers must be ready for an empty text.
    EXPECT_EQ(game.firebase->GetEventCollectConfig(), "");
    EXPECT_TRUE(log.Contains(
        "the local configuration text \"config/event_collect_merge_config\" is missing"));
}

TEST(RemoteConfigClientTest, FetchCompletesAfterItsDelayAndValuesWaitForActivation) {
    TestWorld w;
    Remote().SetServerValues({{"Item_Data", "[1]"}});
    Remote().SetFetchDelay(0.5);
    auto fetch = Remote().FetchAsync(0);
    // 0.4 s is short of the delay of 0.5 s; the 0.2 s after the first check bring the total to 0.6
    // s.
    w.RunFor(0.4);
    EXPECT_FALSE(fetch->isDone());
    w.RunFor(0.2);
    ASSERT_TRUE(fetch->isDone());
    EXPECT_FALSE(fetch->failed());
    EXPECT_EQ(Remote().GetString("Item_Data"), "");  // fetched, not yet active
    // Activation is an operation of its own and needs a frame to finish. Until then the getters
    // see the values active before, which here means none.
    auto activate = Remote().ActivateAsync();
    w.Frame();
    EXPECT_TRUE(activate->isDone());
    EXPECT_EQ(Remote().GetString("Item_Data"), "[1]");
    EXPECT_EQ(Remote().GetString("no_such_key"), "");
}

// Every cause ends in the same way: the operation becomes done, is marked as failed and carries a
// text with the reason. Waiting code therefore needs no separate path for failures.
TEST(RemoteConfigClientTest, FetchesFailWhenToldOfflineOrWithABadServerFile) {
    TempDir dir;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* error;
    };
    const std::initializer_list<Case> cases{
        {"scripted", [] { Remote().FailNextFetch("server said no"); }, "server said no"},
        {"offline",
         [] { platform::Device::SetNetworkReachability(platform::Reachability::NotReachable); },
         "the network is not reachable"},
        {"missing file", [&] { Remote().UseServerFile(dir.path() / "none.json"); }, "cannot read"},
        {"not an object",
         [&] {
             // Valid JSON of the wrong shape: a server file has to map keys to values, so a list
             // is refused although it parses.
             engine::WriteFileAtomic(dir.path() / "list.json", "[1]");
             Remote().UseServerFile(dir.path() / "list.json");
         },
         "is not a JSON object"},
    };
    for (const Case& c : cases) {
        TestWorld w;
        // Arranged once the world exists and before the fetch, since the fetch has to run into the
        // fault.
        c.arrange();
        auto fetch = Remote().FetchAsync(0);
        Await(w, fetch);
        EXPECT_TRUE(fetch->failed()) << c.what;
        EXPECT_THAT(fetch->error(), HasSubstr(c.error)) << c.what;
    }
}

// A member that is a string is taken over as its content, with the escapes resolved. Any other
// value is written out as compact JSON, which is why the blanks in {"Item_Cost": 2} are gone from
// the result.
TEST(RemoteConfigClientTest, AServerFileMapsKeysToJsonText) {
    TempDir dir;
    engine::WriteFileAtomic(
        dir.path() / "remote.json",
        R"({"task_data": "[{\"TaskID\":\"0_1_1\"}]", "multiplier_config": {"Item_Cost": 2}})");
    TestWorld w;
    Remote().UseServerFile(dir.path() / "remote.json");
    Await(w, Remote().FetchAsync(0));
    Await(w, Remote().ActivateAsync());
    EXPECT_EQ(Remote().GetString("task_data"), R"([{"TaskID":"0_1_1"}])");
    EXPECT_EQ(Remote().GetString("multiplier_config"), R"({"Item_Cost":2})");
}

TEST(RemoteConfigClientTest, AFetchWithinTheCacheAgeReusesTheLastOne) {
    TestWorld w;
    Remote().SetServerValues({{"k", "1"}});
    Await(w, Remote().FetchAsync(0));
    // Arms a failure for the next real fetch. The call with a cache age of an hour is answered
    // from the last result and leaves the failure armed; the call with age zero goes to the server
    // and meets it.
    Remote().FailNextFetch("would fail");
    auto cached = Remote().FetchAsync(3600);
    Await(w, cached);
    EXPECT_FALSE(cached->failed());
    auto fresh = Remote().FetchAsync(0);  // cache age zero: always fetches
    Await(w, fresh);
    EXPECT_TRUE(fresh->failed());
}

// Holds the shipped assets to the rules for remote values. If a check is made stricter than the
// data the game ships with, or an asset is edited into something invalid, this fails and names the
// key.
TEST(LocalDefaultsTest, EveryLocalDefaultPassesTheChecksOfARemoteValue) {
    TestWorld w;  // the game's own assets, no remote values
    w.OpenEmptyScene();
    auto* firebase =
        engine::GameObject::Create("Firebase")->AddComponent<FirebaseServiceController>();
    using Getter = std::string (FirebaseServiceController::*)();
    using F = FirebaseServiceController;
    // Pairs the configuration key, which selects the rules, with the getter that loads the text.
    // The names do not always match, as with DailyTask and GetDailygameTask, so the pairing is
    // written out.
    const std::initializer_list<std::pair<const char*, Getter>> tables{
        {"Item_Data", &F::GetItemData},
        {"task_data", &F::GetTaskData},
        {"Level_Data", &F::GetLevelData},
        {"Info_Max_Level", &F::GetInfoMaxLevel},
        {"DiscoveryList", &F::GetDiscoveryList},
        {"DailyTask", &F::GetDailygameTask},
        {"DiscoveryRewards", &F::GetDiscoveryRewards},
        {"Milestones_Data", &F::GetMilestonesData},
        {"First_Drops_Data", &F::GetFirstDropsData},
        {"First_Board_Data", &F::GetFirstBoardData},
        {"First_Board_Data1", &F::GetFirstBoardData1},
        {"Double_Bubble_Config", &F::GetDoubleBubbleConfig},
        {"Shop_Item_Config", &F::GetShopItemConfig},
        {"Item_Type_8_Data", &F::GetItemType8Config},
        {"free_gift_config", &F::GetFreeGiftConfig},
        {"relax_corner", &F::GetRelaxConerConfig},
        {"tip_spawn_config", &F::GetTipSpawnConfig},
        {"inventory_priority_config", &F::GetInventoryPriorityConfig},
        {"liveops_config", &F::GetLiveopsConfig},
        {"event_collect_merge_config", &F::GetEventCollectConfig},
        {"event_achievement_config", &F::GetEventAchievementConfig},
        {"board_1001_config", &F::GetBoard1001Config},
        {"shop_1001_config", &F::GetShop1001Config},
        {"multiplier_config", &F::GetMultiplierConfig},
        {"Level_Priority_Config", &F::GetLevelPriorityConfig},
        {"Player_Classify_Data", &F::GetPlayerClassifyData},
    };
    for (auto [key, getter] : tables) {
        std::string text = (firebase->*getter)();
        // Checked on its own because a missing asset comes back as an empty text; this shows a
        // missing file apart from a faulty one.
        EXPECT_FALSE(text.empty()) << key;
        // An empty answer from the check means that the payload is accepted.
        EXPECT_EQ(CheckRemotePayload(key, text), "") << key;
    }
}

TEST(RemoteConfigClientTest, AServerFileTooDeepOrTooLongIsRefusedWhole) {
    TempDir dir;
    // Puts the value into the object a server file must be, which adds one level of nesting to it.
    auto withValue = [](const std::string& value) {
        return R"({"Item_Type_8_Data": )" + value + "}";
    };
    // Builds balanced brackets. With the object around them, 127 make 128 levels, the most
    // allowed, and 128 make 129, one too many. The case of 80,000 must end with the same message
    // and not by running out of stack.
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        std::string text;
        const char* error;  // "" when the fetch succeeds
    };
    for (const Case& c : std::initializer_list<Case>{
             {withValue(nested(127)), ""},
             {withValue(nested(128)), "remote configuration: nested deeper than 128 levels"},
             {withValue(nested(80'000)), "remote configuration: nested deeper than 128 levels"},
         }) {
        TestWorld w;
        engine::WriteFileAtomic(dir.path() / "remote.json", c.text);
        Remote().UseServerFile(dir.path() / "remote.json");
        auto fetch = Remote().FetchAsync(0);
        Await(w, fetch);
        // Compares the first character with zero, which tells whether the case expects an error at
        // all.
        EXPECT_EQ(fetch->failed(), *c.error != 0) << c.text.size();
        EXPECT_THAT(fetch->error(), HasSubstr(c.error));
    }

    TestWorld w;
    const std::string text = withValue("[1]");
    // Sets the limit to the exact length of the text, so the file fits with no byte to spare; the
    // single blank added further down takes it over.
    engine::ApplyJsonLimits(engine::Settings(
        nlohmann::json{{"json_input", {{"max_bytes", {{"remote_configuration", text.size()}}}}}}));
    engine::WriteFileAtomic(dir.path() / "remote.json", text);
    Remote().UseServerFile(dir.path() / "remote.json");
    auto fits = Remote().FetchAsync(0);
    Await(w, fits);
    EXPECT_FALSE(fits->failed()) << fits->error();
    engine::WriteFileAtomic(dir.path() / "remote.json", text + " ");
    auto tooLong = Remote().FetchAsync(0);
    Await(w, tooLong);
    EXPECT_THAT(tooLong->error(), HasSubstr("remote configuration: a text of "));
    // The limits apply beyond this test, so they are set back for the tests that follow.
    engine::ApplyJsonLimits(engine::Settings());
}

// This value is handed to the client directly, with no file and no object around it, so 129
// brackets are needed to pass the limit of 128. The fetch accepts it, and the check made for the
// getter refuses it.
TEST(RemotePayloadTest, AValueTooDeepIsRejectedAndTheLocalDefaultUsed) {
    const std::string deep = std::string(129, '[') + std::string(129, ']');
    RemoteGame game(Values{{"Item_Data", deep}});
    LogCapture log;
    EXPECT_THAT(game.firebase->GetItemData(), HasSubstr("variant 2"));
    EXPECT_TRUE(
        log.Contains("remote configuration \"Item_Data\" rejected (remote configuration: "
                     "nested deeper than 128 levels)"));
    // One bad value gives one error line; falling back to the variant adds no further error.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
}

TEST(RemotePayloadTest, FirstBoardsAndFirstDropsAreCheckedRecordByRecord) {
    // A valid board item with room for extra members. These have to begin with a comma, because
    // they are appended right after the Point.
    auto item = [](const std::string& members) {
        return R"({"ID":"1_1_1","Point":{"X":0,"Y":0})" + members + "}";
    };
    // Far longer than any sensible id, to show that messages quoting a value stay short.
    const std::string hugeId(5'000'000, '7');
    struct Case {
        const char* key;
        std::string payload;
        const char* problem;
    };
    // The main board has 9 columns and 7 rows, so X runs from 0 to 8 and Y from 0 to 6. Two items
    // on one cell are reported at the second, index 1. Item ids have three numbers, such as 1_1_1,
    // while ItemIDRoots takes two, such as 1_2.
    const std::initializer_list<Case> cases{
        {"First_Board_Data", R"([{"ID":"1_1","Point":{"X":0,"Y":0}}])",
         "[0].ID: '1_1' is not an item id"},
        {"First_Board_Data", R"([{"ID":"1_1_1","Point":{"X":9,"Y":0}}])",
         "[0].Point.X: must be from 0 to 8, not 9"},
        {"First_Board_Data1", R"([{"ID":"1_1_1","Point":{"X":0,"Y":-1}}])",
         "[0].Point.Y: must be from 0 to 6, not -1"},
        {"First_Board_Data", "[" + item("") + "," + item("") + "]",
         "[1].Point: the cell 0_0 already holds an item"},
        {"First_Board_Data", "[" + item(R"(,"ITEM_STATUS":7)") + "]",
         "[0].ITEM_STATUS: must be from 0 to 4, not 7"},
        {"First_Board_Data", "[" + item(R"(,"Stack":-3)") + "]",
         "[0].Stack: must be from 0 to 10000, not -3"},
        {"First_Board_Data", "[" + item(R"(,"DropItemPoint":[{"Key":"x","Value":"1"}])") + "]",
         "[0].DropItemPoint[0].Key: 'x' is not an item id"},
        {"First_Board_Data", "[" + item(R"(,"InstanceID":")" + std::string(33, 'a') + "\"") + "]",
         "[0].InstanceID: is longer than 32 characters"},
        {"First_Board_Data", "[" + item(R"(,"Type8SlotIDs":["","1_1"])") + "]",
         "[0].Type8SlotIDs[1]: '1_1' is not an item id"},
        {"First_Board_Data", "[" + item(R"(,"Type8SlotIDs":["","","",""])") + "]",
         "[0].Type8SlotIDs: holds more than 3 slots"},
        {"First_Board_Data", R"({"ID":"1_1_1"})", "expected a list"},
        {"First_Drops_Data", R"([{"ItemIDRoots":"1_2_3","DropIDs":["3_1_1"]}])",
         "[0].ItemIDRoots: '1_2_3' is not two whole numbers joined by '_'"},
        {"First_Drops_Data", R"([{"ItemIDRoots":"1_2","DropIDs":["3_1"]}])",
         "[0].DropIDs[0]: '3_1' is not an item id"},
    };
    for (const Case& c : cases) {
        // The whole message is compared, so changing its wording means changing these rows as
        // well.
        EXPECT_EQ(CheckRemotePayload(c.key, c.payload), c.problem) << c.payload;
    }

    // Nine columns of eight give 72 items for 9 * 7 = 63 cells. The items with Y = 7 also lie
    // outside the board, yet the message is about the count, so the count is checked before the
    // records.
    std::string tooMany = "[";
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 8; ++y) {
            tooMany += R"({"ID":"1_1_1","Point":{"X":)" + std::to_string(x) +
                       ",\"Y\":" + std::to_string(y) + "}},";
        }
    }
    // Turns the comma after the last item into the closing bracket; the loops have added at least
    // one item, so there is a comma to replace.
    tooMany.back() = ']';
    EXPECT_THAT(CheckRemotePayload("First_Board_Data", tooMany),
                HasSubstr("holds 72 items, more than the board's 63 cells"));

    // A 5 MB id is rejected with a cut quote: the log line stays short.
    RemoteGame game(
        Values{{"First_Board_Data", R"([{"ID":")" + hugeId + R"(","Point":{"X":0,"Y":0}}])"}});
    LogCapture log;
    EXPECT_LT(game.firebase->GetFirstBoardData().size(), 1000u) << "the local default is used";
    // Has to stop the test here, because the next step reads the first line.
    ASSERT_FALSE(log.lines().empty());
    // The quote keeps the first 120 characters and then gives the full length in bytes, so the
    // reader still learns how large the value was.
    EXPECT_THAT(log.lines()[0],
                HasSubstr("remote configuration \"First_Board_Data\" rejected ([0].ID: '" +
                          std::string(120, '7') + "... (5000000 bytes)' is not an item id)"));
    for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 400u);
}

// Fills all 63 cells, the largest board the check accepts, which also makes the text long enough
// to be cut in the log.
TEST(RemotePayloadTest, AnAcceptedFirstBoardIsLoggedCutShort) {
    std::string board = "[";
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 7; ++y) {
            board += R"({"ID":"1_1_1","Point":{"X":)" + std::to_string(x) +
                     ",\"Y\":" + std::to_string(y) + "}},";
        }
    }
    board.back() = ']';
    RemoteGame game(Values{{"First_Board_Data", board}});
    LogCapture log;
    // The cut concerns the log line; the getter returns the full text.
    EXPECT_EQ(game.firebase->GetFirstBoardData(), board);
    EXPECT_THAT(log.lines(),
                testing::Contains(HasSubstr(" remote: " + board.substr(0, 120) + "... (" +
                                            std::to_string(board.size()) + " bytes)")));
}

// Checks the event tables without starting a game, by calling the check directly with a key and a
// payload.
TEST(RemotePayloadTest, LiveopsEventConfigurationsAreCheckedRecordByRecord) {
    struct Case {
        const char* key;
        const char* payload;
        const char* problem;
    };
    // Thresholds must rise from one to the next: after 20 the next may be 21 at the least, so a
    // repeated 20 is refused at index 1. The number at the end of a First_Board_Data key selects
    // the size of the board: X = 8 is allowed on the main board but not for 6003, where X ends at
    // 7.
    const std::initializer_list<Case> cases{
        {"liveops_config", R"({"Ranking":false})", ""},
        {"liveops_config", R"({"Rush":"yes"})", "Rush: expected true or false"},
        {"event_collect_merge_config", R"({"SpawnPercent":101})",
         "SpawnPercent: must be from 0 to 100, not 101"},
        {"event_collect_merge_config", R"({"RewardThresholds":[{"Point":0}]})",
         "RewardThresholds[0].Point: must be at least 1, not 0"},
        {"event_collect_merge_config", R"({"RewardThresholds":[{"Point":20},{"Point":20}]})",
         "RewardThresholds[1].Point: must be at least 21, not 20"},
        {"event_collect_merge_config",
         R"({"RewardThresholds":[{"Point":5,"Rewards":[{"Key":"Gold","Value":"1"}]}]})",
         "RewardThresholds[0].Rewards[0].Key: 'Gold' is neither a currency nor an item id"},
        {"event_collect_merge_config", R"({"FirstInQueue":[{"TypeID":6005}]})",
         "FirstInQueue[0].TypeID: must be from 6001 to 6004, not 6005"},
        {"event_collect_merge_config", R"({"RewardsDrop":[{"ItemLv":3,"RewardID":["../x"]}]})",
         "RewardsDrop[0].RewardID[0]: '../x' is not an item id"},
        {"event_achievement_config", R"({"Missions":[{"ID":9,"Count":5}]})",
         "Missions[0].ID: must be from 1 to 8, not 9"},
        {"event_achievement_config", R"({"Missions":[{"ID":2,"Count":0}]})",
         "Missions[0].Count: must be at least 1, not 0"},
        {"First_Board_Data_6003", R"([{"ID":"6003_1_1","Point":{"X":8,"Y":0}}])",
         "[0].Point.X: must be from 0 to 7, not 8"},
        {"First_Board_Data_6001", R"([{"ID":"6001_1_1","Point":{"X":7,"Y":5}}])", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckRemotePayload(c.key, c.payload), c.problem) << c.payload;
    }
}
