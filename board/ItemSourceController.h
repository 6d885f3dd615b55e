#pragma once

#include <memory>

#include "engine/Component.h"

class EffectItemController;
struct IngameItemData;
struct ItemDataBase;

// The recharge of a producer, a chest or an oven, taken from the pool for a
// view that needs it. It holds no state of its own: the charges and time
// stamps live in the record.
class ItemSourceController : public engine::Component {
public:
    std::shared_ptr<IngameItemData> itemData;
    const ItemDataBase* itemDataBase = nullptr;
    ::EffectItemController* EffectItemController = nullptr;

    void SetUpData(std::shared_ptr<IngameItemData> data, const ItemDataBase* db,
                   ::EffectItemController* effects);
    // The producer's one-second tick: recharges once a period has passed and
    // shows the clock while it is empty. True: the drop look must be refreshed.
    bool OnTick();
    // Brings the charges up to date by the item's kind: generators recharge
    // by stacks, other producers refill when empty, chests and ovens open
    // once their unlock time has passed. True: the drop look must be refreshed.
    bool SetCurrentItemCandrop();
};
