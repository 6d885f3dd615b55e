/*
 * Keeps one of two pooled markers on a recipe item, depending on whether its first accepted
 * ingredient is counted by the data controller. SetUpData and each board-change message lead to
 * SetEffect, which picks the marker and lets Show swap it with the other one. The subscription
 * made in Start is taken back in OnDestroy.
 */
#include "board/ItemTy8EffectController.h"

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/SmartPool.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DisplayItem.h"
#include "engine/GameObject.h"

void ItemTy8EffectController::SetUpData(const ItemType8Config& config) {
    it8c = config;
    SetEffect();
}

void ItemTy8EffectController::Start() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnItemOnBoardChange, this);
    }
}

void ItemTy8EffectController::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnItemOnBoardChange, this);
    }
}

void ItemTy8EffectController::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnItemOnBoardChange) SetEffect();
}

void ItemTy8EffectController::Show(engine::Ref<engine::GameObject>& shown,
                                   const std::shared_ptr<const engine::Prefab>& templateObject,
                                   engine::Ref<engine::GameObject>& hidden) {
    SmartPool* pool = SmartPool::Instance();
    if (!pool) return;
    // The other marker goes back to the pool first, so the two are not up together.
    if (hidden) {
        pool->Despawn(hidden.Get());
        hidden = nullptr;
    }
    // A marker already up is kept, so repeated board changes do not spawn a second one.
    if (shown || !templateObject) return;
    shown = pool->Spawn(templateObject, &gameObject());
    if (auto* icon = shown->GetComponentInChildren<DisplayItem>()) {
        icon->SetUpData(art::kItemIconPrefix + it8c.Slot1.front());
    }
}

void ItemTy8EffectController::SetEffect() {
    // A message can arrive before SetUpData; this also guards the front() calls here and in Show.
    if (it8c.Slot1.empty()) return;
    DataController* data = DataController::Instance();
    if (data && data->CountItem(it8c.Slot1.front()) > 0) {
        Show(go2, Type8_9EffectCanPutin, go1);
    } else {
        Show(go1, Type8_9Effect, go2);
    }
}
