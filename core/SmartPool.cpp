/*
 * Hands out copies of templates and takes them back through one Pool per template. A spawn creates
 * the pool if needed, reuses the live copy given back last, and instantiates only when none is
 * left. Each new copy gets a PoolIdentify mark, which Despawn follows back to the right pool, so
 * callers need not name the template. The marks hold bare Pool pointers; these stay good while the
 * manager lives because pools_ drops no entry.
 */
#include "core/SmartPool.h"

#include <algorithm>
#include <cstdio>

#include "core/ToolHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"

namespace {

// "Name_07", "Name_10", "Name_123".
std::string CopyName(const std::string& templateName, int id) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", id);
    return templateName + suffix;
}

}  // namespace

Pool::Pool(std::shared_ptr<const engine::Prefab> templateObject, int initialQuantity)
    : templateObject_(std::move(templateObject)) {
    // Only reserves room and creates no copies; the clamp keeps a negative quantity from turning
    // into a huge size_t.
    inactive_.reserve(static_cast<size_t>(std::max(0, initialQuantity)));
}

engine::GameObject* Pool::Take(engine::GameObject* parent) {
    while (!inactive_.empty()) {
        engine::GameObject* copy = inactive_.back().Get();
        inactive_.pop_back();
        // A copy may have gone with the scene that held it.
        if (copy && !copy->IsDestroying()) return copy;
    }
    engine::GameObject* copy = templateObject_->Instantiate(parent, false);
    // The number counts copies created, not spawns, so a reused copy keeps its name.
    copy->SetName(CopyName(templateObject_->name(), nextId_++));
    copy->AddComponent<PoolIdentify>()->pool = this;
    return copy;
}

engine::GameObject* Pool::Spawn(engine::Vec2 position, float rotation) {
    engine::GameObject* copy = Take(nullptr);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    copy->SetActive(true);
    return copy;
}

engine::GameObject* Pool::Spawn(engine::GameObject* parent) {
    engine::GameObject* copy = Take(parent);
    copy->SetParent(parent);
    copy->SetActive(true);
    ToolHelper::SetDefaultTransform(copy->transform());
    return copy;
}

void Pool::Despawn(engine::GameObject* object) {
    // A second entry for the same copy would let two later spawns hand out one object.
    bool held =
        std::any_of(inactive_.begin(), inactive_.end(),
                    [&](const engine::Ref<engine::GameObject>& r) { return r.Refers(object); });
    if (!held) inactive_.emplace_back(object);
    object->SetActive(false);
}

void SmartPool::Init(const std::shared_ptr<const engine::Prefab>& templateObject, int size) {
    // The map is keyed by address; the pool's shared pointer keeps the template alive, so no other
    // prefab can take that address.
    if (!templateObject || pools_.count(templateObject.get())) return;
    pools_[templateObject.get()] = std::make_unique<Pool>(templateObject, size);
}

Pool* SmartPool::PoolOf(const engine::Prefab* templateObject) const {
    auto it = pools_.find(templateObject);
    return it == pools_.end() ? nullptr : it->second.get();
}

Pool* SmartPool::Ready(const std::shared_ptr<const engine::Prefab>& templateObject) {
    if (!templateObject) {
        engine::log::Error("the pool was asked for a copy of no template");
        return nullptr;
    }
    Init(templateObject, DEFAULT_POOL_SIZE);
    return PoolOf(templateObject.get());
}

engine::GameObject* SmartPool::Spawn(const std::shared_ptr<const engine::Prefab>& templateObject,
                                     engine::Vec2 position, float rotation) {
    Pool* pool = Ready(templateObject);
    return pool ? pool->Spawn(position, rotation) : nullptr;
}

engine::GameObject* SmartPool::Spawn(const std::shared_ptr<const engine::Prefab>& templateObject,
                                     engine::GameObject* parent) {
    Pool* pool = Ready(templateObject);
    return pool ? pool->Spawn(parent) : nullptr;
}

void SmartPool::Despawn(engine::GameObject* object) {
    if (!object) return;
    auto* mark = object->GetComponent<PoolIdentify>();
    if (!mark || !mark->pool) {
        object->SetActive(false);
        return;
    }
    // Read before the move and written back after it, so the copy keeps its world position
    // whatever the reparenting does.
    engine::Vec2 position = object->transform().Position();
    object->SetParent(&Container());
    object->transform().SetPosition(position);
    mark->pool->Despawn(object);
}

void SmartPool::Preload(const std::shared_ptr<const engine::Prefab>& templateObject, int quantity) {
    Init(templateObject, quantity);
    std::vector<engine::GameObject*> copies;
    // All copies are taken before any goes back; returning each at once would spawn the same one
    // again. With 3 live copies waiting and a quantity of 5, those 3 are reused and 2 are created.
    for (int i = 0; i < quantity; ++i) copies.push_back(Spawn(templateObject, {0, 0}, 0));
    for (engine::GameObject* copy : copies) Despawn(copy);
}
