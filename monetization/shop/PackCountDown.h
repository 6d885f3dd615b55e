#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Seconds of a level progress pack's window.
inline constexpr double kProgressPackSeconds = 259200;

// The seconds left of an offer that repeats in windows of `lifeTime` seconds
// counted from `start`: always in (0, lifeTime]. `lifeTime` must be positive.
double RepeatingWindowLeft(double lifeTime, double start, double now);

enum class PACK_TYPE { normal = 0, progress = 1 };

// Counts down the time left of a timed pack offer and hides its root when
// the time is up. A normal pack's window starts at the first read of its
// named time stamp and lasts the catalogue's lifetime (repeating when
// `shouldResetPackCountdown`); a progress pack has its 72-hour window.
class PackCountDown : public engine::Component {
public:
    PACK_TYPE packType = PACK_TYPE::normal;
    std::string packId = "halvex.corvane.coinpack1";
    bool shouldResetPackCountdown = false;
    engine::Ref<engine::Text> coundownText;
    engine::Ref<engine::GameObject> countDownRoot;
    float packLifeTime = 0;  // seconds left

    // The seconds left now; 0 (logged) for a pack the catalogue lacks or
    // whose lifetime is not positive.
    double SecondsLeft() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine CountDown();
    void Show();
};
