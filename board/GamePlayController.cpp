/*
 * Turns the saved item records into views on the board's cells and then keeps board, queue button
 * and save record in step. InitGameBoard comes first: it hands the record's lists to the base
 * class, places what fits and sends the rest to the queue before InitInQueueItem picks what the
 * button shows. Later views come in through SpawnItemController, which also checks whether an
 * item's first appearance starts a tutorial. Time-driven work runs in OnTick for as long as the
 * clock subscription lasts, from Start to OnDestroy. Tutorials are gated by done-keys kept in
 * DataController.
 */
#include "board/GamePlayController.h"

#include <algorithm>
#include <chrono>

#include "board/BaseItemController.h"
#include "board/EffectItemController.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "board/InfoDetailController.h"
#include "board/InventoryHolder.h"
#include "board/ItemController.h"
#include "board/ItemDataBase.h"
#include "board/ItemInQueueController.h"
#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/SceneController.h"
#include "core/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Tween.h"
#include "liveops/LiveopsController.h"
#include "monetization/ads/PlayerClassifyController.h"
#include "progression/NewTaskUIController.h"
#include "progression/UIController.h"
#include "restaurant/Tutorial.h"

namespace {

constexpr double kSetAsideDelay = 0.1;
constexpr double kFocusDelay = 0.2;
// The queue button's hand hint stops on a full board up to this level.
constexpr int kQueueHintLevel = 5;
// At these levels the switch to the second board comes first in the queue.
constexpr int kBoardSwitchFirstLevel = 92;
constexpr int kBoardSwitchLastLevel = 94;
constexpr const char* kBoardSwitchItem = "901_10_1";
constexpr const char* kRankingToken = "5001_4_1";

// Null while no UIController exists, so callers test the result before each use.
InfoDetailController* InfoBar() {
    UIController* hub = UIController::Instance();
    return hub ? hub->InfoDetailController : nullptr;
}

bool IsDone(const DataController& data, const std::string& key) {
    return data.IsDoneTutorial(key);
}

// Days from day of the year `from` to day `to` of this year; an earlier day
// lies in the year before, whose length counts.
int DaysSince(int from, int to, DateTime now) {
    using namespace std::chrono;
    // Within one year the plain difference is enough. Across New Year, from day 364 to day 3 after
    // a 365-day year gives 3 + 365 - 364 = 4 days.
    if (to >= from) return to - from;
    const year lastYear = year_month_day{floor<days>(now)}.year() - years{1};
    return to + (lastYear.is_leap() ? 366 : 365) - from;
}

// The three analytics user properties of the player, kept up to date in
// preferences: days since the first visit, days with a visit, paying type.
void ReportUserProperties() {
    engine::Preferences& prefs = engine::Prefs();
    const DateTime now = ToolHelper::LocalNow();
    const int today = ToolHelper::DayOfYear(now);
    auto report = [](const char* name, int value) {
        FirebaseServiceController::SetUserProperty(name, std::to_string(value));
    };
    // Each counter: created at 0, then moved on by `step` on each new day.
    auto count = [&](const char* property, const std::string& prefix, auto step) {
        // The preference keys are built from the prefix, for example "days_playedcount" and
        // "days_playedstamp". Changing a prefix would start that counter again at 0 for existing
        // players.
        const std::string countKey = prefix + "count";
        const std::string stampKey = prefix + "stamp";
        if (!prefs.HasKey(countKey)) {
            prefs.SetInt(countKey, 0);
            report(property, 0);
            prefs.SetInt(stampKey, today);
            return;
        }
        const int stamp = prefs.GetInt(stampKey, -1);
        // A second start on the same day neither counts nor reports again.
        if (stamp == today) return;
        // The step gets the day of the last counted visit. Visits on days 10, 11 and 15 bring the
        // retention value to 0, 1 and 5, while the days-played value goes 0, 1, 2.
        const int value = prefs.GetInt(countKey) + step(stamp);
        report(property, value);
        prefs.SetInt(countKey, value);
        prefs.SetInt(stampKey, today);
    };
    count(GamePlayController::RETENT_TYPE, "retent_type",
          [&](int stamp) { return DaysSince(stamp, today, now); });
    count(GamePlayController::DAYS_PLAYER, "days_played", [](int) { return 1; });

    const char* paying = GamePlayController::PAYING_TYPE;
    // The first run stores and reports 0 without asking the classifier; its answer counts from the
    // next start on.
    if (!prefs.HasKey(paying)) {
        prefs.SetInt(paying, 0);
        report(paying, 0);
    } else if (PlayerClassifyController* classify = PlayerClassifyController::Instance()) {
        const int type = classify->GetPlayerType();
        // The stored value is one less than the classifier's type. With 1 stored, type 2 changes
        // nothing, while type 3 stores and reports 2.
        if (type != prefs.GetInt(paying) + 1) {
            prefs.SetInt(paying, type - 1);
            report(paying, type - 1);
        }
    }
}

}  // namespace

void GamePlayController::Start() {
    BoardController::Start();
    // OnTick counts down before it tests, so 1 makes the very first tick run the idle check
    // instead of waiting a whole period.
    CheckPassiveTutorialTime = 1;
    ReportUserProperties();
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    // Both flags are static and outlive a single board, so each start sets them again.
    ItemController::canAddBubbleLuckyGift = true;
    ItemController::canAddBubble209_4_1 = true;
}

void GamePlayController::OnDestroy() {
    // The clock was given this object in Start, so it has to let go before the board is torn down.
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
    BoardController::OnDestroy();
}

void GamePlayController::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // The loop walks a copy, so a change to ItemControllers during a reset can't invalidate the
    // iteration.
    for (IItem* item : std::vector<IItem*>(ItemControllers)) item->DoResetLocalPosition();
}

engine::Routine GamePlayController::InitGameBoard() {
    DataController* data = DataController::Instance();
    if (!data) co_return;
    GameData& record = data->GetGameData();
    // Board 1 has its own item list, and any other index uses IIDOnBoard. The queue, the inventory
    // and the scripted drops are shared by both.
    InitInGameData(data->CurrentBoard == 1 ? record.IIDOnBoard1 : record.IIDOnBoard,
                   record.ListItemInQueue, record.IIDInInventory, record.CurrentUnlockItemLevel,
                   record.ListInitItemIDs);
    if (engine::GameObject* button = BtnInventory.Get()) button->SetActive(true);
    // A board that is already filled only refreshes the order strip; filling it again would add
    // second views for the same records.
    if (isInit) {
        if (NewTaskUIController) NewTaskUIController->SetUpData();
        co_return;
    }
    ResetIndexDefault();
    ItemControllers.clear();
    IngameItemList setAside;
    // A copy: views that change on set-up (expired bubbles) change the list.
    const IngameItemList records = *IIDOnBoard;
    for (const auto& iid : records) {
        IHolder* cell = GetItemHolder(iid->Point);
        // No cell means the point lies off the board. When two records name the same cell, the
        // earlier one in the list keeps it and the later one is set aside.
        if (!cell || !cell->IsEmptyHolder()) {
            setAside.push_back(iid);
            continue;
        }
        BaseItemController* view = TakeView(cell);
        if (!view) continue;
        view->SetUpData(iid);
        cell->SetIItem(view);
        view->gameObject().SetName(iid->ID);
        ItemControllers.push_back(view);
    }
    co_await engine::WaitForSeconds(kSetAsideDelay);
    for (const auto& iid : setAside) {
        engine::log::Info("Same Posision: " + iid->Point.ToString());
        // The record joins the queue before it is removed from the board data. setAside shares
        // ownership, so the raw pointer passed to the removal stays valid even if the board list
        // held the last other reference.
        data->AddItemInQueue(iid, true);
        data->RemoveIngameItemData(iid.get());
    }
    // Runs after the set-aside records have moved, so the button's choice and count include them.
    InitInQueueItem();
    CheckSubTypeDrop();
    isInit = true;
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsMergeSceneInit(true);
    OnDeselectCurrentItem();
    CurrentSelectedItem = nullptr;
    RerangeIHChildIndex();
    OnShowInfo(nullptr);
    if (NewTaskUIController) NewTaskUIController->SetUpData();
}

// Searches by rule and not by position: the board-switch item in its level range, then the ranking
// token or the collect event's item. Null means that no rule applies, not that the queue is empty;
// InitInQueueItem then falls back to ordinary items.
std::shared_ptr<IngameItemData> GamePlayController::PriorityQueueItem() const {
    DataController* data = DataController::Instance();
    if (!data) return nullptr;
    const IngameItemList& queue = data->GetGameData().ListItemInQueue;
    auto first = [&](auto match) -> std::shared_ptr<IngameItemData> {
        auto it =
            std::find_if(queue.begin(), queue.end(), [&](const auto& i) { return match(*i); });
        return it == queue.end() ? nullptr : *it;
    };
    const int level = data->Level();
    if (level >= kBoardSwitchFirstLevel && level <= kBoardSwitchLastLevel) {
        if (auto item = first([](const IngameItemData& i) { return i.ID == kBoardSwitchItem; })) {
            return item;
        }
    }
    LiveopsController* live = LiveopsController::Instance();
    const std::string collectItem = live ? live->CollectItem : "";
    // The token and the event item rank equally, so whichever stands earlier in the queue wins. An
    // empty CollectItem is ruled out first, or it would match a record with an empty ID.
    return first([&](const IngameItemData& i) {
        return i.ID == kRankingToken || (!collectItem.empty() && i.ID == collectItem);
    });
}

void GamePlayController::InitInQueueItem() {
    DataController* data = DataController::Instance();
    if (!data) return;
    const IngameItemList& queue = data->GetGameData().ListItemInQueue;
    ItemInQueueController* button = goInQueue.Get();
    // A button whose item has left the queue by another way goes.
    if (button && std::find(queue.begin(), queue.end(), button->iid) == queue.end()) {
        // The reference is cleared along with the destroy, so the code below sees no button and
        // may create a new one for what is left in the queue.
        engine::Object::Destroy(&button->gameObject());
        goInQueue = nullptr;
        button = nullptr;
    }
    std::shared_ptr<IngameItemData> head = PriorityQueueItem();
    if (button) {
        // An existing button changes its item only for a priority item. Otherwise it keeps the one
        // it shows and just updates the number.
        if (head) {
            button->SetUpData(head);
        } else {
            button->UpDateNumber();
        }
        return;
    }
    if (!head) {
        // Ordinary items must belong to the board in play. A priority item skips this test and is
        // shown on either board.
        auto it = std::find_if(queue.begin(), queue.end(),
                               [&](const auto& i) { return data->IsForCurrentBoard(i->ID); });
        if (it != queue.end()) head = *it;
    }
    UIController* hub = UIController::Instance();
    engine::GameObject* anchor = hub ? hub->tfInQueue.Get() : nullptr;
    ResourceHelper* resources = ResourceHelper::Instance();
    if (!anchor || !resources || !resources->pfInQueueItem) return;
    // The anchor is hidden when nothing in the queue suits this board, and shown again before the
    // button is created under it.
    anchor->SetActive(static_cast<bool>(head));
    if (!head) return;
    button = resources->pfInQueueItem->Instantiate(anchor)->GetComponent<ItemInQueueController>();
    goInQueue = button;
    button->SetUpData(head);
}

void GamePlayController::EnableAllChestCanOpen(bool enable) {
    for (IItem* item : ItemControllers) {
        const ItemDataBase* db = item->GetItemDataBase();
        // Item type 6 marks the chests; other items are left untouched.
        if (db && db->ItemType == 6) item->SetEnableCanOpenChest(enable);
    }
}

std::string GamePlayController::GetInitItemID(const std::string& RootID) {
    if (!ListInitItemIDs) return "";
    auto entry = std::find_if(ListInitItemIDs->begin(), ListInitItemIDs->end(),
                              [&](const InitItemIDs& e) { return e.ItemIDRoots == RootID; });
    if (entry == ListInitItemIDs->end() || entry->DropIDs.empty()) return "";
    // Reading consumes: the ID is removed from the list, so a call just to look would lose a drop.
    // A list of "a", "b" yields "a", then "b", then "" on each later call.
    std::string id = entry->DropIDs.front();
    entry->DropIDs.erase(entry->DropIDs.begin());
    return id;
}

void GamePlayController::ShowFocusItemByItemID(const std::string& ItemID) {
    StartRoutine(FocusItems(ItemID));
}

// The ID is taken by value because the routine resumes after a wait, when the caller's string may
// be gone.
engine::Routine GamePlayController::FocusItems(std::string ItemID) {
    co_await engine::WaitForSeconds(kFocusDelay);
    for (IItem* item : std::vector<IItem*>(ItemControllers)) {
        auto record = item->GetIngameItemData();
        if (record && record->ID == ItemID && record->ITEM_STATUS == ITEM_STATUS::NONE) {
            item->DOSeeMeAnimation();
        }
    }
    engine::GameObject* button = BtnInventory.Get();
    if (!button || !IIDInInventory) co_return;
    // The button pulses only if at least one stored item has this ID; the item views on the board
    // have been handled above either way.
    if (std::none_of(IIDInInventory->begin(), IIDInInventory->end(),
                     [&](const auto& stored) { return stored->ID == ItemID; })) {
        co_return;
    }
    EffectItemController::SeeMePulse(button->transform(), this);
}

void GamePlayController::CreateTutorial(const std::shared_ptr<const engine::Prefab>& step,
                                        const std::string& key) {
    // The key is recorded before the step is created, and also when the step is unset, so the same
    // item doesn't trigger it again.
    if (DataController* data = DataController::Instance()) data->AddDoneTutorial(key);
    Tutorial::Create(step, key);
}

void GamePlayController::Spawn202_4_5() {
    CreateTutorial(tutorials.tutorial202_4_5, "202_4_5");
}

void GamePlayController::Spawn206_4_4() {
    CreateTutorial(tutorials.tutorial206_4_4, "206_4_4");
}

void GamePlayController::Spawn207_7_1() {
    CreateTutorial(tutorials.tutorial207_7_1, "207_7_1");
}

void GamePlayController::CheckPassiveInventoryTutorial() {
    DataController* data = DataController::Instance();
    if (!data || !data->CanPutItemInInventory()) return;
    // The board counts as full when there are as many views as cells; 7 columns and 9 rows, say,
    // would need 63.
    if (static_cast<int>(ItemControllers.size()) != MaxX() * MaxY()) return;
    // The merge pair is searched afresh, because the hint's last result may be out of date. Both
    // pointers set means that a merge is still possible and storing isn't needed yet.
    KillCanMergeAnimation();
    CheckCanMerge(true);
    if (icCanMerge1 && icCanMerge2) return;
    if (!GetAnItemCanDropIntoInventory()) return;
    data->AddDoneTutorial("20000000");
    // The step gives the button back when it ends; without a step it keeps it.
    if (!Tutorial::Create(tutorials.tutorial20000000, "20000000")) return;
    engine::GameObject* button = BtnInventory.Get();
    if (auto* holder = button ? button->GetComponent<InventoryHolder>() : nullptr) {
        // Blocks clicks on the inventory button while the step asks for a drag.
        holder->CanClick = false;
    }
}

void GamePlayController::RerangeIHChildIndex() {
    // Each cell moves to the end in turn, so after the loop the sibling order equals the list
    // order, whatever it was before.
    for (IHolder* cell : ItemHolders) cell->GetTransform().gameObject().SetAsLastSibling();
}

IItem* GamePlayController::GetAnItemCanDropIntoInventory() {
    for (IItem* item : ItemControllers) {
        auto record = item->GetIngameItemData();
        const ItemDataBase* kind = item->GetItemDataBase();
        // The item has to be in normal status, of type 1 and not needed by a task. Members of the
        // hinted pair are passed over, so storing the result doesn't break up a merge.
        if (record && kind && record->ITEM_STATUS == ITEM_STATUS::NONE && kind->ItemType == 1 &&
            !item->TaskRequired() && item != icCanMerge1 && item != icCanMerge2) {
            return item;
        }
    }
    return nullptr;
}

bool GamePlayController::IsCanMergeInventory(const std::string& ID) {
    return std::any_of(ItemControllers.begin(), ItemControllers.end(), [&](IItem* item) {
        auto record = item->GetIngameItemData();
        // A cobwebbed item counts as a partner as well as a normal one, but an item at its top
        // level doesn't.
        return record && record->ID == ID &&
               (record->ITEM_STATUS == ITEM_STATUS::NONE ||
                record->ITEM_STATUS == ITEM_STATUS::COBWEBBED) &&
               !item->IsMaxLevel();
    });
}

void GamePlayController::OnReShowInfo(const std::shared_ptr<IngameItemData>& iid) {
    if (InfoDetailController* bar = InfoBar()) bar->ReSetUpData(iid);
}

void GamePlayController::OnShowInfo(const std::shared_ptr<IngameItemData>& iid) {
    if (InfoDetailController* bar = InfoBar()) bar->SetUpData(iid);
}

IItem* GamePlayController::SpawnItemController(std::shared_ptr<IngameItemData> iid, IHolder* cell,
                                               engine::Vec2 position) {
    // ID and status are read before the record is moved into the base call; afterwards iid is
    // empty.
    const std::string id = iid ? iid->ID : "";
    const ITEM_STATUS status = iid ? iid->ITEM_STATUS : ITEM_STATUS::NONE;
    IItem* view = BoardController::SpawnItemController(std::move(iid), cell, position);
    DataController* data = DataController::Instance();
    if (view && data) {
        if (!IsDone(*data, "20000000") && IsDone(*data, "11100000")) {
            CheckPassiveInventoryTutorial();
        }
        struct FirstAppearance {
            const char* id;
            std::shared_ptr<const engine::Prefab> BoardTutorialSteps::*step;
        };
        // For these items the done-key equals the item ID, so one string serves both tests and the
        // member pointer picks the step. A further item needs an entry here and a field in
        // BoardTutorialSteps.
        for (const FirstAppearance& first :
             {FirstAppearance{"204_4_3", &BoardTutorialSteps::tutorial204_4_3},
              {"107_6_1", &BoardTutorialSteps::tutorial107_6_1},
              {"209_4_5", &BoardTutorialSteps::tutorial209_4_5},
              {"202_4_5", &BoardTutorialSteps::tutorial202_4_5},
              {"206_4_4", &BoardTutorialSteps::tutorial206_4_4},
              {"207_7_1", &BoardTutorialSteps::tutorial207_7_1}}) {
            if (id == first.id && !IsDone(*data, first.id)) {
                CreateTutorial(tutorials.*first.step, first.id);
            }
        }
        // The ID alone isn't enough: the same item in another status doesn't start this step.
        if (id == ItemController::kTimeSkipBubble && status == ITEM_STATUS::DOUBLE_BUBBLE &&
            !IsDone(*data, "tutorialDoubBubble")) {
            Tutorial::Create(tutorials.tutorialDoubleBubble, "tutorialDoubBubble");
        }
    }
    // Sent even when the base returned no view, so listeners must not take it as proof of a new
    // item.
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
    ItemInQueueController* button = goInQueue.Get();
    if (data && button && data->Level() <= kQueueHintLevel && IsFullBoard()) {
        button->SetHandTutOff();
    }
    return view;
}

void GamePlayController::OnTick() {
    // The countdown goes on while an item is being dragged, but the check waits. It then runs on
    // the first tick after the drag ends, not a full period later.
    if (--CheckPassiveTutorialTime <= 0 && !CurrentMoveItem) {
        CheckPassiveTutorial();
        CheckPassiveTutorialTime = PASSIVE_TUTORIAL_TIME;
    }
    DataController* data = DataController::Instance();
    if (!data) return;
    if (--CheckCanSaveDataTime <= 0 && !CurrentMoveItem) {
        CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
        // At 49 earlier saves this one makes 50, asks for the cloud copy and resets the count.
        // With a save every 10 ticks that is about every 500 seconds.
        const bool cloudCopy = ++countPostData >= kCloudCopyEverySaves;
        if (cloudCopy) countPostData = 0;
        data->SaveData(cloudCopy);
    }
    // Listeners are told only when energy was really added, not on each tick.
    if (data->RegenerateEnergy(GlobalTimer::GameNow()) > 0) {
        MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    }
}
