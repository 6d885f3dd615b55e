#pragma once

#include "engine/Math.h"

class SkeletonAnimatorController;

// How a walking character shows its motion: "Speed" is how fast it goes and
// "Angle" where it heads (right 0, down 0.5, up -0.5, left -1, standing 0.1),
// and it faces left, mirrored, while heading left. Between 89 and 91 degrees
// off the right axis the facing holds, so a walk straight up or down does not
// flicker.
struct CharacterFacing {
    static constexpr const char* kSpeed = "Speed";
    static constexpr const char* kAngle = "Angle";
    static constexpr float kStandingAngle = 0.1f;

    // Shows `velocity` on `character`; `targetFlip` keeps the wanted facing.
    static void Show(SkeletonAnimatorController& character, engine::Vec2 velocity,
                     bool& targetFlip);
    // Turns a standing character towards a point `offset` from it.
    static void FaceTowards(SkeletonAnimatorController& character, engine::Vec2 offset);
};
