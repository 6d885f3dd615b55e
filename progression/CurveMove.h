#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

// Canvas units per world unit of the fly-ins' offsets and scatter.
inline constexpr float kFlyUnit = 100;

// The mover of every flying icon: an optional pop-in with a little scatter,
// a delay, a short wind-up away from the target, then an accelerating flight
// along a sideways curve onto the target; on arrival its action runs and the
// icon goes a frame later (or stays inactive for its pool).
class CurveMove : public engine::Component {
public:
    // Sideways offset (in world units) as a function of flight progress 0..1;
    // none flies straight.
    std::function<float(float)> animationCurve;
    engine::Vec2 destination{};
    engine::Vec2 start{};
    float duration = 1;
    std::function<void()> CallBack;
    float Delay = 0;
    bool moveRandomPost = true;  // pop in and scatter before the delay
    bool isPooling = false;      // the icon belongs to the object pool

    // Places the icon at `startPos` and starts the flight to `target`.
    void SetUpData(engine::Vec2 target, engine::Vec2 startPos, float duration, float delayTime,
                   std::function<void()> callBack, bool moveRandomPost, bool isPooling);

    // Progress grows by frame time x g, g by kAcceleration a frame from 0.
    static constexpr float kAcceleration = 0.12f;
    static constexpr float kWindUpSeconds = 0.2f;

private:
    engine::Routine Entry();
    engine::Routine Move();
};

// The fly-ins' sideways curve: a gentle arc that starts and ends on the
// straight line, so the icon lands exactly on its target.
float FlyInArc(float progress);

// The world position of an object; the origin when there is none.
engine::Vec2 WorldPositionOf(const engine::GameObject* object);

// The layer the fly-ins of the current scene fly in, over its popups.
engine::GameObject* FlyInLayer();
// A flying icon of `iconName` (a sprite of the item icon atlas) at world
// position `at`, with its mover.
CurveMove* CreateFlyIcon(const std::string& name, const std::string& iconName, engine::Vec2 at,
                         float scale, engine::GameObject* parent = nullptr);
