/*
 * Checks how the event hub and its task cards turn flags, points and saved state into what the
 * player sees. The tests set flags on the hub or write to the player record, then call the hub or
 * a card's UpdateData and read back texts, bar widths and active states. Two fixtures supply the
 * setting: a bare hub, and a hub over a loaded record. Popups and panels are looked up by name in
 * the world, so the tests run a frame after destroying one before they look again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/dice/Event1001EndPanelController.h"
#include "online/APIController.h"
#include "progression/NewTaskUIController.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::TestWorld;

namespace {

// Members are built in declaration order, so the world and the scene exist before the hub is added
// to them. The hub pointer is only borrowed and the fixture never deletes it.
struct HubFixture : testing::Test {
    TestWorld w;
    GameScene scene{w};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
};

}  // namespace

// The flags are raised in another order than the expected one, so the sequence must come from
// ShowEventEndPopups. The fourth round shows that nothing is left to open.
TEST_F(HubFixture, EndPopupsShowOneAtATimeCollectFirst) {
    hub->IsShowEndRush = true;
    hub->IsShowEndCollect = true;
    hub->IsShowEndAchievement = true;
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        hub->ShowEventEndPopups();
        w.Frame();
        std::string popup = "none";
        // If one round opened two popups, both would be destroyed here with only the later name
        // recorded, and the list below would no longer match. The match therefore also proves that
        // they come one at a time.
        for (const char* name : {"EventCollectEnd", "EventAchievementEnd", "EventRushEnd"}) {
            engine::GameObject* object = w.world().FindActiveObject(name);
            if (!object) continue;
            popup = name;
            engine::Object::Destroy(object);
        }
        shown.push_back(popup);
        // Lets the destroyed popup go before the next round searches by name.
        w.Frame();
    }
    EXPECT_THAT(shown,
                ElementsAre("EventCollectEnd", "EventAchievementEnd", "EventRushEnd", "none"));
    // Each flag is used up when its popup is shown, otherwise the first popup would come back
    // every round.
    EXPECT_FALSE(hub->IsShowEndCollect || hub->IsShowEndAchievement || hub->IsShowEndRush);
}

TEST_F(HubFixture, EventCardsHideWhileTheirEventIsClosed) {
    auto* collect =
        engine::GameObject::Create("Collect")->AddComponent<EventMergeCollectTaskController>();
    auto* ranking =
        engine::GameObject::Create("Ranking")->AddComponent<EventLeaderboardTaskController>();
    auto* api = engine::GameObject::Create("API")->AddComponent<APIController>();
    // Starts from values other than zero, so that the closed card's update can be seen to clear
    // both percentages on the hub.
    hub->CollectSpawnPercent = 30;
    hub->CollectMergePercent = 10;
    collect->UpdateData();
    EXPECT_FALSE(collect->gameObject().activeSelf());
    EXPECT_EQ(hub->CollectSpawnPercent, 0);
    EXPECT_EQ(hub->CollectMergePercent, 0);

    hub->IsInCollectEvent = true;
    collect->UpdateData();
    EXPECT_TRUE(collect->gameObject().activeSelf());

    hub->IsInLBEvent = true;  // the ranking card also waits for its leaderboard
    ranking->UpdateData();
    EXPECT_FALSE(ranking->gameObject().activeSelf());
    api->IsLoadedLBData = true;
    ranking->UpdateData();
    EXPECT_TRUE(ranking->gameObject().activeSelf());
}

// Without a stored purchase the focus is 1101. Once the preference holds 1104, that value is
// returned instead.
TEST_F(HubFixture, TheDiceFocusFallsBackToTheLastBoughtPiece) {
    EXPECT_EQ(hub->GetItem1001Focus(), 1101);
    engine::Prefs().SetInt("last_buy_item1001", 1104);
    EXPECT_EQ(hub->GetItem1001Focus(), 1104);
}

namespace {

// The hub over a loaded player record.
struct SavedHubFixture : testing::Test {
    // The body runs after all members are built, so the hub and the API component already exist in
    // this first frame. The empty record goes in after it and is then marked as loaded.
    SavedHubFixture() {
        w.Frame();
        scene.data->SetGameData(GameData());
        scene.data->isInitData = true;
    }
    // Returns a reference, so tests change the live record that the hub and the cards read.
    LiveopsData& saved() { return scene.data->LiveopsData(); }

    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
    LiveopsController* hub =
        engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    APIController* api = engine::GameObject::Create("API")->AddComponent<APIController>();
};

RewardsThreshold Step(int point, std::vector<KeyValue> rewards) {
    return {point, std::move(rewards)};
}

}  // namespace

TEST_F(SavedHubFixture, TheEventsEndAsTheirSavedStateSays) {
    hub->EventAchievementConfig.Missions = {{5, 1000, 40}, {6, 5000, 80}};
    // AchievementThreshold counts claimed thresholds. With two configured, 1 leaves the event
    // running and 2 ends it.
    hub->EventAchievementConfig.RewardThresholds = {Step(100, {}), Step(300, {})};
    EXPECT_FALSE(hub->IsEndRush());
    saved().IsEndRush = true;
    EXPECT_TRUE(hub->IsEndRush());

    saved().AchievementThreshold = 1;
    EXPECT_FALSE(hub->IsEndAchievement());
    saved().AchievementThreshold = 2;
    EXPECT_TRUE(hub->IsEndAchievement());

    // Naming the pair in the first element is enough to fix the type of the list. Zone 5 is still
    // running and zone 6 is past the end.
    for (auto [zone, ended] : {std::pair{0, false}, {5, false}, {6, true}}) {
        saved().Event1001.Zone = zone;
        EXPECT_EQ(hub->IsEndEvent1001(), ended) << zone;
    }

    struct Case {
        std::vector<KeyValue> progress;
        bool done;
    };
    // One mission at its target is enough: mission 5 is done at 1000 but not at 999, and 4999
    // falls one short of the 5000 for mission 6. The list type is written out because nested
    // braces alone give the loop nothing to deduce.
    for (const Case& c : std::initializer_list<Case>{
             {{{"5", "999"}, {"6", "999"}}, false},
             {{{"5", "1000"}}, true},
             {{{"5", "-1"}, {"6", "4999"}}, false},  // claimed never counts
             {{{"9", "99999"}}, false},              // no such mission
         }) {
        saved().ListAchievement = c.progress;
        EXPECT_EQ(hub->CheckAchievementDone(), c.done) << c.progress.front().Value;
    }
}

TEST_F(SavedHubFixture, TheDiceEventEndPanelShowsTheLastZonesPoints) {
    // Copies the text before destroying the panel, then runs a frame, so the next call can only
    // find a newer panel.
    auto shownPoints = [&]() -> std::string {
        engine::GameObject* panel = w.world().FindActiveObject("Event1001EndPanel");
        if (!panel) return "none";
        std::string points = panel->GetComponent<Event1001EndPanelController>()->txtPoint->text;
        engine::Object::Destroy(panel);
        w.Frame();
        return points;
    };
    int closed = 0;
    // With no points to show there is no panel, and the callback runs at once so that the caller
    // can go on.
    hub->ShowEndEvent1001([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shownPoints(), "none");

    hub->event1001EndPoint = 2500;
    hub->ShowEndEvent1001([&] { ++closed; });
    EXPECT_EQ(closed, 1);  // when the panel closes
    // The points are taken as the panel opens, which keeps a second call from showing them again.
    EXPECT_EQ(hub->event1001EndPoint, 0);
    EXPECT_EQ(shownPoints(), "2500");

    hub->event1001EndPoint = 700;
    saved().Event1001.Zone = 5;
    // A refusal in zone 5 leaves the 700 points in place; the panel opened in zone 6 still shows
    // them.
    EXPECT_FALSE(hub->ShowFinishEvent1001());
    EXPECT_EQ(shownPoints(), "none");
    saved().Event1001.Zone = 6;
    EXPECT_TRUE(hub->ShowFinishEvent1001());
    EXPECT_FALSE(hub->ShowFinishEvent1001());  // the points are gone
    EXPECT_EQ(shownPoints(), "700");
}

TEST_F(SavedHubFixture, TheRushCardShowsPointsRankAndTheClaimAtTheTarget) {
    // The card sits at the end of an order strip wider than the screen.
    NewTaskUIController* strip =
        NewTaskUIController::Create(engine::GameObject::Create("Screen"), {0, 0}, {1040, 290});
    // Four cards of 380 come to 1520, already more than the strip's 1040 before the rush card is
    // added.
    for (int i = 0; i < 4; ++i) {
        engine::CreateUiObject("Card", strip->TaskContainer.Get(), {0.5f, 0.5f}, {}, {380, 270});
    }
    auto* card = EventRushTaskController::Create(strip->TaskContainer.Get());
    strip->EventRushTask = card;
    w.Frame();
    hub->IsInRushEvent = true;
    api->IsLoadedLBData = true;
    api->LeaderboardRunningData.top = 4;
    saved().LBPoint = 250;
    card->UpdateData();
    ASSERT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(card->txtPoint->text, "250/1000");
    EXPECT_EQ(card->txtTop->text, "4");
    // 250 of 1000 points fill a quarter of the bar.
    EXPECT_FLOAT_EQ(card->imgProgress->sizeDelta.x, EventRushTaskController::kBarWidth / 4);
    EXPECT_TRUE(card->goProgress->activeSelf());
    EXPECT_FALSE(card->goClaim->activeSelf());
    saved().LBPoint = 1940;
    card->UpdateData();
    EXPECT_TRUE(card->goClaim->activeSelf());
    EXPECT_FALSE(card->goProgress->activeSelf());
    // 1940 points would be 1.94 bars, so the width is capped at the full bar.
    EXPECT_FLOAT_EQ(card->imgProgress->sizeDelta.x, EventRushTaskController::kBarWidth);
    // At the target the strip scrolls to the card.
    EXPECT_LT(strip->scrollRect->contentPosition().x, 0);
    // The saved end hides the card although IsInRushEvent is still set on the hub.
    saved().IsEndRush = true;
    card->UpdateData();
    EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(SavedHubFixture, TheAchievementCardShowsTheBandOfTheNextThreshold) {
    auto* card = EventAchievementTaskController::Create(engine::GameObject::Create("Cards"));
    hub->IsInAchievementEvent = true;
    hub->EventAchievementConfig.Missions = {{1, 50, 10}};
    hub->EventAchievementConfig.RewardThresholds = {
        Step(100, {{"204_4_3", "1"}}), Step(300, {{"Gem", "5"}, {"Coin", "50"}}), Step(600, {})};
    struct Case {
        int points, claimed;
        const char* band;
        double progress;
        const char* icon;
        bool claim;
    };
    // The band follows the points and not the claims: 350 lies between 300 and 600, so both rows
    // show 350 - 300 = 50 of 600 - 300 = 300. The claim button compares the points with the next
    // unclaimed threshold, 300 after one claim and 600 after two. At 700 no band is left, so the
    // text is 0/0 and the bar is full.
    for (const Case& c : std::initializer_list<Case>{
             {50, 0, "50/100", 0.5, "icon_204_4_3", false},
             {350, 1, "50/300", 50.0 / 300, "icon_300_1_1", true},  // 300 reached, unclaimed
             {350, 2, "50/300", 50.0 / 300, "icon_300_1_1", false},
             {700, 2, "0/0", 1.0, "icon_300_1_1", true},
         }) {
        saved().AchievementPoint = c.points;
        saved().AchievementThreshold = c.claimed;
        card->UpdateData();
        EXPECT_EQ(card->txtPoint->text, c.band) << c.points;
        EXPECT_FLOAT_EQ(card->imgProgress->sizeDelta.x,
                        static_cast<float>(EventAchievementTaskController::kBarWidth * c.progress))
            << c.points;
        // Stops the test here if there is no sprite, because the next line reads through it.
        ASSERT_TRUE(card->imgReward->sprite) << c.points;
        EXPECT_EQ(card->imgReward->sprite->name, c.icon) << c.points;
        EXPECT_EQ(card->goClaim->activeSelf(), c.claim) << c.points;
        EXPECT_EQ(card->goProgress->activeSelf(), !c.claim) << c.points;
    }
    // 10 points are short of the first threshold, so only the finished mission, 50 of 50, can
    // bring up the claim button.
    saved().AchievementPoint = 10;
    saved().AchievementThreshold = 0;
    saved().ListAchievement = {{"1", "50"}};  // a mission to claim
    card->UpdateData();
    EXPECT_TRUE(card->goClaim->activeSelf());
    // All three thresholds are claimed, and the card goes even though the finished mission is
    // still in the list.
    saved().AchievementThreshold = 3;
    card->UpdateData();
    EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(SavedHubFixture, TheDiceCardCountsWhiteDice) {
    auto* card = Event1001TaskController::Create(engine::GameObject::Create("Cards"));
    hub->IsInEvent1001 = true;
    saved().Event1001.AddDice(EEvent1001Dice::Red, 2);
    saved().Event1001.AddDice(EEvent1001Dice::White, 5);
    saved().Event1001.AddDice(EEvent1001Dice::White, -2);
    saved().Event1001.AddDice(EEvent1001Dice::Red, -1);
    // White is 5 - 2 = 3, and the two red dice added and one taken do not count towards the label.
    card->UpdateData();
    EXPECT_EQ(card->txtDice->text, "3");
    EXPECT_EQ(saved().Event1001.GetDiceAmount(EEvent1001Dice::Red), 1);
    EXPECT_EQ(saved().Event1001.GetDiceAmount(EEvent1001Dice::Green), 0);
    // Each colour keeps one entry however often it changes, and asking for green has not added a
    // third.
    EXPECT_EQ(saved().Event1001.ListDice.size(), 2u);

    // Items queued through the data controller must arrive in the same saved record that the hub
    // uses.
    scene.data->GameplayCollectData().AddItemInQueue(std::make_shared<IngameItemData>());
    scene.data->GameplayCollectData().AddItemInQueue(std::make_shared<IngameItemData>());
    EXPECT_EQ(saved().GameplayCollectData.ListItemInQueue.size(), 2u);
}

TEST_F(SavedHubFixture, TheDiceCardFollowsTheWalletAndEntersTheEvent) {
    auto* card = Event1001TaskController::Create(engine::GameObject::Create("Cards"));
    engine::Text* label = card->txtDice;
    hub->IsInEvent1001 = true;
    saved().Event1001.SetDice(EEvent1001Dice::White, 40);
    card->UpdateData();
    EXPECT_EQ(label->text, "40");
    saved().Event1001.SetDice(EEvent1001Dice::White, 25);
    // No UpdateData call follows the change to 25; the message alone must refresh the label.
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    EXPECT_EQ(label->text, "25");

    // Seeds a value that the press has to overwrite, so an ignored press would be noticed.
    hub->lastScene1001 = "before";
    engine::FindPressable(card->gameObject())->PressUp(true);
    EXPECT_EQ(hub->lastScene1001, "");  // the scene shown, none in this test
}
