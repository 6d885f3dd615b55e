#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
class BoardController;
class EffectItemController;
class ItemController;
class ResourceHelper;

// The board's own generated art (atlas "Board": bubbles, cobwebs, sealed
// cartons, the selection frame and the badges of the item markers) and the
// templates of an item view and of everything taken from the pool for it.
namespace board_art {

inline constexpr const char* kAtlas = "Board";

struct Templates {
    std::shared_ptr<const engine::Prefab> item;
    // One per ITEM_EFFECT slot.
    std::vector<std::shared_ptr<const engine::Prefab>> effects;
    std::shared_ptr<const engine::Prefab> clock;
    std::shared_ptr<const engine::Prefab> itemSource;
    std::shared_ptr<const engine::Prefab> subType;
    std::shared_ptr<const engine::Prefab> itemType8Effect;
};

// Made once; registers the atlas on first use.
const Templates& BoardTemplates();

// An item view template like the main board's whose overlay controller and
// view are the components the factories add (boards with views of their own).
using EffectsFactory = EffectItemController* (*)(engine::GameObject&);
using ViewFactory = ItemController* (*)(engine::GameObject&);
std::shared_ptr<const engine::Prefab> MakeItemTemplate(const std::string& name,
                                                       EffectsFactory addEffects,
                                                       ViewFactory addView);

// Hands the templates to the registry and to the board.
void Install(ResourceHelper& resources, BoardController& board);

}  // namespace board_art
