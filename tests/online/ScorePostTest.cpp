/*
 * Checks that posted scores reach the backend as running totals, and no more often than the
 * interval allows. The fixture adds a game scene and the API component to a logged-in core; the
 * test posts three scores and reads the requests the backend received.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameScene.h"
#include "LoggedInFixture.h"
#include "core/DataController.h"
#include "engine/GameObject.h"
#include "online/APIController.h"

namespace {

// The game's score posts over a logged-in core on the local backend.
class ScorePost : public testing_support::LoggedInFixture {
protected:
    ScorePost() {
        sceneOpen = true;  // the game scene holds the core
        world.Frame();
        scene.data->SetGameData(GameData({{3000000, 100}}));
        scene.data->isInitData = true;
    }

    testing_support::GameScene scene{world, /*playerData=*/true};
    APIController* api = engine::GameObject::Create("API")->AddComponent<APIController>();
};

TEST_F(ScorePost, APostedScoreReachesTheRankingAsTheNewTotalOncePerInterval) {
    LogIn();
    const char* kUpdate = "/api/sdk/ranking/updatescore";
    Answer("POST", kUpdate, "1");
    Run(20.5);
    APIController::EventData event;
    event.id = "e1";
    api->EventRunningData = event;
    api->IsLoadedLBData = true;
    api->LeaderboardRunningData.userDatas = {{"player1", "1", 500, "r1"}, {"me", "7", 90, "r2"}};
    api->LeaderboardRunningData.top = 2;
    api->LeaderboardRunningData.score = 90;
    // 90 + 110 = 200 is sent. The 5 then raises the total to 205 without a request, and the 1,
    // posted after the interval, sends 206.
    api->PostScore(110);
    api->PostScore(5);  // inside the interval: the next send carries the total
    Run(20.5);
    api->PostScore(1);
    ASSERT_TRUE(RunUntilRequests(kUpdate, 2));
    // The extra half second gives a surplus request time to arrive, so the exact count below would
    // catch it.
    Run(0.5);
    const auto& received = backend.received(kUpdate);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(received[0].body)["score"], 200);
    EXPECT_EQ(nlohmann::json::parse(received[1].body)["score"], 206);
    EXPECT_EQ(scene.data->LiveopsData().LBPoint, 206);
}

}  // namespace
