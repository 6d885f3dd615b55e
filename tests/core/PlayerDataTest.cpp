/*
 * Checks the rules kept by the data controller for energy, currencies, inventory, tasks, event
 * items, purchases and time stamps. The tests write straight into the live game record or the
 * configuration lists, call the controller, and read the record back. Rules that depend on time
 * are exercised by setting the simulated clock or by running the world until a tick notices the
 * change. Saving is observed through the data file on disk, and reports to outside services
 * through recorded calls and events. Tests that swap in their own tasks rebuild the list of
 * current tasks before asking about it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/PlayerLevel.h"
#include "core/PlayerPrefController.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "liveops/LiveopsController.h"
#include "platform/Attribution.h"
#include "progression/DailyTasksManager.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

using testing::ElementsAre;
using testing_support::GameScene;
using testing_support::RecordedCalls;
using testing_support::TestWorld;

namespace {

// Each call makes a separate object, so two items with the same ID are equal in kind but distinct
// in identity, which the removal tests rely on.
std::shared_ptr<IngameItemData> Item(const std::string& id,
                                     ITEM_STATUS status = ITEM_STATUS::NONE) {
    auto item = std::make_shared<IngameItemData>(id, Point(0, 0));
    item->ITEM_STATUS = status;
    return item;
}

ItemDataBase Kind(const std::string& id, int typeId, int level, int itemType = 1) {
    ItemDataBase kind;
    kind.ID = id;
    kind.ItemTypeID = typeId;
    kind.ItemLevel = level;
    kind.ItemType = itemType;
    return kind;
}

GameTask Task(const std::string& id, std::vector<KeyValue> condition, int type = 0) {
    GameTask task;
    task.TaskID = id;
    task.TaskType = type;
    task.CompleteCondition = std::move(condition);
    return task;
}

struct PlayerDataFixture : testing::Test {
    PlayerDataFixture() {
        w.Frame();  // the managers start
        // Set after that first frame, so the record the managers started with is replaced by a
        // known one; energy starts at 100, which the regeneration test depends on.
        data().SetGameData(GameData({{1000000, 100}, {2000000, 20}, {3000000, 100}}));
        data().isInitData = true;
    }

    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }
    bool Saved() const { return testing_support::ExistsOnceWritten(w.dataDir() / "data.dat"); }
    double Now() const { return scene.clock->GetUnixTimeStampNow(); }

    // Declared before `scene`, which is built from it; members are built in this order and
    // destroyed in reverse, so the world outlives the scene.
    TestWorld w;
    GameScene scene{w, /*playerData=*/true};
};

}  // namespace

TEST_F(PlayerDataFixture, LeavingFullEnergyStartsTheRegenerationInterval) {
    // The energy carries over from one step to the next, so the table has to stay in this order.
    struct Step {
        const char* what;
        int energy;
        bool stamped;
    };
    const double now = ToolHelper::ConvertToUnixTimeNow();
    for (const Step& s :
         std::initializer_list<Step>{{"100 to 99: stamped now", 99, true},
                                     {"99 to 98: unchanged", 98, false},
                                     {"up to 150: stored as it is", 150, false},
                                     {"150 to 90: not from exactly full", 90, false}}) {
        // Reset to 5 in each step, so an untouched stamp can be told from a renewed one. Only the
        // first step expects a stamp, and `w.Frame(1)` has by then run one second, giving `now +
        // 1`.
        record().EnergyTimeStamp = 5;
        w.Frame(1);
        data().SetEnergy(s.energy);
        EXPECT_EQ(data().Energy(), s.energy) << s.what;
        EXPECT_EQ(record().EnergyTimeStamp, s.stamped ? now + 1 : 5) << s.what;
    }
}

TEST_F(PlayerDataFixture, UnlimitedEnergyStacksAndEndsOnTheTick) {
    auto* topBar = TopBarController::Create(CreateScreen("Screen", 0, engine::Color::White()));
    auto unlimitedLook = [topBar] { return topBar->goUnlimitedEnergy->activeSelf(); };
    double& now = scene.clock->UnixTimeStampNow;
    data().ActiveInfinityEnergy(300);
    EXPECT_EQ(data().GetInfinityEnergyRemain(), 300);
    EXPECT_FALSE(data().IsInfinityEnergy);
    w.RunFor(1.1);  // a second of game time
    EXPECT_TRUE(data().IsInfinityEnergy);
    topBar->ActiveUnlimitedEnergyUI(true);
    const double start = data().InfinityEnergyTimeStamp();
    now = start + 100;
    // At 100 seconds in, 200 of the first 300 are left, so adding 300 gives 500 and moves the end
    // to start + 600.
    data().ActiveInfinityEnergy(300);
    EXPECT_EQ(data().GetInfinityEnergyRemain(), 500);
    now = start + 598;  // the next tick is still within the period
    w.RunFor(1.1);
    EXPECT_TRUE(data().IsInfinityEnergy);
    EXPECT_TRUE(unlimitedLook());
    now = start + 600;  // the next tick is past it
    w.RunFor(1.1);
    EXPECT_FALSE(data().IsInfinityEnergy);
    EXPECT_EQ(data().InfinityEnergyTimeStamp(), -1);
    EXPECT_EQ(data().InfinityEnergyDuration(), -1);
    EXPECT_FALSE(unlimitedLook());  // the bar takes the normal look again
}

TEST_F(PlayerDataFixture, TheInventoryStaysSortedByItemValue) {
    // Entered out of order, as are the additions below; the expected result goes by ItemTypeID
    // first and by ItemLevel within a type.
    data().ItemDataBases = std::vector<ItemDataBase>{Kind("5_1_3", 5, 3), Kind("2_1_1", 2, 1),
                                                     Kind("5_1_1", 5, 1), Kind("2_1_2", 2, 2)};
    for (const char* id : {"5_1_3", "2_1_1", "5_1_1", "2_1_2"}) data().AddItemInventory(Item(id));
    std::vector<std::string> order;
    for (const auto& item : record().IIDInInventory) order.push_back(item->ID);
    EXPECT_THAT(order, ElementsAre("2_1_1", "2_1_2", "5_1_1", "5_1_3"));

    record().InventorySlot = 5;
    EXPECT_TRUE(data().CanPutItemInInventory());
    data().AddItemInventory(Item("5_1_1"));
    EXPECT_FALSE(data().CanPutItemInInventory());
    data().RemoveItemInventory(record().IIDInInventory[0].get());
    EXPECT_EQ(record().IIDInInventory.front()->ID, "2_1_2");
}

TEST_F(PlayerDataFixture, TheFreeGiftTierFollowsSpendThenLevel) {
    data().FreeGiftConfig.LevelThresholds = {7, 9, 12};
    data().FreeGiftConfig.IAPThresholds = {5, 20};
    struct Case {
        float spent;
        int level;
        int tier;
    };
    // With nothing spent, the tier counts the level thresholds reached: level 11 passes 7 and 9,
    // giving 2. Spending takes precedence over level: 4.99 stays under the first purchase
    // threshold and gives 4, 5 reaches it and gives 5, and 25 passes both and gives 6 even at
    // level 1.
    for (const Case& c : std::initializer_list<Case>{
             {0, 3, 0}, {0, 7, 1}, {0, 11, 2}, {0, 40, 3}, {4.99f, 40, 4}, {5, 1, 5}, {25, 1, 6}}) {
        engine::Prefs().SetFloat("total_spended", c.spent);
        record().Level = c.level;
        EXPECT_EQ(data().GetFreeGiftType(), c.tier) << c.spent << " spent at level " << c.level;
    }
    data().FreeGiftConfig.LevelThresholds.clear();
    engine::Prefs().SetFloat("total_spended", 0);
    EXPECT_EQ(data().GetFreeGiftType(), 0);

    FreeGiftData& gift = data().GetFreeGiftData(2);
    EXPECT_EQ(gift.Progress, 0);
    data().SetFreeGift(2, 3, 1);
    data().SetFreeGift(4, 1, 0);
    EXPECT_EQ(record().ListFreeGift.size(), 2u);
    EXPECT_EQ(data().GetFreeGiftData(2).Quota, 1);
}

TEST_F(PlayerDataFixture, ATaskNeedsTheSumOfTheCountsOfAnItemListedTwice) {
    record().CurrentTasks = {"0_1_4"};
    // The two lines for 3_1_2 add up to 2 + 3 = 5; checking each line alone would accept three of
    // them, which the first case rules out.
    data().ListGameTasks = {Task("0_1_4", {{"3_1_2", "2"}, {"3_1_2", "3"}, {"5_1_1", "1"}})};
    // Run after both the task list and the current IDs are set, since the lookups below work on
    // the list it builds.
    data().ReSetListGameCurrentTasks();
    ASSERT_TRUE(data().GetCurrentTaskData("0_1_4"));
    const GameTask task = *data().GetCurrentTaskData("0_1_4");
    struct Case {
        const char* what;
        IngameItemList first, second;
        bool complete;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"three of five",
              {Item("3_1_2"), Item("3_1_2"), Item("3_1_2"), Item("5_1_1")},
              {},
              false},
             {"five over both boards",
              {Item("3_1_2"), Item("3_1_2"), Item("3_1_2"), Item("5_1_1")},
              {Item("3_1_2"), Item("3_1_2")},
              true},
             {"a cobwebbed one does not count",
              {Item("3_1_2"), Item("3_1_2"), Item("3_1_2"), Item("3_1_2"), Item("5_1_1")},
              {Item("3_1_2", ITEM_STATUS::COBWEBBED)},
              false},
         }) {
        // Both boards count together: 3 on the first and 2 on the second make 5. In the last case
        // 4 + 1 also makes 5, but the cobwebbed one is left out and 4 falls short.
        record().IIDOnBoard = c.first;
        record().IIDOnBoard1 = c.second;
        EXPECT_EQ(data().IsCompleteTask("0_1_4"), c.complete) << c.what;
        EXPECT_EQ(data().CheckTaskCanDone(task), c.complete) << c.what;
        // The record's list follows the latest answer: it gains the task in the second case and is
        // empty again in the third.
        EXPECT_EQ(record().CheckFADoneTasks.size(), c.complete ? 1u : 0u) << c.what;
    }
    EXPECT_TRUE(data().TaskConditionContainItem("5_1_1"));
    EXPECT_FALSE(data().TaskConditionContainItem("5_1_2"));
}

TEST_F(PlayerDataFixture, LevelTasksWaitForTheirUnlockRequirements) {
    GameTask levelTask = Task("0_9_1", {});
    levelTask.TaskType = 4;
    levelTask.UnlockRequirements = {{"1", "0_1_4"}, {"2", "6"}};
    data().ListGameTasks = {levelTask};
    record().CurrentTasks = {"0_9_1"};
    data().ReSetListGameCurrentTasks();
    record().Level = 6;
    EXPECT_FALSE(data().IsCompleteTask("0_9_1"));  // 0_1_4 not done
    record().DoneTasks = {"0_1_4"};
    record().Level = 5;
    EXPECT_FALSE(data().IsCompleteTask("0_9_1"));  // below level 6
    record().Level = 6;
    EXPECT_TRUE(data().IsCompleteTask("0_9_1"));  // no items asked for
    // For this type the two queries part ways: IsCompleteTask says yes while CheckTaskCanDone says
    // no, and the record's list stays empty.
    EXPECT_TRUE(record().CheckFADoneTasks.empty());
    EXPECT_FALSE(data().CheckTaskCanDone(levelTask));
}

// The board re-marking its items 100 ms later is a board test.
TEST_F(PlayerDataFixture, FinishingATaskOpensTheLevelsNextOnesOnce) {
    data().ListGameTasks = {Task("0_1_1", {}), Task("0_1_2", {}), Task("0_1_3", {})};
    record().CurrentTasks = {"0_1_1"};
    data().ReSetListGameCurrentTasks();
    // Seeded with an entry no current task asks for, so finding the list empty afterwards shows it
    // was rebuilt.
    DailyTasksManager::Instance()->ListItemTaskRequired = {{"3_1_1", "1"}};
    data().OnFinishTask(*data().GetCurrentTaskData("0_1_1"));
    EXPECT_THAT(record().DoneTasks, ElementsAre("0_1_1"));
    EXPECT_THAT(record().CurrentTasks, ElementsAre("0_1_2", "0_1_3"));
    EXPECT_EQ(data().ListGameCurrentTasks.size(), 2u);
    EXPECT_TRUE(data().IsDoneTask("0_1_1"));
    EXPECT_NEAR(data().GetTaskLevelProgress(), 1.0 / 3, 1e-6);
    EXPECT_TRUE(data().CanPreLoadRanking());
    // The daily orders' list of what the main tasks need was rebuilt.
    EXPECT_TRUE(DailyTasksManager::Instance()->ListItemTaskRequired.empty());
    EXPECT_EQ(RecordedCalls("APIController::TrackTask"), 3u);  // each task's start once

    data().ReCheckGameTask();  // nothing new to open
    EXPECT_EQ(record().CurrentTasks.size(), 2u);
    EXPECT_EQ(RecordedCalls("APIController::TrackTask"), 3u);
}

TEST_F(PlayerDataFixture, ATutorialKeyIsRecordedAndSavedOnce) {
    data().AddDoneTutorial("10000000");
    EXPECT_TRUE(Saved());
    // Removed so that the file's presence tells whether the second call wrote it again; a repeated
    // key must not cause a save.
    std::filesystem::remove(w.dataDir() / "data.dat");
    data().AddDoneTutorial("10000000");
    EXPECT_FALSE(Saved());
    // Tracking keys share the tutorial list under the prefix `tracking_`, so a tutorial key
    // starting that way would collide with one.
    data().AddDoneTracking("first_merge");
    EXPECT_TRUE(data().IsDoneTutorial("tracking_first_merge"));
    EXPECT_TRUE(data().IsDoneTracking("first_merge"));
    EXPECT_THAT(record().Tutorials, ElementsAre("10000000", "tracking_first_merge"));
}

TEST_F(PlayerDataFixture, ANamedTimeStampIsCreatedOnceAndSaved) {
    const double first = data().GetTimeStamp("halvex.tarnvale.starter1_timestamp");
    EXPECT_EQ(first, Now());
    EXPECT_TRUE(Saved());
    w.RunFor(10);
    EXPECT_EQ(data().GetTimeStamp("halvex.tarnvale.starter1_timestamp"), first);
    record().ListTimeStamp.back().Value = "820000000.125";
    EXPECT_EQ(data().GetTimeStamp("halvex.tarnvale.starter1_timestamp"), 820000000.125);
}

TEST_F(PlayerDataFixture, PurchasesAreCountedAndTheFirstOneIsReported) {
    data().AddListIAP("halvex.tarnvale.gems1");
    data().AddListIAP("halvex.tarnvale.gems1");
    data().AddListIAP("halvex.tarnvale.starter1");
    EXPECT_EQ(platform::Attribution::Events().Count("fiap01"), 1u);
    EXPECT_EQ(record().ListIAP[0].Value, "2");
    // Counts distinct products, not purchases: gems1 twice and starter1 once give 2, while the
    // repeat shows in the entry's own value, "2".
    EXPECT_EQ(data().GetListIAPCount(), 2);
    EXPECT_TRUE(data().IsBuyIAPPack("halvex.tarnvale.starter1"));
    EXPECT_TRUE(data().IsBuyIAPDailyPack("halvex.tarnvale.gems1"));
    scene.clock->UnixTimeStampNow = scene.clock->UnixTimeStampMidnight;  // the day ends
    // Given a value other than -1 so that the reset at midnight can be seen. The daily list is
    // emptied with it, while the full purchase list stays.
    record().FreeType = 2;
    w.RunFor(1);
    EXPECT_TRUE(record().ListIAPDaily.empty());
    EXPECT_EQ(record().FreeType, -1);
    EXPECT_TRUE(data().IsBuyIAPPack("halvex.tarnvale.gems1"));
}

TEST_F(PlayerDataFixture, CurrenciesAreCreatedOnDemandAndReportAchievementProgress) {
    auto* hub = engine::GameObject::Create("Liveops")->AddComponent<LiveopsController>();
    record().collectibles.clear();
    EXPECT_EQ(data().Gold(), 0);
    EXPECT_EQ(record().collectibles.size(), 1u);
    data().SetGold(50);
    data().SetGem(30);
    hub->EventAchievementConfig.Missions = {
        {5, 1000, 10}, {6, 2000, 25}, {7, 100, 10}, {8, 200, 25}};
    hub->IsInAchievementEvent = true;
    // 50 to 80 adds 30 to missions 5 and 6; the drop to 60 leaves them alone. For gems it's the
    // fall that counts: 30 to 25 adds 5 to missions 7 and 8, and the rise to 40 adds nothing.
    data().SetGold(80);  // 30 earned
    data().SetGold(60);  // spent: no coin mission
    data().SetGem(25);   // 5 spent
    data().SetGem(40);   // gained: no gem mission
    std::vector<std::string> progress;
    for (int id : {5, 6, 7, 8}) progress.push_back(hub->GetAchievementSave(id)->Value);
    EXPECT_THAT(progress, ElementsAre("30", "30", "5", "5"));
    data().SetEXP(12);
    EXPECT_EQ(data().GetCollectibleById(4000000).amount, 12);
}

TEST_F(PlayerDataFixture, TheCatalogueTakesItsFactorsOnlyTogether) {
    struct Case {
        float cost, recharge;
        int expectCost, expectRecharge;
    };
    // A factor applies when both differ from 1: 1.5 alone leaves 200 and 300, but 1.5 with 0.5
    // gives 200 * 1.5 = 300 and 300 * 0.5 = 150.
    for (const Case& c : std::initializer_list<Case>{
             {1, 1, 200, 300}, {1.5f, 1, 200, 300}, {1, 0.5f, 200, 300}, {1.5f, 0.5f, 300, 150}}) {
        // The catalogue is kept once built, so it's dropped here to make the next lookup build it
        // with this case's factors.
        data().ItemDataBases.reset();
        data().MultiplierConfig.Item_Cost = c.cost;
        data().MultiplierConfig.StackRecharge_Type2 = c.recharge;
        const ItemDataBase* generator = data().GetItemDataBase("1_2_4");
        ASSERT_TRUE(generator);
        EXPECT_EQ(generator->Cost, c.expectCost) << c.cost << " " << c.recharge;
        EXPECT_EQ(generator->StackRecharge, c.expectRecharge) << c.cost << " " << c.recharge;
    }
    EXPECT_FALSE(data().GetItemDataBase("no_such_item"));
    EXPECT_EQ(data().GetItemValue(*Item("1_2_4")), 1004);
    EXPECT_TRUE(data().GetType8Config("16_8_1"));
    ASSERT_TRUE(data().GetPlayerLevelData(2));
    EXPECT_EQ(data().GetPlayerLevelData(2)->TaskRequire.size(), 2u);
}

TEST_F(PlayerDataFixture, TheEndOfAnEventTakesItsItemsAway) {
    record().IIDOnBoard = {Item("5001_4_2"), Item("1_1_1"), Item("2003_4_5")};
    record().IIDOnBoard1 = {Item("5001_4_5")};
    record().IIDInInventory = {Item("5001_4_1"), Item("2001_4_1")};
    record().ListItemInQueue = {Item("5001_4_3"), Item("204_4_1")};
    // With false, the event's items leave the inventory and the queue and the boards are
    // untouched; with true, the boards are cleared of them too.
    data().OnEndEventRanking(false);
    EXPECT_EQ(record().IIDOnBoard.size(), 3u);  // the boards keep theirs
    EXPECT_EQ(record().IIDInInventory.size(), 1u);
    EXPECT_EQ(record().ListItemInQueue.size(), 1u);
    data().OnEndEventRanking(true);
    data().OnEndEventCollect(true);
    ASSERT_EQ(record().IIDOnBoard.size(), 1u);
    EXPECT_EQ(record().IIDOnBoard[0]->ID, "1_1_1");
    EXPECT_TRUE(record().IIDOnBoard1.empty());
    EXPECT_TRUE(record().IIDInInventory.empty());
}

TEST_F(PlayerDataFixture, BoardItemsAreFoundCountedAndRemovedByIdentity) {
    auto a = Item("3_1_1");
    auto b = Item("3_1_1");
    // Two plain items and one in a double bubble share the ID. CountItem leaves the bubbled one
    // out and gives 2, while GetAllItemsByItemID includes it and gives 4 for both IDs.
    record().IIDOnBoard = {a, Item("3_1_1", ITEM_STATUS::DOUBLE_BUBBLE)};
    record().IIDOnBoard1 = {b, Item("5_1_1")};
    EXPECT_EQ(data().CountItem("3_1_1"), 2);
    EXPECT_EQ(data().GetAllItemsByItemID({"3_1_1", "5_1_1"}).size(), 4u);
    auto random = data().GetRandomIngameItemData("3_1_1");
    EXPECT_TRUE(random == a || random == b);
    EXPECT_FALSE(data().GetRandomIngameItemData("9_9_9"));
    // Only the object passed goes, although `b` has the same ID, so `b` is then the one the random
    // pick can return.
    data().RemoveIngameItemData(a.get());
    EXPECT_EQ(data().CountItem("3_1_1"), 1);
    EXPECT_EQ(data().GetRandomIngameItemData("3_1_1"), b);
}

TEST_F(PlayerDataFixture, TheQueueAndTheChestMark) {
    data().AddItemInQueue(Item("204_4_1"), true);  // no board screen: nothing to tell
    data().AddItemInQueue(Item("204_4_1"), false);
    data().AddItemInQueue(Item("202_4_1"), true);
    EXPECT_EQ(data().CountItemInQueue(), 3);
    data().RemoveItemInQueue(record().ListItemInQueue[0].get());
    EXPECT_EQ(data().CountItemInQueue(), 2);
    // The queue button the board screen shows meanwhile is a board test.

    data().SetCurrentUnlockChest("abc");
    data().CheckCurrentUnlockChest("xyz");
    EXPECT_EQ(record().CurrentUnlockChest, "abc");
    data().CheckCurrentUnlockChest("abc");
    EXPECT_EQ(record().CurrentUnlockChest, "");
    // What the board's chests show meanwhile is a board test.
}

TEST_F(PlayerDataFixture, DiscoveriesAndBubbleLinks) {
    engine::GameObject::Create("Hub")->AddComponent<UIController>();
    data().DiscoveryList = {"3_1_5"};
    // Destroys the popup it finds and runs a frame, so the next call can't mistake the old popup
    // for a new one.
    auto popupShown = [&] {
        engine::GameObject* popup = w.world().FindActiveObject("DiscoveryRewardsPanel");
        if (popup) engine::Object::Destroy(popup);
        w.Frame();
        return popup != nullptr;
    };
    // 3_1_4 isn't on the discovery list, so nothing shows; 3_1_5 is, and shows once, since it's
    // then in the record.
    data().CheckGetReward("3_1_4", 4);
    EXPECT_FALSE(popupShown());
    data().CheckGetReward("3_1_5", 5);
    EXPECT_TRUE(popupShown());
    data().CheckGetReward("3_1_5", 5);
    EXPECT_FALSE(popupShown());
    EXPECT_THAT(record().ListDiscoveryID, ElementsAre("3_1_5"));

    data().DoubleBubbleConfig.UnlockLevelID = 5;
    data().DoubleBubbleConfig.LinkedItemTypeID = {{"3", "1"}, {"5", "4"}, {"8", "1"}};
    // The second part of a pair is matched against the argument and the first is returned as a
    // number: 1 finds 3 and 8, while 5 belongs to 4.
    EXPECT_THAT(data().GetListLinkedItemTypeID(1), ElementsAre(3, 8));
    record().Level = 4;
    data().CheckCanDropBubble();
    EXPECT_FALSE(data().CanDropBubble);
    data().SetLevel(5);
    data().CheckCanDropBubble();
    EXPECT_TRUE(data().CanDropBubble);
}

TEST_F(PlayerDataFixture, TheServiceCodeReadsTheLoadedRecordsLevel) {
    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", 9);
    record().Level = 4;
    // Two different levels, 9 and 4, show which source is read: the preference until the data is
    // loaded, the record afterwards.
    data().isInitData = false;
    EXPECT_EQ(CurrentPlayerLevel(), 9);
    data().isInitData = true;
    EXPECT_EQ(CurrentPlayerLevel(), 4);
}

TEST_F(PlayerDataFixture, PreferenceAccessorsKeepTheirDefaults) {
    EXPECT_TRUE(PlayerPrefController::IsDailyInventoryAds());
    EXPECT_TRUE(PlayerPrefController::IsUserOrganic());
    EXPECT_FALSE(PlayerPrefController::IsInitUserInstall());
    // This one setter changes two answers, IsUserOrganic and IsInitUserInstall, though the latter
    // isn't set by name.
    PlayerPrefController::SetIsUserOrganic(false);
    PlayerPrefController::SetIsDailyInventoryAds(false);
    PlayerPrefController::SetSuggestNotiTimeStamp(12.5f);
    EXPECT_FALSE(PlayerPrefController::IsUserOrganic());
    EXPECT_TRUE(PlayerPrefController::IsInitUserInstall());
    EXPECT_FALSE(PlayerPrefController::IsDailyInventoryAds());
    EXPECT_EQ(PlayerPrefController::SuggestNotiTimeStamp(), 12.5f);
    EXPECT_EQ(PlayerPrefController::SuggestRateTimeStamp(), 0);
}
