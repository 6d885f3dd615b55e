#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "liveops/dice/DicePanel.h"
#include "liveops/dice/Event1001ShopConfig.h"

namespace engine {
class GameObject;
class Image;
class Prefab;
class ScrollView;
class Text;
}  // namespace engine
class Event1001ShopController;

// One slot of a stage row: an item for a point cost. A reward is granted at
// once; an event-restaurant piece takes the player to the restaurant, where
// it is placed.
class Event1001ShopItemController : public engine::Component {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtCost;
    // The buy button's looks: 0 affordable, 1 not.
    std::array<std::string, 2> sprBtnBuys;
    engine::Ref<engine::GameObject> goBuy;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goTick;
    engine::Ref<engine::GameObject> goPrice;  // the cost with its point icon
    std::array<std::string, 2> acClicks = {"dice_shop_buy", "dice_shop_refuse"};
    std::string ID;
    int cost = 0;
    int decorationID = 0;  // the piece sold; 0 for a reward
    int stage = 0;
    int slot = 0;
    engine::Ref<Event1001ShopController> shop;

    // The point cost of a slot configured at `value`: the shop's cost factor
    // applies to every value but 15, truncated.
    static int CostOf(int value);

    void Init(const std::string& id, int value, bool isUnlock, int stage, int slot);
    void OnClickBuy();

private:
    void ShowBought();
};

// One stage of the shop: its label, its locked or open look and its slots.
class Event1001ShopElementController : public engine::Component {
public:
    engine::Ref<engine::Text> txtStage;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goUnlock;
    std::vector<engine::Ref<Event1001ShopItemController>> shopItems;

    void Init(const Event1001ShopStageConfig& stage);
};

// The point shop of the running dice-event zone: one row per stage, the
// current stage in view, and a closing row once everything is bought.
class Event1001ShopController : public DicePanel {
public:
    static constexpr float kRowPitch = 620;
    static constexpr const char* kTutorialZone1 = "tutorial_shop_1001";
    static constexpr const char* kTutorialLater = "tutorial_shop_1001_1";

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Text> txtPoint;
    // The shop tutorial's templates for zone 1 and for later zones; the
    // authored ones of their keys when unset.
    std::shared_ptr<const engine::Prefab> pfShopTutorial;
    std::shared_ptr<const engine::Prefab> pfShopTutorial1;
    std::vector<engine::Ref<Event1001ShopElementController>> ListElement;
    std::optional<Event1001ShopZoneConfig> shopConfig;

    // Opens the shop over the scene shown.
    static Event1001ShopController* Spawn();
    // The shop open now, or null.
    static Event1001ShopController* Current();

    void Handle(const Message& message) override;
    // The tutorial's purchase: the first slot of the first row.
    void OnBuyItemTutorial();
    // Row i shows stage configuration i again.
    void UpdateElements();
    // After a piece is bought the player is on the way to the restaurant:
    // the shop takes no more purchases.
    void Leave() { leaving_ = true; }
    bool IsLeaving() const { return leaving_ || IsClosing(); }

protected:
    void Start() override;

private:
    engine::Routine Open();

    bool leaving_ = false;
};
