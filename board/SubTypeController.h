#pragma once

#include <memory>

#include "engine/Component.h"

class BoardController;
class EffectItemController;
struct IngameItemData;
struct ItemDataBase;

// The secondary drop of an item that seeds its neighbour cells on its own,
// taken from the pool for a view that needs it.
class SubTypeController : public engine::Component {
public:
    std::shared_ptr<IngameItemData> itemData;
    const ItemDataBase* itemDataBase = nullptr;
    ::EffectItemController* EffectItemController = nullptr;
    ::BoardController* BoardController = nullptr;

    void SetUpData(std::shared_ptr<IngameItemData> data, const ItemDataBase* db,
                   ::EffectItemController* effects, ::BoardController* board);
    // Recharges once a period has passed (then every view tries its secondary
    // drop) and shows the clock while it is empty. True on a recharge.
    bool OnTick();
    // Drops a charge into each empty neighbour cell, in neighbour order,
    // while charges last. True when no charge is left waiting for a cell.
    bool DropItem();
};
