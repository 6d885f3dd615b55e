#pragma once

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class InventoryPanelController;

// The inventory button of the board screen: it shows how full the inventory
// is ("2/5") and a new tag while granted slots wait to be seen; a tap opens
// the inventory panel, and an item dragged onto it is stored (the item's own
// end of drag stores it once this has accepted it) or refused with a notice.
class InventoryHolder : public engine::Component,
                        public IMessageHandle,
                        public engine::IDropHandler {
public:
    static constexpr double kEffectSeconds = 0.5;

    InventoryPanelController* ipc = nullptr;
    engine::Ref<engine::GameObject> effect;  // the glow when an item is accepted
    engine::Ref<engine::GameObject> newTag;
    engine::Ref<engine::Text> txtSlot;
    // While false a tap does not open the panel (a tutorial step holds it).
    bool CanClick = true;

    void UpdateDisplay();
    // A tap: opens the panel.
    void OnPointerClick();
    void OnDrop(engine::PointerEventData& data) override;
    // The inventory changed.
    void Handle(const Message& message) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine HideEffect();
};
