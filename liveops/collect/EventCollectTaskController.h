#pragma once

#include "core/ITimer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Text;
}  // namespace engine
class DisplayItem;

// The collect points card: points towards the next prize, its bar and
// icon, a claim mark once it is reached, and the countdown; a tap opens the
// prize track.
class EventCollectTaskController : public engine::Component, public ITimer {
public:
    static constexpr float kBarWidth = 367;

    engine::Ref<engine::Text> txtPoint;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::GameObject> imgProgress;
    engine::Ref<DisplayItem> imgReward;
    engine::Ref<engine::GameObject> goClaim;
    engine::Ref<engine::GameObject> goProgress;
    engine::Ref<engine::SkeletonAnimation> sgNPC;
    bool isAddPoint = false;
    int point = 0;
    int pointLevel = 0;

    // The card as the button "CollectPoints" under `parent` at `at`.
    static EventCollectTaskController* Create(engine::GameObject* parent, engine::Vec2 at);

    void UpdateData(bool isUpdateAnim);
    void OnAddPoint();
    void OnClick();
    void OnTick() override;
    void OnAddTime(int) override {}
    bool IsNull() const override { return IsDestroying() || !IsAlive(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
