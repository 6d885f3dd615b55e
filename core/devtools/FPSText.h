#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The testers' frame-rate label: every `updateInterval` seconds it shows the
// average frame rate of the frames since, as "59.94 FPS", red below 10,
// yellow below 30 and green from 30 up. It counts real frame time, so it
// keeps measuring while the game stands still (time scale 0). It hides
// itself unless the developer tools are available (DeveloperTools).
class FPSText : public engine::Component {
public:
    float updateInterval = 0.5f;
    float accum = 0;  // frame rates summed since the last update
    int frames = 0;
    float timeleft = 0;
    engine::Ref<engine::Text> txtFPS;

    // A label on a dark pill, pinned at `anchor` of `parent`.
    static FPSText* Create(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position);
    // The label's colour for a frame rate.
    static engine::Color ColorFor(float fps);

protected:
    void Start() override;
    void Update() override;
};
