#include "board/ItemInQueueController.h"

#include <algorithm>
#include <string>

#include "board/GamePlayController.h"
#include "board/GamePlayState.h"
#include "board/IHolder.h"
#include "board/IngameItemData.h"
#include "board/ItemDataBase.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ui/DOScaleAnimation.h"
#include "core/ui/DisplayItem.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Text.h"
#include "online/APIController.h"

namespace {

// The board screen's hints are switched off (a tutorial step holds the screen).
bool HintsIgnored() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources && resources->GamePlayState && resources->GamePlayState->ignoreLoopTutorial;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ItemInQueueController::SetUpData(std::shared_ptr<IngameItemData> item) {
    iid = std::move(item);
    if (DisplayItem* shown = picture.Get(); shown && iid) {
        shown->SetUpData(engine::art::kItemIconPrefix + iid->ID);
    }
    UpDateNumber();
}

void ItemInQueueController::UpDateNumber() {
    DataController* data = DataController::Instance();
    if (!data) return;
    const IngameItemList& queue = data->GetGameData().ListItemInQueue;
    const auto usable = std::count_if(queue.begin(), queue.end(), [&](const auto& queued) {
        const ItemDataBase* kind = data->GetItemDataBase(queued->ID);
        const int board = kind ? kind->BoardConfig : -1;
        return board == -1 || board == data->CurrentBoard;
    });
    if (engine::Text* number = txtNumber.Get()) number->text = std::to_string(usable);
    SetShown(notification, usable > 1);
}

void ItemInQueueController::OnClick() {
    GamePlayController* board = GamePlayController::Instance();
    DataController* data = DataController::Instance();
    if (!board || !data || !iid) return;
    IHolder* cell = board->GetRandomEmptyItemHolder();
    if (!cell) return;
    std::shared_ptr<IngameItemData> item = iid;
    item->Point = cell->GetPoint();
    board->goInQueue = nullptr;
    // The board makes the next button as the item leaves the queue.
    data->RemoveItemInQueue(item.get());
    if (data->Level() == 2 && data->IsDoneTask("0_2_1") && item->ID == "4_1_1") {
        APIController::TrackingFunnel(25, "lv2_itemqueue3");
    }
    const engine::Vec2 from = transform().Position();
    engine::Object::Destroy(&gameObject());
    board->SpawnItemController(item, cell, from);
    // The board outlives this button, so the follow-up runs on it.
    board->StartRoutine([](std::string id) -> engine::Routine {
        co_await engine::WaitForSeconds(kSpawnedMessageDelay);
        MessageManager::Send(Message(RuvoMessageType::OnItemSpawned, {id, ITEM_STATUS::NONE}));
        if (GamePlayController* board = GamePlayController::Instance()) board->CheckSubTypeDrop();
    }(item->ID));
}

void ItemInQueueController::SetHandTutOff() {
    SetShown(goHand, false);
}

void ItemInQueueController::PlayAnim() {
    if (DOScaleAnimation* bounce = anim.Get()) bounce->PlayAnim();
}

void ItemInQueueController::Start() {
    StartRoutine(HandHint());
}

void ItemInQueueController::Update() {
    if (!action) return;
    engine::GameObject* hand = goHand.Get();
    if (hand && hand->activeSelf() && HintsIgnored()) hand->SetActive(false);
}

engine::Routine ItemInQueueController::HandHint() {
    DataController* data = DataController::Instance();
    action = data && data->Level() < kHintLevels;
    while (action) {
        co_await engine::WaitForSeconds(kHintEverySeconds);
        GamePlayController* board = GamePlayController::Instance();
        if (board && !board->IsFullBoard()) {
            SetShown(goHand, !HintsIgnored());
            co_await engine::WaitForSeconds(kHintShownSeconds);
            SetShown(goHand, false);
        }
        if (data->Level() >= kHintLevels) action = false;
    }
}
