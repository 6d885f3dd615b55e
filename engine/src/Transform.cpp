/*
 * Converts positions, rotations and scales between an object's local space and the world by
 * climbing the chain of parents on every call. Only local values are stored, so moving a parent
 * moves its children with no further update.
 */
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

const Transform* ParentTransform(const Transform& t) {
    GameObject* parent = t.gameObject().parent();
    return parent ? &parent->transform() : nullptr;
}

}  // namespace

Vec2 Transform::LocalToWorld(Vec2 local) const {
    // The order is scale, rotate, move: (1, 0) with scale 2, rotation 90 and position (5, 0)
    // becomes (2, 0), (0, 2), then (5, 2).
    Vec2 p = localPosition + Rotate(local * localScale, localRotation);
    const Transform* parent = ParentTransform(*this);
    return parent ? parent->LocalToWorld(p) : p;
}

Vec2 Transform::WorldToLocal(Vec2 world) const {
    const Transform* parent = ParentTransform(*this);
    // Undoes the outermost parent first, the reverse of LocalToWorld.
    Vec2 p = parent ? parent->WorldToLocal(world) : world;
    Vec2 d = Rotate(p - localPosition, -localRotation);
    // An axis scaled to zero has no inverse, so it yields 0 instead of dividing.
    return {localScale.x != 0 ? d.x / localScale.x : 0, localScale.y != 0 ? d.y / localScale.y : 0};
}

Vec2 Transform::Position() const {
    const Transform* parent = ParentTransform(*this);
    return parent ? parent->LocalToWorld(localPosition) : localPosition;
}

void Transform::SetPosition(Vec2 world) {
    const Transform* parent = ParentTransform(*this);
    localPosition = parent ? parent->WorldToLocal(world) : world;
}

Vec2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform(*this);
    // Multiplies axis by axis and takes no account of rotations in between.
    return parent ? parent->LossyScale() * localScale : localScale;
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform(*this);
    return parent ? parent->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform(*this);
    localRotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

}  // namespace engine
