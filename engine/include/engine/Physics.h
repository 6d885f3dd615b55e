#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace engine {

class Application;

// Surface of a body: how it grips and how it bounces.
struct PhysicsMaterial {
    float friction = 0.5f;
    float restitution = 0.2f;
};

struct BodySettings {
    float mass = 1;
    PhysicsMaterial material;
    float linearDamping = 0.05f;
    float angularDamping = 0.05f;
};

// A box-shaped rigid body of a PhysicsWorld. Poses are world positions and
// rotations; a kinematic body stays where it is put.
class RigidBox {
public:
    virtual ~RigidBox() = default;

    virtual glm::vec3 position() const = 0;
    virtual glm::quat rotation() const = 0;
    virtual void SetPose(const glm::vec3& position, const glm::quat& rotation) = 0;
    virtual glm::vec3 linearVelocity() const = 0;
    virtual glm::vec3 angularVelocity() const = 0;
    // Setting a velocity wakes the body.
    virtual void SetVelocities(const glm::vec3& linear, const glm::vec3& angular) = 0;
    // An instant change of velocity `deltaV` applied at world point `point`:
    // the centre moves by `deltaV`, and a point off the centre also spins it.
    virtual void AddVelocityChangeAt(const glm::vec3& deltaV, const glm::vec3& point) = 0;
    virtual bool kinematic() const = 0;
    virtual void SetKinematic(bool kinematic) = 0;
    // Has stayed below the world's rest thresholds for its sleep delay; a
    // sleeping body is not moved until a pose or velocity is set.
    virtual bool sleeping() const = 0;
    virtual glm::vec3 halfExtents() const = 0;
    // A body switched off leaves the world (nothing hits it) until switched on.
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// A static box of the world (a table, a wall) that can be switched off.
class StaticBox {
public:
    virtual ~StaticBox() = default;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// Thresholds under which a moving body counts as resting.
struct SleepSettings {
    float linear = 0.15f;  // units per second
    float angular = 0.3f;  // radians per second
    float delay = 0.2f;    // seconds below both before it sleeps
};

// A small 3D rigid-body world stepped by hand (Step) or, while
// `autoSimulation` is on and it is attached to an application, once per
// fixed step of the frame loop.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    SleepSettings sleep;
    bool autoSimulation = true;

    StaticBox* AddStaticBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                            const PhysicsMaterial& material);
    RigidBox* AddBox(const glm::vec3& halfExtents, const BodySettings& settings);
    // Advances the world by `seconds` in one step.
    void Step(float seconds);

    // Steps the world at `app`'s fixed step while `autoSimulation` is on,
    // until the world is destroyed or detached.
    void AttachTo(Application& app);
    void Detach();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A perspective camera for a 3D scene drawn in 2D: maps world points onto
// a screen rectangle of logical units (y up, origin at its centre).
struct PerspectiveCamera {
    glm::vec3 eye{0, 10, 10};
    glm::vec3 target{0, 0, 0};
    glm::vec3 up{0, 1, 0};
    float fieldOfView = 60;  // vertical, degrees
    glm::vec2 viewport{1080, 1920};

    // The camera's mapping as it is now, for projecting many points.
    struct Projection {
        glm::mat4 viewProjection;
        glm::vec2 viewport;
        // The point on the viewport and its depth (greater is farther); depth
        // is negative for points behind the eye.
        glm::vec3 Project(const glm::vec3& world) const;
    };

    glm::mat4 ViewProjection() const;
    Projection projection() const { return {ViewProjection(), viewport}; }
    glm::vec3 Project(const glm::vec3& world) const { return projection().Project(world); }
};

}  // namespace engine
