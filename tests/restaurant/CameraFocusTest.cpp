/*
 * Drives the camera of a small scene through CameraFurnitureFocus and checks where it ends up and
 * when. Focus and FocusPosition return the length of a glide that later frames carry out, while
 * FocusImmediately has moved the camera by the time it returns. The tests therefore run the world
 * between a glide and its check, but compare at once after a jump.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "restaurant/CameraAssign.h"
#include "restaurant/CameraFurnitureFocus.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::TestWorld;

namespace {
struct CameraRig {
    // The scene is emptied before the camera is made, and one frame runs so that the tests begin
    // with components that have already been through a frame.
    CameraRig() {
        w.OpenEmptyScene();
        camera = GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        focus = camera->AddComponent<CameraFurnitureFocus>();
        w.Frame();
    }
    GameObject* At(Vec2 position) {
        GameObject* object = GameObject::Create("Target");
        object->transform().SetPosition(position);
        return object;
    }
    Vec2 CameraAt() const { return camera->transform().Position(); }

    TestWorld w;
    GameObject* camera = nullptr;
    CameraFurnitureFocus* focus = nullptr;
};
}  // namespace

TEST(CameraFurnitureFocus, AMoveTakesTheDistanceOverTheSpeedAndAtMostOneSecond) {
    // Distance over speed, capped at one second: {3, 4} is 5 units away, so speed 10 gives 0.5 s,
    // while 3 units at speed 1 would need 3 s and get 1. Speed 0 also gets the full second instead
    // of a division by zero.
    const struct {
        Vec2 target;
        float speed;
        float seconds;
    } cases[] = {
        {{0.4f, 0}, 1, 0.4f}, {{0, 3}, 1, 1}, {{3, 4}, 10, 0.5f}, {{0, 0}, 1, 0}, {{2, 0}, 0, 1},
    };
    for (const auto& c : cases) {
        CameraRig rig;
        rig.focus->speed = c.speed;
        EXPECT_FLOAT_EQ(rig.focus->Focus(rig.At(c.target)), c.seconds)
            << c.target.x << "," << c.target.y;
        // The extra 0.1 s covers the frame that passes before the glide starts.
        rig.w.RunFor(c.seconds + 0.1);
        EXPECT_NEAR(Vec2::Distance(rig.CameraAt(), c.target), 0, 1e-4);
    }
}

TEST(CameraFurnitureFocus, GlidesLinearlyOnGameTimeAndANewMoveReplacesTheOld) {
    CameraRig rig;
    EXPECT_FLOAT_EQ(rig.focus->Focus(rig.At({0.8f, 0})), 0.8f);
    rig.w.Frame();  // the move starts on the next frame
    rig.w.Frame(0.4);
    EXPECT_NEAR(rig.CameraAt().x, 0.4f, 0.06f) << "half way after half the time";
    // The jump comes with about half the glide left. The second that follows outlasts that rest,
    // so an old move still running would drag the camera back towards x = 0.8.
    rig.focus->FocusImmediately(Vec2{-5, 2});
    rig.w.RunFor(1);
    EXPECT_EQ(rig.CameraAt(), (Vec2{-5, 2}));
    rig.focus->FocusImmediately(rig.At({1, 1}));
    EXPECT_EQ(rig.CameraAt(), (Vec2{1, 1}));
    // A null target is accepted by both calls: the glide reports 0 seconds and the camera stays at
    // {1, 1}.
    rig.focus->FocusImmediately(nullptr);
    EXPECT_EQ(rig.focus->Focus(nullptr), 0);
    EXPECT_EQ(rig.CameraAt(), (Vec2{1, 1}));
}

TEST(CameraFurnitureFocus, FocusPositionLogsWhereItGoesAndStopsTheFollow) {
    CameraRig rig;
    auto* camera = rig.camera->GetComponent<engine::Camera>();
    camera->followTarget = rig.At({9, 9});
    testing_support::LogCapture log;
    EXPECT_FLOAT_EQ(rig.focus->FocusPosition({0, -0.5f}), 0.5f);
    EXPECT_TRUE(log.Contains("FocusPosition (0, -0.5)"));
    EXPECT_FALSE(camera->followTarget);
    rig.w.RunFor(1);
    EXPECT_NEAR(rig.CameraAt().y, -0.5f, 1e-4);
    // A coordinate that is not a number is refused with a length of 0.
    EXPECT_EQ(rig.focus->FocusPosition({NAN, 1}), 0);
}

TEST(CameraFurnitureFocus, TheViewOfAPointInARoomStaysInsideThatRoom) {
    // The view is 9 wide to 16 high, so half height 4.8 means half width 2.7. The room reaches 5.4
    // to each side and 9.6 up and down, which leaves the camera's centre x within 2.7 and y within
    // 4.8 of the middle: -4 becomes -2.7 and -8 becomes -4.8.
    const struct {
        Vec2 target;
        float size;  // the camera's half height
        Vec2 at;
    } cases[] = {
        {{-3, 2}, 9.6f, {0, 0}},      // the view spans the whole room
        {{-4, 2}, 4.8f, {-2.7f, 2}},  // zoomed in, it stops at the left wall
        {{1, -8}, 4.8f, {1, -4.8f}},  // and at the floor's edge
        {{20, 30}, 9.6f, {20, 30}},   // out of every room, it goes where asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        CameraRig rig;
        rig.camera->GetComponent<engine::Camera>()->orthographicSize = c.size;
        rig.camera->AddComponent<CharacterVirtualCameraAssign>()->rooms = {
            engine::Rect{-5.4f, -9.6f, 10.8f, 19.2f}};
        rig.focus->Focus(rig.At(c.target));
        rig.w.RunFor(1.1);
        EXPECT_NEAR(Vec2::Distance(rig.CameraAt(), c.at), 0, 1e-4);
        // Moves the camera off the expected spot first, so that the jump after it has to find the
        // limited position by itself.
        rig.focus->FocusImmediately(Vec2{0.5f, 0.5f});
        rig.focus->FocusImmediately(c.target);
        EXPECT_NEAR(Vec2::Distance(rig.CameraAt(), c.at), 0, 1e-4) << "at once, the same";
    }
}
