#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}  // namespace engine

// The dice event's end panel: the points the closed zone made and the energy
// they brought.
class Event1001EndPanelController : public engine::Component {
public:
    engine::Ref<engine::Text> txtPoint;
    engine::Ref<engine::Text> txtEnergy;
    std::function<void()> callBack;

    // Opens the panel for `point` points over the scene shown; `callBack`
    // runs once it is closed.
    static Event1001EndPanelController* Spawn(int point, std::function<void()> callBack);
    // The energy `point` points brought: a hundredth, 10 to 500.
    static int EnergyOf(int point);

    void Init(int point, std::function<void()> onClose);
    void OnClickClose();

private:
    engine::Routine CloseLater();
    bool closing_ = false;
};
