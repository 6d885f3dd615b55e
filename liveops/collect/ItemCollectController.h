#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/EffectItemController.h"
#include "board/ItemController.h"
#include "board/ItemHolder.h"

namespace engine {
struct Sprite;
}

namespace Tarnvale::Liveops::Collect {

class GameplayCollectController;

// An item view of the collect board. It plays like a main board item (drag,
// merge, swap, taps that use consumables and producers) with the collect
// board's own differences: the week's theme pictures for cartons and
// cobwebs, an unknown id turned into a coin record in place, a time skip
// handed to the main board's queue, and merges of the event item that move
// the discovery track and drop the configured rewards.
class ItemCollectController : public ItemController {
public:
    // Per theme: [0] the sealed box, [1] the cobweb.
    std::array<std::shared_ptr<engine::Sprite>, 2> itemStatus6001, itemStatus6002, itemStatus6003,
        itemStatus6004;

    GameplayCollectController* BoardCollectController() const;
    // The item is the week's event item.
    bool IsCollectItem() const;

    void OnMerge() override;
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    const ItemDataBase* GetItemDataBase(const std::string& ID) override;
    void SetUpItemStatus() override;
    void SetBoadController() override;
    bool UseConsumable() override;

private:
    // The configured rewards of the event item's new level, into the free
    // cells nearest to it and, once the board is full, into its queue.
    void CheckCollectDrops(int level);
};

// The overlays of a collect board item, from the collect board's templates.
class EffectItemCollectController : public EffectItemController {
public:
    std::shared_ptr<const engine::Prefab> GetEffect(int index) const override;
};

// A cell of the collect board: a main board cell whose drags are the
// collect board's.
class ItemCollectHolder : public ItemHolder {
public:
    BoardController* OwnBoard() const override;
};

}  // namespace Tarnvale::Liveops::Collect
