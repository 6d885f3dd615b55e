#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
}  // namespace engine

// For a screen whose canvas fills the display with opaque pixels: once the
// animator on its object has played `showState` through, the root canvases
// under it (a lower sorting order) stop drawing and taking touches, while
// their objects keep running. They draw again from the frame the screen
// leaves that state (it starts closing) or goes away. Canvases shown after
// the cover came stay as they are; the world seen through the main camera
// is not covered.
class ScreenCover : public engine::Component {
public:
    std::string showState = "Appear";

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Shown() const;
    void Cover();
    void Uncover();

    bool covering_ = false;
    std::vector<engine::Ref<engine::Canvas>> hidden_;
};
