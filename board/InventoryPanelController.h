#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class ParticleBurst;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine
class InventoryItemAdsSlotController;
class InventoryItemController;
struct IngameItemData;

// The inventory panel of the board screen: one cell per stored item (sorted
// by item value), empty cells up to the capacity, and a cell that sells the
// next slot for gems while one is on sale. A tap on a stored item takes it
// out onto a random empty cell of the board, its recharge clocks moved on by
// the time it spent stored; granted slots show a new tag the first time the
// panel shows them. While today's free gifts hold a slot with claims left, a
// last cell earns it by rewarded ads, with an overlay that counts the ads
// watched and offers the claim.
class InventoryPanelController : public engine::Component {
public:
    static constexpr int kColumns = 5;
    static constexpr float kHideSeconds = 0.5f;

    // Where items taken out fly from.
    engine::Ref<engine::GameObject> BtnInventory;
    std::shared_ptr<const engine::Prefab> pfItem;     // a stored item
    std::shared_ptr<const engine::Prefab> pfEmpty;    // an empty slot
    std::shared_ptr<const engine::Prefab> pfBuySlot;  // the slot on sale
    std::shared_ptr<const engine::Prefab> pfAdsSlot;  // the slot earned by ads
    // The order-information tutorial step; unset until the tutorial steps exist.
    std::shared_ptr<const engine::Prefab> pfOrderInfoTutorial;
    engine::Ref<engine::GameObject> TaskContent;  // the cells' parent
    std::vector<InventoryItemController*> inventoryItemControllers;
    // The gem price of the next slot; none while no slot is on sale.
    std::optional<int> BuySlotCost;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> miniPack;  // a small pack offer's place
    bool isAdsSlot = false;                    // the ad cell follows the slot on sale

    // The overlay after an ad of the ad cell.
    engine::Ref<engine::GameObject> goAfterWatchAd;
    engine::Ref<engine::GameObject> goReward;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::GameObject> goProgress;
    engine::Ref<engine::RectTransform> imgProgress;  // its width shows the ads watched
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::GameObject> goClaim;
    engine::Ref<engine::ParticleBurst> psFirework;
    engine::Ref<engine::ParticleBurst> psFirework1;
    std::string acFirework = "sfx_firework";
    engine::Ref<InventoryItemAdsSlotController> currentGift;

    static constexpr float kProgressWidth = 293;

    // The panel, hidden, on its own popup canvas.
    static InventoryPanelController* Create();

    void OnShow();
    // Rebuilds every cell.
    void SetUpData();
    // Takes the stored item out onto the board; false (nothing changes) on a
    // full board.
    bool OnItemClick(const std::shared_ptr<IngameItemData>& iid);
    void OnBuySlot();
    // The ad cell's rewarded ad was watched: the overlay counts it from the
    // cell's world position.
    void OnAfterWatchAd(InventoryItemAdsSlotController* row, engine::Vec2 position);
    // Takes the slot the ads earned.
    void OnClickClaim();
    void OnHide();
    // A cell that is going away.
    void ForgetCell(const InventoryItemController* cell);

protected:
    void LateUpdate() override;

private:
    InventoryItemController* AddCell(const engine::Prefab& kind);
    void ShowMiniPack();
    engine::Routine Hide();
    engine::Routine AfterWatchAd(engine::Vec2 position);
    void HideOverlay();
    void SetProgressWidth(float width);

    std::vector<int> prices_;
    engine::RectTransform* content_ = nullptr;
};
