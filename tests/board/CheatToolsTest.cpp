/*
 * Drives the tester's cheat bar and its two popups, the cell editor and the data panel, on an
 * opened board screen, and checks the board, the record and the bus messages afterwards.
 * CheatScreen opens the board, puts the bar over it and finds a popup by its root's name, while
 * MessageLog subscribes to the bus and keeps what it hears. Items are placed before OpenWithBar,
 * and a log is created only once the setup is over, so that it holds nothing but the messages of
 * the step under test. Some steps go through taps on the screen and others call the button
 * handlers directly, with frames run where the outcome needs time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardScreen.h"
#include "board/IHolder.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/SaveFile.h"
#include "core/devtools/CheatBoardPanelController.h"
#include "core/devtools/CheatController.h"
#include "core/devtools/CheatDataPanelController.h"
#include "core/ui/CycleSelector.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "progression/NewTaskUIController.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::RecordedCalls;

namespace {

// The messages of the types it listens to, in the order the bus delivers them.
class MessageLog : public IMessageHandle {
public:
    explicit MessageLog(std::vector<RuvoMessageType> types) : types_(std::move(types)) {
        // Walks the member and not the parameter, which has been moved from by the time the body
        // runs.
        for (RuvoMessageType type : types_) MessageManager::Instance()->AddSubcriber(type, this);
    }
    ~MessageLog() override {
        // Instance() can be null when the bus has gone first, and then there is nothing to leave.
        // Otherwise each subscription of the constructor is undone, since the bus was given a
        // pointer to this object.
        if (MessageManager* bus = MessageManager::Instance()) {
            for (RuvoMessageType type : types_) bus->RemoveSubcriber(type, this);
        }
    }
    // Keeps a copy, so a test can still read the arguments after delivery is over.
    void Handle(const Message& message) override { messages.push_back(message); }

    // Drops the arguments and keeps the order, which lets a test compare a whole sequence of
    // messages in one check.
    std::vector<RuvoMessageType> Types() const {
        std::vector<RuvoMessageType> types;
        for (const Message& m : messages) types.push_back(m.type);
        return types;
    }
    std::vector<Message> messages;

private:
    // Remembered for the destructor, which must leave the same types the constructor joined.
    std::vector<RuvoMessageType> types_;
};

// The board screen of a tester, with the cheat bar shown once the board is open.
class CheatScreen : public BoardScreen {
public:
    // A chain of two levels: 3_1_1 leads to 3_1_2, whose empty next id makes it the top. The tests
    // use 77_1_1 as an id that the catalogue lacks.
    CheatScreen() {
        data().ItemDataBases->push_back(kinds::Chain("3_1_1", 3, 1, "3_1_2"));
        data().ItemDataBases->push_back(kinds::Chain("3_1_2", 3, 2, ""));
    }

    // The board is opened first and the bar is then built on a canvas of its own. One frame runs
    // with the bar active before the caller gets it. The result is the same object as the field
    // `cheat`.
    CheatController& OpenWithBar() {
        Open();
        cheat = CreateCheatBar(engine::CreateCanvas("TesterCanvas"));
        cheat->gameObject().SetActive(true);
        w.Frame();
        return *cheat;
    }

    // The newest open popup of that name, by its controller.
    template <class Panel>
    Panel* Popup(const char* name) {
        // Later matches overwrite earlier ones, so with two popups of one name the last in scene
        // and root order is returned. The result is null when no root matches.
        Panel* found = nullptr;
        for (engine::Scene* scene : w.world().LoadedScenes()) {
            for (const auto& root : scene->roots()) {
                // A root that is being destroyed can still be listed, so it is passed over and a
                // closed popup reads as null.
                if (root->name() != name || root->IsDestroying()) continue;
                if (auto* panel = root->GetComponent<Panel>()) found = panel;
            }
        }
        return found;
    }

    // Goes through the screen like a finger: the object's world position is projected to a screen
    // point and tapped there. This covers the button's wiring too, which a direct call of its
    // handler would skip.
    void TapObject(engine::GameObject& object) {
        w.Tap(engine::WorldToScreenPoint(object, object.transform().Position()));
    }

    // Signed, so that it compares with plain int literals without a sign warning.
    int ViewCount() { return static_cast<int>(board().ItemControllers.size()); }

    // Null until OpenWithBar has run.
    CheatController* cheat = nullptr;
};

}  // namespace

// Each case gets a screen of its own with one item at {0, 0}. A known id on the open board
// therefore takes the view count from 1 to 2, while a refused one must leave both the count and
// the log as they were.
TEST(CheatToolsTest, TheBarSpawnsAKnownIdOntoAFreeCellThenTellsOfTheSpawnAndTheBoard) {
    struct Case {
        const char* what;
        std::string typed;
        bool fullBoard;
        bool spawns;
    };
    const Case cases[] = {
        {"a known id", "3_1_2", false, true},
        {"a known id typed with spaces", " 3_1_2 ", false, true},
        {"an id the catalogue does not know", "77_1_1", false, false},
        {"nothing typed", "", false, false},
        {"a full board", "3_1_2", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheatScreen s;
        s.Put("3_1_1", {0, 0});
        // Filled after the Put above, so the item at {0, 0} is already in place.
        if (c.fullBoard) s.FillBoard();
        CheatController& cheat = s.OpenWithBar();
        // Read from the board and not assumed to be 1, because the full-board case starts with
        // many more views.
        const int before = s.ViewCount();
        // Declared after `s`, so it leaves the bus before the screen is torn down.
        MessageLog log({RuvoMessageType::OnItemSpawned, RuvoMessageType::OnItemOnBoardChange});
        cheat.inputField->SetText(c.typed);
        cheat.OnBtnAddClick();
        s.Settle();
        if (!c.spawns) {
            EXPECT_EQ(s.ViewCount(), before);
            EXPECT_THAT(log.messages, IsEmpty());
            continue;
        }
        // Ends the test on failure, since back() would otherwise be an item from the setup and the
        // checks below would mislead.
        ASSERT_EQ(s.ViewCount(), before + 1);
        auto spawned = s.board().ItemControllers.back()->GetIngameItemData();
        EXPECT_EQ(spawned->ID, "3_1_2");
        EXPECT_EQ(spawned->ITEM_STATUS, ITEM_STATUS::NONE);
        // The record at the item's own Point must be the very object the view holds, not an equal
        // copy.
        EXPECT_EQ(s.At(spawned->Point), spawned);
        // The board tells of its change as it spawns; the bar then tells of both.
        EXPECT_THAT(log.Types(), ElementsAre(RuvoMessageType::OnItemOnBoardChange,
                                             RuvoMessageType::OnItemSpawned,
                                             RuvoMessageType::OnItemOnBoardChange));
        // Index 1 is the OnItemSpawned message in the sequence checked above; it carries the id
        // first and the status second.
        EXPECT_EQ(log.messages[1].Get<std::string>(0), "3_1_2");
        EXPECT_EQ(log.messages[1].Get<ITEM_STATUS>(1), ITEM_STATUS::NONE);
    }
}

// Tapping an item writes its id into the bar's input field, so Add then spawns a second item of
// that kind without any typing.
TEST(CheatToolsTest, ATesterCopiesAnItemByTappingItAndPressingAdd) {
    CheatScreen s;
    s.Put("3_1_2", {4, 3});
    CheatController& cheat = s.OpenWithBar();
    s.Tap({4, 3});
    EXPECT_EQ(cheat.inputField->text(), "3_1_2");
    s.TapObject(*cheat.gameObject().Find("Add"));
    s.Settle();
    ASSERT_EQ(s.ViewCount(), 2);
    EXPECT_EQ(s.board().ItemControllers.back()->GetIngameItemData()->ID, "3_1_2");
}

TEST(CheatToolsTest, TheEditSwitchShowsItsFaceAndTurnsCellTapsIntoTheEditor) {
    CheatScreen s;
    s.Put("3_1_1", {2, 2});
    CheatController& cheat = s.OpenWithBar();
    // Both faces are fetched up front because each one is used again after the switch has turned.
    // The face on show is the one to tap: `off` is visible while editing is off, and a tap on it
    // turns editing on.
    engine::GameObject* on = cheat.goBtnEditOn.Get();
    engine::GameObject* off = cheat.goBtnEditOff.Get();
    EXPECT_FALSE(cheat.IsEdit);
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());

    s.Tap({5, 5});  // an empty cell while playing: nothing
    EXPECT_EQ(s.Popup<CheatBoardPanelController>("CheatBoardPanel"), nullptr);

    s.TapObject(*off);
    EXPECT_TRUE(cheat.IsEdit);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    s.Tap({5, 5});
    CheatBoardPanelController* cell = s.Popup<CheatBoardPanelController>("CheatBoardPanel");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->holder, s.board().GetItemHolder({5, 5}));
    EXPECT_EQ(cell->ifX->text(), "5");
    EXPECT_EQ(cell->ifY->text(), "5");
    // An empty cell lets the tester type an id and offers Add. A cell with an item, checked
    // further down, locks the id and offers Remove instead.
    EXPECT_TRUE(cell->ifID->interactable);
    EXPECT_TRUE(cell->goBtnAdd->activeSelf());
    EXPECT_FALSE(cell->goBtnRemove->activeSelf());
    // Closed before the next tap, so that the popup found afterwards can only be the one for the
    // item.
    cell->OnClickClose();
    s.Settle();

    s.Tap({2, 2});  // an item: its editor, and the item is not selected
    CheatBoardPanelController* item = s.Popup<CheatBoardPanelController>("CheatBoardPanel");
    ASSERT_NE(item, nullptr);
    // The editor opened on an item points at the view in that cell, where the one for an empty
    // cell pointed at the holder.
    EXPECT_EQ(item->item, s.ViewAt({2, 2}));
    EXPECT_EQ(item->ifID->text(), "3_1_1");
    EXPECT_FALSE(item->ifID->interactable);
    EXPECT_FALSE(item->goBtnAdd->activeSelf());
    EXPECT_TRUE(item->goBtnRemove->activeSelf());
    EXPECT_EQ(s.board().CurrentSelectedItem, nullptr);
    item->OnClickClose();
    s.Settle();

    s.TapObject(*on);
    EXPECT_FALSE(cheat.IsEdit);
    // The same tap that opened the editor a moment ago now selects the item, which shows that the
    // switch alone decides what a tap means.
    s.Tap({2, 2});
    EXPECT_EQ(s.Popup<CheatBoardPanelController>("CheatBoardPanel"), nullptr);
    EXPECT_EQ(s.board().CurrentSelectedItem, s.ViewAt({2, 2}));
}

TEST(CheatToolsTest, TheCellEditorAddsTheChosenItemOnceAndCloses) {
    CheatScreen s;
    // Calls the switch's handler directly; the tap on its face is covered by the test above.
    s.OpenWithBar().OnClickBoardCheat();
    s.Tap({3, 1});
    CheatBoardPanelController* editor = s.Popup<CheatBoardPanelController>("CheatBoardPanel");
    ASSERT_NE(editor, nullptr);
    // Turns false once the popup is destroyed, whereas the raw `editor` pointer would dangle, so
    // the last check asks this reference.
    engine::Ref<engine::GameObject> popup = &editor->gameObject();

    editor->ifID->SetText("77_1_1");  // unknown: the editor stays for another try
    editor->OnClickAdd();
    // isClick marks an editor that has acted. A refused id must leave it false, or the second try
    // below would be ignored.
    EXPECT_FALSE(editor->isClick);
    EXPECT_EQ(s.ViewCount(), 0);

    editor->ifID->SetText("3_1_1");
    // Each tap moves the selector on by one choice, and two taps bring it from its starting value
    // to COBWEBBED. The value is compared as the number of the enum entry.
    s.TapObject(editor->ddStatus->gameObject());
    s.TapObject(editor->ddStatus->gameObject());
    EXPECT_EQ(editor->ddStatus->value(), static_cast<int>(ITEM_STATUS::COBWEBBED));
    EXPECT_EQ(editor->ddStatus->label->text, "Cobweb");
    editor->OnClickAdd();
    // A second press before any frame has run, while the popup still exists. The count of 1 below
    // shows that it added nothing.
    editor->OnClickAdd();
    s.Settle();
    ASSERT_EQ(s.ViewCount(), 1);
    auto added = s.At({3, 1});
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ID, "3_1_1");
    EXPECT_EQ(added->ITEM_STATUS, ITEM_STATUS::COBWEBBED);
    // A tolerance of one second covers the frames that Settle runs between the stamp and this
    // check.
    EXPECT_NEAR(added->BubbleTimeStamp, GlobalTimer::GameNow(), 1.0);
    EXPECT_FALSE(popup) << "the editor closes after it has acted";
}

TEST(CheatToolsTest, TheCellEditorRemovesTheShownItemOnce) {
    CheatScreen s;
    s.Put("3_1_1", {1, 1});
    // A second item of the same kind proves that removal goes by the cell shown and not by the id.
    s.Put("3_1_1", {1, 2});
    s.OpenWithBar().OnClickBoardCheat();
    s.Tap({1, 1});
    CheatBoardPanelController* editor = s.Popup<CheatBoardPanelController>("CheatBoardPanel");
    ASSERT_NE(editor, nullptr);
    // Starts after the editor is open, so the one message counted below comes from the deletion.
    MessageLog log({RuvoMessageType::OnItemOnBoardChange});
    editor->OnClickDelete();
    // The repeated press must neither fail on the item already gone nor send a second message.
    editor->OnClickDelete();
    s.Settle();
    EXPECT_EQ(s.At({1, 1}), nullptr);
    EXPECT_EQ(s.ViewAt({1, 1}), nullptr);
    EXPECT_EQ(s.IdAt({1, 2}), "3_1_1");
    EXPECT_EQ(s.ViewCount(), 1);
    EXPECT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(s.Popup<CheatBoardPanelController>("CheatBoardPanel"), nullptr);
}

// The text is split at commas, blanks around a name are trimmed and empty pieces are dropped
// before counting. For " x ,, x ," the pieces are "x", nothing, "x" and nothing, which gives x
// twice. Counts are kept as text, as in the other KeyValue entries here.
TEST(CheatToolsTest, AMadeUpOrderCountsEachIdAsOftenAsItIsNamed) {
    struct Case {
        const char* text;
        std::vector<KeyValue> entries;
    };
    const Case cases[] = {
        {"a, b,a", {{"a", "2"}, {"b", "1"}}},
        {"Coin,Coin", {{"Coin", "2"}}},
        {"3_1_1", {{"3_1_1", "1"}}},
        {" x ,, x ,", {{"x", "2"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheatDataPanelController::CountedEntries(c.text), c.entries);
    }
}

TEST(CheatToolsTest, AMadeUpOrderJoinsThisRunsOrdersUnlessItsIdIsOpen) {
    CheatScreen s;
    s.OpenWithBar();
    // The order strip is built by hand with a container and one child, then handed to the board,
    // so that the test can watch what adding an order does to it.
    engine::GameObject* stripObject = engine::GameObject::Create("Strip");
    auto* strip = stripObject->AddComponent<NewTaskUIController>();
    strip->TaskContainer = engine::GameObject::Create("Cards", stripObject);
    engine::Ref<engine::GameObject> lone =
        engine::GameObject::Create("Lone", strip->TaskContainer.Get());
    s.board().NewTaskUIController = strip;
    // Later counts are taken relative to this one, so calls recorded earlier do not matter.
    const size_t updatesBefore = RecordedCalls("NewTaskUIController::UpdateGameTask");

    s.cheat->OnClickCheatData();
    auto* panel = s.Popup<CheatDataPanelController>("CheatDataPanel");
    ASSERT_NE(panel, nullptr);
    panel->ifTaskID->SetText("9_9_1");
    panel->ifTaskComplete->SetText("3_1_1, 3_1_2,3_1_1");
    panel->ifTaskRewards->SetText("Coin,Coin");
    panel->OnClickAddTask();
    s.w.Frame();
    // Ends the test unless there is exactly one order, as the next line takes the first element by
    // reference. That reference is not used once the panel is pressed again.
    ASSERT_EQ(s.data().ListGameCurrentTasks.size(), 1u);
    const GameTask& added = s.data().ListGameCurrentTasks[0];
    EXPECT_EQ(added.TaskID, "9_9_1");
    EXPECT_THAT(added.CompleteCondition,
                ElementsAre(KeyValue("3_1_1", "2"), KeyValue("3_1_2", "1")));
    EXPECT_THAT(added.Rewards, ElementsAre(KeyValue("Coin", "2")));
    EXPECT_FALSE(lone) << "the strip's lone child makes way for the first order";
    EXPECT_EQ(RecordedCalls("NewTaskUIController::UpdateGameTask"), updatesBefore + 1);
    EXPECT_THAT(s.record().CurrentTasks, IsEmpty()) << "the made-up order is not saved";

    // The text now names one id only. The order still having two conditions below proves that the
    // repeated id neither replaced nor changed it.
    panel->ifTaskComplete->SetText("3_1_2");
    panel->OnClickAddTask();  // the same id again
    ASSERT_EQ(s.data().ListGameCurrentTasks.size(), 1u);
    EXPECT_EQ(s.data().ListGameCurrentTasks[0].CompleteCondition.size(), 2u);
    EXPECT_EQ(RecordedCalls("NewTaskUIController::UpdateGameTask"), updatesBefore + 1);

    // An empty id is refused as well, and the list keeps its one order.
    panel->ifTaskID->SetText("");
    panel->OnClickAddTask();
    EXPECT_EQ(s.data().ListGameCurrentTasks.size(), 1u);
}

TEST(CheatToolsTest, TheDataPanelKeepsTheQueueAndShowsItsLastItemOrNull) {
    CheatScreen s;
    s.OpenWithBar().OnClickCheatData();
    auto* panel = s.Popup<CheatDataPanelController>("CheatDataPanel");
    ASSERT_NE(panel, nullptr);
    // A reference to the record's own list, so each check below sees the queue as the last button
    // press left it.
    const IngameItemList& queue = s.record().ListItemInQueue;
    EXPECT_EQ(panel->txtLastItemInQueue->text, "null");

    // Removing from an empty queue must be harmless and leave the label at "null".
    panel->OnClickRemoveItemInQueue();  // nothing to remove
    EXPECT_THAT(queue, IsEmpty());
    EXPECT_EQ(panel->txtLastItemInQueue->text, "null");

    for (const char* id : {"3_1_1", "77_1_1", "3_1_2"}) {
        panel->ifQueueItemID->SetText(id);
        panel->OnClickAddItemInQueue();
    }
    ASSERT_EQ(queue.size(), 2u) << "an unknown id stays out of the queue";
    // The unknown id in the middle was skipped, so the third id typed sits at index 1.
    EXPECT_EQ(queue[1]->ID, "3_1_2");
    EXPECT_EQ(queue[1]->ITEM_STATUS, ITEM_STATUS::NONE);
    EXPECT_EQ(panel->txtLastItemInQueue->text, "3_1_2");

    // Items leave from the back: 3_1_2 goes first and the label falls back to 3_1_1, then to
    // "null".
    panel->OnClickRemoveItemInQueue();
    EXPECT_EQ(panel->txtLastItemInQueue->text, "3_1_1");
    panel->OnClickRemoveItemInQueue();
    EXPECT_THAT(queue, IsEmpty());
    EXPECT_EQ(panel->txtLastItemInQueue->text, "null");
}

TEST(CheatToolsTest, ClearingTheBoardRemovesEveryItemAndItsView) {
    CheatScreen s;
    // Nine items on different cells, from {0, 0} through {6, 6} to {7, 0} and {8, 1}, with the
    // kind alternating by column. The cobwebbed one at {0, 6} makes ten and shows that status does
    // not spare an item.
    for (int x = 0; x < 9; ++x) s.Put(x % 2 ? "3_1_1" : "3_1_2", {x, x % 7});
    s.Put("3_1_1", {0, 6}, ITEM_STATUS::COBWEBBED);
    s.OpenWithBar().OnClickCheatData();
    ASSERT_EQ(s.ViewCount(), 10);
    // The views are collected beforehand because the board's list is empty after clearing, and
    // their objects still have to be checked.
    std::vector<BaseItemController*> views;
    for (IItem* item : s.board().ItemControllers) {
        views.push_back(dynamic_cast<BaseItemController*>(item));
    }
    MessageLog log({RuvoMessageType::OnItemOnBoardChange});
    s.Popup<CheatDataPanelController>("CheatDataPanel")->OnClickClearBoard();
    EXPECT_EQ(s.ViewCount(), 0);
    EXPECT_THAT(s.record().IIDOnBoard, IsEmpty());
    // One message for each of the ten items, not a single one for the whole clearing.
    EXPECT_EQ(log.messages.size(), 10u);
    for (IHolder* cell : s.board().ItemHolders) EXPECT_TRUE(cell->IsEmptyHolder());
    for (BaseItemController* view : views) EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST(CheatToolsTest, SetAndSaveSavesAndClosesAndTellsOfExperienceOnlyWhenTyped) {
    struct Case {
        const char* exp;
        size_t gainMessages;
    };
    // Blanks count as nothing typed, so only "250" may send the experience message.
    for (const Case& c : {Case{"", 0}, Case{"   ", 0}, Case{"250", 1}}) {
        SCOPED_TRACE(std::string("EXP \"") + c.exp + "\"");
        CheatScreen s;
        s.OpenWithBar().OnClickCheatData();
        auto* panel = s.Popup<CheatDataPanelController>("CheatDataPanel");
        ASSERT_NE(panel, nullptr);
        engine::Ref<engine::GameObject> popup = &panel->gameObject();
        MessageLog log({RuvoMessageType::OnGainExp});
        // An amount that is easy to recognise, to be looked for in the file written by the save.
        s.data().SetGold(777);
        panel->ifEXP->SetText(c.exp);
        panel->OnClickSetAndSave();
        EXPECT_EQ(log.messages.size(), c.gainMessages);

        std::string error;
        // Reads the file back from disk and decodes it, so the check covers what was really
        // written and not the data in memory.
        auto saved = SaveFile::Decode(*engine::ReadFile(s.data().dataPath),
                                      engine::GameSettings().GetString("save", "key"), error);
        ASSERT_TRUE(saved) << error;
        EXPECT_THAT(saved->collectibles,
                    testing::Contains(testing::Field(&Collectible::amount, 777)));
        // Closing takes some time, and 0.6 s is enough for the popup to be destroyed.
        s.w.RunFor(0.6);
        EXPECT_FALSE(popup);
    }
}
