/*
 * Checks the rigid body world by dropping a tilted box and stepping the world, by hand or through
 * an app's frames. A fresh Drop gives each physics case its own world, so no state carries over
 * and positions can be compared exactly where the box must not move. The last test needs no world:
 * it only projects points through a perspective camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "TestWorld.h"
#include "engine/Physics.h"

namespace {

// A box dropped on a thick floor box whose top is at y = 0.
struct Drop {
    engine::PhysicsWorld world;
    engine::StaticBox* floor;
    engine::RigidBox* box;
    Drop() {
        world.SetGravity({0, -25, 0});
        floor = world.AddStaticBox({0, -1, 0}, {5, 1, 5}, {0.6f, 0.2f});
        box = world.AddBox(glm::vec3(0.5f), {1, {0.5f, 0.2f}, 0.1f, 0.2f});
        // The tilt of 0.4 radians keeps the box from landing flat, so it has to topple before it
        // can rest.
        box->SetPose({0, 3, 0}, glm::angleAxis(0.4f, glm::normalize(glm::vec3(1, 0, 1))));
    }
    // Gives back maxSteps when the box never falls asleep, so a smaller result proves that it did.
    // The default allows 1000 * 0.02 = 20 seconds.
    int StepUntilAsleep(int maxSteps = 1000) {
        int steps = 0;
        while (!box->sleeping() && steps < maxSteps) {
            world.Step(0.02f);
            ++steps;
        }
        return steps;
    }
};

}  // namespace

TEST(Physics, ABoxFallsOntoTheTableAndSleeps) {
    Drop drop;
    const int steps = drop.StepUntilAsleep();
    EXPECT_LT(steps, 1000);
    // With half extents of 0.5 on a top at y = 0, a box lying flat has its centre at 0.5.
    EXPECT_NEAR(drop.box->position().y, 0.5f, 0.05f);
    EXPECT_EQ(drop.box->linearVelocity(), glm::vec3(0));
    const glm::vec3 rest = drop.box->position();
    for (int i = 0; i < 20; ++i) drop.world.Step(0.02f);
    EXPECT_EQ(drop.box->position(), rest);  // asleep, it stays put
    drop.box->SetVelocities({0, 5, 0}, glm::vec3(0));
    EXPECT_FALSE(drop.box->sleeping());
}

TEST(Physics, SwitchedOffBoxesAndKinematicBodiesLetThingsBe) {
    Drop drop;
    drop.floor->SetEnabled(false);
    for (int i = 0; i < 50; ++i) drop.world.Step(0.02f);
    // Fifty steps make one second, in which gravity alone takes the box to 3 - 25 / 2 = -9.5.
    EXPECT_LT(drop.box->position().y, -5);  // fell through

    Drop held;
    held.box->SetKinematic(true);
    for (int i = 0; i < 50; ++i) held.world.Step(0.02f);
    EXPECT_EQ(held.box->position(), glm::vec3(0, 3, 0));
    // Disabled while still kinematic, so that it is at no step a free body that gravity could
    // move.
    held.box->SetEnabled(false);
    held.box->SetKinematic(false);
    for (int i = 0; i < 50; ++i) held.world.Step(0.02f);
    EXPECT_EQ(held.box->position(), glm::vec3(0, 3, 0));  // out of the world
}

TEST(Physics, AVelocityChangeOffTheCentreAlsoSpinsAndTheSameThrowRepeats) {
    const auto throwOnce = [] {
        Drop drop;
        drop.box->AddVelocityChangeAt({4, 0, 0}, drop.box->position() + glm::vec3(0, 1, 0));
        EXPECT_NEAR(drop.box->linearVelocity().x, 4, 1e-4);
        EXPECT_GT(glm::length(drop.box->angularVelocity()), 1);
        drop.StepUntilAsleep();
        return std::make_pair(drop.box->position(), drop.box->rotation());
    };
    const auto first = throwOnce();
    const auto second = throwOnce();
    // Compared without tolerance: two fresh worlds given the same throw must agree to the last
    // bit.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

TEST(Physics, AnAttachedWorldStepsAtTheFixedStepWhileAutomatic) {
    testing_support::TestWorld w;
    // Declared after w, so its world is destroyed before the app it attaches to.
    Drop drop;
    drop.world.AttachTo(w.app());
    drop.world.autoSimulation = false;
    w.Frames(10, 0.02);
    EXPECT_EQ(drop.box->position(), glm::vec3(0, 3, 0));
    drop.world.autoSimulation = true;
    w.Frames(10, 0.02);
    EXPECT_LT(drop.box->position().y, 3);
    drop.world.Detach();
    const glm::vec3 at = drop.box->position();
    w.Frames(10, 0.02);
    EXPECT_EQ(drop.box->position(), at);
}

TEST(Physics, TheCameraProjectsItsTargetToTheCentreAndFartherThingsSmaller) {
    engine::PerspectiveCamera camera;
    camera.eye = {0, 10, 10};
    camera.target = {0, 0, 0};
    const glm::vec3 centre = camera.Project({0, 0, 0});
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    // Along the line of sight the point at z = 3 is about 12 units away and the one at z = -3
    // about 16.3.
    const float nearWidth = camera.Project({1, 0, 3}).x - camera.Project({-1, 0, 3}).x;
    const float farWidth = camera.Project({1, 0, -3}).x - camera.Project({-1, 0, -3}).x;
    EXPECT_GT(nearWidth, farWidth);
    const float narrow = nearWidth;
    camera.fieldOfView = 72;
    EXPECT_LT(camera.Project({1, 0, 3}).x - camera.Project({-1, 0, 3}).x, narrow);
    EXPECT_LT(camera.Project({0, 20, 20}).z, 0);  // behind the eye
}
