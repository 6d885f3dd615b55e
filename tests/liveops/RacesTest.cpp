/*
 * Covers the two races, ranking and rush, from pure rules to whole claims against a local backend.
 * The rule tests call static functions with tables of values. The panel tests fill the API
 * component with a board or a finished event, open a panel and read its rows, lanes and buttons.
 * The claim tests log in, queue the backend's answers and run time until the requests arrive. They
 * share one main rule: an event is paid once, and its ID in the saved record stops a second
 * payment even after a reload.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameScene.h"
#include "LoggedInFixture.h"
#include "core/DataController.h"
#include "core/JsonRecord.h"
#include "core/ToolHelper.h"
#include "engine/GameObject.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "liveops/LiveopsController.h"
#include "liveops/ranking/ChestRewardAnimController.h"
#include "liveops/ranking/LeaderboardElementController.h"
#include "liveops/ranking/LeaderboardEndPanelController.h"
#include "liveops/ranking/LeaderboardPanelController.h"
#include "liveops/ranking/RaceRewards.h"
#include "liveops/rush/EventRushEndPanelController.h"
#include "liveops/rush/EventRushLaneController.h"
#include "liveops/rush/EventRushPanelController.h"
#include "liveops/rush/EventRushThemeController.h"
#include "online/APIController.h"
#include "platform/FirebaseAnalytics.h"

using testing::ElementsAre;
using testing::Pair;
using testing_support::QueuedCounterLogs;

namespace {

// Names the event f1, so a test that claims must give its finished event the same ID.
constexpr const char* kClaim = "/api/sdk/ranking/claim/f1";

// The hub and the facade over a loaded level-12 record, with the backend
// client logged in on the local fake backend.
class Races : public testing_support::LoggedInFixture {
protected:
    // Opens the scene and runs a frame before the record goes in. The record starts with 100 gold,
    // from which the claim tests count. Logging in is left to the tests that talk to the backend.
    Races() {
        sceneOpen = true;
        world.Frame();
        data().SetGameData(GameData({{1000000, 100}}));
        data().SetLevel(12);
        data().PlayerName() = "Me";
        data().isInitData = true;
    }

    DataController& data() { return *scene.data; }
    LiveopsData& saved() { return data().LiveopsData(); }

    // `count` rows, the player at place `own`, points falling by place.
    void Board(int count, int own, const std::string& eventId = "e1") {
        // Places 1 to 3 and 4 to 10 have rewards and later places have none. The event is stored
        // first, because building the board below asks the API for the reward of each place.
        APIController::EventData event;
        event.id = eventId;
        event.scoreType = "TR01";
        event.rewards = {{1, 3, R"({"Coin":300})"}, {4, 10, R"({"Coin":100})"}};
        api->EventRunningData = event;
        std::vector<ZTR::ZTREventTimeline::UserData> rows;
        for (int place = 1; place <= count; ++place) {
            // The scores fall by 10 a place from 4990, so there are no ties. An own place of 0
            // marks no row as the player's.
            rows.push_back({"u" + std::to_string(place), "Player " + std::to_string(place),
                            std::to_string(place % 8), 5000 - place * 10, place == own});
        }
        api->LeaderboardRunningData =
            LeaderboardData(rows, [this](int place) { return api->GetReward(place); });
        api->IsLoadedLBData = true;
    }

    // The default milestones are those of a ranking. Tests pass [1,2,3,4,5] to make the finished
    // event a rush.
    void Finished(const std::string& id, int top, const std::string& reward,
                  const std::string& milestones = "[1,2,3,10,20]") {
        APIController::EventFinishedData finished;
        finished.id = id;
        finished.top = top;
        finished.reward = reward;
        finished.milestones = milestones;
        api->EventFinishData = finished;
    }

    engine::GameObject* Find(const std::string& name) {
        return world.world().FindActiveObject(name);
    }

    testing_support::GameScene scene{world, /*playerData=*/true};
    APIController* api = engine::GameObject::Create("API")->AddComponent<APIController>();
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

TEST(RaceRules, TheMovingRowsHeightFollowsItsVisibleSlot) {
    struct Case {
        int place, count, height, topCell;
    };
    // The heights depend on where the row ends up among the visible slots: the first two places
    // below the podium and the last two have their own, and those between share 230. With five
    // players the first slots win. The top cells agree with place - 3, at most count - 5 and at
    // least 0: place 19 of 20 gives 16, capped to 15.
    for (const Case& c :
         {Case{4, 20, 622, 1}, Case{5, 20, 429, 2}, Case{10, 20, 230, 7}, Case{19, 20, 36, 15},
          Case{20, 20, -160, 15}, Case{4, 5, 622, 0}, Case{5, 5, 429, 0}, Case{1, 0, 230, 0}}) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(LeaderboardPanelController::GetTopPos(c.place, c.count), c.height);
        EXPECT_EQ(LeaderboardPanelController::TopCell(c.place, c.count), c.topCell);
    }
    // Place 0 means not placed, and a place past the count has no row; both give -1.
    EXPECT_EQ(LeaderboardPanelController::OwnRowIndex(0, 20), -1);
    EXPECT_EQ(LeaderboardPanelController::OwnRowIndex(21, 20), -1);
    EXPECT_EQ(LeaderboardPanelController::OwnRowIndex(20, 20), 20);
}

TEST(RaceRules, RewardTextsKeepTheirWholeCountsAndSkipTheRest) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    using race_rewards::Parse;
    // Empty text means no reward and is no error, whereas an array or broken JSON gives no result
    // and logs one error each.
    EXPECT_FALSE(Parse("", "t"));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0);
    EXPECT_FALSE(Parse("[1,2]", "t"));
    EXPECT_FALSE(Parse("{", "t"));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2);
    // Only positive whole numbers count. The text "7", the -2 and the 1.5 are each skipped with an
    // error, which takes the total from 2 to 5, and the good entries are still returned.
    const auto counts = Parse(R"({"Gem":5,"Coin":"7","Energy":-2,"202_1_1":1.5,"x":3})", "t");
    ASSERT_TRUE(counts);
    EXPECT_THAT(*counts, ElementsAre(Pair("Gem", 5), Pair("x", 3)));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 5);
}

TEST(RaceRules, TheChestsColourFollowsTheFirstMilestoneReached) {
    const std::vector<int> stones{1, 2, 3, 10, 20};
    EXPECT_STREQ(race_rewards::ChestSkin(race_rewards::MilestoneIndex(1, stones)), "red");
    EXPECT_STREQ(race_rewards::ChestSkin(race_rewards::MilestoneIndex(3, stones)), "blue");
    // Place 7 misses milestones 1, 2 and 3 and falls under 10, the fourth, which is purple.
    EXPECT_STREQ(race_rewards::ChestSkin(race_rewards::MilestoneIndex(7, stones)), "purple");
    EXPECT_STREQ(race_rewards::ChestSkin(race_rewards::MilestoneIndex(20, stones)), "wood");
    EXPECT_STREQ(race_rewards::ChestSkin(race_rewards::MilestoneIndex(21, stones)), "wood");
    // Past the last milestone there is no index at all, and the chest falls back to wood, the same
    // colour as for place 20.
    EXPECT_FALSE(race_rewards::MilestoneIndex(21, stones));
}

TEST(RaceRules, TheRushThemeFollowsTheScoreTypeElseTheWeek) {
    using namespace std::chrono;
    const DateTime day30 = sys_days{2026y / January / 30} + hours(9);
    EXPECT_EQ(ToolHelper::DayOfYear(day30), 30);
    // RU03 picks the third theme, index 2. RU07 names no theme, so the week decides: day 30 gives
    // 29 / 7 = 4, which wraps to 0, and a week later 36 / 7 = 5 wraps to 1.
    EXPECT_EQ(EventRushThemeController::ThemeIndex("RU03", day30), 2);
    EXPECT_EQ(EventRushThemeController::ThemeIndex("RU07", day30), 0);
    EXPECT_EQ(EventRushThemeController::ThemeIndex("", day30 + std::chrono::days(7)), 1);
}

TEST(RaceRules, OnlyTheLastTenPaidEventsAreKept) {
    LiveopsData saved;
    for (int i = 1; i <= 12; ++i) race_rewards::Settle(saved, "e" + std::to_string(i));
    // Settling an ID that is already kept must not add it again, or e3 would be pushed out and the
    // check below would fail.
    race_rewards::Settle(saved, "e12");
    EXPECT_EQ(saved.SettledEventIDs.size(), race_rewards::kMostSettled);
    EXPECT_FALSE(race_rewards::IsSettled(saved, "e2"));
    EXPECT_TRUE(race_rewards::IsSettled(saved, "e3"));
    // An event without an ID never counts as paid.
    EXPECT_FALSE(race_rewards::IsSettled(saved, ""));
    // The record keeps them; an older record without them reads none.
    nlohmann::ordered_json written;
    to_json(written, saved);
    LiveopsData read;
    // Goes through the written text and not the object in memory, as a real save and load would.
    ReadRecord(nlohmann::json::parse(written.dump()), read);
    EXPECT_EQ(read.SettledEventIDs, saved.SettledEventIDs);
    written.erase("SettledEventIDs");
    LiveopsData older;
    ReadRecord(nlohmann::json::parse(written.dump()), older);
    EXPECT_TRUE(older.SettledEventIDs.empty());
}

TEST_F(Races, TheRankingPanelPinsAndMovesTheOwnRowByItsPlaces) {
    struct Case {
        const char* name;
        int rows, own, savedTop;
        bool animates;
        int pinned, topAfter;
    };
    // In this table the row moves only when the player climbs from the saved place to one below
    // the podium: from 20 to 10 and from 20 to 19. Only then is LBTop rewritten; the podium case
    // keeps its 12. Places 1 to 3 have no scrolling row, so nothing is pinned for them.
    for (const Case& c :
         {Case{"podium place", 20, 3, 12, false, -1, 12},
          Case{"first opening", 20, 10, 20, true, 10, 10},
          Case{"saved place below 4", 20, 10, 2, false, 10, 2},
          Case{"unchanged place", 20, 10, 10, false, 10, 10},
          Case{"own place 19", 20, 19, 20, true, 19, 19}, Case{"two rows", 2, 2, 5, false, -1, 5},
          Case{"no rows", 0, 0, 0, false, -1, 0}}) {
        SCOPED_TRACE(c.name);
        Board(c.rows, c.own);
        saved().LBTop = c.savedTop;
        auto* panel = LeaderboardPanelController::Spawn();
        panel->Init(&api->LeaderboardRunningData);
        // ChangeTopIndex is 1 while the row moves and goBlock is active for the same time; both
        // are back to rest after the four seconds below.
        EXPECT_EQ(hub->ChangeTopIndex, c.animates ? 1 : 0);
        EXPECT_EQ(panel->goBlock->activeSelf(), c.animates);
        EXPECT_EQ(panel->PinnedIndex(), c.pinned);
        // The podium takes the first three players, so 20 rows leave 17. The maximum is taken as
        // an int, because 0 - 3 would wrap to a huge size.
        EXPECT_EQ(panel->Rows().size(), static_cast<size_t>(std::max(c.rows - 3, 0)));
        for (int place = 1; place <= 3; ++place) {
            EXPECT_EQ(panel->topPlayers[place - 1]->gameObject().activeSelf(), place <= c.rows);
        }
        world.RunFor(4);
        EXPECT_EQ(hub->ChangeTopIndex, 0);
        EXPECT_FALSE(panel->goBlock->activeSelf());
        EXPECT_EQ(saved().LBTop, c.topAfter);
        if (c.own == 19) {
            // The same height that GetTopPos gives for place 19 of 20.
            EXPECT_EQ(panel->topPos, 36);
        }
        panel->OnClose();
        // Gives the panel time to close, so the next case cannot find the old one by name.
        world.RunFor(0.5);
        EXPECT_EQ(Find("LeaderboardPanel"), nullptr);
    }
}

TEST_F(Races, RowsShowTheirTierGiftAndThePlayersOwnRowIsLit) {
    Board(25, 21);
    // The saved place equals the own place, so the panel opens without a moving row.
    saved().LBTop = 21;
    auto* panel = LeaderboardPanelController::Spawn();
    panel->Init(&api->LeaderboardRunningData);
    world.Frame();
    engine::GameObject* own = Find("RankRow_21");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->FindInSubtree("Me", true)->activeSelf());
    EXPECT_TRUE(own->FindInSubtree("Tier5", true)->activeSelf());
    // The search has to reach inactive objects too, because Tier4 is found first and only then
    // read as inactive.
    EXPECT_FALSE(own->FindInSubtree("Tier4", true)->activeSelf());
    // The own row shows the name from the player record; the board calls this player "Player 21".
    EXPECT_EQ(own->FindInSubtree("MyName", true)->GetComponent<engine::Text>()->text, "Me");
    // Place 21 has no reward range: no gift button.
    EXPECT_EQ(Find("RankingGift_21"), nullptr);
    engine::GameObject* other = Find("RankRow_20");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->FindInSubtree("Me", true)->activeSelf());
    EXPECT_NE(Find("RankingGift_1"), nullptr);
}

TEST_F(Races, TheLoadingPanelAsksAgainAndFillsOnceTheLeaderboardArrives) {
    LogIn();
    api->HasEventRanking = true;
    // The backend counts time in ticks of 100 nanoseconds, 10000000 to the second. Three days
    // exceed 32 bits, so the product starts from an int64_t.
    const std::string end = std::to_string(DeviceTicks() + int64_t{3} * 86400 * 10000000);
    Answer("GET", "/api/sdk/ranking/events",
           R"([{"id":"e1","scoreType":"TR01","eventType":1,"endTime":)" + end +
               R"(,"endClaimTime":)" + end + R"(,"milestones":"","rewards":[]}])");
    // Each row is ID, name, place and score split by bars, and a fifth field marks the player's
    // own row. Five rows leave two below the podium.
    Answer("POST", "/api/sdk/ranking/leaderboard/e1",
           R"(["u1|Ann|1|90","u2|Bo|2|80","u3|Cy|3|70","u4|Di|4|60","me|Me|5|40|1"])");
    auto* panel = LeaderboardPanelController::Spawn();
    // Without a board the panel shows its loading state. Init is not called again, so the panel
    // itself has to fetch the board and fill in.
    panel->Init(nullptr);
    EXPECT_TRUE(panel->goLoading->activeSelf());
    EXPECT_FALSE(panel->goContents[0]->activeSelf());
    ASSERT_TRUE(RunUntilRequests("/api/sdk/ranking/leaderboard/e1", 1));
    Run(3.5);
    EXPECT_FALSE(panel->goLoading->activeSelf());
    EXPECT_TRUE(panel->goContents[0]->activeSelf());
    EXPECT_EQ(panel->Rows().size(), 2u);
    EXPECT_EQ(panel->top, 5);
}

TEST_F(Races, TheEndPanelOpensOnlyForAnUnpaidPlacedRanking) {
    struct Case {
        const char* name;
        int top;
        const char* milestones;
        bool settled;
        bool opens;
    };
    // The panel needs a place above 0, an event not yet paid and milestones that are not those of
    // a rush. Milestones that cannot be read do not hold the reward back.
    for (const Case& c : {Case{"placed", 4, "[1,2,3,10,20]", false, true},
                          Case{"not placed", 0, "[1,2,3,10,20]", false, false},
                          Case{"a finished rush", 2, "[1,2,3,4,5]", false, false},
                          Case{"bad milestones", 2, "oops", false, true},
                          Case{"paid before", 4, "[1,2,3,10,20]", true, false}}) {
        SCOPED_TRACE(c.name);
        // The record outlives each case, so an ID settled in one would block the next.
        saved().SettledEventIDs.clear();
        if (c.settled) race_rewards::Settle(saved(), "f1");
        Finished("f1", c.top, R"({"Coin":150})", c.milestones);
        EXPECT_EQ(hub->CanShowEndLeaderboard(nullptr), c.opens);
        world.Frame();
        engine::GameObject* panel = Find("LeaderboardEndPanel");
        EXPECT_EQ(panel != nullptr, c.opens);
        // Removes the panel so that the next case does not mistake it for its own.
        if (panel) engine::Object::Destroy(panel);
        world.Frame();
    }
}

TEST_F(Races, AClaimIsSentOnceGrantsWithTheChestAndSettlesTheEvent) {
    LogIn();
    Answer("GET", kClaim, "1");
    // Place 21 is past the last milestone. The gem count is no number and is dropped, while the
    // 150 coins are still paid.
    Finished("f1", 21, R"({"Coin":150,"Gem":"x"})");
    ASSERT_TRUE(hub->CanShowEndLeaderboard(nullptr));
    world.Frame();
    auto* panel = Find("LeaderboardEndPanel")->GetComponent<LeaderboardEndPanelController>();
    EXPECT_TRUE(panel->hasReward);
    panel->OnClickClaim();
    // The second click comes before the answer to the first, and must neither send a request nor
    // pay again.
    panel->OnClickClaim();
    ASSERT_TRUE(RunUntilRequests(kClaim, 1));
    // The request has arrived at this point; its answer still needs time to be handled.
    Run(1);
    EXPECT_EQ(backend.received(kClaim).size(), 1u);
    // 100 at the start plus 150 from the reward.
    EXPECT_EQ(data().Gold(), 250);
    EXPECT_TRUE(race_rewards::IsSettled(saved(), "f1"));
    // The chest of the reward popup took the finished event: wood, no event.
    ASSERT_NE(Find("RaceRewardPanel"), nullptr);
    auto* chest = Find("Chest")->GetComponent<ChestRewardAnimController>();
    EXPECT_EQ(chest->sgChest->skin(), "wood");
    EXPECT_FALSE(api->EventFinishData);
    EXPECT_EQ(platform::FirebaseAnalytics::Events().Count("event_ranking"), 0u);
    EXPECT_EQ(Find("LeaderboardEndPanel"), nullptr);

    // The backend lists the finished event again after a restart: nothing.
    LiveopsData reread;
    nlohmann::ordered_json written;
    to_json(written, saved());
    ReadRecord(nlohmann::json::parse(written.dump()), reread);
    // Swaps in the record as read back from its text, so the refusal below can only come from the
    // saved ID.
    saved() = reread;
    Finished("f1", 21, R"({"Coin":150})");
    EXPECT_FALSE(hub->CanShowEndLeaderboard(nullptr));
}

TEST_F(Races, ARefusedClaimGrantsNothingAndStaysOffered) {
    LogIn();
    // The backend answers 0 for a refused claim and 1 for an accepted one.
    Answer("GET", kClaim, "0");
    Finished("f1", 2, R"({"Coin":150})");
    ASSERT_TRUE(hub->CanShowEndLeaderboard(nullptr));
    world.Frame();
    Find("LeaderboardEndPanel")->GetComponent<LeaderboardEndPanelController>()->OnClickClaim();
    ASSERT_TRUE(RunUntilRequests(kClaim, 1));
    Run(1);
    EXPECT_TRUE(log.Contains("Claim reward failed"));
    EXPECT_EQ(data().Gold(), 100);
    EXPECT_EQ(Find("LeaderboardEndPanel"), nullptr);
    // The event is kept and not settled, so the panel can be offered again, as the last line
    // checks.
    EXPECT_TRUE(api->EventFinishData);
    EXPECT_FALSE(race_rewards::IsSettled(saved(), "f1"));
    EXPECT_TRUE(hub->CanShowEndLeaderboard(nullptr));
}

TEST_F(Races, AClaimWithoutRewardEndsTheOfferAndCountsTheWin) {
    LogIn();
    Answer("GET", kClaim, "1");
    // With no reward text there is no reward popup, so the callback has to come from the claim
    // itself.
    Finished("f1", 2, "");
    int called = 0;
    ASSERT_TRUE(hub->CanShowEndLeaderboard([&] { ++called; }));
    world.Frame();
    Find("LeaderboardEndPanel")->GetComponent<LeaderboardEndPanelController>()->OnClickClaim();
    ASSERT_TRUE(RunUntilRequests(kClaim, 1));
    Run(1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(api->EventFinishData);
    EXPECT_TRUE(race_rewards::IsSettled(saved(), "f1"));
    EXPECT_EQ(Find("RaceRewardPanel"), nullptr);
    bool win = false;
    // Searches the whole queue, since other counters may be logged too. The counter name carries
    // the place, here 2.
    for (const auto& event : QueuedCounterLogs()) {
        if (event["counters"][0][0] == "win_2" && event["group"] == "race_passlevel_1") win = true;
    }
    EXPECT_TRUE(win);
}

TEST_F(Races, LanesCapTheirTrackAtTheTarget) {
    auto* panel = EventRushPanelController::Spawn(true);
    EventRushLaneController* lane = panel->myLane.Get();
    lane->length = 474;  // the default track
    struct Case {
        int score;
        const char* shown;
        float along;
        bool scoreText;
    };
    // The score is held between 0 and the target of 1000 before it is shown or placed: 1500 reads
    // 1000 and -30 reads 0. The distance is score / 1000 x 474, so 500 gives 237. The text stays
    // hidden at 100 and is shown at 500.
    for (const Case& c :
         {Case{1500, "1000", 474, true}, Case{0, "0", 0, false}, Case{-30, "0", 0, false},
          Case{500, "500", 237, true}, Case{100, "100", 47.4f, false}}) {
        SCOPED_TRACE(c.score);
        lane->Init(LeaderboardElementData(3, "x", "1", c.score, ""), false);
        EXPECT_EQ(lane->txtScore->text, c.shown);
        EXPECT_FLOAT_EQ(lane->Progress(c.score), c.along);
        EXPECT_EQ(lane->txtScore->gameObject().activeSelf(), c.scoreText);
    }
}

TEST_F(Races, TheRushShowsTheFirstEightOthersByName) {
    Board(11, 4);
    hub->IsInRushEvent = true;
    const char* names[] = {"kim", "al", "jo", "me", "bo", "zed", "cy", "di", "ed", "fay", "al"};
    for (int i = 0; i < 11; ++i) api->LeaderboardRunningData.userDatas[i].username = names[i];
    // Below the 1000 target, so the panel must offer play and not claim.
    api->LeaderboardRunningData.score = 400;
    // The own row, place 4, is left out and the rest are sorted by name: al, al, bo, cy, di, ed,
    // fay, jo, kim, zed. The eight lanes therefore end with jo, and kim and zed get none.
    const auto others = EventRushPanelController::OtherRacers(api->LeaderboardRunningData);
    ASSERT_EQ(others.size(), 10u);
    EXPECT_EQ(others[0].top, 2);  // equal names keep their places' order
    EXPECT_EQ(others[1].top, 11);
    EXPECT_EQ(others[9].userData.username, "zed");
    auto* panel = EventRushPanelController::Spawn(false);
    panel->Init(&api->LeaderboardRunningData);
    ASSERT_EQ(panel->otherLanes.size(), 8u);
    EXPECT_EQ(panel->otherLanes[7]->leaderboardElementData.username, "jo");
    EXPECT_EQ(panel->txtTargets[0]->text, "1000");
    EXPECT_TRUE(panel->goBtnPlay->activeSelf());
    EXPECT_FALSE(panel->goBtnClaim->activeSelf());
}

TEST_F(Races, TheRushRewardIsGrantedOnceAndOnlyTheWinnerCountsAWin) {
    for (int place : {1, 2, 5}) {
        SCOPED_TRACE(place);
        // Clears what the previous place left behind, or this round's claim would be refused as
        // already paid.
        saved().IsEndRush = false;
        saved().SettledEventIDs.clear();
        data().SetGold(100);
        hub->IsInRushEvent = true;
        Board(10, place, "r" + std::to_string(place));
        // The log queue grows through all rounds, so only entries added after this point are
        // counted.
        const size_t before = QueuedCounterLogs().size();
        auto* end = EventRushEndPanelController::Spawn();
        end->Init(place, R"({"Coin":50})");
        end->OnClickClaim();
        // The second click must add nothing: 100 + 50 stays 150.
        end->OnClickClaim();
        EXPECT_EQ(data().Gold(), 150);
        EXPECT_TRUE(saved().IsEndRush);
        EXPECT_FALSE(hub->IsInRushEvent);
        EXPECT_TRUE(hub->IsEndRush());
        size_t wins = 0;
        const auto logs = QueuedCounterLogs();
        for (size_t i = before; i < logs.size(); ++i) {
            if (logs[i]["counters"][0][0] == "win") ++wins;
        }
        EXPECT_EQ(wins, place == 1 ? 1u : 0u);
        // A second panel for the same running rush grants nothing.
        hub->IsInRushEvent = true;
        auto* again = EventRushEndPanelController::Spawn();
        again->Init(place, R"({"Coin":50})");
        again->OnClickClaim();
        EXPECT_EQ(data().Gold(), 150);
        world.RunFor(3);
    }
}

TEST_F(Races, AnEmptyRunningListDoesNotReopenAClaimedRush) {
    LogIn();
    // Both end times lie two days ahead, so the listed rush is still running.
    const std::string end = std::to_string(DeviceTicks() + int64_t{2} * 86400 * 10000000);
    const std::string listed = R"([{"id":"r9","scoreType":"RU02","eventType":1,"endTime":)" + end +
                               R"(,"endClaimTime":)" + end +
                               R"(,"milestones":"[1,2,3,4,5]","rewards":[]}])";
    Answer("GET", "/api/sdk/ranking/finishes", "[]");
    Answer("GET", "/api/sdk/ranking/events", listed);
    Answer("POST", "/api/sdk/ranking/leaderboard/r9", R"(["u1|Ann|1|1980","me|Me|5|1960|1"])");
    api->GetListEventRanking(true);
    // The board must be loaded before the claim, so that the claim settles r9 as the running
    // event.
    ASSERT_TRUE(RunUntilRequests("/api/sdk/ranking/leaderboard/r9", 1));
    auto* end1 = EventRushEndPanelController::Spawn();
    end1->Init(2, R"({"Coin":50})");
    end1->OnClickClaim();
    EXPECT_TRUE(hub->IsEndRush());
    // Replaces the earlier answer for the same path, so the next request finds no running event.
    Answer("GET", "/api/sdk/ranking/events", "[]");
    api->GetListEventRanking(true);
    // The request count includes earlier ones: this is the second call for the list and the one
    // below is the third.
    ASSERT_TRUE(RunUntilRequests("/api/sdk/ranking/events", 2));
    EXPECT_FALSE(saved().IsEndRush);  // the facade's reset
    Answer("GET", "/api/sdk/ranking/events", listed);
    api->GetListEventRanking(true);
    ASSERT_TRUE(RunUntilRequests("/api/sdk/ranking/events", 3));
    // IsEndRush was cleared by the empty list, so the end is known again only because r9 is among
    // the settled IDs.
    EXPECT_TRUE(hub->IsEndRush());
}

TEST_F(Races, ARushFinishersScoreIsFrozenByItsPlace) {
    LogIn();
    Answer("POST", "/api/sdk/ranking/updatescore", "1");
    struct Case {
        int rows, own, startPoints, post, points;
    };
    // Rows score 5000 - 10 x place, so from place 4 on everyone is past 1000.
    for (const Case& c : {Case{60, 60, 990, 50, 1000}, Case{60, 60, 1000, 50, 1000},
                          Case{3, 3, 990, 50, 1940}, Case{3, 3, 1940, 500, 1940}}) {
        SCOPED_TRACE(c.startPoints);
        Board(c.rows, c.own, "r1");
        // Lifts every row far above what the post can reach.
        for (auto& row : api->LeaderboardRunningData.userDatas) row.score += 10000;
        api->LeaderboardRunningData.score = c.startPoints;
        hub->IsInRushEvent = true;
        // The board's score and the saved points start equal, as both hold the player's own score.
        saved().LBPoint = c.startPoints;
        api->PostScore(c.post);
        EXPECT_EQ(saved().LBPoint, c.points);
        EXPECT_EQ(api->LeaderboardRunningData.top, c.own);
    }
}

}  // namespace
