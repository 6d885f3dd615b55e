#include "board/GamePlayController.h"

#include <algorithm>

#include "board/BaseItemController.h"
#include "board/IHolder.h"
#include "board/IItem.h"
#include "board/InfoDetailController.h"
#include "board/ItemController.h"
#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/MessageManager.h"
#include "core/SceneController.h"
#include "core/ServiceCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progression/UIController.h"

namespace {

constexpr double kSetAsideDelay = 0.1;

InfoDetailController* InfoBar() {
    UIController* hub = UIController::Instance();
    return hub ? hub->InfoDetailController : nullptr;
}

}  // namespace

void GamePlayController::Start() {
    BoardController::Start();
    CheckPassiveTutorialTime = 1;
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->SubcribeITimer(this);
    ItemController::canAddBubbleLuckyGift = true;
    ItemController::canAddBubble209_4_1 = true;
}

void GamePlayController::OnDestroy() {
    if (GlobalTimer* clock = GlobalTimer::Instance()) clock->UnSubcribeITimer(this);
    BoardController::OnDestroy();
}

engine::Routine GamePlayController::InitGameBoard() {
    DataController* data = DataController::Instance();
    if (!data) co_return;
    GameData& record = data->GetGameData();
    InitInGameData(data->CurrentBoard == 1 ? record.IIDOnBoard1 : record.IIDOnBoard,
                   record.ListItemInQueue, record.IIDInInventory, record.CurrentUnlockItemLevel,
                   record.ListInitItemIDs);
    if (isInit) co_return;
    ResetIndexDefault();
    ItemControllers.clear();
    IngameItemList setAside;
    // A copy: views that change on set-up (expired bubbles) change the list.
    const IngameItemList records = *IIDOnBoard;
    for (const auto& iid : records) {
        IHolder* cell = GetItemHolder(iid->Point);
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
        data->AddItemInQueue(iid, true);
        data->RemoveIngameItemData(iid.get());
    }
    InitInQueueItem();
    CheckSubTypeDrop();
    isInit = true;
    if (SceneController* scenes = SceneController::Instance()) scenes->SetIsMergeSceneInit(true);
    OnDeselectCurrentItem();
    CurrentSelectedItem = nullptr;
    OnShowInfo(nullptr);
}

void GamePlayController::InitInQueueItem() {
    ServiceCalls::Record("GamePlayController::InitInQueueItem");
}

void GamePlayController::EnableAllChestCanOpen(bool enable) {
    for (IItem* item : ItemControllers) {
        const ItemDataBase* db = item->GetItemDataBase();
        if (db && db->ItemType == 6) item->SetEnableCanOpenChest(enable);
    }
}

std::string GamePlayController::GetInitItemID(const std::string& RootID) {
    if (!ListInitItemIDs) return "";
    auto entry = std::find_if(ListInitItemIDs->begin(), ListInitItemIDs->end(),
                              [&](const InitItemIDs& e) { return e.ItemIDRoots == RootID; });
    if (entry == ListInitItemIDs->end() || entry->DropIDs.empty()) return "";
    std::string id = entry->DropIDs.front();
    entry->DropIDs.erase(entry->DropIDs.begin());
    return id;
}

void GamePlayController::Spawn202_4_5() {
    ServiceCalls::Record("GamePlayController::Spawn202_4_5");
}

void GamePlayController::Spawn206_4_4() {
    ServiceCalls::Record("GamePlayController::Spawn206_4_4");
}

void GamePlayController::OnReShowInfo(const std::shared_ptr<IngameItemData>& iid) {
    if (InfoDetailController* bar = InfoBar()) bar->ReSetUpData(iid);
}

void GamePlayController::OnShowInfo(const std::shared_ptr<IngameItemData>& iid) {
    if (InfoDetailController* bar = InfoBar()) bar->SetUpData(iid);
}

IItem* GamePlayController::SpawnItemController(std::shared_ptr<IngameItemData> iid, IHolder* cell,
                                               engine::Vec2 position) {
    IItem* view = BoardController::SpawnItemController(std::move(iid), cell, position);
    MessageManager::Send(Message(RuvoMessageType::OnItemOnBoardChange));
    return view;
}

void GamePlayController::OnTick() {
    if (--CheckPassiveTutorialTime <= 0 && !CurrentMoveItem) {
        CheckPassiveTutorial();
        CheckPassiveTutorialTime = PASSIVE_TUTORIAL_TIME;
    }
    if (--CheckCanSaveDataTime <= 0 && !CurrentMoveItem) {
        CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
        if (DataController* data = DataController::Instance()) data->SaveData(false);
    }
}
