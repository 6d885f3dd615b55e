/*
 * Wraps a Bullet world of static and movable boxes behind the engine's own interfaces, and adds a
 * perspective camera that maps world points to the viewport. PhysicsWorld owns the boxes and hands
 * out plain pointers to them. Step advances Bullet once and then lets each movable box judge
 * whether it has come to rest. Stepping can be done by hand or by a frame hook set up through
 * AttachTo.
 */
#include "engine/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Application.h"

namespace engine {

namespace {

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Bullet's quaternion constructor takes w last and glm's takes it first, hence the different
// orders in the two conversions.
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// A movable box registered in the world exactly while enabled_ is true. It has its own sleeping
// flag and timer: Settle puts it to rest, and changing its pose, velocity or mode wakes it.
class BulletBox final : public RigidBox {
public:
    BulletBox(btDiscreteDynamicsWorld& world, const glm::vec3& halfExtents,
              const BodySettings& settings)
        : world_(world), halfExtents_(halfExtents), shape_(ToBt(halfExtents)) {
        btVector3 inertia(0, 0, 0);
        shape_.calculateLocalInertia(settings.mass, inertia);
        // No motion state is given, so the pose is read from and written to the body's world
        // transform directly.
        btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, &shape_, inertia);
        info.m_friction = settings.material.friction;
        info.m_restitution = settings.material.restitution;
        info.m_linearDamping = settings.linearDamping;
        info.m_angularDamping = settings.angularDamping;
        body_ = std::make_unique<btRigidBody>(info);
        // Kept because the kinematic mode sets the body's mass and inertia to zero and must be
        // able to restore them.
        mass_ = settings.mass;
        inertia_ = inertia;
        // Resting is judged here (see Settle), not by the library's own clock.
        body_->setSleepingThresholds(0, 0);
        world_.addRigidBody(body_.get());
    }
    ~BulletBox() override {
        if (enabled_) world_.removeRigidBody(body_.get());
    }

    glm::vec3 position() const override { return ToGlm(body_->getWorldTransform().getOrigin()); }
    glm::quat rotation() const override { return ToGlm(body_->getWorldTransform().getRotation()); }
    void SetPose(const glm::vec3& position, const glm::quat& rotation) override {
        btTransform t(ToBt(glm::normalize(rotation)), ToBt(position));
        body_->setWorldTransform(t);
        // Bullet derives a kinematic body's velocity from the gap between these two poses. Setting
        // both makes the move a jump without speed.
        body_->setInterpolationWorldTransform(t);
        // Contacts cached at the old pose would push the body on the next step.
        if (btBroadphaseProxy* proxy = body_->getBroadphaseHandle()) {
            world_.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
                proxy, world_.getDispatcher());
        }
        Wake();
    }
    glm::vec3 linearVelocity() const override { return ToGlm(body_->getLinearVelocity()); }
    glm::vec3 angularVelocity() const override { return ToGlm(body_->getAngularVelocity()); }
    void SetVelocities(const glm::vec3& linear, const glm::vec3& angular) override {
        body_->setLinearVelocity(ToBt(linear));
        body_->setAngularVelocity(ToBt(angular));
        Wake();
    }
    void AddVelocityChangeAt(const glm::vec3& deltaV, const glm::vec3& point) override {
        if (kinematic_) return;
        const btVector3 arm = ToBt(point) - body_->getWorldTransform().getOrigin();
        // Scaling by mass makes the change of linear velocity independent of it: mass 2 and deltaV
        // 3 give an impulse of 6, which is 3 again once divided by the mass. The arm from the
        // centre adds spin.
        body_->applyImpulse(ToBt(deltaV) * mass_, arm);
        Wake();
    }
    bool kinematic() const override { return kinematic_; }
    void SetKinematic(bool kinematic) override {
        if (kinematic == kinematic_) return;
        kinematic_ = kinematic;
        // Bullet picks collision groups and gravity for a body when it is added, so the body
        // leaves the world before its mode changes and rejoins afterwards.
        if (enabled_) world_.removeRigidBody(body_.get());
        if (kinematic) {
            body_->setMassProps(0, btVector3(0, 0, 0));
            body_->setCollisionFlags(body_->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            body_->setLinearVelocity({0, 0, 0});
            body_->setAngularVelocity({0, 0, 0});
        } else {
            body_->setMassProps(mass_, inertia_);
            body_->setCollisionFlags(body_->getCollisionFlags() &
                                     ~btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        // The world-space inertia is cached in the body and has to follow the new mass properties.
        body_->updateInertiaTensor();
        if (enabled_) world_.addRigidBody(body_.get());
        Wake();
    }
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        if (enabled) {
            world_.addRigidBody(body_.get());
            Wake();
        } else {
            world_.removeRigidBody(body_.get());
        }
    }
    bool sleeping() const override { return sleeping_; }
    glm::vec3 halfExtents() const override { return halfExtents_; }

    // After a step: a free body slower than the thresholds for their delay
    // goes to sleep, still.
    void Settle(const SleepSettings& sleep, float seconds) {
        if (kinematic_ || sleeping_ || !enabled_) return;
        const bool slow = body_->getLinearVelocity().length() < sleep.linear &&
                          body_->getAngularVelocity().length() < sleep.angular;
        // Slow time must be unbroken, as one faster step resets it. With a delay of 1 and steps of
        // 0.25, the box sleeps after the fourth slow step.
        restSeconds_ = slow ? restSeconds_ + seconds : 0;
        if (restSeconds_ < sleep.delay) return;
        sleeping_ = true;
        // Clears the last slow drift, so the box does not resume it on waking.
        body_->setLinearVelocity({0, 0, 0});
        body_->setAngularVelocity({0, 0, 0});
        body_->forceActivationState(ISLAND_SLEEPING);
    }

private:
    void Wake() {
        sleeping_ = false;
        restSeconds_ = 0;
        // Forced because Bullet's plain setter ignores changes to a body marked
        // DISABLE_DEACTIVATION, which would leave a formerly kinematic box in that state.
        // kinematic_ must already hold the new mode here.
        body_->forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body_->activate(true);
    }

    btDiscreteDynamicsWorld& world_;
    glm::vec3 halfExtents_;
    // Declared before body_, which points to it, so that the body is destroyed first.
    btBoxShape shape_;
    std::unique_ptr<btRigidBody> body_;
    float mass_ = 1;
    btVector3 inertia_{0, 0, 0};
    bool kinematic_ = false;
    bool enabled_ = true;
    bool sleeping_ = false;
    float restSeconds_ = 0;
};

class BulletStaticBox final : public StaticBox {
public:
    BulletStaticBox(btDiscreteDynamicsWorld& world, const glm::vec3& centre,
                    const glm::vec3& halfExtents, const PhysicsMaterial& material)
        : world_(world), shape_(ToBt(halfExtents)) {
        // A mass of zero is what makes a Bullet body static.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape_);
        info.m_friction = material.friction;
        info.m_restitution = material.restitution;
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(ToBt(centre));
        body_ = std::make_unique<btRigidBody>(info);
        world_.addRigidBody(body_.get());
    }
    ~BulletStaticBox() override {
        if (enabled_) world_.removeRigidBody(body_.get());
    }
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        if (enabled) {
            world_.addRigidBody(body_.get());
        } else {
            world_.removeRigidBody(body_.get());
        }
    }

private:
    btDiscreteDynamicsWorld& world_;
    btBoxShape shape_;
    std::unique_ptr<btRigidBody> body_;
    bool enabled_ = true;
};

}  // namespace

// Member order matters: the world points to the four parts above it, and the boxes refer to the
// world, so destruction in reverse order releases users before what they use.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<BulletStaticBox>> statics;
    std::vector<std::unique_ptr<BulletBox>> boxes;
    Application* app = nullptr;
    int hook = -1;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // The hook captures `this`, so it must go before anything else is torn down. The boxes then
    // leave a world that still exists.
    Detach();
    impl_->boxes.clear();
    impl_->statics.clear();
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    impl_->world.setGravity(ToBt(gravity));
}

StaticBox* PhysicsWorld::AddStaticBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                      const PhysicsMaterial& material) {
    impl_->statics.push_back(
        std::make_unique<BulletStaticBox>(impl_->world, centre, halfExtents, material));
    // The pointer stays valid while the list grows, since the list holds owning pointers and not
    // the boxes themselves. The same goes for AddBox.
    return impl_->statics.back().get();
}

RigidBox* PhysicsWorld::AddBox(const glm::vec3& halfExtents, const BodySettings& settings) {
    impl_->boxes.push_back(std::make_unique<BulletBox>(impl_->world, halfExtents, settings));
    return impl_->boxes.back().get();
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0) return;
    // One internal step of exactly `seconds`: the same throw always takes
    // the same path.
    impl_->world.stepSimulation(seconds, 0, seconds);
    // Runs after the step, so that rest is judged by the velocities the step has just produced.
    for (auto& box : impl_->boxes) box->Settle(sleep, seconds);
}

void PhysicsWorld::AttachTo(Application& app) {
    // Detaching first leaves at most one hook, so a second call cannot double the steps. The
    // application must live until Detach, which calls back into it.
    Detach();
    impl_->app = &app;
    impl_->hook = app.AddFrameHook(FramePhase::FixedStep, [this, &app] {
        if (autoSimulation) Step(static_cast<float>(app.fixedDeltaTime()));
    });
}

void PhysicsWorld::Detach() {
    if (impl_->app) impl_->app->RemoveFrameHook(impl_->hook);
    impl_->app = nullptr;
    impl_->hook = -1;
}

glm::mat4 PerspectiveCamera::ViewProjection() const {
    // A viewport without height uses a square aspect instead of dividing by zero.
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;
    return glm::perspective(glm::radians(fieldOfView), aspect, 0.1f, 200.0f) *
           glm::lookAt(eye, target, up);
}

glm::vec3 PerspectiveCamera::Projection::Project(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    // Points at or behind the eye have no usable projection and are marked by a z of -1.
    if (clip.w <= 1e-6f) return {0, 0, -1};
    // x and y are measured from the viewport's centre and z is the depth in front of the eye. In a
    // viewport 800 wide, clip.x = 1 with clip.w = 2 gives x = 200.
    return {clip.x / clip.w * viewport.x / 2, clip.y / clip.w * viewport.y / 2, clip.w};
}

}  // namespace engine
