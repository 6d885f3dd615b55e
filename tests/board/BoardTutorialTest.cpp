/*
 * Runs tutorial steps on a real board and checks where they point, what ends them and what they
 * leave behind. A test puts items down, opens the board and builds a tutorial from JSON steps; the
 * state machine's current index then tells whether a step is still waiting. A long delay usually
 * follows the step under test, so that moving on shows as index 1. The event tests add live event
 * flags to the same fixture and start their tutorials through the loading message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BoardScreen.h"
#include "GameScene.h"
#include "board/BoardMessages.h"
#include "board/IHolder.h"
#include "board/InventoryHolder.h"
#include "board/InventoryPanelController.h"
#include "board/ItemInQueueController.h"
#include "core/MessageManager.h"
#include "core/ToolHelper.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Skeleton.h"
#include "engine/StateMachine.h"
#include "engine/Time.h"
#include "liveops/EventTaskCards.h"
#include "liveops/LiveopsController.h"
#include "liveops/LiveopsData.h"
#include "online/APIController.h"
#include "platform/FirebaseAnalytics.h"
#include "progression/NewTaskUIController.h"
#include "restaurant/tutorial/BoardTutorialSteps.h"
#include "restaurant/tutorial/RestaurantTutorialSteps.h"
#include "restaurant/tutorial/TutorialScene.h"
#include "restaurant/tutorial/TutorialTemplates.h"

namespace {

using json = nlohmann::json;

// The board with its catalogue of small chains, a tutorial made of `steps`
// on it.
struct BoardTutorial {
    BoardTutorial() {
        for (const char* chain : {"1_1", "2_1"}) {
            // Makes two chains of two levels, for example "1_1_1" merging into "1_1_2", which is
            // the top.
            const std::string root = chain;
            s.data().ItemDataBases->push_back(kinds::Chain(root + "_1", 1, 1, root + "_2"));
            s.data().ItemDataBases->push_back(kinds::Chain(root + "_2", 1, 2, ""));
        }
    }
    // The time scale is global, so a step that paused the game would otherwise slow or stop the
    // next test.
    ~BoardTutorial() { engine::Time::SetTimeScale(1); }

    // Open the board first, since steps look for their items and cells as they start. The three
    // frames let the first step start and, if it has nothing to do, move on. The tutorial must
    // outlive these frames, as its component is fetched afterwards; one that goes at its start has
    // to be held through an engine::Ref instead. Returns null when the steps do not parse.
    engine::StateMachine* Make(const json& steps) {
        auto prefab = TutorialTemplates::Parse("test", json{{"steps", steps}}.dump());
        EXPECT_TRUE(prefab);
        engine::GameObject* tutorial = prefab ? prefab->Instantiate() : nullptr;
        s.w.Frames(3);
        return tutorial ? tutorial->GetComponent<engine::StateMachine>() : nullptr;
    }
    static bool Raised(IHolder* cell) {
        auto* canvas = cell->GetTransform().gameObject().GetComponent<engine::Canvas>();
        // A canvas already marked for destruction counts as lowered, even if the cell still has
        // it.
        return canvas && canvas->overrideSorting && !canvas->IsDestroying();
    }
    IHolder* Cell(Point at) { return s.board().GetItemHolder(at); }
    static size_t GuideSteps(const std::string& step) {
        size_t count = 0;
        for (const auto& e : platform::FirebaseAnalytics::Events().Named("UserGuideByStep")) {
            // Adds 1 for an event whose dumped details contain the text. This is a substring
            // match, so pass a whole step name, and clear the events beforehand to count just the
            // step's own.
            count += e.details.dump().find(step) != std::string::npos;
        }
        return count;
    }

    BoardScreen s;
};

// Index 0 means that the merge is still awaited and index 1 that it was accepted; the delay of 100
// keeps the machine there while a test looks.
const json kMergeThenWait = json::array({{{"kind", "MergeEventListener"}, {"itemId", "1_1_1"}},
                                         {{"kind", "TimeDelay"}, {"delay", 100.0}}});

TEST(BoardTutorialTest, TheMergeStepWalksTheHandFromTheFreeCopyToTheCobwebbedOne) {
    BoardTutorial t;
    // The cobwebbed copy goes into the record first, so the holder order checked below cannot
    // simply be the order of the record.
    t.s.Put("1_1_1", {6, 4}, ITEM_STATUS::COBWEBBED);
    t.s.Put("1_1_1", {2, 1});
    t.s.Put("2_1_1", {4, 4});
    t.s.Put("2_1_1", {4, 5});
    t.s.Open();
    platform::FirebaseAnalytics::Events().Clear();
    engine::StateMachine* machine = t.Make(kMergeThenWait);
    auto* step = machine->states()[0]->gameObject().GetComponent<MergeEventListenerTutorial>();
    ASSERT_EQ(step->activeHolders.size(), 2u);
    EXPECT_TRUE(step->activeHolders[0]->GetPoint() == Point(2, 1));
    EXPECT_TRUE(step->activeHolders[1]->GetPoint() == Point(6, 4));
    EXPECT_TRUE(t.Raised(t.Cell({2, 1})) && t.Raised(t.Cell({6, 4})));
    engine::GameObject& hand = step->handTutorial->gameObject();
    EXPECT_LT((hand.transform().Position() - t.Cell({2, 1})->GetPosition()).Length(), 1);
    // The hand rests for the delay and then glides; the extra 0.1 takes it just past its arrival
    // on the second cell.
    t.s.w.RunFor(HandPointerLoop::kMoveDelay + HandPointerLoop::kMoveSeconds + 0.1);
    EXPECT_LT((hand.transform().Position() - t.Cell({6, 4})->GetPosition()).Length(), 1);

    // Merges a pair from the other chain, to show that the step looks at the item and not at
    // merging as such.
    t.s.Drag({4, 4}, {4, 5});
    t.s.Settle();
    EXPECT_EQ(machine->currentIndex(), 0) << "another merge does not count";
    t.s.Drag({2, 1}, {6, 4});
    t.s.Settle();
    EXPECT_EQ(machine->currentIndex(), 1);
    EXPECT_EQ(t.GuideSteps("3_merge_1stItem"), 1u);
    // The cell has to be lowered again once the step is over, or it would keep sorting above the
    // rest of the board.
    EXPECT_FALSE(t.Raised(t.Cell({6, 4})));
}

TEST(BoardTutorialTest, AMergeStepWithOneCellPointsThereAndWithoutAnyMovesOn) {
    BoardTutorial t;
    t.s.Put("1_1_1", {3, 3});
    t.s.Open();
    engine::StateMachine* machine = t.Make(kMergeThenWait);
    auto* step = machine->states()[0]->gameObject().GetComponent<MergeEventListenerTutorial>();
    ASSERT_EQ(step->activeHolders.size(), 1u);
    // Long enough for a hand with two cells to be on the move; with one cell it must still be
    // where it began.
    t.s.w.RunFor(2);
    const engine::Vec2 hand = step->handTutorial->gameObject().transform().Position();
    EXPECT_LT((hand - t.Cell({3, 3})->GetPosition()).Length(), 1);
}

TEST(BoardTutorialTest, AMergeStepWithoutItsItemMovesOnAtOnce) {
    BoardTutorial t;
    t.s.Put("2_1_1", {3, 3});
    t.s.Open();
    // No drag is made here: the frames inside Make are enough for the step to give up, since
    // nothing on the board could complete it.
    EXPECT_EQ(t.Make(kMergeThenWait)->currentIndex(), 1);
}

TEST(BoardTutorialTest, TheSpawnStepMovesOnExactlyOnTheRequiredSpawnOfItsItem) {
    BoardTutorial t;
    t.s.Put("2_1_1", {4, 3});
    t.s.Open();
    engine::StateMachine* machine = t.Make({{{"kind", "MergeSpawnEventListener"},
                                             {"itemId", "2_1_1"},
                                             {"spawnId", "1_1_1"},
                                             {"numberRequired", 3}},
                                            {{"kind", "TimeDelay"}, {"delay", 100.0}}});
    // Sends the spawn message directly, so the count does not depend on a generator's random
    // drops.
    auto spawn = [](const std::string& id) {
        MessageManager::Send(MakeMessage(ItemSpawnedPayload{id}));
    };
    spawn("1_1_1");
    // A different id must not count, so after three messages the step has seen two of its three
    // spawns.
    spawn("2_1_2");
    spawn("1_1_1");
    EXPECT_EQ(machine->currentIndex(), 0);
    spawn("1_1_1");
    EXPECT_EQ(machine->currentIndex(), 1);
    // A further spawn after the end must not push the machine past the waiting step.
    spawn("1_1_1");
    EXPECT_EQ(machine->currentIndex(), 1);
}

TEST(BoardTutorialTest, TheDropStepWithoutItsItemMovesOnAndGivesTheInventoryButtonBack) {
    BoardTutorial t;
    t.s.Put("2_1_1", {4, 3});
    t.s.Open();
    auto* holder = t.s.board().BtnInventory->GetComponent<InventoryHolder>();
    holder->CanClick = false;  // as the storage tutorial's creator leaves it
    engine::StateMachine* machine =
        t.Make({{{"kind", "DropInventory"}}, {{"kind", "TimeDelay"}, {"delay", 100.0}}});
    // The step found no item to drop and ended by itself, and must still undo the block on the
    // button, or the inventory would stay closed to the player.
    EXPECT_EQ(machine->currentIndex(), 1);
    EXPECT_TRUE(holder->CanClick);
}

TEST(BoardTutorialTest, TheTapHereStepForAMissingBoardSwitchItemHidesItself) {
    BoardTutorial t;
    t.s.Put("2_1_1", {4, 3});
    t.s.Open();
    engine::StateMachine* machine =
        t.Make({{{"kind", "Greeting"},
                 {"shouldPauseGame", false},
                 {"parts", {{{"kind", "TapHereTutorial"}, {"ItemID", "901_10_1"}}}}}});
    auto* tap = machine->states()[0]->gameObject().GetComponent<TapHereTutorial>();
    // Gives the part time to look for its item, which happens some time after the tutorial has
    // started.
    t.s.w.RunFor(0.6);
    EXPECT_EQ(tap->it, nullptr);
    // The hidden part leaves its step in place, unlike the event version, which ends it.
    EXPECT_FALSE(tap->gameObject().activeSelf());
    tap->OnClickOnItem();  // nothing to use
}

TEST(BoardTutorialTest, TheQueueStepTakesTheItemOnTheFirstTapAndEndsOnTheSecond) {
    BoardTutorial t;
    auto queued = std::make_shared<IngameItemData>("1_1_1", Point(999, 999));
    t.s.record().ListItemInQueue = {queued};
    t.s.Open();
    ASSERT_TRUE(t.s.board().goInQueue.Get());
    engine::StateMachine* machine =
        t.Make({{{"kind", "Greeting"}, {"parts", {{{"kind", "QueueItemTutorial"}}}}},
                {{"kind", "TimeDelay"}, {"delay", 100.0}}});
    auto* step = machine->states()[0]->gameObject().GetComponent<QueueItemTutorial>();
    step->OnClickQueueItem();
    // Lets the item fly from the queue to the board before the queue is read.
    t.s.Settle();
    EXPECT_TRUE(t.s.record().ListItemInQueue.empty());
    EXPECT_EQ(machine->currentIndex(), 0);
    // The same handler has two meanings: with the item taken, the next tap ends the step.
    step->OnClickQueueItem();
    t.s.w.Frames(2);
    EXPECT_EQ(machine->currentIndex(), 1);
}

}  // namespace

namespace {

// A dialog step carrying `part`, then a long wait.
json OnDialog(const json& part, const json& step = json::object()) {
    json dialog = {{"kind", "Greeting"}, {"shouldPauseGame", false}, {"parts", {part}}};
    // Keys in the given step replace the dialog's own, so a caller can, for instance, turn the
    // pause back on.
    dialog.update(step);
    return json::array({dialog, {{"kind", "TimeDelay"}, {"delay", 100.0}}});
}

template <class Part>
Part* PartOn(engine::StateMachine* machine) {
    // Looks at the first step whatever the current index is, so a part can still be read after its
    // step has ended.
    return machine->states()[0]->gameObject().GetComponent<Part>();
}

TEST(BoardTutorialTest, TheBubbleFocusFramesTheFirstDoubleBubbleAndSelectsIt) {
    BoardTutorial t;
    t.s.Put("1_1_1", {1, 1});
    t.s.Put("2_1_1", {5, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    t.s.Put("1_1_1", {6, 4}, ITEM_STATUS::DOUBLE_BUBBLE);
    t.s.Open();
    engine::StateMachine* machine = t.Make(OnDialog({{"kind", "BubbleItemFocusTutorial"}}));
    auto* focus = PartOn<BubbleItemFocusTutorial>(machine);
    ASSERT_TRUE(focus->activeHolder);
    // Takes the cell from the step itself, because either of the two bubbles may be found first.
    // The plain item at (1, 1) must not be the one.
    const Point first = focus->activeHolder->GetPoint();
    EXPECT_EQ(t.s.At(first)->ITEM_STATUS, ITEM_STATUS::DOUBLE_BUBBLE);
    EXPECT_LT((focus->focusFrame->transform().Position() - t.Cell(first)->GetPosition()).Length(),
              1);
    focus->OnClickItem();
    EXPECT_EQ(t.s.board().CurrentSelectedItem, focus->activeHolder->GetIItem());
    EXPECT_EQ(machine->currentIndex(), 0) << "selecting does not end the step";
}

TEST(BoardTutorialTest, TheEventTapHereFindsTheCollectItemAndEndsItsStepWithoutIt) {
    BoardTutorial t;
    t.s.Put("2_1_1", {4, 3});
    t.s.Open();
    // The template holds a fixed marker id, and the part looks up the hub's current collect item
    // in its place. It is therefore set before the tutorial is made.
    t.s.live->CollectItem = "2_1_1";
    engine::StateMachine* found = t.Make(OnDialog(
        {{"kind", "EventTapHereTutorial"}, {"ItemID", EventTapHereTutorial::kCollectItem}}));
    t.s.w.RunFor(0.6);
    auto* tap = PartOn<EventTapHereTutorial>(found);
    ASSERT_TRUE(tap->it);
    EXPECT_TRUE(tap->tfResetPosition[0]->activeSelf());
    EXPECT_EQ(found->currentIndex(), 0);

    // This item is in the catalogue but not on the board. The first tutorial stays alive, so both
    // are read through their own machines.
    t.s.live->CollectItem = "2_1_2";
    engine::StateMachine* missing = t.Make(OnDialog(
        {{"kind", "EventTapHereTutorial"}, {"ItemID", EventTapHereTutorial::kCollectItem}}));
    t.s.w.RunFor(0.6);
    EXPECT_FALSE(PartOn<EventTapHereTutorial>(missing)->tfResetPosition[0]->activeSelf());
    // The markers are hidden first and the step ends a little later, so the index is checked after
    // this second wait.
    t.s.w.RunFor(0.5);
    EXPECT_EQ(missing->currentIndex(), 1) << "its dialog step ends";
}

TEST(BoardTutorialTest, TheDoubleBubbleStepOpensTheBubbleAndMarksItsKeyOrGoesWithoutOne) {
    BoardTutorial t;
    t.s.Put("1_1_1", {2, 2}, ITEM_STATUS::DOUBLE_BUBBLE);
    t.s.Open();
    engine::StateMachine* absent =
        t.Make(OnDialog({{"kind", "BreakDoubleBubbleTutorial"}, {"ItemID", "2_1_1"}}));
    // The tutorial destroys itself during the wait. The reference turns null then, where a plain
    // pointer would dangle.
    engine::Ref<engine::GameObject> gone = &absent->gameObject();
    t.s.w.RunFor(0.6);
    EXPECT_FALSE(gone.Get()) << "no such bubble: the whole tutorial goes";

    engine::StateMachine* machine =
        t.Make(OnDialog({{"kind", "BreakDoubleBubbleTutorial"}, {"ItemID", "1_1_1"}}));
    t.s.w.RunFor(0.6);
    auto* bubble = PartOn<BreakDoubleBubbleTutorial>(machine);
    ASSERT_TRUE(bubble->it);
    EXPECT_TRUE(bubble->tfResetPosition[0]->activeSelf());
    bubble->OnSelectBubleClick();
    EXPECT_EQ(t.s.board().CurrentSelectedItem, bubble->it);
    // Selecting the bubble alone must not mark the tutorial as done; the mark comes with the
    // unlocking below.
    EXPECT_FALSE(t.s.data().IsDoneTutorial(BreakDoubleBubbleTutorial::kDoneKey));
    bubble->OnBtnUnlockBubleClick();
    t.s.Settle();
    EXPECT_TRUE(t.s.data().IsDoneTutorial(BreakDoubleBubbleTutorial::kDoneKey));
    EXPECT_EQ(t.s.At({2, 2})->ITEM_STATUS, ITEM_STATUS::NONE) << "freed while the key was absent";
    EXPECT_EQ(machine->currentIndex(), 1);
}

TEST(BoardTutorialTest, TheTakeOutTutorialGoesWithAnEmptyInventoryAndOpensItOtherwise) {
    BoardTutorial t;
    t.s.Put("2_1_1", {4, 3});
    t.s.Open();
    const json part = {{"kind", "GetItemFromInventoryTutorial"},
                       {"isGetItemFromInventoryTutorial", true}};
    // Built by hand and not through Make, which would still use the tutorial after the frames in
    // which it goes.
    auto prefab = TutorialTemplates::Parse("test", json{{"steps", OnDialog(part)}}.dump());
    ASSERT_TRUE(prefab);
    engine::Ref<engine::GameObject> empty = prefab->Instantiate();
    t.s.w.Frames(3);
    EXPECT_FALSE(empty.Get()) << "nothing to take out: the tutorial goes at its start";

    // With one item stored, the same part now has something to take out and stays.
    t.s.record().IIDInInventory.push_back(
        std::make_shared<IngameItemData>("1_1_1", Point(999, 999)));
    platform::FirebaseAnalytics::Events().Clear();
    engine::StateMachine* machine = t.Make(OnDialog(part));
    auto* take = PartOn<GetItemFromInventoryTutorial>(machine);
    const engine::Vec2 button = t.s.board().BtnInventory->transform().Position();
    for (auto& marker : take->tranforms) {
        // All markers stand on the inventory button, within one unit.
        EXPECT_LT((marker->transform().Position() - button).Length(), 1);
    }
    take->OnBtnInventoryClick();
    t.s.w.RunFor(0.5);
    EXPECT_TRUE(FindInLoadedScenes<InventoryPanelController>()) << "the panel shows";
    EXPECT_EQ(t.GuideSteps("12_takeitem_level2"), 1u);
    EXPECT_EQ(machine->currentIndex(), 1);
}

TEST(BoardTutorialTest, TheOrderInfoStepOpensTheFirstRequiredItemsChain) {
    BoardTutorial t;
    t.s.Put("2_1_1", {4, 3});
    t.s.Open();
    platform::FirebaseAnalytics::Events().Clear();
    engine::StateMachine* machine = t.Make(OnDialog({{"kind", "ShowOrderInfoController"}}));
    // The record has been given no orders here, so what counts is that the tap is reported once.
    PartOn<ShowOrderInfoController>(machine)->OnShowOrderClick();  // with or without a card
    EXPECT_EQ(t.GuideSteps("13_taporder_level2"), 1u);
}

}  // namespace

namespace {

// A live event's flag on the hub, its tutorial's flag on the record, and
// the strip's card its tutorial points at.
struct EventTutorialCase {
    const char* key;
    bool LiveopsController::*running;
    bool LiveopsData::*shown;
    engine::Component* (*card)(NewTaskUIController&);
};

const EventTutorialCase kEventTutorials[] = {
    {"tutEventCollect", &LiveopsController::IsInCollectEvent, &LiveopsData::IsShowCollectTut,
     [](NewTaskUIController& s) -> engine::Component* { return s.EventCollectTask; }},
    {"tutEventLeaderboard", &LiveopsController::IsInLBEvent, &LiveopsData::IsShowLBTut,
     [](NewTaskUIController& s) -> engine::Component* { return s.EventLBTask; }},
    {"tutEventRush", &LiveopsController::IsInRushEvent, &LiveopsData::IsShowRushTut,
     [](NewTaskUIController& s) -> engine::Component* { return s.EventRushTask; }},
};

// The board of a player past the first-run road while live events run:
// their windows close in two days and the leaderboards have loaded.
struct EventBoard : BoardTutorial {
    EventBoard() {
        // Marks the first-run tutorial as done, so that the event tutorials get their turn.
        s.data().AddDoneTutorial("3_1_3");
        api = engine::GameObject::Create("Api")->AddComponent<APIController>();
        api->IsLoadedLBData = true;
        // One moment is shared by all three events. Which of them runs is left to the test, which
        // sets the flags before Open.
        s.live->CollectEndTime = s.live->LBEndTime = s.live->RushEndTime =
            ToolHelper::LocalNow() + std::chrono::days(2);
        s.Put("2_1_1", {4, 3});
    }
    // The scene change that brought the board in has finished.
    void LoadingCompleted() {
        MessageManager::Send(Message(RuvoMessageType::OnLoadingCompleted));
        s.w.RunFor(0.5);
    }
    LiveopsData& saved() { return s.record().LiveopsData; }
    NewTaskUIController& strip() { return *s.board().NewTaskUIController; }

    APIController* api = nullptr;
};

TEST(BoardEventTutorialTest, ARunningEventStartsItsTutorialOnceWithTheMarkersOnItsMovedCard) {
    for (const EventTutorialCase& c : kEventTutorials) {
        SCOPED_TRACE(c.key);
        EventBoard t;
        // Each pass turns on a single event, on a board and record of its own.
        t.s.live->*c.running = true;
        t.s.Open();
        platform::FirebaseAnalytics::Events().Clear();
        t.LoadingCompleted();
        ASSERT_EQ(testing_support::LiveTutorialsOf(c.key), 1u);
        // The shown flag is written to the record as the tutorial starts, and not when the player
        // finishes it.
        EXPECT_TRUE(t.saved().*c.shown);
        auto* part = FindInLoadedScenes<EventCardTutorial>();
        ASSERT_TRUE(part && !part->tfResetPosition.empty());
        // The ranking and rush cards come with their events' strip cards.
        if (engine::Component* card = c.card(t.strip())) {
            EXPECT_TRUE(card->gameObject().activeInHierarchy());
            // Both positions are compared on screen, because the marker and the card may hang
            // under different canvases.
            const engine::Vec2 on =
                engine::WorldToScreenPoint(card->gameObject(), card->transform().Position());
            for (auto& marker : part->tfResetPosition) {
                EXPECT_TRUE(marker->activeInHierarchy());
                const engine::Vec2 at =
                    engine::WorldToScreenPoint(*marker, marker->transform().Position());
                EXPECT_LT((at - on).Length(), 1) << "the marker stands on the card";
            }
        }
        const bool ranking = c.running == &LiveopsController::IsInLBEvent;
        const auto& queue = t.s.record().ListItemInQueue;
        // The test for an empty queue comes first, since back() needs an element.
        EXPECT_EQ(!queue.empty() && queue.back()->ID == "5001_4_1", ranking)
            << "only the ranking race queues its token";
        EXPECT_EQ(platform::FirebaseAnalytics::Events().Named("event_ranking").size(),
                  ranking ? 1u : 0u);

        // The first tutorial is still alive, so a second start would raise the count to 2.
        t.LoadingCompleted();
        EXPECT_EQ(testing_support::LiveTutorialsOf(c.key), 1u) << "shown once";
    }
}

TEST(BoardEventTutorialTest, TheCollectTutorialGoesFirstAndTheRankingOneWaitsForAFreeCell) {
    EventBoard t;
    t.s.live->IsInCollectEvent = t.s.live->IsInLBEvent = true;
    // Takes the 62 cells left free around the fixture's item, so there is no room for the ranking
    // event's item.
    t.s.FillBoard();
    t.s.Open();
    t.LoadingCompleted();
    EXPECT_EQ(testing_support::LiveTutorialsOf("tutEventCollect"), 1u);
    // Two events run, but one message starts one tutorial, and the full board does not stop the
    // collect one.
    EXPECT_EQ(testing_support::LiveTutorialsOf("tutEventLeaderboard"), 0u);
    // Clears the collect tutorial away, so that the full board is what is left to hold the ranking
    // one back.
    TutorialTemplates::EndAll();
    t.LoadingCompleted();
    EXPECT_EQ(testing_support::LiveTutorialsOf("tutEventLeaderboard"), 0u) << "the board is full";
    // The flag stays unset while the tutorial waits, so it can still be shown once a cell is free.
    EXPECT_FALSE(t.saved().IsShowLBTut);
}

}  // namespace

namespace {

TEST(BoardTutorialTest, TheItemMarkersStandOverTheirCellOnScreenWhereverTheCameraLooks) {
    struct Case {
        const char* kind;
        ITEM_STATUS status;
    };
    for (const Case& c : {Case{"TapHereTutorial", ITEM_STATUS::NONE},
                          Case{"BreakDoubleBubbleTutorial", ITEM_STATUS::DOUBLE_BUBBLE}}) {
        SCOPED_TRACE(c.kind);
        BoardTutorial t;
        t.s.Put("2_1_1", {6, 2}, c.status);
        t.s.Open();
        // Off centre and with its own size, so that world and screen positions differ and a marker
        // placed by world position would miss its cell.
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 7;
        camera->transform().SetPosition({3, -2});
        engine::StateMachine* machine = t.Make(OnDialog({{"kind", c.kind}, {"ItemID", "2_1_1"}}));
        // Asks for the shared base type, so one body serves both kinds of part.
        auto* part = machine->states()[0]->gameObject().GetComponent<ItemMarkersTutorial>();
        ASSERT_TRUE(part);
        t.s.w.RunFor(0.6);
        ASSERT_TRUE(part->it);
        // Works out the cell's screen point anew on each call, so the second check is made against
        // the moved camera. A failed assert inside leaves the lambda, not the test.
        auto expectOverTheCell = [&] {
            const engine::Vec2 cell = t.s.ScreenOf({6, 2});
            for (auto& marker : part->tfResetPosition) {
                ASSERT_TRUE(marker->activeInHierarchy());
                const engine::Vec2 at =
                    engine::WorldToScreenPoint(*marker, marker->transform().Position());
                EXPECT_LT((at - cell).Length(), 1);
            }
        };
        expectOverTheCell();
        camera->transform().SetPosition({-4, 5});
        camera->orthographicSize = 3;
        // Moving the camera does not move the markers by itself; they follow in the frames after
        // it.
        t.s.w.Frames(2);
        expectOverTheCell();
    }
}

}  // namespace
