/*
 * Gives the dice event's popups their interface helpers and their link to the data. A popup calls
 * FollowDataChanges to be told of changes; closing or destroying it ends that through Unsubscribe.
 */
#include "liveops/dice/DicePanel.h"

#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ui/Popup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace dice_ui {

std::string Text(const std::string& key, const std::string& fallback) {
    return engine::Texts().Has(key) ? engine::Texts().Get(key) : fallback;
}

engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                       engine::Vec2 size, engine::Vec2 anchor) {
    return engine::CreateUiObject(name, parent, anchor, at, size);
}

engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       const std::string& atlas, const std::string& sprite, engine::Vec2 at,
                       engine::Vec2 size) {
    engine::Image* image = engine::AddImage(Ui(name, parent, at, size), atlas, sprite);
    // Without this the picture would take touches meant for a button beneath it.
    image->raycastTarget = false;
    return image;
}

// The pointer leads into the data held by DataController, so the caller doesn't own it and must
// not delete it.
Event1001Data* SavedEvent() {
    DataController* data = DataController::Instance();
    return data ? &data->LiveopsData().Event1001 : nullptr;
}

}  // namespace dice_ui

void DicePanel::FollowDataChanges() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnDataChange, this);
    }
}

void DicePanel::OnClickClose() {
    if (closing_) return;
    // Set before anything else so that a second tap during the disappearing animation does
    // nothing. Unsubscribing next keeps data changes from refreshing a popup on its way out.
    closing_ = true;
    Unsubscribe();
    PlayDisappearAndDestroy(gameObject());
}

// Covers a popup destroyed without being closed; after a normal close this removes the
// subscription a second time.
void DicePanel::OnDestroy() {
    Unsubscribe();
}

void DicePanel::Unsubscribe() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
    }
}
