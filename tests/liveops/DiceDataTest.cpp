/*
 * Checks the dice event's saved record, its zones and its board config without opening the dice
 * scene. The data tests call Event1001Data directly, and the board tests put JSON text through
 * CheckRemotePayload or load the local board. The zone tests write the record through event(),
 * call the hub, which works on that same record, and then read back the record, the energy, the
 * log or the queued counters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "backend_client/session/ZTRCoreBase.h"
#include "core/DataController.h"
#include "core/RemoteConfigChecks.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/Cell1001Config.h"
#include "liveops/dice/Event1001Data.h"
#include "online/APIController.h"

using testing::HasSubstr;
using testing_support::GameScene;
using testing_support::LogCapture;
using testing_support::QueuedCounterLogs;
using testing_support::RecordedArguments;
using testing_support::TestWorld;

TEST(DiceEventData, WalletShopStagesAndStageCompletion) {
    Event1001Data e;
    e.AddDice(EEvent1001Dice::Red, 2);
    EXPECT_EQ(e.ListDice.size(), 1u);
    e.AddDice(EEvent1001Dice::Red, -1);
    EXPECT_EQ(e.GetDiceAmount(EEvent1001Dice::Red), 1);
    EXPECT_EQ(e.GetDiceAmount(EEvent1001Dice::Green), 0);
    e.SetDice(EEvent1001Dice::White, 40);
    // SetDice replaces the amount where AddDice adds to it, so this ends at 30 and not 70.
    e.SetDice(EEvent1001Dice::White, 30);
    EXPECT_EQ(e.GetDiceAmount(EEvent1001Dice::White), 30);
    e.ResetDice();
    EXPECT_EQ(e.ListDice.size(), 2u);  // emptied, still listed
    EXPECT_EQ(e.GetDiceAmount(EEvent1001Dice::White), 0);

    e.Zone = 2;
    EXPECT_EQ(e.CurrentStage(), 1);  // the zone's shop data is added at stage 1
    ASSERT_EQ(e.ListShopZoneData.size(), 1u);
    EXPECT_FALSE(e.IsBoughtShopItem(1, 0));  // asking lists the slot
    EXPECT_EQ(e.GetCurrentStage().ListBought.size(), 1u);
    e.SetCurrentStage(3);
    EXPECT_TRUE(e.IsBoughtShopItem(1, 0));
    EXPECT_TRUE(e.GetCurrentStage().ListBought.empty());  // stage 3 was not asked

    // CheckDoneStage judges the slots that are listed, so this question comes before the
    // purchases: it puts slot 2 on stage 3's list, which keeps the stage open after slots 0 and 1
    // are bought.
    e.IsBoughtShopItem(3, 2);
    e.OnBuyShopItem(0);
    e.OnBuyShopItem(1);
    EXPECT_FALSE(e.CheckDoneStage());  // slot 2 is listed and not bought
    EXPECT_EQ(e.CurrentStage(), 3);
    e.OnBuyShopItem(2);
    // A true answer also moves the stage on, here from 3 to 4, so the call is more than a
    // question.
    EXPECT_TRUE(e.CheckDoneStage());
    EXPECT_EQ(e.CurrentStage(), 4);
    EXPECT_TRUE(e.CheckDoneStage());  // an unlisted stage counts as bought
    e.Zone = 3;
    EXPECT_EQ(e.CurrentStage(), 1);
    EXPECT_EQ(e.ListShopZoneData.size(), 2u);
}

namespace {

struct ZoneFixture : testing::Test {
    ZoneFixture() {
        // The analytics queue lives for the whole run: count from an empty one.
        while (ZTR::ZTRCoreBase::requestQueue.TryDequeue()) {
        }
        w.Frame();
        scene.data->SetGameData(GameData());
        scene.data->isInitData = true;
    }
    Event1001Data& event() { return scene.data->LiveopsData().Event1001; }
    // Gives "name=value" for the first counter of each queued call, such as "1.Complete=1"; the
    // value has to be an integer.
    std::vector<std::string> Counters() {
        std::vector<std::string> names;
        for (const auto& call : QueuedCounterLogs()) {
            const auto& counter = call["counters"][0];
            names.push_back(counter[0].get<std::string>() + "=" +
                            std::to_string(counter[1].get<int>()));
        }
        return names;
    }

    // The order of these members matters: the scene is built on the world, and the hub's object is
    // created after both, all before the constructor body runs.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

}  // namespace

TEST_F(ZoneFixture, ClosingAZonePaysEnergyByItsPointsAndOpensTheNext) {
    struct Case {
        int zone, points, energy;
    };
    // The cases fit one energy for 100 points, held between 10 and 500: 2500 pays 25, 400 would
    // give 4 but pays 10, and 60000 would give 600 but pays 500.
    for (const Case& c : {Case{1, 2500, 25}, Case{2, 400, 10}, Case{3, 60000, 500}}) {
        event().Zone = c.zone;
        event().Point = c.points;
        event().Step = 30;
        event().Level = 1;
        event().AddDice(EEvent1001Dice::White, 20);
        // Energy carries over from case to case, so each pass measures from just before its own
        // close.
        const int energy = scene.data->Energy();
        hub->ReSetEvent1001();
        EXPECT_EQ(scene.data->Energy() - energy, c.energy) << c.points;
        EXPECT_EQ(hub->event1001EndPoint, c.points);
        EXPECT_EQ(event().Zone, c.zone + 1);
        EXPECT_EQ(event().Point + event().Step + event().Level, 0);
        EXPECT_EQ(event().GetDiceAmount(EEvent1001Dice::White), 0);
    }
    EXPECT_GT(event().EndTime, 0);
}

TEST_F(ZoneFixture, TheFifthZoneClosesWithoutAStart) {
    event().Zone = 5;
    event().Point = 700;
    hub->ReSetEvent1001();
    // ElementsAre allows no further counter, so a start logged for a sixth zone would fail here.
    EXPECT_THAT(Counters(), testing::ElementsAre("1.Complete=1", "2.Point_overload=700"));
    EXPECT_TRUE(hub->IsEndEvent1001());
    hub->CheckEvent();
    EXPECT_FALSE(hub->IsInEvent1001);
}

TEST_F(ZoneFixture, TheFirstZoneOpensAtLevel8) {
    scene.data->GetGameData().Level = 7;
    hub->CheckEvent();
    EXPECT_EQ(event().Zone, 0);
    EXPECT_FALSE(hub->IsInEvent1001);
    scene.data->GetGameData().Level = 8;
    hub->CheckEvent();
    EXPECT_EQ(event().Zone, 1);
    EXPECT_TRUE(hub->IsInEvent1001);
    EXPECT_THAT(Counters(), testing::Contains("0.Start=1"));
}

TEST_F(ZoneFixture, LeavingForASceneThatIsNoneGoesToTheRestaurant) {
    LogCapture log;
    hub->lastScene1001 = "";
    hub->OnClickBack1001Btn("");
    EXPECT_TRUE(log.Contains("back to the restaurant"));
    // With a last scene set, the log line naming "Nowhere" shows that the argument was judged, and
    // the click clears the last scene as well.
    hub->lastScene1001 = "Merge";
    hub->OnClickBack1001Btn("Nowhere");
    EXPECT_TRUE(log.Contains("\"Nowhere\""));
    EXPECT_EQ(hub->lastScene1001, "");
}

TEST(DiceBoardConfig, BadBoardsAreRefusedWithWhereAndWhy) {
    // Each case makes one change to the same valid board, with its chest on cell 3, so a refusal
    // comes from that change.
    auto board = [](auto change) {
        nlohmann::json cells = nlohmann::json::array();
        for (int i = 0; i < 24; ++i) {
            cells.push_back({{"Step", i}, {"Type", i == 3 ? 2 : 1}, {"Amount", 10}, {"Ratio", 5}});
        }
        change(cells);
        return cells.dump();
    };
    // An empty result means accepted. This also proves the base board valid, without which the
    // refusals below would show nothing.
    EXPECT_EQ(CheckRemotePayload("board_1001_config", board([](auto&) {})), "");
    const std::pair<std::string, std::string> cases[] = {
        {board([](auto& c) { c.erase(c.size() - 1); }), "needs 24 cells, not 23"},
        {board([](auto& c) { c[5]["Step"] = 6; }), "[5].Step"},
        {board([](auto& c) { c[7]["Amount"] = -1; }), "[7].Amount"},
        {board([](auto& c) { c[8]["Ratio"] = 1'000'001; }), "[8].Ratio"},
        {board([](auto& c) { c[9]["Ratio"] = 2.5; }), "[9].Ratio"},
        {board([](auto& c) { c[3]["Type"] = 1; }), "[3].Type: the tutorial's cell must be a chest"},
        {"{\"Step\": 0}", "expected a list"},
        {"[1, 2", ""},
    };
    for (const auto& [text, problem] : cases) {
        const std::string found = CheckRemotePayload("board_1001_config", text);
        EXPECT_FALSE(found.empty()) << text;
        EXPECT_THAT(found, HasSubstr(problem)) << text;
    }
}

TEST(DiceBoardConfig, TheLocalDefaultIsAPlayableBoard) {
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    const auto board = board1001::Load();
    ASSERT_EQ(board.size(), 24u);
    EXPECT_EQ(board[board1001::kTutorialCell].Type, 2);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(board[i].Step, i);
}
