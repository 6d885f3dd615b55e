#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "liveops/dice/Event1001Data.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The dice on the event's tray: a throw tumbles them across the felt and
// settles them on the faces chosen beforehand, one second after the throw.
class DiceController : public engine::Component {
public:
    static constexpr double kRollSeconds = 1;

    // The dice images on the tray (two: the second shows for two-dice throws).
    std::vector<engine::Image*> dice;
    // Where two dice come to rest, in the tray's local space (one rests
    // in the middle).
    std::vector<engine::Vec2> restPositions;

    // Throws dice of `type` showing `faces` (one or two) with `force`;
    // `onLanded` runs once they lie still.
    void Roll(EEvent1001Dice type, const std::vector<int>& faces, float force,
              std::function<void()> onLanded);

private:
    engine::Random tumble_ = engine::Random::ForStream("dice1001_tumble");  // the faces in flight

    engine::Routine Tumble(EEvent1001Dice type, std::vector<int> faces, float force,
                           std::function<void()> onLanded);
};
