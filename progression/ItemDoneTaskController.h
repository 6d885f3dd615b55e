#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// The item prop of the fly-ins: an icon (with its DisplayItem and CurveMove)
// that pops up and flies to a counter or button.
class ItemDoneTaskController : public engine::Component {
public:
    // The sprite of a reward key: the currencies and experience have their
    // own icons, an item id its item icon.
    static std::string IconOf(const std::string& itemID);

    // Shows the key's icon, pops it and flies it to `target` in 1 s after
    // 0.3 s, from a little up and to the left with `ajustSpawnPos`.
    void SetUpData(const std::string& ItemID, engine::Vec2 target, std::function<void()> callback,
                   bool ajustSpawnPos, bool isPooling);
    // The same icon from exactly where it is, with the movers' own pop-in
    // and scatter, for the pool.
    void SetUpDataAjust(const std::string& ItemID, engine::Vec2 target,
                        std::function<void()> callback);

    // The prop's template (no pooling) and its pooled twin.
    static const std::shared_ptr<const engine::Prefab>& Template();
    static const std::shared_ptr<const engine::Prefab>& PooledTemplate();

private:
    void ShowIcon(const std::string& ItemID);
};

// A loose item icon that flies from a reward popup to where its item went.
class ItemProp : public engine::Component {
public:
    std::string itemId;

    // A copy of the prop at `spawnPos` (world), upright, showing "icon_" +
    // `itemId`.
    static engine::GameObject* Spawn(engine::Vec2 spawnPos, const std::string& itemId);
};
