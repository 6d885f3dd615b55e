#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// Each time its object shows, destroys `Go` (the one set then)
// `DelayMilisec` milliseconds of real time later, also if the object is
// hidden meanwhile.
class DelayDestroy : public engine::Component {
public:
    engine::Ref<engine::GameObject> Go;
    int DelayMilisec = 0;

protected:
    void OnEnable() override;
};
