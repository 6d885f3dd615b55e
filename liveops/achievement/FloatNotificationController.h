#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine
class DisplayItem;

// The board screen's achievement toast: it slides in from the right with the
// mission's icon and its progress (a tick once reached), pulses when another
// progress arrives while it shows, and slides away two seconds after the
// last one.
class FloatNotificationController : public engine::Component {
public:
    static constexpr float kShownX = 380;
    static constexpr engine::Vec2 kHiddenPosition{790, 604.3f};
    static constexpr double kShowSeconds = 2;

    engine::Ref<DisplayItem> icon;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::GameObject> goTick;
    engine::Ref<engine::CanvasGroup> group;
    std::string iconName;
    int showCount = 0;  // toasts now on screen

    // A hidden toast at the right edge of `screen`.
    static FloatNotificationController* Create(engine::GameObject* screen);

    void OnShow(int achievementID, int count, int target);
    engine::Routine IShow(int achievementID, int count, int target);
};
