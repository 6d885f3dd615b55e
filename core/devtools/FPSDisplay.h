#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The testers' frame-time overlay at the top left of every screen: the
// smoothed frame time and its frame rate ("16.7 ms (60 fps)") in white, and
// under it the game's version in red. The frame time moves a tenth of the
// way to each real frame's time. It shows only while the developer tools are
// available (DeveloperTools), which the backend may decide after start.
class FPSDisplay : public engine::Component {
public:
    std::string Version;
    float deltaTime = 0;  // smoothed real frame time, seconds
    engine::Ref<engine::Text> txtFrameTime;
    engine::Ref<engine::Text> txtVersion;

    // The overlay on its own canvas above every scene, for the whole run.
    static FPSDisplay* Create();

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> lines_;  // both texts, hidden for non-testers
};
