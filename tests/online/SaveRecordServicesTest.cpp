/*
 * Checks what the online services do with a player record already in memory: points posted to the
 * leaderboard, currency and energy reports, copying to the cloud, and the notice for a recharged
 * generator. The fixture builds a world, a game scene and two service components, then puts in a
 * fresh record. The tests change fields of that record, call a service, and compare the record,
 * the saved file or the recorded calls. Call journals keep growing during a test, so counts are
 * sometimes taken relative to an earlier value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/SaveFile.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Storage.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"
#include "online/PushNotificationController.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/Notifications.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::QueuedCounterLogs;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

platform::CallJournal& Analytics() {
    return platform::FirebaseAnalytics::Events();
}

// The services of the online subsystem over a loaded player record.
struct RecordFixture : testing::Test {
    // The member initialisers have already built the scene and both components when this body
    // runs, so the first frame covers them. The record goes in after that frame, and isInitData
    // then marks it as loaded.
    RecordFixture() {
        w.Frame();
        data().SetGameData(GameData({{3000000, 100}}));
        data().isInitData = true;
    }
    DataController& data() { return *scene.data; }
    LiveopsData& liveops() { return data().LiveopsData(); }
    // Decodes the file on disk instead of asking the live record, so a match proves that the
    // points were saved. The file must already exist, since the read result is dereferenced
    // directly; content that fails to decode gives -1.
    int SavedPoints() {
        std::string error;
        auto saved =
            SaveFile::Decode(*engine::ReadFile(w.dataDir() / "data.dat"), "BorwinLux", error);
        return saved ? saved->LiveopsData.LBPoint : -1;
    }

    // Declaration order matters: the scene is built from w, so w has to be constructed first and
    // destroyed last.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    APIController* api = engine::GameObject::Create("API")->AddComponent<APIController>();
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

APIController::EventData RunningEvent() {
    APIController::EventData event;
    event.id = "e1";
    return event;
}

// ownPlace counts from 1 and must lie within scores. The player's own row keeps its generated
// name: with five scores and ownPlace 5, that row is "player5" while the board's username is "me".
LeaderboardData Board(std::vector<int> scores, int ownPlace) {
    LeaderboardData board;
    for (size_t i = 0; i < scores.size(); ++i) {
        board.userDatas.push_back(
            {"player" + std::to_string(i + 1), "1", scores[i], "reward" + std::to_string(i + 1)});
    }
    board.username = "me";
    board.avatar = "7";
    board.top = ownPlace;
    board.score = scores[ownPlace - 1];
    return board;
}

std::vector<std::string> Names(const LeaderboardData& board) {
    std::vector<std::string> names;
    for (const LBUserData& row : board.userDatas) names.push_back(row.username);
    return names;
}

}  // namespace

// With no event or leaderboard set up, the total is plain addition, 40 + 25 = 65, both in memory
// and on disk.
TEST_F(RecordFixture, PostedPointsAreSavedEvenWithoutALeaderboard) {
    liveops().LBPoint = 40;
    api->PostScore(25);
    EXPECT_EQ(liveops().LBPoint, 65);
    EXPECT_EQ(SavedPoints(), 65);
}

TEST_F(RecordFixture, PostedPointsMoveThePlayerUpTheLeaderboard) {
    api->IsLoadedLBData = true;
    api->EventRunningData = RunningEvent();
    // The player's own row is "player5" with 90 points. After the post it is gone, "me" stands
    // third, and the old third and fourth rows have each moved down one place.
    api->LeaderboardRunningData = Board({500, 300, 200, 120, 90}, 5);
    liveops().LBPoint = 50;  // below the leaderboard's own score: that wins
    api->PostScore(110);     // 90 + 110 = 200: ties go to the player
    const LeaderboardData& board = api->LeaderboardRunningData;
    EXPECT_EQ(liveops().LBPoint, 200);
    EXPECT_EQ(board.top, 3);
    EXPECT_EQ(board.score, 200);
    EXPECT_EQ(board.reward, "reward3");
    EXPECT_THAT(Names(board), ElementsAre("player1", "player2", "me", "player3", "player4"));
    EXPECT_EQ(board.userDatas[3].score, 200);         // player3 moved down with its score
    EXPECT_EQ(board.userDatas[3].reward, "reward4");  // rewards stay with their places
}

TEST_F(RecordFixture, ARushFinisherScoresByPlace) {
    struct Case {
        bool rush;
        int posted;
        int expect;
    };
    // The own score starts at 100 in each case. Posting 950 makes 1050, which passes 1000 and
    // takes third place: outside a rush the total stays 1050, in a rush it becomes 1940, still
    // below the 1980 of second place. Posting 500 makes 600, fourth place, which a rush leaves as
    // it is.
    for (const Case& c :
         std::initializer_list<Case>{{true, 950, 1940}, {true, 500, 600}, {false, 950, 1050}}) {
        hub->IsInRushEvent = c.rush;
        api->IsLoadedLBData = true;
        api->EventRunningData = RunningEvent();
        api->LeaderboardRunningData = Board({2000, 1980, 1000, 300, 100}, 5);
        // Clears the total left by the previous case, so the leaderboard's own 100 is the base
        // again.
        liveops().LBPoint = 0;
        api->PostScore(c.posted);  // 100 + posted
        EXPECT_EQ(liveops().LBPoint, c.expect) << c.rush << " " << c.posted;
    }
    // Speaks for the last case alone, because the board is rebuilt for each one.
    EXPECT_EQ(api->LeaderboardRunningData.top, 3);
}

TEST_F(RecordFixture, DiceCountersGoOutOnlyWhileAZoneRuns) {
    // Three zones with two spends each give the six analytics events. Only the gem spend in zone 3
    // also queues a counter log; zones 0 and 6 queue none, and neither does the coin spend.
    for (int zone : {0, 3, 6}) {
        liveops().Event1001.Zone = zone;
        FirebaseServiceController::LogSpend("gem", 12, "gem_spend_item");
        FirebaseServiceController::LogSpend("coin", 5, "coin_spend_item");
    }
    EXPECT_EQ(Analytics().Count("spend_virtual_currency"), 6u);
    auto counters = QueuedCounterLogs();
    ASSERT_EQ(counters.size(), 1u);
    // json::array keeps the outer level a list of pairs. Plain braces around one pair that starts
    // with a string would build an object instead.
    EXPECT_EQ(counters[0]["counters"], nlohmann::json::array({{"4.Gem_spend", 12}}));
    EXPECT_EQ(counters[0]["counterType"], "liveops_dice");
    EXPECT_EQ(counters[0]["group"], "zone_3");
    EXPECT_EQ(counters[0]["subGroup"], "");
}

TEST_F(RecordFixture, EnergySpendsAreReportedTogetherAtMostEvery15Seconds) {
    liveops().Event1001.Zone = 2;
    FirebaseServiceController::LogSpendEnergy();  // the first spend reports at once
    EXPECT_EQ(Analytics().Count("spend_virtual_currency"), 1u);
    EXPECT_EQ(data().GetGameData().EnergyLogCount, 0);
    // These spends come 4, 8 and 12 seconds after the first report and only raise EnergyLogCount.
    // The next one, at 16 seconds, is past the limit and reports all four as a single value.
    for (int i = 0; i < 3; ++i) {
        w.RunFor(4);
        FirebaseServiceController::LogSpendEnergy();
    }
    EXPECT_EQ(Analytics().Count("spend_virtual_currency"), 1u);
    EXPECT_EQ(data().GetGameData().EnergyLogCount, 3);
    w.RunFor(4);
    FirebaseServiceController::LogSpendEnergy();
    ASSERT_EQ(Analytics().Count("spend_virtual_currency"), 2u);
    EXPECT_EQ(Analytics().Named("spend_virtual_currency")[1].details,
              (nlohmann::json{{"virtual_currency_name", "energy"},
                              {"value", 4},
                              {"item_name", "energy_spend_spawn_item"}}));
    EXPECT_EQ(data().GetGameData().EnergyLogCount, 0);
    // One resource log goes out per report, not per spend, so index 1 belongs to the second report
    // and carries the same amount of 4.
    auto resource = RecordedArguments("APIController::ResourceLog");
    ASSERT_EQ(resource.size(), 2u);
    EXPECT_EQ(resource[1]["amount"], 4);
    EXPECT_EQ(resource[1]["source"], "gameplay");
    EXPECT_EQ(resource[1]["sourceDetail"], "item_spawn");
    EXPECT_EQ(QueuedCounterLogs()[1]["counters"][0][0], "3.Energy_spend");
    EXPECT_TRUE(testing_support::ExistsOnceWritten(w.dataDir() / "data.dat"));
}

TEST_F(RecordFixture, ACloudCopyNeedsALoginUnlessForced) {
    ASSERT_TRUE(testing_support::SignInToCloud(w, *scene.firebase));
    // Reads of the cloud stand for attempted copies here. Signing in may already have caused some,
    // hence the starting count; the forced call and the call after the Apple link add one each.
    const size_t reads = testing_support::CloudReads();
    FirebaseServiceController::PostData(false);
    EXPECT_EQ(testing_support::CloudReads(), reads);
    FirebaseServiceController::PostData(true);
    engine::Prefs().SetInt("LoginApple", 1);
    FirebaseServiceController::PostData(false);
    EXPECT_EQ(testing_support::CloudReads(), reads + 2);
}

TEST_F(RecordFixture, TheRechargeNoticeFollowsTheFirstEmptyRechargingGenerator) {
    auto* push = engine::GameObject::Create("Push")->AddComponent<PushNotificationController>();
    w.Frame();  // its start-up creates the channels
    const double now = ToolHelper::ConvertToUnixTimeNow();
    // A stamp of 0 means the item has never recharged, and charges is what it can still drop.
    auto item = [](const char* id, double stamp, int charges) {
        auto i = std::make_shared<IngameItemData>(id, Point(0, 0));
        i->DropItemTimeStamp = stamp;
        i->CurrentItemCandrop = charges;
        return i;
    };
    struct Case {
        const char* what;
        IngameItemList board;
        const char* scheduled;  // nullptr: none
    };
    for (const Case& c : std::initializer_list<Case>{
             {"no generator", {item("3_1_1", now, 0)}, nullptr},
             {"never recharged, or with charges",
              {item("1_2_4", 0, 0), item("4_2_4", now, 2)},
              nullptr},
             {"the first empty recharging one",
              {item("1_2_4", 0, 0), item("4_2_5", now, 0), item("1_2_5", now, 0)},
              "4_2_5"},
             {"a reference of -1 stops the walk",
              {item("1_2_4", -1, 0), item("4_2_5", now, 0)},
              nullptr},
         }) {
        platform::CallJournal& journal = platform::Notifications::Journal();
        // The journal keeps the notices of earlier cases, so only the growth since this point
        // counts.
        const size_t before = journal.Count("schedule");
        data().GetGameData().IIDOnBoard = c.board;
        push->ReSetNoti_ItemRecharged();
        auto sent = journal.Named("schedule");
        EXPECT_EQ(sent.size() - before, c.scheduled ? 1u : 0u) << c.what;
        if (c.scheduled) {
            EXPECT_EQ(sent.back().details["id"], 9) << c.what;
            // Recharged MaxStack x StackRecharge = 7 x 270 s after its stamp.
            EXPECT_EQ(sent.back().details["fireAt"], "2026-01-05T10:31:30") << c.what;
        }
    }
    // Four cases give four cancels, so each call cancels once, even when it schedules nothing
    // afterwards.
    EXPECT_EQ(platform::Notifications::Journal().Count("cancel"), 4u);
}
