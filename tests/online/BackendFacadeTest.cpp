/*
 * Runs the online facade against a local fake backend and checks both the requests it sends and
 * the state it saves. A test scripts the answers first, starts the client and the facade, calls a
 * refresh, and then runs frames until the expected number of requests has arrived. The event list
 * decides the saved score, tutorial flag and end time, and at higher levels leads on to the
 * leaderboard, which in turn can send the local score. Request counts add up over a test, so most
 * checks compare with a count taken just before the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScene.h"
#include "LoggedInFixture.h"
#include "backend_client/session/Ticks.h"
#include "core/DataController.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"

using testing::ElementsAre;
using testing_support::FakeBackend;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

constexpr const char* kEvents = "/api/sdk/ranking/events";
constexpr const char* kFinishes = "/api/sdk/ranking/finishes";
// The last part of the path is the event id, and it must match the "e1" that OneEvent puts into
// its list.
constexpr const char* kLeaderboard = "/api/sdk/ranking/leaderboard/e1";
constexpr const char* kTime = "/api/time/utctime";
constexpr const char* kUpdateScore = "/api/sdk/ranking/updatescore";

// The facade over a loaded record, with the backend client logged in on the
// local fake backend.
class Facade : public testing_support::LoggedInFixture {
protected:
    // The members below, scene and hub, are already built when this body runs, which is why data()
    // can be used here. The frame comes before the record is set, and isInitData after it.
    Facade() {
        sceneOpen = true;  // the game scene below is the scene
        world.Frame();     // the player-data manager starts
        data().SetGameData(GameData({{3000000, 100}}));
        data().isInitData = true;
        Answer("GET", kFinishes, "[]");
    }

    DataController& data() { return *scene.data; }
    LiveopsData& saved() { return data().LiveopsData(); }

    // Only creates the component and waits for nothing. The reward lookups need no more than this,
    // while tests that send requests go through a login as well.
    APIController* MakeFacade() {
        return engine::GameObject::Create("API")->AddComponent<APIController>();
    }

    // The facade started as the game starts it: it configures the client
    // and logs it in.
    APIController* StartFacade() {
        // The answer is scripted before the client exists, so the login request finds it however
        // early it is sent.
        ScriptLogin(200, testing_support::LoginAnswer("tok", DeviceTicks()), true);
        auto* core = MakeCore();
        APIController* api = MakeFacade();
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(RunUntilRequests("/api/auth/sdk/login", 1));
        // A received request does not mean that its answer has been handled, so frames run until
        // the client reports the login, 600 at most to keep a failure from hanging.
        for (int i = 0; i < 600 && !core->IsLoggedIn(); ++i) world.Frame();
        EXPECT_TRUE(core->IsLoggedIn());
        return api;
    }

    // A running event list of one event ending `endTicks` (ticks).
    static std::string OneEvent(const std::string& scoreType, int64_t endTicks,
                                const std::string& milestones = "") {
        // The topRange "1|3" covers ranks 1 to 3, so a player placed second gets "gold". The end
        // of claiming is the same moment as the end of the event.
        nlohmann::json event{{"id", "e1"},
                             {"scoreType", scoreType},
                             {"eventType", 1},
                             {"endTime", endTicks},
                             {"endClaimTime", endTicks},
                             {"milestones", milestones},
                             {"rewards", {{{"topRange", "1|3"}, {"reward", "gold"}}}}};
        return nlohmann::json::array({event}).dump();
    }

    // A tick is 100 ns, so a second has 10000000. The days are widened first because three days
    // are already 2592000000000 ticks, far beyond 32 bits.
    int64_t InDays(int days) { return DeviceTicks() + int64_t{days} * 86400 * 10000000; }

    size_t Received(const char* path) { return backend.received(path).size(); }

    // The scene is declared before the hub so that the hub's object is created in a scene that is
    // already set up.
    GameScene scene{world, /*playerData=*/true};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

TEST_F(Facade, StartUpAsksForTheConfigurationOnceAndLogsInOnce) {
    for (int environment : {0, 1}) {
        SCOPED_TRACE(environment);
        // The client library keeps its configuration between rounds, so it is reset to make the
        // second round start up from nothing.
        ResetLibrary();
        backend.Replace("GET", "/api/config",
                        {.body = nlohmann::json{{"environment", environment}}.dump()});
        ScriptLogin(200, testing_support::LoginAnswer("tok", DeviceTicks()), true);
        const size_t configs = Received("/api/config");
        const size_t logins = Received("/api/auth/sdk/login");
        auto* core = MakeCore();
        APIController* api = MakeFacade();
        ASSERT_TRUE(RunUntilRequests("/api/auth/sdk/login", logins + 1));
        // One more second is run after the expected login, so that a second configuration or login
        // request would have time to show up in the counts.
        Run(1);
        EXPECT_TRUE(core->IsLoggedIn());
        EXPECT_EQ(Received("/api/config"), configs + 1);
        EXPECT_EQ(Received("/api/auth/sdk/login"), logins + 1);
        EXPECT_EQ(api->IsTester(), environment == 1);
        EXPECT_EQ(static_cast<int>(api->environment), environment);
        // Both objects go before the next round creates its own. Destruction is deferred, so the
        // frame after it is needed to complete it.
        engine::Object::Destroy(&core->gameObject());
        engine::Object::Destroy(&api->gameObject());
        world.Frame();
    }
}

TEST_F(Facade, WithNoBackendHostTheFacadeSendsNothing) {
    // The settings are overlaid before the client and the facade are created, as both take their
    // hosts from them while starting.
    world.app().settings().Overlay(nlohmann::json{{"backend_client",
                                                   {{"login_host", ""},
                                                    {"library_host", ""},
                                                    {"development_host", ""},
                                                    {"game_host", ""},
                                                    {"ads_host", ""},
                                                    {"event_log_host", ""},
                                                    {"session_time_host", ""},
                                                    {"config_host", ""}}}});
    auto* core = MakeCore();
    APIController* api = MakeFacade();
    // There is no request to wait for when none is expected, so a fixed two seconds give an
    // unwanted one the chance to arrive.
    Run(2);
    EXPECT_TRUE(backend.received("/api/config").empty());
    EXPECT_TRUE(backend.received("/api/auth/sdk/login").empty());
    EXPECT_FALSE(core->IsLoggedIn());
    EXPECT_FALSE(api->IsTester());
}

TEST_F(Facade, TheServerClockOffsetForgivesADeviceALittleAhead) {
    struct Case {
        // In seconds; a negative number means that the device's clock is ahead of the server's.
        int serverAhead;
        int64_t diff;
    };
    APIController* api = StartFacade();
    // A device ahead by less than 600 s counts as exact, so -30 and -599 give 0, while -600 is
    // kept in full. A device that is behind gets no such allowance: 30 stays 30.
    for (const Case& c : {Case{-30, 0}, Case{-600, -600}, Case{30, 30}, Case{-599, 0}}) {
        SCOPED_TRACE(c.serverAhead);
        const int64_t ticks = DeviceTicks() + int64_t{c.serverAhead} * 10000000;
        Answer("GET", kTime, std::to_string(ticks));
        const size_t before = Received(kTime);
        // Init asks for the time again. The count is taken before it because starting the facade
        // may already have asked once.
        api->Init();
        ASSERT_TRUE(RunUntilRequests(kTime, before + 1));
        EXPECT_EQ(api->DiffTime, c.diff);
    }
}

TEST_F(Facade, TheRunningEventListDecidesTheSavedRankingState) {
    struct Case {
        const char* name;
        int level;
        std::string answer;  // the events of the second refresh
        int pointsAfter;
        bool ranking;
        bool rush;
        double endTime;  // saved, seconds from 2000; < 0: the first refresh's
    };
    const int64_t end = InDays(3);
    // The server gives ticks while the record keeps seconds, so the expected value goes through
    // the same conversion to be comparable exactly.
    const double endSeconds = Utils::ConvertToUnixTime(ZTR::Ticks::ToTime(end));
    const int64_t later = InDays(10);
    const double laterSeconds = Utils::ConvertToUnixTime(ZTR::Ticks::ToTime(later));
    APIController* api = StartFacade();
    // In each row a first refresh saves an event ending in three days, 70 points are added, and a
    // second refresh brings the row's answer. The same end time keeps the points and a later one
    // sets them to 0. The last number, 4000000000000000000, still fits in int64_t, so that row
    // concerns the range of dates and not integer overflow.
    for (const Case& c : {
             Case{"no event resets", 12, "[]", 0, false, false, 0},
             Case{"the same event keeps the score", 12, OneEvent("TR01", end), 70, true, false, -1},
             Case{"a later event resets once", 12, OneEvent("TR01", later), 0, true, false,
                  laterSeconds},
             Case{"a rush closes the ranking", 12, OneEvent("RU02", end), 70, false, true, -1},
             Case{"an end time of 0 changes nothing", 12, OneEvent("TR01", 0), 70, true, true, -1},
             Case{"an end time past range changes nothing", 12,
                  OneEvent("TR01", 4000000000000000000), 70, true, true, -1},
         }) {
        SCOPED_TRACE(c.name);
        data().GetGameData().Level = c.level;
        Answer("GET", kEvents, OneEvent("TR01", end));
        const size_t before = Received(kEvents);
        api->GetListEventRanking(true);
        ASSERT_TRUE(RunUntilRequests(kEvents, before + 1));
        EXPECT_EQ(saved().LBEndTime, endSeconds);
        saved().LBPoint = 70;
        saved().IsShowLBTut = true;
        // With both flags true beforehand, a list that is accepted has to switch at least one off,
        // and a list that is refused shows by leaving both on.
        api->HasEventRanking = api->HasEventRush = true;  // as the start sets them
        Answer("GET", kEvents, c.answer);
        api->GetListEventRanking(true);
        ASSERT_TRUE(RunUntilRequests(kEvents, before + 2));
        EXPECT_EQ(saved().LBPoint, c.pointsAfter);
        // The tutorial flag is cleared together with the points, and stays set where they are
        // kept.
        EXPECT_EQ(saved().IsShowLBTut, c.pointsAfter != 0);
        EXPECT_EQ(saved().LBEndTime, c.endTime < 0 ? endSeconds : c.endTime);
        EXPECT_EQ(api->HasEventRanking, c.ranking);
        EXPECT_EQ(api->HasEventRush, c.rush);
        // Clears the saved event, so that the next row's first refresh does not compare itself
        // with this row's end time.
        saved() = LiveopsData{};
    }
}

TEST_F(Facade, EventsAreAskedFromLevel6AndTheLeaderboardFromLevel10) {
    struct Case {
        int level;
        bool fewTasksLeft;
        size_t eventRequests;
        size_t leaderboardRequests;
    };
    APIController* api = StartFacade();
    // Fields are split by "|": the id comes first, the name second and the score fourth. The extra
    // "1" at the end marks the player's own row.
    Answer("POST", kLeaderboard, R"(["u1|Ann|default|90","me|Me|default|40|1"])");
    // At level 10 the leaderboard is requested with one task left but not with three; at level 11
    // the tasks no longer matter. At level 5 even the event list is left alone.
    for (const Case& c : {Case{5, true, 0, 0}, Case{6, true, 1, 0}, Case{10, false, 1, 0},
                          Case{10, true, 1, 1}, Case{11, false, 1, 1}}) {
        SCOPED_TRACE(c.level);
        data().GetGameData().Level = c.level;
        PlayerLevelData levelData;
        levelData.Level = c.level;
        levelData.TaskRequire = c.fewTasksLeft ? std::vector<std::string>{"0_1_1"}
                                               : std::vector<std::string>{"a", "b", "c"};
        data().PlayerLevelDatas = std::vector<PlayerLevelData>{levelData};
        Answer("GET", kEvents, OneEvent("TR01", InDays(3)));
        const size_t events = Received(kEvents);
        const size_t boards = Received(kLeaderboard);
        api->GetListEventRanking(true);
        // When a row expects no requests the waits below are met at once, so these half seconds
        // are what would reveal one sent by mistake.
        Run(0.5);
        ASSERT_TRUE(RunUntilRequests(kEvents, events + c.eventRequests));
        if (c.leaderboardRequests) {
            ASSERT_TRUE(RunUntilRequests(kLeaderboard, boards + 1));
        }
        Run(0.5);
        EXPECT_EQ(Received(kEvents) - events, c.eventRequests);
        EXPECT_EQ(Received(kLeaderboard) - boards, c.leaderboardRequests);
    }
    EXPECT_TRUE(api->IsLoadedLBData);
}

TEST_F(Facade, RefreshesAreThrottledAndFailuresRetriedWithinTheirBudget) {
    APIController* api = StartFacade();
    // Level 7 is enough for the event list but too low for the leaderboard, which keeps the counts
    // to one path.
    data().GetGameData().Level = 7;
    Answer("GET", kEvents, "[]");
    // Passing true skips the 300 s limit between refreshes, and passing false respects it, so the
    // next call sends nothing until 301 s have gone by.
    api->GetListEventRanking(true);
    ASSERT_TRUE(RunUntilRequests(kEvents, 1));
    api->GetListEventRanking(false);  // within 300 s
    Run(1);
    EXPECT_EQ(Received(kEvents), 1u);
    world.RunFor(301);
    api->GetListEventRanking(false);
    ASSERT_TRUE(RunUntilRequests(kEvents, 2));

    Answer("GET", kEvents, "busy", 500);
    api->GetListEventRanking(true);
    // Two requests have succeeded so far; the failing one and its five retries bring the total to
    // 8.
    ASSERT_TRUE(RunUntilRequests(kEvents, 8));
    Run(1);
    EXPECT_EQ(Received(kEvents), 8u);  // the first and five retries
    EXPECT_TRUE(log.Contains("Get list event running error: 500"));
    // The retry budget is not refilled by a new call, so a further failure costs one request and
    // the total ends at 9.
    api->GetListEventRanking(true);  // the budget is spent: no retry
    ASSERT_TRUE(RunUntilRequests(kEvents, 9));
    Run(1);
    EXPECT_EQ(Received(kEvents), 9u);
}

TEST_F(Facade, TheLeaderboardPlacesThePlayerAndLearnsTheLocalScore) {
    APIController* api = StartFacade();
    data().GetGameData().Level = 12;
    // The name is emptied so that the one in the player's leaderboard row can be seen to fill it.
    data().PlayerName() = "";
    const int64_t end = InDays(3);
    saved().LBEndTime = Utils::ConvertToUnixTime(ZTR::Ticks::ToTime(end));  // the same event
    // Because the saved end time equals that of the event, the refresh keeps these 150 points
    // instead of starting from 0.
    saved().LBPoint = 150;
    Answer("GET", kEvents, OneEvent("TR01", end, "[1,5]"));
    Answer("POST", kLeaderboard, R"(["u1|Ann|default|300","u2|Bo|default|120","me|Me|7|100|1"])");
    Answer("POST", kUpdateScore, "1");
    ZTR::Utilities::Constants::DelayTimeSendScore = 0;  // no wait before the first score
    api->GetListEventRanking(true);
    ASSERT_TRUE(RunUntilRequests(kLeaderboard, 1));
    Run(0.5);
    ASSERT_TRUE(api->IsLoadedLBData);
    const LeaderboardData& board = api->LeaderboardRunningData;
    EXPECT_EQ(data().PlayerName(), "Me");
    // The saved rank is the one the server gave, third with 100 points; it is not changed by the
    // reordering on the board.
    EXPECT_EQ(saved().LBTop, 3);
    // The local 150 beat the server's 100: the player moved past Bo.
    EXPECT_EQ(board.top, 2);
    // The list counts from 0, so index 2 is third place: 300 for Ann, 150 for the player, 120 for
    // Bo.
    EXPECT_EQ(board.userDatas[2].username, "Bo");
    EXPECT_EQ(board.reward, "gold");
    EXPECT_THAT(api->LBRunningMileStones, ElementsAre(1, 5));
    // The local score goes to the server as the player's total.
    ASSERT_TRUE(RunUntilRequests(kUpdateScore, 1));
    // The score sent is 150, not the gain of 50 over the server's 100.
    EXPECT_EQ(nlohmann::json::parse(backend.received(kUpdateScore)[0].body)["score"], 150);
}

TEST_F(Facade, RewardLookupsFollowTheMilestonesAndTheRanges) {
    // No login or frame is needed, since the lookups read just the event data held by the facade.
    APIController* api = MakeFacade();
    EXPECT_EQ(api->GetReward(1), "");  // no event runs
    APIController::EventData event;
    event.id = "e1";
    // Each entry holds the first rank, the last rank and the reward, with both ends included.
    event.rewards = {{1, 1, "first"}, {2, 10, "top10"}};
    api->EventRunningData = event;
    struct Case {
        int top;
        int index;
        const char* reward;
    };
    // Ranks 1 to 3 have an index of their own, ranks 4 to 10 share index 4, and anything beyond
    // the last range gets 5 and no reward. Rank 0 gives index 1 but still no reward, so an index
    // alone does not mean that something was won.
    for (const Case& c :
         {Case{1, 1, "first"}, Case{2, 2, "top10"}, Case{3, 3, "top10"}, Case{4, 4, "top10"},
          Case{10, 4, "top10"}, Case{11, 5, ""}, Case{25, 5, ""}, Case{0, 1, ""}}) {
        EXPECT_EQ(api->GetRewardIndex(c.top), c.index) << c.top;
        EXPECT_EQ(api->GetReward(c.top), c.reward) << c.top;
    }
}

}  // namespace
