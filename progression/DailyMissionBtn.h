#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// The button that opens the daily missions, with a badge while something
// can be claimed. It shows only once the feature is open; the top bar's copy
// also hides in the restaurant, which has its own.
class DailyMissionBtn : public engine::Component {
public:
    engine::Ref<engine::GameObject> goNotification;
    // The tutorial that points at the button when the feature opens (unset
    // until built).
    std::shared_ptr<const engine::Prefab> pfDailyMissionTutorial;
    bool IsOnTopBar = false;

    // A round button named "BtnDailyMission" at `position` from the centre of `parent`.
    static DailyMissionBtn* Create(engine::GameObject* parent, engine::Vec2 position, float size,
                                   bool onTopBar);
    // Every mission button shows its badge exactly when `active`.
    static void ShowBadges(bool active);

    void OnBtnClick();
    // Shows the button and starts its tutorial (when the feature has just opened).
    void CheckTutorial();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
