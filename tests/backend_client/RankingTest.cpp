#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LoggedInFixture.h"
#include "backend_client/ranking/ZTREventProgress.h"
#include "backend_client/ranking/ZTREventTimeline.h"
#include "backend_client/ranking/ZTRLeaderboard.h"

using testing::ElementsAre;
using testing_support::FixedDeviceCore;
using testing_support::LoggedInFixture;
using ZTR::ZTREventTimeline;

namespace {

TEST(RankingRows, PlayerRowsReadByPositionAndNeverPastTheirEnd) {
    struct Case {
        const char* row;
        ZTREventTimeline::UserData expected;
    };
    for (const Case& c : {
             Case{"u1|Ann|a.png|120", {"u1", "Ann", "a.png", 120, false}},
             Case{"u1|Ann|a.png|120|1", {"u1", "Ann", "a.png", 120, true}},
             Case{"u2|Bo||x", {"u2", "Bo", "", 0, false}},
             Case{"u3|Cy", {"u3", "Cy", "", 0, false}},
             Case{"", {"", "", "", 0, false}},
             Case{"garbage", {"garbage", "", "", 0, false}},
             Case{"u4|D|e|99999999999", {"u4", "D", "e", 0, false}},
         }) {
        auto user = ZTREventTimeline::ParseUserData(c.row);
        EXPECT_EQ(user.userId, c.expected.userId) << c.row;
        EXPECT_EQ(user.userName, c.expected.userName) << c.row;
        EXPECT_EQ(user.avatar, c.expected.avatar) << c.row;
        EXPECT_EQ(user.score, c.expected.score) << c.row;
        EXPECT_EQ(user.isSelf, c.expected.isSelf) << c.row;
    }
}

TEST(RankingRows, RewardRangesReadBothEnds) {
    struct Case {
        const char* range;
        int from;
        int to;
    };
    for (const Case& c : {Case{"4|10", 4, 10}, Case{"4|", 4, 0}, Case{"4", 4, 0}, Case{"", 0, 0},
                          Case{"a|b", 0, 0}, Case{"1|3|9", 1, 3}}) {
        auto range = ZTREventTimeline::ParseRewardTop({c.range, "{}"});
        EXPECT_EQ(range.fromTop, c.from) << c.range;
        EXPECT_EQ(range.toTop, c.to) << c.range;
        EXPECT_EQ(range.reward, "{}");
    }
}

TEST(RankingRows, GlobalRowsMarkThePlayersOwnByAZeroFlag) {
    struct Case {
        const char* row;
        int64_t score;
        bool isSelf;
    };
    for (const Case& c : {Case{"FR|France|u1|Ann|a.png|99|0", 99, true},
                          Case{"FR|France|u1|Ann|a.png|99|1", 99, false},
                          Case{"FR|France|u1|Ann|a.png|99", 99, false},
                          Case{"FR|France|u1|Ann|a.png|12345678901|0", 12345678901, true},
                          Case{"FR|France|u1", 0, false}, Case{"", 0, false},
                          Case{"FR|France|u1|Ann|a.png|x|0", 0, true}}) {
        auto item = ZTR::ZTRLeaderboard::ParseItem(c.row);
        EXPECT_EQ(item.score, c.score) << c.row;
        EXPECT_EQ(item.isSelf, c.isSelf) << c.row;
    }
    auto item = ZTR::ZTRLeaderboard::ParseItem("FR|France|u1|Ann|a.png|99|0");
    EXPECT_EQ(item.countryCode, "FR");
    EXPECT_EQ(item.country, "France");
    EXPECT_EQ(item.userName, "Ann");
    EXPECT_EQ(item.avatar, "a.png");
    EXPECT_EQ(ZTR::ZTRLeaderboard::ParseItem("FR|France|u1").avatar, "");
}

class Ranking : public LoggedInFixture {
protected:
    ZTREventTimeline::ErrorCallback Failed() {
        return [this](int64_t status, const std::string& message) {
            journal.push_back("error(" + std::to_string(status) + ", " + message + ")");
        };
    }
    std::vector<std::string> journal;
};

TEST_F(Ranking, ActiveEventsArriveConvertedAndAnEmptyListIsAList) {
    LogIn();
    const char* kEvents = "/api/sdk/ranking/events";
    Answer("GET", kEvents,
           R"([{"id":"e1","scoreType":"TR01","eventType":1,"endTime":7,"endClaimTime":8,
                "milestones":"[1]","rewards":[{"topRange":"1|3","reward":"{\"Coin\":5}"}]}])");
    std::optional<std::vector<ZTREventTimeline::EventData>> events;
    auto onEvents = [&](const std::vector<ZTREventTimeline::EventData>& list) { events = list; };
    ZTREventTimeline::GetActiveEventsData(12, onEvents, Failed());
    ASSERT_TRUE(RunUntilRequests(kEvents, 1));
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0].scoreType, "TR01");
    EXPECT_EQ((*events)[0].endClaimTime, 8);
    ASSERT_EQ((*events)[0].rewards.size(), 1u);
    EXPECT_EQ((*events)[0].rewards[0].toTop, 3);
    EXPECT_EQ(backend.received(kEvents).at(0).query, "rankingType=1&ratingPoint=12");

    Answer("GET", kEvents, "[]");
    events.reset();
    ZTREventTimeline::GetActiveEventsData(2.5, onEvents, Failed());
    ASSERT_TRUE(RunUntilRequests(kEvents, 2));
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->empty());
    EXPECT_EQ(backend.received(kEvents).at(1).query, "rankingType=1&ratingPoint=2.5");

    Answer("GET", kEvents, "null");
    events.reset();
    ZTREventTimeline::GetActiveEventsData(1, onEvents, Failed());
    ASSERT_TRUE(RunUntilRequests(kEvents, 3));
    EXPECT_FALSE(events);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_THAT(journal[0], testing::StartsWith("error(200, "));
}

TEST_F(Ranking, FinishedEventsCarryTheirParsedPlayers) {
    LogIn();
    const char* kFinishes = "/api/sdk/ranking/finishes";
    Answer("GET", kFinishes,
           R"([{"id":"e1","top":2,"topPlayerRawDatas":["u1|Ann|a|30","u2|Me|b|20|1",5]}])");
    std::vector<ZTREventTimeline::EventFinishedData> finished;
    ZTREventTimeline::GetFinishEvents(
        [&](const std::vector<ZTREventTimeline::EventFinishedData>& list) { finished = list; },
        Failed());
    ASSERT_TRUE(RunUntilRequests(kFinishes, 1));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].top, 2);
    ASSERT_EQ(finished[0].topPlayerDatas.size(), 3u);
    EXPECT_TRUE(finished[0].topPlayerDatas[1].isSelf);
    EXPECT_EQ(finished[0].topPlayerDatas[2].userId, "") << "a row that is no text";
}

TEST_F(Ranking, TheLeaderboardPostTakesTheEventIdAsOneSegment) {
    LogIn();
    const std::string id = "week/7?x";
    const std::string path = "/api/sdk/ranking/leaderboard/" + id;
    Answer("POST", path, R"(["u1|Ann|a|30","u2|Me|b|20|1"])");
    std::vector<ZTREventTimeline::UserData> rows;
    ZTREventTimeline::UpdateScoreAndGetLeaderBoard(
        id, 20, [&](const std::vector<ZTREventTimeline::UserData>& list) { rows = list; },
        Failed());
    ASSERT_TRUE(RunUntilRequests(path, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].score, 30);
    EXPECT_EQ(backend.received(path).at(0).query, "score=20&rankingType=1");
}

TEST_F(Ranking, AClaimSucceedsOnlyOnTheTextOne) {
    LogIn();
    const char* kClaim = "/api/sdk/ranking/claim/e1";
    for (auto [answer, outcome] :
         {std::pair{"1", "success"}, std::pair{" 1 ", "error(200, )"},
          std::pair{"0", "error(200, )"}, std::pair{"true", "error(200, )"},
          std::pair{"", "error(200, )"}}) {
        journal.clear();
        Answer("GET", kClaim, answer);
        size_t before = backend.received(kClaim).size();
        ZTREventTimeline::ClaimReward(
            "e1", [this] { journal.push_back("success"); }, Failed());
        ASSERT_TRUE(RunUntilRequests(kClaim, before + 1));
        EXPECT_THAT(journal, ElementsAre(outcome)) << '"' << answer << '"';
    }
}

TEST_F(Ranking, TheGlobalLeaderboardIsReadAndItsScoreUpdateNeedsAOne) {
    LogIn();
    Answer("GET", "/api/leaderboard/global",
           R"({"username":"Ann","score":99,"rank":3,"leaderboard":["FR|France|u1|Ann|a|99|0"]})");
    ZTR::LeaderboardInfo info;
    ZTR::ZTRLeaderboard::GetLeaderBoardGlobal(
        [&](const ZTR::LeaderboardInfo& read) { info = read; }, Failed());
    ASSERT_TRUE(RunUntilRequests("/api/leaderboard/global", 1));
    EXPECT_EQ(info.rank, 3);
    ASSERT_EQ(info.leaderboard.size(), 1u);
    EXPECT_TRUE(info.leaderboard[0].isSelf);

    Answer("GET", "/api/leaderboard/global", "[]");
    ZTR::ZTRLeaderboard::GetLeaderBoardGlobal([&](const ZTR::LeaderboardInfo&) {}, Failed());
    ASSERT_TRUE(RunUntilRequests("/api/leaderboard/global", 2));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_THAT(journal[0], testing::StartsWith("error(200, "));

    journal.clear();
    Answer("POST", "/api/leaderboard/update", "0");
    ZTR::ZTRLeaderboard::UpdateScore(
        12345678901, [this] { journal.push_back("success"); }, Failed());
    ASSERT_TRUE(RunUntilRequests("/api/leaderboard/update", 1));
    EXPECT_THAT(journal, ElementsAre("error(200, )"));
    EXPECT_EQ(nlohmann::json::parse(backend.received("/api/leaderboard/update").at(0).body),
              (nlohmann::json{{"score", 12345678901}}));
}

TEST_F(Ranking, AProgressEventIsFoundByItsTriggerPointAndNullIsNoEvent) {
    LogIn();
    using ZTR::ZTREventProgress;
    const char* kEvents = "/api/sdk/ranking/events";
    std::vector<std::string> found;
    auto onEvent = [&](const ZTREventProgress::EventData& event) {
        found.push_back(event.id + "/" + event.triggerPoint + "/" + event.eventName + "/" +
                        std::to_string(event.rewards.size()));
    };
    Answer(
        "GET", kEvents,
        R"({"id":"p1","triggerPoint":"lvl 5","eventName":"Spring","rewards":[{"topRange":"1|2"}]})");
    ZTREventProgress::GetEventData("lvl 5", onEvent, Failed());
    ASSERT_TRUE(RunUntilRequests(kEvents, 1));
    EXPECT_THAT(found, ElementsAre("p1/lvl 5/Spring/1"));
    EXPECT_EQ(backend.received(kEvents).at(0).query, "rankingType=2&triggerPoint=lvl%205");

    for (const char* answer : {"null", ""}) {
        Answer("GET", kEvents, answer);
        size_t before = backend.received(kEvents).size();
        ZTREventProgress::GetEventData("x", onEvent, Failed());
        ASSERT_TRUE(RunUntilRequests(kEvents, before + 1));
    }
    EXPECT_EQ(found.size(), 1u);
    EXPECT_TRUE(journal.empty());

    Answer("GET", "/api/sdk/ranking/claim/p1", "1");
    ZTREventProgress::ClaimReward(
        "p1", [this] { journal.push_back("claimed"); }, Failed());
    ASSERT_TRUE(RunUntilRequests("/api/sdk/ranking/claim/p1", 1));
    EXPECT_THAT(journal, ElementsAre("claimed"));
    EXPECT_EQ(backend.received("/api/sdk/ranking/claim/p1").at(0).query, "rankingType=2");
}

TEST_F(Ranking, ThrottledScoresLeaveAtMostOncePerIntervalAndNotInTheFirst) {
    ZTR::Utilities::Constants::DelayTimeSendScore = 20;
    FixedDeviceCore* core = MakeCore();
    LogIn(core);  // well inside the first 20 s of the core
    const char* kUpdate = "/api/sdk/ranking/updatescore";
    Answer("POST", kUpdate, "1");
    EXPECT_FALSE(core->IsAllowSendScore());
    ZTREventTimeline::UpdateScore("too-early", 1);
    Run(20.5);
    ASSERT_TRUE(core->IsAllowSendScore());
    ZTREventTimeline::UpdateScore("week/7", 40);
    EXPECT_FALSE(core->IsAllowSendScore()) << "the interval restarts with the send";
    Run(1);
    ZTREventTimeline::UpdateScore("week/7", 41);  // one second later: dropped
    ZTR::ZTREventProgress::UpdateScore("p1", 42);
    Run(19.5);
    ZTR::ZTREventProgress::UpdateScore("p1", 43);
    ASSERT_TRUE(RunUntilRequests(kUpdate, 2));
    Run(0.5);
    const auto& received = backend.received(kUpdate);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(received[0].body),
              (nlohmann::json{{"eventId", "week/7"}, {"score", 40}}));
    EXPECT_EQ(received[0].query, "rankingType=1");
    EXPECT_EQ(nlohmann::json::parse(received[1].body),
              (nlohmann::json{{"eventId", "p1"}, {"score", 43}}));
    EXPECT_EQ(received[1].query, "rankingType=2");
}

}  // namespace
