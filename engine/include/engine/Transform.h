#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, scale and rotation (degrees, counter-clockwise) of a GameObject
// relative to its parent. The hierarchy itself lives on GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec2 localPosition{};
    Vec2 localScale{1, 1};
    float localRotation = 0;

    Vec2 Position() const;  // world position
    void SetPosition(Vec2 world);
    Vec2 LossyScale() const;
    float Rotation() const;  // world rotation
    void SetRotation(float worldDegrees);

    // Maps a point from this object's local space to world space and back.
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;

private:
    GameObject& owner_;
};

}  // namespace engine
