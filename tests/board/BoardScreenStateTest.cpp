/*
 * Tests the state around the open board: what it shows on filling, what its clock does on a tick,
 * and how its badge, hints, menu button and fly targets behave. A test prepares the record,
 * catalogue or preferences first, opens the board, and then reads the game state, the recorded
 * calls or the saved values. The tick tests use a board with a counter subscribed to the game
 * clock, so that they can advance by ticks and not by guessed times.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoardScreen.h"
#include "board/GamePlayState.h"
#include "board/ItemInQueueController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SceneController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

using testing_support::MessageCounter;

namespace {

// Needs an open board, so the tests call it after Open.
GamePlayState& State() {
    return *ResourceHelper::Instance()->GamePlayState;
}

std::shared_ptr<IngameItemData> Queued(const std::string& id) {
    // The point (999, 999) lies outside the 9 by 7 cells, so a queued item matches no cell.
    auto item = std::make_shared<IngameItemData>(id, Point(999, 999));
    return item;
}

// The last value the analytics service was given for a user property.
std::string UserProperty(const std::string& name) {
    auto set = platform::FirebaseAnalytics::UserProperties().Named(name);
    // An empty result means that the property was not set, or was set without a value; the "same
    // day" case below relies on this.
    return set.empty() ? "" : set.back().details.value("value", "");
}

// Reads and resets in one go: after a true result it returns false until the record is stamped
// again. Calling it without using the result just clears the stamp before a measurement.
bool Saved(BoardScreen& s) {
    const bool saved = s.record().SaveTime != 0;
    s.record().SaveTime = 0;
    return saved;
}

// Counts the game clock's ticks.
struct TickCounter : ITimer {
    TickCounter() { GlobalTimer::Instance()->SubcribeITimer(this); }
    ~TickCounter() override {
        // The clock may already be gone at this point, so it is looked up again and tested.
        if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
    }
    void OnTick() override { ++ticks; }
    void OnAddTime(int) override {}
    int ticks = 0;
};

// The board screen with a way to step its clock one tick at a time.
struct ClockedBoard : BoardScreen {
    // As a member it is built after the BoardScreen base and destroyed before it, so the screen's
    // world is there both when it subscribes and when it unsubscribes.
    TickCounter counter;

    // Frames until the game clock has ticked once more.
    void Tick() {
        const int before = counter.ticks;
        // Coarse frames: a visit of many ticks stays quick.
        for (int frame = 0; frame < 8 && counter.ticks == before; ++frame) w.Frame(0.25);
        ASSERT_GT(counter.ticks, before) << "the game clock did not tick";
    }
};

}  // namespace

TEST(BoardFillTest, TheSecondBoardShowsItsOwnItemsAndSky) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("3_1_1", 3, 1, "3_1_2"));
    ItemDataBase firstOnly = kinds::Chain("7_1_1", 7, 1, "");
    firstOnly.BoardConfig = 0;
    ItemDataBase secondOnly = kinds::Chain("8_1_1", 8, 1, "");
    secondOnly.BoardConfig = 1;
    s.data().ItemDataBases->push_back(firstOnly);
    s.data().ItemDataBases->push_back(secondOnly);
    // Lies on the first board, as a control: nothing may show at this cell once the second board
    // is open.
    s.Put("3_1_1", {0, 0});
    ItemDataBase either = kinds::Chain("5_1_1", 5, 1, "");
    either.BoardConfig = -1;
    s.data().ItemDataBases->push_back(either);
    auto other = std::make_shared<IngameItemData>("3_1_1", Point(4, 4));
    s.record().IIDOnBoard1 = {other};
    s.record().ListItemInQueue = {Queued("7_1_1"), Queued("8_1_1"), Queued("5_1_1")};
    // Has to be set before Open, because the board is chosen while it fills.
    s.data().CurrentBoard = 1;
    s.Open();

    EXPECT_FALSE(s.ViewAt({0, 0}));
    ASSERT_TRUE(s.ViewAt({4, 4}));
    // Compares pointers, so the view must hold the very record from the second board's list and
    // not an equal copy.
    EXPECT_EQ(s.ViewAt({4, 4})->itemData, other);
    EXPECT_FALSE(State().Background[0]->activeSelf());
    EXPECT_TRUE(State().Background[1]->activeSelf());
    EXPECT_EQ(testing_support::RecordedCalls("NewTaskUIController::SetUpData"), 1u);
    // The head is the first queued item this board can take; the count
    // leaves out the first board's own item.
    ItemInQueueController* button = s.board().goInQueue.Get();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->iid->ID, "8_1_1");
    EXPECT_EQ(button->txtNumber->text, "2");
}

TEST(BoardFillTest, UserPropertiesCountDaysAndRetention) {
    // The test clock's day is the 5th of January 2026, day 5 of the year.
    struct Case {
        const char* name;
        int retentionStamp, retentionCount, daysStamp, daysCount;
        const char* retention;
        const char* days;
    };
    // Retention grows by the days gone by, the played days by one per new day. From day 2 to day 5
    // retention goes from 4 to 4 + 3 = 7 and the played days from 4 to 5. Over the new year the
    // gap is 365 - 360 + 5 = 10, which gives 14. On the same day neither property is sent.
    const Case cases[] = {
        {"first start", -2, 0, -2, 0, "0", "0"},  // -2: no preference yet
        {"three days later", 2, 4, 2, 4, "7", "5"},
        // From day 360 of 2025 to day 5 of 2026 is 10 days.
        {"over the new year", 360, 4, 360, 4, "14", "5"},
        {"same day", 5, 4, 5, 4, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardScreen s;
        engine::Preferences& prefs = engine::Prefs();
        // Written before Open, which is when the counters are read and moved on. The first start
        // leaves all four preferences unset.
        if (c.retentionStamp != -2) {
            prefs.SetInt("retent_typecount", c.retentionCount);
            prefs.SetInt("retent_typestamp", c.retentionStamp);
            prefs.SetInt("days_playedcount", c.daysCount);
            prefs.SetInt("days_playedstamp", c.daysStamp);
        }
        s.Open();
        EXPECT_EQ(UserProperty("retent_type"), c.retention);
        EXPECT_EQ(UserProperty("days_played"), c.days);
        // Every case ends with today's stamp, even the one that had it already.
        EXPECT_EQ(prefs.GetInt("retent_typestamp"), 5);
    }
}

TEST(BoardTickTest, EnergyRegenerates) {
    struct Case {
        int energy;
        double stampAge;
        int expected;
        bool restamped;
    };
    // The ages bracket the interval: 98 must reach 100 by an age of 250, while an age of 100 must
    // add nothing yet. At or above 100 the stamp stays as it was, however old it is.
    const Case cases[] = {
        {98, 250, 100, true},    {99, 400, 100, true},     // +3 is capped at the most
        {100, 5000, 100, false}, {120, 5000, 120, false},  // bought energy above the most stays
        {50, 100, 50, false},                              // not a whole interval yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        ClockedBoard s;
        s.Open();
        s.data().SetEnergy(c.energy);
        // The stamp is set after opening, so that ticks during the opening cannot use up its age.
        // One tick must then pay out all the whole intervals at once.
        const double stamp = GlobalTimer::GameNow() - c.stampAge;
        s.record().EnergyTimeStamp = stamp;
        s.Tick();
        EXPECT_EQ(s.data().Energy(), c.expected);
        // Exact comparison of doubles works here, because an untouched stamp keeps the same bits.
        EXPECT_EQ(s.record().EnergyTimeStamp != stamp, c.restamped);
    }
}

TEST(BoardTickTest, SavesEveryTenTicksForTheWholeVisitAndWaitsForADrag) {
    ClockedBoard s;
    s.data().ItemDataBases->push_back(kinds::Chain("3_1_1", 3, 1, "3_1_2"));
    s.Put("3_1_1", {1, 1});
    s.Open();
    // Far past the 49th periodic save: one save in every ten ticks.
    for (int save = 0; save < 60; ++save) {
        // Clears the stamp, so the check after ten ticks sees a save from these ten and not an
        // older one.
        Saved(s);
        for (int tick = 0; tick < 10; ++tick) s.Tick();
        ASSERT_TRUE(Saved(s)) << "periodic save " << save;
    }
    // A drag over the save moment: the save comes at the first tick after it.
    for (int tick = 0; tick < 9; ++tick) s.Tick();
    Saved(s);
    // Sets the held item directly, because a pointer drag would run frames of its own and shift
    // the tick count.
    s.board().CurrentMoveItem = s.ViewAt({1, 1});
    s.Tick();
    s.Tick();
    EXPECT_FALSE(Saved(s));
    s.board().CurrentMoveItem = nullptr;
    // The save held back by the drag is still owed: it comes on this first free tick and not ten
    // ticks later.
    s.Tick();
    EXPECT_TRUE(Saved(s));
}

TEST(BoardScreenStateTest, TheTaskBadgeCountsFinishableOrdersAndReportsEachOnce) {
    BoardScreen s;
    s.data().ItemDataBases->push_back(kinds::Chain("3_1_1", 3, 1, "3_1_2"));
    s.Put("3_1_1", {1, 1});
    s.Open();
    auto order = [](const std::string& id, const std::string& item) {
        GameTask task;
        task.TaskID = id;
        task.CompleteCondition = {{item, "1"}};
        return task;
    };
    // The first order's item lies on the board, the second's exists nowhere, so just one of the
    // two can be finished.
    s.data().ListGameCurrentTasks = {order("0_1_1", "3_1_1"), order("0_1_2", "9_9_9")};
    State().CheckTaskNotification();
    // The second check must neither raise the count nor report the order again. The preference
    // made of the task id and "CheckTask" remembers the report.
    State().CheckTaskNotification();
    EXPECT_TRUE(State().taskNotification->activeSelf());
    EXPECT_EQ(State().totalTask->text, "1");
    EXPECT_EQ(testing_support::RecordedArguments("APIController::TrackTask").size(), 1u);
    EXPECT_TRUE(engine::Prefs().HasKey("0_1_1CheckTask"));

    s.data().ListGameCurrentTasks.clear();
    State().CheckTaskNotification();
    EXPECT_FALSE(State().taskNotification->activeSelf());
    EXPECT_EQ(State().totalTask->text, "0");
}

TEST(BoardScreenStateTest, HandHintsStayHiddenWhileIgnored) {
    BoardScreen s;
    s.Open();
    GamePlayState& state = State();
    engine::GameObject& hand = state.handTutorial->gameObject();
    state.IgnoreLoopTutorial(true);
    state.ShowHandTutorial({100, 100});
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_FALSE(state.isFocusItem);

    state.IgnoreLoopTutorial(false);
    state.ShowHandTutorial({100, 100});
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_TRUE(state.isFocusItem);
    // Turning the ignoring on also takes down a hand that is already showing, and gives the focus
    // back.
    state.IgnoreLoopTutorial(true);
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_FALSE(state.isFocusItem);
}

TEST(BoardScreenStateTest, TheGeneratorHintPointsAtAChargedGeneratorAtFirstLevels) {
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        BoardScreen s;
        s.data().ItemDataBases->push_back(
            kinds::Producer("1_2_4", 2, 4, "", {{"204_4_1", 100}}, 10, 1, 60));
        auto generator = s.Put("1_2_4", {4, 3});
        // Put returned the stored record, so this charges the generator before the board is built
        // from it.
        generator->CurrentItemCandrop = 5;
        s.record().Level = level;
        s.record().DoneTasks = {"0_1_1"};
        s.Open();
        engine::GameObject& hand = State().handTutorial->gameObject();
        bool shown = false;
        // Stops as soon as the hand shows. At level 4 all 720 frames must pass without it.
        for (int frame = 0; frame < 60 * 12 && !shown; ++frame) {
            s.w.Frame();
            shown = hand.activeSelf();
        }
        EXPECT_EQ(shown, level == 3);
    }
}

TEST(BoardScreenStateTest, TheMenuButtonLeavesForTheRestaurant) {
    BoardScreen s;
    // An empty scene under this name gives the menu button something to load.
    s.w.world().RegisterScene("Decoration", [](engine::Scene&) {});
    s.Open();
    MessageCounter back(RuvoMessageType::OnBackToMergeScene);
    State().OnClickMenuBtn();
    s.w.Frame();
    EXPECT_EQ(back.count, 1);
    EXPECT_TRUE(SceneController::Instance()->IsLoading());
}

TEST(BoardScreenStateTest, QueuedItemsFlyToTheQueueButtonAndCurrencyToTheBoardsOwnTopBar) {
    BoardScreen s;
    s.Open();
    UIController* hub = UIController::Instance();
    TopBarController* top = TopBarController::Instance();
    ASSERT_TRUE(hub && top);
    // Item type 3 has no counter in the top bar and flies to the queue button, while type 204
    // flies to the gold text of the bar.
    EXPECT_EQ(hub->GetFlyAnimationTarget(3), hub->tfInQueue.Get());
    EXPECT_EQ(hub->GetFlyAnimationTarget(204), &top->goldText->gameObject());
    // The bar counts what the record holds.
    EXPECT_EQ(top->goldText->text, std::to_string(s.data().Gold()));
    EXPECT_EQ(top->energyText->text, std::to_string(s.data().Energy()));
}
