#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// A toast: shows a text for 2.5 s ("NotiOn"), then fades away ("NotiOff")
// and hides 0.3 s later, on game time. Showing it again restarts its time.
class InGameNotification : public engine::Component {
public:
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Text> txtNotification;
    bool isClosing = false;

    // A hidden toast, a dark pill across the top of `parent`'s screen.
    static InGameNotification* Create(engine::GameObject* parent);

    void OnShow(const std::string& text);
    // Nothing while already closing.
    void OnHide();
    // Hides the toast's object.
    void Disable();

private:
    engine::Routine After(double seconds, void (InGameNotification::*then)());

    engine::RoutineHandle scheduled_;
};
