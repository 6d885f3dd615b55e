#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/SaveFile.h"
#include "core/SceneController.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/InMobiPPSController.h"
#include "monetization/ads/OpenAdsController.h"
#include "monetization/shop/IAPSilentProcesser.h"
#include "online/APIController.h"
#include "platform/FirebaseApp.h"
#include "platform/RemoteConfig.h"
#include "platform/SignIn.h"
#include "progression/DailyTasksManager.h"

using testing::IsEmpty;
using testing::Not;
using testing_support::GameStart;
using testing_support::LogCapture;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kHour = 3600;

// A record that passes the validity check: one item on the first board, the
// first level's tasks open, saved `savedAgo` seconds before now.
GameData Played(double savedAgo) {
    GameData record({{1000000, 250}, {2000000, 12}, {3000000, 80}});
    record.IIDOnBoard.push_back(std::make_shared<IngameItemData>("1_2_4", Point(4, 3)));
    record.IIDOnBoard1.push_back(std::make_shared<IngameItemData>("902_10_1", Point(4, 0)));
    record.CurrentTasks = {"0_1_1", "0_1_2"};
    record.SaveTime = ToolHelper::ConvertToUnixTimeNow() - savedAgo;
    return record;
}

// The game's first start in `w`: the real first scene, run frame by frame.
struct Startup {
    explicit Startup(TestWorld& world) : w(world) {}

    void WriteFile(const char* name, const GameData& record) {
        const std::string key = engine::GameSettings().GetString("save", "key");
        ASSERT_TRUE(engine::WriteFileAtomic(w.dataDir() / name, SaveFile::Encode(record, key)));
    }
    // Starts the game and runs it until the load has finished (at most
    // `seconds`); the game time of the load, or none.
    std::optional<double> RunUntilLoaded(double seconds = 8) {
        start.emplace(w);
        for (int i = 0; i < seconds * 60; ++i) {
            w.Frame();
            if (data().isInitData) return engine::Time::time();
        }
        return std::nullopt;
    }
    DataController& data() const { return *DataController::Instance(); }
    GameData& record() const { return data().GetGameData(); }

    TestWorld& w;
    std::optional<GameStart> start;
};

}  // namespace

TEST(LoadGateTest, TheGameLoadsOnceAtTheMomentItsConfigurationAllows) {
    struct Case {
        const char* what;
        double dependencies;  // real seconds until the dependency check answers
        bool available;       // the dependencies are there
        double fetch;         // real seconds the fetch takes; < 0 never answers
        bool fetchFails;
        double loadAt;      // game seconds after the start
        const char* error;  // logged
    };
    const Case cases[] = {
        {"configuration within the first second", 0.05, true, 0.45, false, 2, nullptr},
        {"configuration at 3 s", 0.05, true, 2.95, false, 3, nullptr},
        {"no answer", 0.05, true, -1, false, 5, nullptr},
        {"the fetch fails early", 0.05, true, 0.45, true, 2, "cant fetch remote config"},
        {"the fetch fails late", 0.05, true, 3.95, true, 4, "cant fetch remote config"},
        {"dependencies missing early", 0.3, false, 0, false, 2,
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {"dependencies missing late", 1.5, false, 0, false, 1.5,
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        platform::FirebaseApp::ScriptDependencies(
            c.available ? platform::DependencyStatus::Available
                        : platform::DependencyStatus::UnavailableMissing,
            c.dependencies);
        platform::RemoteConfig& remote = platform::RemoteConfig::DefaultInstance();
        remote.SetFetchDelay(c.fetch < 0 ? 1e9 : c.fetch);
        if (c.fetchFails) remote.FailNextFetch("offline");
        LogCapture log;
        Startup game(w);
        std::optional<double> loadAt = game.RunUntilLoaded();
        ASSERT_TRUE(loadAt);
        // Each wait of the start routine ends on the first frame past it.
        EXPECT_NEAR(*loadAt, c.loadAt, 4 * kFrame);
        w.RunFor(8 - *loadAt);  // the start routine's later checks load nothing more
        int loads = 0;
        for (const std::string& line : log.lines()) loads += line == "Done LoadLocalData";
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(APIController::Instance()->ListAvatar.size(), 15u);
        EXPECT_FALSE(DataController::Instance()->PlayerAvatar().empty());
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error));
        }
        EXPECT_EQ(FirebaseServiceController::Instance()->isFirebaseInited, c.available);
        EXPECT_TRUE(FirebaseServiceController::Instance()->isLoadedGame);
    }
}

TEST(LoadGateTest, MessagingTokensGoToTheBackendAndMessagesAreLogged) {
    TestWorld w;
    GameStart start{w};
    w.Frame();
    LogCapture log;
    platform::FirebaseMessaging::TokenReceived().Invoke("token-123");
    platform::FirebaseMessaging::MessageReceived().Invoke("news-sender");
    EXPECT_EQ(engine::Prefs().GetString("FCM_Token"), "token-123");
    EXPECT_TRUE(log.Contains("Received a new message from: news-sender"));
    EXPECT_FALSE(log.Contains("token-123"));
}

TEST(LoadGateTest, AGoogleAccountSignsInSilentlyAfterTheFirstSecond) {
    for (bool google : {false, true}) {
        SCOPED_TRACE(google ? "logged in with Google" : "not logged in");
        TestWorld w;
        if (google) engine::Prefs().SetInt("LoginGoogle", 1);
        GameStart start{w};
        w.RunFor(0.9);
        EXPECT_EQ(platform::SignInDialogs::Calls().Count("google_signin_silently"), 0u);
        w.RunFor(0.2);
        EXPECT_EQ(platform::SignInDialogs::Calls().Count("google_signin_silently"),
                  google ? 1u : 0u);
    }
}

TEST(StartupLoadTest, TheManagersRegisterAtOnceAndStartInTheirOrder) {
    TestWorld w;
    Startup game(w);
    ASSERT_TRUE(game.RunUntilLoaded());
    // The clock started before the player data, which took its time from it.
    EXPECT_NE(game.data().postDataTimeStamp, 0);
    EXPECT_LE(game.data().postDataTimeStamp, GlobalTimer::Instance()->GetUnixTimeStampNow());
    EXPECT_EQ(engine::Prefs().GetInt("should_open_starter"), 1);
    // The live-ops hub's start read the dice shop of every zone.
    EXPECT_EQ(LiveopsController::Instance()->event1001ShopZoneConfigs.size(), 5u);
    // The ads controller's counters are loaded, so app-open ads may show.
    EXPECT_TRUE(OpenAdsController::Instance()->isInit);
    // The backend facade started: the player has an avatar.
    EXPECT_EQ(APIController::Instance()->ListAvatar.size(), 15u);
    EXPECT_FALSE(game.data().PlayerAvatar().empty());
    // The furniture catalogue was read: every piece has its state.
    EXPECT_FALSE(game.data().GetGameData().decorationStates.empty());
    EXPECT_TRUE(IAPSilentProcesser::Instance()->canProcessIAP);
    EXPECT_TRUE(InMobiPPSController::Instance()->isInit);
    EXPECT_EQ(game.data().CurrentBoard, 0);
    EXPECT_FALSE(game.data().ListGameTasks.empty());
    // A new player's opening is reported, and the restaurant is on its way.
    EXPECT_EQ(RecordedCalls("APIController::FunnelLog"), 2u);
    EXPECT_TRUE(SceneController::Instance()->IsLoading());
}

TEST(StartupLoadTest, TheSecondBoardInUseIsTheBoardOfTheRun) {
    TestWorld w;
    Startup game(w);
    GameData record = Played(60);
    record.Tutorials = {"901_10_1_3", "10000000"};
    game.WriteFile("data.dat", record);
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_EQ(game.data().CurrentBoard, 1);
    EXPECT_EQ(RecordedCalls("APIController::FunnelLog"), 1u);  // no opening to report
}

TEST(StartupLoadTest, EnergyGrowsForTheTimeAwayOnlyBelowFull) {
    struct Case {
        const char* what;
        int energy;
        double stampAgo;
        int after;
        bool stampMoves;
    };
    const Case cases[] = {
        {"ten minutes at 40", 40, 600, 45, true},
        {"under two minutes at 99", 99, 100, 99, false},
        {"a long absence at full energy", 100, 30 * kHour, 100, false},
        {"a long absence stops at 100", 10, 30 * kHour, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        Startup game(w);
        GameData record = Played(60);
        record.collectibles = {{3000000, c.energy}};
        const double stamp = ToolHelper::ConvertToUnixTimeNow() - c.stampAgo;
        record.EnergyTimeStamp = stamp;
        game.WriteFile("data.dat", record);
        ASSERT_TRUE(game.RunUntilLoaded());
        EXPECT_EQ(game.data().Energy(), c.after);
        const double now = ToolHelper::ConvertToUnixTimeNow();
        if (c.stampMoves) {
            EXPECT_NEAR(game.record().EnergyTimeStamp, now, 0.1);
        } else {
            EXPECT_DOUBLE_EQ(game.record().EnergyTimeStamp, stamp);
        }
        // The running regeneration credits the same interval no second time.
        game.data().RegenerateEnergy(now);
        EXPECT_EQ(game.data().Energy(), c.after);
    }
}

TEST(StartupLoadTest, ANewDaySinceTheLastSaveStartsTheDayAfresh) {
    struct Case {
        const char* what;
        double savedAgo;   // the clock reads 10:00
        bool dailyOrders;  // an expired order of the table ("9_5_11", from level 7)
        int level;
        bool newDay;
        size_t ordersAfter;
    };
    const Case cases[] = {
        // The new day draws the orders afresh: none at level 1.
        {"saved yesterday at 23:50", 10 * kHour + 600, true, 1, true, 0},
        // The same day's time-out replaces the expired order.
        {"saved today at 00:10 with orders", 9 * kHour + 3000, true, 1, false, 1},
        // Without orders the day's orders are drawn: level 7 unlocks one that
        // the level's tasks leave free.
        {"saved today without orders", 60, false, 7, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        Startup game(w);
        GameData record = Played(c.savedAgo);
        record.Level = c.level;
        record.ListFreeGift = {FreeGiftData(1, 2, 1)};
        record.FreeType = 2;
        record.ListIAPDaily = {{"pack_daily", "1"}};
        record.BuyEnergyByGem = 2;
        if (c.dailyOrders) record.ListCurrentDailyTasks = {{"9_5_11", "1"}};
        game.WriteFile("data.dat", record);
        ASSERT_TRUE(game.RunUntilLoaded());
        EXPECT_EQ(game.record().BuyEnergyByGem, c.newDay ? 0 : 2);
        EXPECT_EQ(game.record().ListFreeGift.empty(), c.newDay);
        EXPECT_EQ(game.record().FreeType, c.newDay ? -1 : 2);
        EXPECT_EQ(game.record().ListIAPDaily.empty(), c.newDay);
        const auto& orders = game.record().ListCurrentDailyTasks;
        EXPECT_EQ(orders.size(), c.ordersAfter);
        for (const KeyValue& order : orders) {
            EXPECT_NEAR(std::stod(order.Value), GlobalTimer::GameNow(), 5);
        }
        // The day's missions have started either way: mission 1 is counted.
        ASSERT_FALSE(game.record().ListDailyMission.empty());
        EXPECT_EQ(game.record().ListDailyMission[0], KeyValue("1", "1"));
        // The record keeps the time of its last save.
        EXPECT_NEAR(game.record().SaveTime, ToolHelper::ConvertToUnixTimeNow() - c.savedAgo, 3);
    }
}

TEST(StartupLoadTest, ARestoredRecordIsBroughtUpToDateLikeARecordRead) {
    struct Case {
        const char* what;
        bool unreadableSave;
        bool backup;
        bool newDay;
    };
    const Case cases[] = {
        {"no save: the backup from yesterday", false, true, true},
        {"an unreadable save: the backup from yesterday", true, true, true},
        {"nothing at all: a new game", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        Startup game(w);
        GameData backup = Played(10 * kHour + 600);
        backup.BuyEnergyByGem = 2;
        if (c.backup) game.WriteFile("dataBackUp.dat", backup);
        if (c.unreadableSave) {
            ASSERT_TRUE(engine::WriteFileAtomic(w.dataDir() / "data.dat", "not a save"));
        }
        ASSERT_TRUE(game.RunUntilLoaded());
        EXPECT_EQ(game.record().BuyEnergyByGem, 0);  // the backup's 2 went with its day
        EXPECT_THAT(game.data().ListGameCurrentTasks, Not(IsEmpty()));
        // The daily orders know what the main tasks need.
        EXPECT_THAT(DailyTasksManager::Instance()->ListItemTaskRequired, Not(IsEmpty()));
        EXPECT_TRUE(testing_support::ExistsOnceWritten(w.dataDir() / "data.dat"));
    }
}

TEST(StartupLoadTest, ARecordFromBeforeTheSecondBoardGetsItsFirstItems) {
    TestWorld w;
    Startup game(w);
    GameData record = Played(60);
    record.IIDOnBoard1.clear();
    game.WriteFile("data.dat", record);
    ASSERT_TRUE(game.RunUntilLoaded());
    ASSERT_EQ(game.record().IIDOnBoard.size(), 1u);
    EXPECT_EQ(game.record().IIDOnBoard.front()->ID, "1_2_4");
    ASSERT_FALSE(game.record().IIDOnBoard1.empty());
    EXPECT_EQ(game.record().IIDOnBoard1.front()->ID, "902_10_1");
    const size_t secondBoard = game.record().IIDOnBoard1.size();
    EXPECT_GT(secondBoard, 1u);

    // Loading again (the account flows do) changes nothing that was loaded.
    const size_t tasks = game.data().ListGameTasks.size();
    const size_t open = game.data().ListGameCurrentTasks.size();
    AdsController::Instance()->OnWatchAdsCompleted("Ad_Relax");
    const int views = AdsController::Instance()->GetAdsDataByName("Ad_Relax").adsCount;
    ASSERT_EQ(views, 1);
    game.data().SaveData(false);
    game.data().LoadData(false);
    EXPECT_EQ(game.record().IIDOnBoard1.size(), secondBoard);
    EXPECT_EQ(game.data().ListGameTasks.size(), tasks);
    EXPECT_EQ(game.data().ListGameCurrentTasks.size(), open);
    EXPECT_EQ(AdsController::Instance()->GetAdsDataByName("Ad_Relax").adsCount, views);
    EXPECT_EQ(APIController::Instance()->ListAvatar.size(), 15u)
        << "the facade's second start lists the built-in avatars once";
}
