#pragma once

#include <memory>

#include "board/ItemType8Config.h"
#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// The marker of a recipe item: the icon of the ingredient it takes, framed
// as ready when that ingredient lies in normal status on either main board.
// It refreshes whenever the board's items change.
class ItemTy8EffectController : public engine::Component, public IMessageHandle {
public:
    ItemType8Config it8c;
    std::shared_ptr<const engine::Prefab> Type8_9EffectCanPutin;
    std::shared_ptr<const engine::Prefab> Type8_9Effect;
    engine::Ref<engine::GameObject> go1;  // the plain marker, while shown
    engine::Ref<engine::GameObject> go2;  // the ready marker, while shown

    void SetUpData(const ItemType8Config& config);
    void SetEffect();
    void Handle(const Message& message) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Shows `shown` (taken from `template` when hidden) and hides `hidden`.
    void Show(engine::Ref<engine::GameObject>& shown,
              const std::shared_ptr<const engine::Prefab>& templateObject,
              engine::Ref<engine::GameObject>& hidden);
};
