#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "online/APIController.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

struct HubFixture : testing::Test {
    TestWorld w;
    GameScene scene{w};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

}  // namespace

TEST_F(HubFixture, EndPopupsShowOneAtATimeCollectFirst) {
    hub->IsShowEndRush = true;
    hub->IsShowEndCollect = true;
    hub->IsShowEndAchievement = true;
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        hub->ShowEventEndPopups();
        auto calls = RecordedArguments("LiveopsController::ShowEventEndPopups");
        shown.push_back(calls.size() > shown.size() ? calls.back()["popup"].get<std::string>()
                                                    : "none");
    }
    EXPECT_THAT(shown, ElementsAre("collect", "achievement", "rush", "none"));
    EXPECT_FALSE(hub->IsShowEndCollect || hub->IsShowEndAchievement || hub->IsShowEndRush);
}

TEST_F(HubFixture, AchievementProgressCountsOnlyWhileTheEventRuns) {
    hub->OnAddAchievementDataValue(1, 1);
    EXPECT_EQ(RecordedCalls("LiveopsController::OnAddAchievementDataValue"), 0u);
    hub->IsInAchievementEvent = true;
    hub->OnAddAchievementDataValue(5, 20);
    EXPECT_EQ(RecordedArguments("LiveopsController::OnAddAchievementDataValue")[0],
              (nlohmann::json{{"ID", 5}, {"value", 20}}));
}

TEST_F(HubFixture, EventCardsHideWhileTheirEventIsClosed) {
    auto* collect =
        engine::GameObject::Create("Collect")->AddComponent<EventMergeCollectTaskController>();
    auto* ranking =
        engine::GameObject::Create("Ranking")->AddComponent<EventLeaderboardTaskController>();
    auto* api = engine::GameObject::Create("API")->AddComponent<APIController>();
    hub->CollectSpawnPercent = 30;
    hub->CollectMergePercent = 10;
    collect->UpdateData();
    EXPECT_FALSE(collect->gameObject().activeSelf());
    EXPECT_EQ(hub->CollectSpawnPercent, 0);
    EXPECT_EQ(hub->CollectMergePercent, 0);

    hub->IsInCollectEvent = true;
    collect->UpdateData();
    EXPECT_TRUE(collect->gameObject().activeSelf());
    EXPECT_EQ(RecordedCalls("EventMergeCollectTaskController::UpdateData"), 1u);

    hub->IsInLBEvent = true;  // the ranking card also waits for its leaderboard
    ranking->UpdateData();
    EXPECT_FALSE(ranking->gameObject().activeSelf());
    api->IsLoadedLBData = true;
    ranking->UpdateData();
    EXPECT_TRUE(ranking->gameObject().activeSelf());
}

TEST_F(HubFixture, TheDiceFocusFallsBackToTheLastBoughtPiece) {
    EXPECT_EQ(hub->GetItem1001Focus(), 1101);
    engine::Prefs().SetInt("last_buy_item1001", 1104);
    EXPECT_EQ(hub->GetItem1001Focus(), 1104);
}
