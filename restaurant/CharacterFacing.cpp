/*
 * Turns a velocity or an offset into the angle and flip of the character's animator.
 */
#include "restaurant/CharacterFacing.h"

#include <cmath>
#include <numbers>

#include "core/presentation/SkeletonControllers.h"

void CharacterFacing::Show(SkeletonAnimatorController& character, engine::Vec2 velocity,
                           bool& targetFlip) {
    const float speed = velocity.Length();
    character.SetFloat(kSpeed, speed);
    // Standing resets the angle but keeps the last flip.
    if (speed == 0) {
        character.SetFloat(kAngle, kStandingAngle);
        return;
    }
    // Too slow for a steady heading, so angle and flip stay.
    if (speed <= 0.01f) return;
    // Degrees from the heading to the right axis, clockwise on screen
    // positive: heading down is +90.
    const float angle = -std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi_v<float>;
    const float off = std::fabs(angle);
    // Between 89 and 91 degrees the old flip holds, so walking almost straight up or down doesn't
    // make the character flicker.
    if (off > 91) targetFlip = true;
    if (off < 89) targetFlip = false;
    if (targetFlip != character.isFlip) character.SetFlip(targetFlip);
    // Heading straight down gives 90 degrees, hence 0.5.
    character.SetFloat(kAngle, angle / 180);
}

void CharacterFacing::FaceTowards(SkeletonAnimatorController& character, engine::Vec2 offset) {
    character.SetFloat(kAngle, offset.y < 0 ? kStandingAngle : -kStandingAngle);
    character.SetFlip(offset.x < 0);
}
