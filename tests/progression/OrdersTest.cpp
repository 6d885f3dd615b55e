/*
 * Tests the order cards above the merge board: when a card can be finished, how cards are sorted,
 * what tokens and dice they carry, and what serving one takes and pays. A test fills the save and
 * the task lists first, then calls Open(), and afterwards presses cards, changes items or lets
 * time run. A change to the board's items after opening has to be announced by message, which
 * Add() and Changed() do. Main orders come from SetTasks(), daily ones from DailyTasksManager's
 * rows plus a key and start time in the save, and both are shown as cards on the same strip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsSource.h"
#include "BoardScreen.h"
#include "core/DeveloperTools.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ServiceCalls.h"
#include "core/ui/DisplayItem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Skeleton.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/AdsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "monetization/shop/RemoveAds.h"
#include "online/APIController.h"
#include "platform/AdMediation.h"
#include "progression/DailyMissionsController.h"
#include "progression/DailyTasksManager.h"
#include "progression/DailytaskUIController.h"
#include "progression/NewTaskUIController.h"
#include "progression/NewTaskUIItemController.h"

using testing::ElementsAre;
using testing_support::RecordedArguments;

namespace {

GameTask Task(const std::string& id, std::vector<KeyValue> needs,
              std::vector<KeyValue> rewards = {{"Coin", "5"}}) {
    GameTask task;
    task.TaskID = id;
    task.TaskType = 1;
    task.CompleteCondition = std::move(needs);
    task.Rewards = std::move(rewards);
    task.BoardConfig = -1;
    return task;
}

// The reward is 4 coins where Task() defaults to 5, so a payment tells which of the two it came
// from. The limit of 600 s keeps a card from running out during tests that last a few seconds.
DailyGameTask DailyRow(const std::string& id, int type, int set, std::vector<KeyValue> needs,
                       int timeLimit = 600) {
    DailyGameTask row;
    row.GameTask = Task(id, std::move(needs), {{"Coin", "4"}});
    row.ItemType = type;
    row.LevelUnlock = 1;
    row.SetNo = set;
    row.TimeLimit = timeLimit;
    return row;
}

// The board screen with a small chain ("3_1_1" to "3_1_4", levels 1 to 4,
// and "7_1_5" of level 5), the level's tasks current and the missions on.
struct Orders : BoardScreen {
    Orders() {
        auto& items = *data().ItemDataBases;
        items.push_back(kinds::Chain("3_1_1", 3, 1, "3_1_2"));
        items.push_back(kinds::Chain("3_1_2", 3, 2, "3_1_3"));
        items.push_back(kinds::Chain("3_1_3", 3, 3, "3_1_4"));
        items.push_back(kinds::Chain("3_1_4", 3, 4, ""));
        items.push_back(kinds::Chain("7_1_5", 7, 5, ""));
        items.push_back(kinds::Chain("7_1_12", 7, 12, ""));
        record().Level = 1;
        // Starts the missions from fresh records. MissionProgress() dereferences the record it
        // looks up, so the mission has to exist before it is asked for.
        DailyMissionsController::ReSetDailyMissions();
    }

    // The tasks become the level's required tasks and the current ones.
    void SetTasks(const std::vector<GameTask>& tasks) {
        PlayerLevelData level;
        level.Level = record().Level;
        for (const GameTask& t : tasks) {
            data().ListGameTasks.push_back(t);
            data().ListGameCurrentTasks.push_back(t);
            record().CurrentTasks.push_back(t.TaskID);
            level.TaskRequire.push_back(t.TaskID);
        }
        data().PlayerLevelDatas = std::vector<PlayerLevelData>{level};
    }

    NewTaskUIController& strip() { return *board().NewTaskUIController; }
    NewTaskUIItemController* Card(const std::string& id) {
        return strip().GetNewTaskUIItemController(id);
    }
    std::vector<std::string> CardOrder() {
        std::vector<std::string> ids;
        for (auto* card : strip().taskItemControllers) ids.push_back(card->gameTask.TaskID);
        return ids;
    }
    // A record put on the open board's save and the board told.
    void Add(const std::string& id, Point at) {
        Put(id, at);
        Changed();
    }
    void Changed() { MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange)); }
    // A failed ASSERT leaves this helper and not the test that called it, so the test runs on. The
    // finish handler is called directly, whether or not the card's button is showing.
    void Press(const std::string& id) {
        NewTaskUIItemController* card = Card(id);
        ASSERT_TRUE(card) << id;
        card->OnBtnFinishClick();
    }
    // An interstitial is loaded for a player the ads classify; it plays for
    // the stand-in's second.
    void ReadyInterstitial() {
        // Moves the player to level 7 in both the preferences and the record. It therefore has to
        // come before SetTasks(), which would otherwise file the tasks under level 1 while the
        // player stands at 7.
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 7);
        record().Level = 7;
        AdsController* ads = testing_support::StartAdsWithMediation(w).ads;
        ads->gameObject().AddComponent<PlayerClassifyController>();
        w.Frame(1.0);
        ads->currentDecorCount = 2;
    }
    std::string MissionProgress(int id) {
        return DailyMissionsController::GetDailyMissionsSave(id)->Value;
    }
    bool Done(const std::string& id) { return data().IsDoneTask(id); }
    // Declines the remove-ads offer that follows an order's interstitial;
    // false when none is open.
    bool DeclineRemoveAdsOffer() {
        bool declined = false;
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
            for (const auto& root : scene->roots()) {
                auto* offer = root->GetComponent<RemoveAdsTimerPanel>();
                // A root that is already being destroyed can still be listed, so it is skipped;
                // otherwise an offer on its way out would count as open.
                if (offer && !root->IsDestroying()) {
                    offer->OnClickClose();
                    declined = true;
                }
            }
        }
        w.RunFor(1);
        return declined;
    }
};

}  // namespace

// The two entries need 2 + 1 = 3 of one item. With two on the board the first entry takes both and
// nothing is left for the second, so the result is {true, false}; checking each entry alone would
// have covered both and let the card finish one item short.
TEST(OrderCardsTest, EntriesOfOneItemCountTogether) {
    Orders s;
    s.SetTasks({Task("0_1_1", {{"3_1_2", "2"}, {"3_1_2", "1"}})});
    s.Put("3_1_2", {0, 0});
    s.Put("3_1_2", {1, 0});
    s.Open();
    NewTaskUIItemController* card = s.Card("0_1_1");
    ASSERT_TRUE(card);
    EXPECT_EQ(NewTaskUIItemController::CoveredEntries(card->gameTask.CompleteCondition),
              (std::vector<bool>{true, false}));
    EXPECT_TRUE(card->TaskRequireItems[0]->SubObject->activeSelf());
    EXPECT_FALSE(card->TaskRequireItems[1]->SubObject->activeSelf());
    EXPECT_FALSE(card->isFinish);
    EXPECT_FALSE(card->BtnFinish->activeSelf());
    EXPECT_EQ(card->Score, 1);
    EXPECT_FALSE(s.strip().TaskCanDoneConditionContainItem("3_1_2"));

    s.Add("3_1_2", {2, 0});
    EXPECT_TRUE(card->isFinish);
    EXPECT_TRUE(card->TaskRequireItems[1]->SubObject->activeSelf());
    EXPECT_TRUE(card->BtnFinish->activeSelf());
    EXPECT_EQ(card->BtnFinish->name(), "BtnFinish_0_1_1");
    // Both entries are covered, which gives 2, and a finishable card gets 100 on top. Before the
    // third item it was 1 for the single covered entry.
    EXPECT_EQ(card->Score, 102);
    EXPECT_TRUE(s.strip().TaskCanDoneConditionContainItem("3_1_2"));
    EXPECT_FALSE(s.strip().DailyTaskCanDoneConditionContainItem("3_1_2"));
    EXPECT_EQ(card->SkeletonGraphicCustomer->CurrentAnimation(), "happy");
}

// The first card can be finished as soon as the screen opens: that is logged, but makes no sound
// and no scroll. The second becomes finishable later and does all three. A repeated message with
// nothing new adds neither sound nor log.
TEST(OrderCardsTest, OnlyALaterTransitionSoundsScrollsAndLogsOnce) {
    Orders s;
    s.SetTasks({Task("0_1_1", {{"3_1_1", "1"}}), Task("0_1_2", {{"3_1_3", "1"}}),
                Task("0_1_3", {{"3_1_4", "1"}}), Task("0_1_4", {{"3_1_4", "2"}})});
    s.Put("3_1_1", {0, 0});
    s.Open();
    s.w.Frame();
    engine::ScrollView& scroll = *s.strip().scrollRect;
    EXPECT_NEAR(scroll.contentPosition().x, 0, 1);
    EXPECT_THAT(s.Sounds(), testing::Not(testing::Contains("sfx_task_can_done")));
    auto logs = [] {
        size_t n = 0;
        for (const auto& a : RecordedArguments("APIController::TrackTask")) {
            n += a["status"] == "candone";
        }
        return n;
    };
    EXPECT_EQ(logs(), 1u);  // the first card was seen finishable

    auto chimes = [&s] {
        // The sounds are held in one vector first, so that begin() and end() belong to the same
        // container.
        const std::vector<std::string> sounds = s.Sounds();
        return std::count(sounds.begin(), sounds.end(), "sfx_task_can_done");
    };
    s.Add("3_1_3", {1, 0});
    EXPECT_EQ(chimes(), 1);
    EXPECT_LT(scroll.contentPosition().x, 0);
    EXPECT_FALSE(s.strip().IsFocusTask);
    EXPECT_EQ(logs(), 2u);
    s.Changed();  // still finishable: no second sound, no second log
    EXPECT_EQ(chimes(), 1);
    EXPECT_EQ(logs(), 2u);
}

TEST(OrderCardsTest, CardsSortByScoreAndTiesKeepTheirOrder) {
    Orders s;
    s.SetTasks({Task("0_1_1", {{"3_1_4", "1"}}),
                Task("0_1_2", {{"3_1_1", "1"}, {"3_1_2", "1"}, {"3_1_4", "1"}}),
                Task("0_1_3", {{"3_1_4", "1"}}), Task("0_1_4", {{"3_1_3", "1"}})});
    s.Put("3_1_1", {0, 0});
    s.Put("3_1_2", {1, 0});
    s.Put("3_1_3", {2, 0});
    s.Open();
    // The order follows the scores: 0_1_4 is finishable with one entry (101), 0_1_2 has two of
    // three covered (2), and the other two have none (0). 0_1_1 stays ahead of 0_1_3 because ties
    // keep the order in which the tasks were given.
    EXPECT_THAT(s.CardOrder(), ElementsAre("0_1_4", "0_1_2", "0_1_1", "0_1_3"));
    std::vector<int> scores;
    for (auto* card : s.strip().taskItemControllers) scores.push_back(card->Score);
    EXPECT_THAT(scores, ElementsAre(101, 2, 0, 0));
    // The container shows them in that order.
    std::vector<std::string> shown;
    // The container may hold children that are not cards, so those without the card component are
    // left out before the names are compared.
    for (const auto& child : s.strip().TaskContainer->children()) {
        if (child->GetComponent<NewTaskUIItemController>()) shown.push_back(child->name());
    }
    EXPECT_THAT(shown, ElementsAre("Task_0_1_4", "Task_0_1_2", "Task_0_1_1", "Task_0_1_3"));
}

TEST(OrderCardsTest, EventTokensAndDiceFollowTheRequiredLevels) {
    struct Case {
        const char* scoreType;
        bool rush;
        float diceMultiplier;
        std::vector<KeyValue> needs;
        bool daily;
        std::string token;
        int tokens;
        int dice;
    };
    // The level of an entry counts once, whatever its quantity: 4 + 5 = 9, not 4 + 15 = 19 for
    // three of the second item. In the rush rows a main order then gets 9 x 3 = 27 tokens and a
    // daily one 9 x 2 = 18.
    const std::vector<KeyValue> nine{{"3_1_4", "1"}, {"7_1_5", "3"}};  // levels 4 + 5
    const std::vector<KeyValue> four{{"3_1_4", "1"}};
    const std::vector<KeyValue> twelve{{"7_1_12", "1"}};
    for (const Case& c : std::initializer_list<Case>{
             {"TR01", false, 1, nine, false, "5001_4_1", 3, 0},
             {"TR01", false, 1, nine, true, "5001_4_1", 2, 0},
             {"RU02", true, 1, nine, false, "3002_4_1", 27, 0},
             {"RU02", true, 1, nine, true, "3002_4_1", 18, 0},
             {"XX01", false, 1.5f, four, true, "", 0, 1},
             {"XX01", false, 1.5f, twelve, true, "", 0, 3},
             {"XX01", false, 1.5f, four, false, "", 0, 12},
         }) {
        SCOPED_TRACE(std::string(c.scoreType) + (c.daily ? " daily" : " main"));
        Orders s;
        auto* api = engine::GameObject::Create("Api")->AddComponent<APIController>();
        api->IsLoadedLBData = true;
        api->ScoreType = c.scoreType;
        // The dice rows leave the ranking event on, so their 0 tokens come from the score type
        // XX01 and not from a closed event.
        s.live->IsInLBEvent = !c.rush;
        s.live->IsInRushEvent = c.rush;
        s.live->IsInEvent1001 = c.dice > 0;
        // Both multipliers get the same value, so the gap between 1 die and 12 for the same level
        // 4 item comes from the kind of order.
        s.data().MultiplierConfig.Event_1001_DailyTask_Reward = c.diceMultiplier;
        s.data().MultiplierConfig.Event_1001_Task_Reward = c.diceMultiplier;
        if (c.daily) {
            DailyTasksManager::Instance()->ListDailyGameTask = {DailyRow("9_3_11", 3, 1, c.needs)};
            s.record().ListCurrentDailyTasks = {{"9_3_11", std::to_string(GlobalTimer::GameNow())}};
        } else {
            s.SetTasks({Task("0_1_1", c.needs)});
        }
        s.Open();
        NewTaskUIItemController* card = s.Card(c.daily ? "9_3_11" : "0_1_1");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->TokenAmount, c.tokens);
        if (c.tokens > 0) EXPECT_EQ(card->tokenID, c.token);
        EXPECT_EQ(card->EventToken->gameObject().activeSelf(), c.tokens > 0);
        EXPECT_EQ(card->DiceAmount, c.dice);
        EXPECT_EQ(card->tagDice->activeSelf(), c.dice > 0);
    }
}

TEST(OrderCardsTest, FinishingTakesTheItemsPaysAndCountsTheMissionOnce) {
    for (bool interstitial : {false, true}) {
        SCOPED_TRACE(interstitial ? "after an interstitial" : "without an ad");
        Orders s;
        // The mediation's state is shared by both passes, so it is reset here; otherwise the count
        // of shown ads below could include an earlier pass.
        platform::AdMediation::Reset();
        if (interstitial) s.ReadyInterstitial();
        s.SetTasks(
            {Task("0_1_1", {{"3_1_2", "1"}}, {{"Coin", "3"}}), Task("0_1_2", {{"3_1_4", "1"}})});
        s.Put("3_1_2", {4, 4});
        s.Open();
        const int coins = s.data().Gold();
        s.Press("0_1_1");
        s.Press("0_1_1");  // a second press on a finishing card does nothing
        s.w.RunFor(1.5);   // the ad plays a second first
        EXPECT_EQ(platform::AdMediation::Calls().Count("ShowInterstitial"), interstitial ? 1u : 0u);
        // The call also runs the clock for another second in both passes, so it has to stay ahead
        // of the checks on what the finished order changed.
        EXPECT_EQ(s.DeclineRemoveAdsOffer(), interstitial) << "the offer follows the ad";
        EXPECT_TRUE(s.Done("0_1_1"));
        EXPECT_EQ(std::count(s.record().DoneTasks.begin(), s.record().DoneTasks.end(), "0_1_1"), 1);
        EXPECT_EQ(s.data().CountItem("3_1_2"), 0);
        EXPECT_EQ(s.IdAt({4, 4}), "");
        EXPECT_EQ(s.data().Gold(), coins + 3);
        EXPECT_EQ(s.MissionProgress(5), "1");
        EXPECT_EQ(s.Card("0_1_1"), nullptr);
        EXPECT_THAT(s.CardOrder(), ElementsAre("0_1_2"));
    }
}

// The needs are checked again once the ad is over. As the item has become 3_1_3 by then, nothing
// is taken, paid or counted, and isDailyTaskFinishing, which main orders use too, is cleared so
// that the card can be pressed again.
TEST(OrderCardsTest, AnItemMergedAwayDuringTheAdCancelsTheFinish) {
    Orders s;
    platform::AdMediation::Reset();
    s.ReadyInterstitial();
    s.SetTasks({Task("0_1_1", {{"3_1_2", "1"}}, {{"Coin", "3"}})});
    auto item = s.Put("3_1_2", {4, 4});
    s.Open();
    const int coins = s.data().Gold();
    s.Press("0_1_1");
    item->ID = "3_1_3";  // merged on while the ad shows
    s.w.RunFor(1.5);
    EXPECT_TRUE(s.DeclineRemoveAdsOffer());
    EXPECT_FALSE(s.Done("0_1_1"));
    EXPECT_EQ(s.data().Gold(), coins);
    EXPECT_EQ(s.MissionProgress(5), "0");
    EXPECT_EQ(s.IdAt({4, 4}), "3_1_3");
    NewTaskUIItemController* card = s.Card("0_1_1");
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->isDailyTaskFinishing);
    // Back on the board, the order can be served again.
    item->ID = "3_1_2";
    s.Changed();
    // Without a loaded ad the second press goes straight to finishing, so one second is enough and
    // no offer has to be declined.
    platform::AdMediation::SetFill(platform::AdFormat::Interstitial, false);
    s.Press("0_1_1");
    s.w.RunFor(1);
    EXPECT_TRUE(s.Done("0_1_1"));
}

TEST(OrderCardsTest, AnItemOnlyOnTheOtherBoardIsTakenFromItsRecord) {
    Orders s;
    s.SetTasks({Task("0_1_1", {{"3_1_2", "1"}})});
    // Put() writes to the open board, so the item is placed in the other board's list by hand. It
    // counts towards the order all the same, and serving removes its record from there.
    s.record().IIDOnBoard1.push_back(std::make_shared<IngameItemData>("3_1_2", Point(2, 2)));
    s.Open();
    NewTaskUIItemController* card = s.Card("0_1_1");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isFinish);
    s.Press("0_1_1");
    s.w.RunFor(1);
    EXPECT_TRUE(s.Done("0_1_1"));
    EXPECT_TRUE(s.record().IIDOnBoard1.empty());
}

TEST(OrderCardsTest, TheLastTaskShowsFinishAllAndSendsTheLevelsLastStep) {
    Orders s;
    s.SetTasks({Task("0_1_1", {{"3_1_2", "1"}}), Task("0_1_2", {{"3_1_3", "1"}})});
    s.Put("3_1_2", {0, 0});
    s.Put("3_1_3", {1, 0});
    s.Open();
    // Level 1 gets two priorities, one for each of its two tasks. The first finish logs 111 as
    // level1_task1; the second leaves no task open and logs 112 as level1_donetask, along with the
    // finish-all button and the strip scrolled back to 0.
    s.strip().listLevelPriorityConfig = {{1, {111, 112}}};
    EXPECT_FALSE(s.strip().BtnFinishAll->activeSelf());
    s.Press("0_1_1");
    s.w.RunFor(1);
    EXPECT_EQ(
        RecordedArguments("APIController::FunnelLog").back(),
        (nlohmann::json{{"funnel", "funnel"}, {"priority", 111}, {"action", "level1_task1"}}));
    EXPECT_FALSE(s.strip().BtnFinishAll->activeSelf());
    s.Press("0_1_2");
    s.w.RunFor(1);
    EXPECT_TRUE(s.strip().BtnFinishAll->activeSelf());
    EXPECT_TRUE(s.strip().isFinishAllTask);
    EXPECT_EQ(s.strip().scrollRect->contentPosition().x, 0);
    EXPECT_EQ(
        RecordedArguments("APIController::FunnelLog").back(),
        (nlohmann::json{{"funnel", "funnel"}, {"priority", 112}, {"action", "level1_donetask"}}));
}

// No 3_1_4 is on the board, so the order can be done through the fast finish alone. The handler is
// called even if its button is hidden, so it must make the check itself. The expected values ask
// DeveloperTools::IsCheatActive(), so the test holds whether the tools are on or off.
TEST(OrderCardsTest, TheFastFinishNeedsTheTestersTools) {
    Orders s;
    engine::Prefs().SetString("IsCheatActive", "true");
    s.SetTasks({Task("0_1_1", {{"3_1_4", "1"}})});
    s.Open();
    NewTaskUIItemController* card = s.Card("0_1_1");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->BtnFastFinish->activeSelf(), DeveloperTools::IsCheatActive());
    card->OnBtnFastFinishClick();
    EXPECT_EQ(s.Done("0_1_1"), DeveloperTools::IsCheatActive());
}

TEST(DailyCardTest, ACardFrownsAt20SecondsAndIsReplacedAtZeroUnlessFinishing) {
    for (bool finishing : {false, true}) {
        SCOPED_TRACE(finishing ? "finishing" : "open");
        Orders s;
        DailyTasksManager::Instance()->ListDailyGameTask = {
            DailyRow("9_3_11", 3, 1, {{"3_1_4", "1"}}, 60),
            DailyRow("9_3_12", 3, 1, {{"3_1_3", "1"}}, 60)};
        const double now = GlobalTimer::GameNow();
        s.record().ListCurrentDailyTasks = {{"9_3_11", std::to_string(now - 40)}};
        s.Open();
        auto* card = dynamic_cast<DailytaskUIController*>(s.Card("9_3_11"));
        ASSERT_TRUE(card);
        // The card is destroyed when it is replaced, which leaves the raw pointer unusable; the
        // Ref turns false instead and can still be tested.
        engine::Ref<DailytaskUIController> old(card);
        // The card started 40 s ago with a limit of 60 s, so 20 s are left. This run brings it to
        // 18.5 s, under the frowning mark, and the next 21 s take it 2.5 s past zero.
        s.w.RunFor(1.5);
        EXPECT_TRUE(card->unHappy);
        EXPECT_EQ(card->SkeletonGraphicCustomer->CurrentAnimation(), "frustrating");
        EXPECT_TRUE(card->Clock->activeSelf());
        // Set by hand to stand for a finish under way. Running out of time must then neither
        // replace the card nor change its record, or the order would vanish while it is being
        // served.
        if (finishing) card->isDailyTaskFinishing = true;
        s.w.RunFor(21);
        if (finishing) {
            EXPECT_EQ(s.Card("9_3_11"), card);
            EXPECT_EQ(s.record().ListCurrentDailyTasks[0].Key, "9_3_11");
        } else {
            ASSERT_EQ(s.record().ListCurrentDailyTasks.size(), 1u);
            EXPECT_FALSE(old);
            // Set 1 again (a time-out goes down, at least to set 1), on a new card.
            const KeyValue next = s.record().ListCurrentDailyTasks[0];
            EXPECT_NEAR(std::stod(next.Value), GlobalTimer::GameNow(), 2);
            ASSERT_NE(s.Card(next.Key), nullptr);
            EXPECT_FALSE(s.Card(next.Key)->isDailyTaskFinishing);
        }
    }
}

// The served row is of set 1, and the row of set 2 is the only one there, so the replacement has
// to be 9_3_21. The order pays its 4 coins and counts for mission 5 like a main order, but its id
// does not join the done tasks.
TEST(DailyCardTest, ServingADailyOrderPaysReplacesItFromTheNextSetAndCountsTheMission) {
    Orders s;
    DailyTasksManager::Instance()->ListDailyGameTask = {DailyRow("9_3_11", 3, 1, {{"3_1_2", "1"}}),
                                                        DailyRow("9_3_21", 3, 2, {{"3_1_3", "1"}})};
    s.record().ListCurrentDailyTasks = {{"9_3_11", std::to_string(GlobalTimer::GameNow())}};
    s.Put("3_1_2", {3, 3});
    s.Open();
    const int coins = s.data().Gold();
    ASSERT_TRUE(s.Card("9_3_11"));
    EXPECT_TRUE(s.strip().DailyTaskCanDoneConditionContainItem("3_1_2"));
    s.Press("9_3_11");
    s.w.RunFor(1);
    EXPECT_EQ(s.data().Gold(), coins + 4);
    EXPECT_EQ(s.data().CountItem("3_1_2"), 0);
    EXPECT_EQ(s.MissionProgress(5), "1");
    ASSERT_EQ(s.record().ListCurrentDailyTasks.size(), 1u);
    EXPECT_EQ(s.record().ListCurrentDailyTasks[0].Key, "9_3_21");
    EXPECT_NE(s.Card("9_3_21"), nullptr);
    EXPECT_FALSE(s.Done("9_3_11"));  // a daily order is no task of the level
}
