#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class ScrollView;
}

// The arrow buttons of a horizontal scroll view: each press slides the view
// by a step, a fraction of its scroll range.
class ScrollBtnController : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scrollRect;

    void OnLeftScroll(float step);
    void OnRightScroll(float step);

private:
    // Each press runs its own slide from where the view is now; the position
    // is not held within 0..1.
    void SlideBy(float delta);
};
