#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class TimelinePlayer;
}

// When it starts, shows its object exactly when it is unlocked (from player
// level `Level` on with `WithLevel`, otherwise once task `taskId` is done) and
// hides it otherwise; without the player's data it changes nothing.
class UnlockWithTask : public engine::Component {
public:
    std::string taskId = "0_1_1";
    bool WithLevel = false;
    int Level = 0;

protected:
    void Start() override;
};

// Shown under the same rule as UnlockWithTask. While shown, it plays the
// timeline on its object after a random wait of up to 5 s, then over and over
// holds it just before its end for up to 5 s more (game time).
class InteractiveTimeLine : public engine::Component {
public:
    std::string taskId = "0_1_1";
    bool WithLevel = false;
    int Level = 0;
    engine::Ref<engine::TimelinePlayer> director;

protected:
    void Start() override;

private:
    engine::Routine Loop();
};
