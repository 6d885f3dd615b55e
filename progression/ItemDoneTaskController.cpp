/*
 * Builds the flying item prop in code and launches it at a target. BuildProp puts the image,
 * DisplayItem, CurveMove and controller on one object, and both templates run it, so they differ
 * in name alone. The set-up methods look those neighbours up when called and skip one that is
 * absent. The controller animates only the scale; the flight, and the caller's callback with it,
 * is handed to CurveMove.
 */
#include "progression/ItemDoneTaskController.h"

#include "core/ui/DisplayItem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"
#include "progression/CurveMove.h"

namespace {

constexpr float kPropSize = 160;
constexpr float kPropScale = 0.7f;

void BuildProp(engine::GameObject& prop) {
    auto* rect = prop.AddComponent<engine::RectTransform>();
    rect->SetSize({kPropSize, kPropSize});
    auto* image = prop.AddComponent<engine::Image>();
    image->raycastTarget = false;
    prop.AddComponent<DisplayItem>()->image = image;
    prop.AddComponent<CurveMove>()->animationCurve = FlyInArc;
    prop.AddComponent<ItemDoneTaskController>();
    prop.transform().localScale = {kPropScale, kPropScale};
}

}  // namespace

std::string ItemDoneTaskController::IconOf(const std::string& itemID) {
    if (itemID == "Coin") return "icon_gold";
    if (itemID == "Gem") return "icon_Gem";
    if (itemID == "Energy") return "icon_Energy";
    if (itemID == "Exp") return "icon_Exp";
    return "icon_" + itemID;
}

void ItemDoneTaskController::ShowIcon(const std::string& ItemID) {
    if (auto* display = gameObject().GetComponent<DisplayItem>())
        display->SetUpData(IconOf(ItemID), "", true);
}

void ItemDoneTaskController::SetUpData(const std::string& ItemID, engine::Vec2 target,
                                       std::function<void()> callback, bool ajustSpawnPos,
                                       bool isPooling) {
    ShowIcon(ItemID);
    engine::Transform& t = transform();
    const engine::Vec2 scale = t.localScale;
    // The resting scale is read before it is zeroed, because the pop has to end on it: a prop
    // resting at 0.7 grows from 0 to 0.84, holds for 0.3 s and settles back at 0.7.
    t.localScale = {0, 0};
    engine::TweenManager& tweens = engine::Tweens();
    engine::Sequence pop = tweens.NewSequence();
    pop.Append(tweens.Scale(t, scale * 1.2f, 0.3).SetEase(engine::Ease::OutQuad));
    pop.AppendInterval(0.3);
    pop.Append(tweens.Scale(t, scale, 0.2).SetEase(engine::Ease::OutQuad));
    pop.SetOwner(this);
    engine::Vec2 offset{};
    if (ajustSpawnPos) {
        engine::Random& random = engine::Random::Shared();
        offset = engine::Vec2{random.Range(-1.5f, 0.0f), random.Range(0.0f, 1.5f)} * kFlyUnit;
    }
    if (auto* mover = gameObject().GetComponent<CurveMove>()) {
        // The offset stays zero unless ajustSpawnPos asked for one. With no CurveMove on the
        // object nothing flies and the callback is dropped without being called.
        mover->SetUpData(target, t.Position() + offset, 1, 0.3f, std::move(callback), false,
                         isPooling);
    }
}

void ItemDoneTaskController::SetUpDataAjust(const std::string& ItemID, engine::Vec2 target,
                                            std::function<void()> callback) {
    ShowIcon(ItemID);
    if (auto* mover = gameObject().GetComponent<CurveMove>()) {
        mover->SetUpData(target, transform().Position(), 1, 0.3f, std::move(callback), true, true);
    }
}

const std::shared_ptr<const engine::Prefab>& ItemDoneTaskController::Template() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and callers share one template.
    static const auto prop = std::make_shared<const engine::Prefab>("ItemProp", BuildProp);
    return prop;
}

const std::shared_ptr<const engine::Prefab>& ItemDoneTaskController::PooledTemplate() {
    static const auto prop = std::make_shared<const engine::Prefab>("ItemPropPooled", BuildProp);
    return prop;
}

engine::GameObject* ItemProp::Spawn(engine::Vec2 spawnPos, const std::string& itemId) {
    // The id is used as it stands, without the currency names of IconOf: "Coin" would ask for
    // "icon_Coin" here, not "icon_gold".
    CurveMove* mover = CreateFlyIcon("ItemProp", "icon_" + itemId, spawnPos, kPropScale);
    engine::GameObject& prop = mover->gameObject();
    prop.transform().localRotation = 0;
    prop.AddComponent<ItemProp>()->itemId = itemId;
    return &prop;
}
