/*
 * Computes easing curves from one basic formula per family. Evaluate clamps the time, splits the
 * enum value into family and form, and lets Shape derive the "out" and "in-out" forms from the
 * "in" one. The order of the enum is therefore part of the logic.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// The "in" form of each family; "out" and "in-out" are derived from it.
float Power(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float SineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float ExpoIn(float t) {
    // At 0 the formula would give 2^-10 rather than 0, so the start is handled apart.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float BackIn(float t) {
    // Dips to about -0.1 near t = 0.42 before rising to 1, so results can leave the 0 to 1 range.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float ElasticIn(float t) {
    // Fixes both ends exactly, since the sine formula does not give 0 at the start.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float BounceOut(float t) {
    // n equals d squared, which makes the arcs meet at 1: at t = 2 / d the second arc gives 0.25 +
    // 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    // Four parabolic bounces, each lower than the last.
    auto arc = [&](float centre, float floor) {
        float u = t - centre / d;
        return n * u * u + floor;
    };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}
float BounceIn(float t) {
    return 1 - BounceOut(1 - t);
}

// The order must match the enum's groups, as Evaluate casts a remainder to it.
enum class Form { In, Out, InOut };

template <class In>
float Shape(Form form, float t, In in) {
    switch (form) {
        case Form::In:
            return in(t);
        case Form::Out:
            return 1 - in(1 - t);
        case Form::InOut:
            // Two half-size copies meet at 0.5. For the square, t = 0.25 gives 0.5^2 / 2 = 0.125
            // and t = 0.75 gives 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    // Families are laid out in groups of three (in, out, in-out) after Linear.
    int index = static_cast<int>(ease) - 1;
    // An enum value of 6 gives index 5: remainder 2 is InOut, and quotient 1 is the square family.
    Form form = static_cast<Form>(index % 3);
    switch (index / 3) {
        case 0:
            return Shape(form, t, SineIn);
        case 1:
            return Shape(form, t, [](float x) { return Power(x, 2); });
        case 2:
            return Shape(form, t, [](float x) { return Power(x, 3); });
        case 3:
            return Shape(form, t, [](float x) { return Power(x, 4); });
        case 4:
            return Shape(form, t, [](float x) { return Power(x, 5); });
        case 5:
            return Shape(form, t, ExpoIn);
        case 6:
            return Shape(form, t, BackIn);
        case 7:
            return Shape(form, t, ElasticIn);
        case 8:
            return Shape(form, t, BounceIn);
    }
    return t;
}

}  // namespace engine
