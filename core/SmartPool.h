#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Manager.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// The inactive copies of one template, ready for reuse. Copies it creates are
// named after the template with a running two-digit number ("Item_00").
class Pool {
public:
    Pool(std::shared_ptr<const engine::Prefab> templateObject, int initialQuantity);

    // A copy at the scene's top level (or a reused one where it lies), at
    // that world position and rotation, active.
    engine::GameObject* Spawn(engine::Vec2 position, float rotation);
    // A copy under `parent` at its local origin with scale one, active. A
    // reused copy keeps its rotation.
    engine::GameObject* Spawn(engine::GameObject* parent);
    // Keeps the copy for reuse (once, however often it is given back) and
    // deactivates it.
    void Despawn(engine::GameObject* object);

    size_t InactiveCount() const { return inactive_.size(); }

private:
    // The top live copy of the stack, or a new one under `parent` (at the
    // top level when null), inactive.
    engine::GameObject* Take(engine::GameObject* parent);

    int nextId_ = 0;
    std::vector<engine::Ref<engine::GameObject>> inactive_;
    std::shared_ptr<const engine::Prefab> templateObject_;
};

// The mark of a copy made by a pool: the pool it goes back to.
class PoolIdentify : public engine::Component {
public:
    Pool* pool = nullptr;
};

// The game's object pool: scene objects that come and go often are taken
// from one pool per template and given back instead of being destroyed.
// Given-back copies wait, inactive, under the pool manager's own object.
class SmartPool : public engine::Manager<SmartPool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 5;

    engine::GameObject& Container() const { return gameObject(); }

    // Gives the template a pool unless it has one (the size of an existing
    // pool is left as it is).
    void Init(const std::shared_ptr<const engine::Prefab>& templateObject, int size);
    engine::GameObject* Spawn(const std::shared_ptr<const engine::Prefab>& templateObject,
                              engine::Vec2 position, float rotation);
    engine::GameObject* Spawn(const std::shared_ptr<const engine::Prefab>& templateObject,
                              engine::GameObject* parent);
    // Gives a pooled copy back to its pool; an object that did not come from
    // a pool is only deactivated.
    void Despawn(engine::GameObject* object);
    // Fills the template's pool with `quantity` inactive copies.
    void Preload(const std::shared_ptr<const engine::Prefab>& templateObject, int quantity);

    // The template's pool, or null before its first use.
    Pool* PoolOf(const engine::Prefab* templateObject) const;

private:
    Pool* Ready(const std::shared_ptr<const engine::Prefab>& templateObject);

    std::map<const engine::Prefab*, std::unique_ptr<Pool>> pools_;
};
