#pragma once

#include <memory>

#include "engine/Component.h"

namespace engine {
class Prefab;
}

// The popup that explains the daily orders. Closing it the first time
// starts the tutorial that follows it.
class InfoDailyTaskController : public engine::Component {
public:
    static constexpr float kCloseSeconds = 0.25f;
    static constexpr const char* kTutorialKey = "tut_dailyTask_2";

    // The template of the tutorial after the popup (unset until built).
    std::shared_ptr<const engine::Prefab> Tutorial;

    static InfoDailyTaskController* Spawn();
    void OnHide();

private:
    bool hiding_ = false;
};
