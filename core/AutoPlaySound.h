#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

// A sound when its object is shown: each time the object becomes active,
// `Audio` (when set) plays as an effect `delayMilisec` milliseconds later.
class AutoPlaySound : public engine::Component {
public:
    std::string Audio;
    int delayMilisec = 0;

protected:
    void OnEnable() override;

private:
    engine::Routine PlayLater();
};
