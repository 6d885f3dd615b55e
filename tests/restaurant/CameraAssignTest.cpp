/*
 * Checks how the scene's camera is handed to a canvas and how it follows the chef through the
 * restaurant. The canvas test switches components off and on, because the hand-over happens on
 * enabling. The follow tests build a small world with RoomsWithChef, let time run and compare the
 * camera's position with the limits of the chef's room, which depend on the zoom. Both components
 * are also tried with their camera, canvas or character absent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/NavGraph.h"
#include "restaurant/CameraAssign.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/RestaurantCharacters.h"

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using testing_support::TestWorld;

// The sorting fields count only when shouldOverrideSorting is set; until then the canvas keeps its
// order of 3.
TEST(CanvasCameraAssign, EveryEnableHandsTheCanvasToTheMainCameraWithItsSortingWhenAsked) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* first = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    GameObject* object = engine::CreateCanvas("FloorCanvas", 3);
    auto* canvas = object->GetComponent<engine::Canvas>();
    auto* assign = object->AddComponent<CanvasCameraAssign>();
    w.Frame();
    EXPECT_EQ(canvas->renderMode, engine::Canvas::RenderMode::Camera);
    EXPECT_EQ(canvas->worldCamera.Get(), first);
    EXPECT_TRUE(canvas->DrawnInWorld());
    EXPECT_EQ(canvas->planeDistance, 7);
    EXPECT_EQ(canvas->sortingOrder, 3) << "the canvas keeps its own sorting";
    EXPECT_EQ(canvas->sortingLayerName, "Default");

    assign->SetEnabled(false);
    // The second camera can take over only after the first is disabled. Its object has another
    // name, so the choice does not rest on the name "Main Camera".
    first->SetEnabled(false);
    auto* second = GameObject::Create("Other Camera")->AddComponent<engine::Camera>();
    // These values are set while the component is off, since they are read when it is enabled.
    assign->shouldOverrideSorting = true;
    assign->sortingLayerName = "Front";
    assign->sortingOrder = 8;
    assign->SetEnabled(true);
    EXPECT_EQ(canvas->worldCamera.Get(), second);
    EXPECT_EQ(canvas->sortingOrder, 8);
    EXPECT_EQ(canvas->sortingLayerName, "Front");

    // No canvas, or no camera: nothing to hand over, and nothing breaks.
    GameObject::Create("Bare")->AddComponent<CanvasCameraAssign>();
    // With no enabled camera left, enabling again must also clear the old one from the canvas.
    second->SetEnabled(false);
    assign->SetEnabled(false);
    assign->SetEnabled(true);
    EXPECT_FALSE(canvas->worldCamera);
    EXPECT_FALSE(canvas->DrawnInWorld());
    w.Frame();
}

namespace {

// Two rooms side by side, each a 9:16 screen of 10.8 by 19.2 units, and the
// chef walking the floor of the first.
struct RoomsWithChef {
    // Either part can be left out. Without a camera the assigning component is still added, so its
    // own handling of the gap is tested.
    explicit RoomsWithChef(bool withChef = true, bool withCamera = true) {
        w.OpenEmptyScene();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        if (withCamera) {
            camera = cameraObject->AddComponent<engine::Camera>();
            // The orthographic size is half the view's height: 9.6 gives 19.2 units, as tall as
            // the room, and 9.6 * 0.5625 = 5.4 gives half its width.
            camera->orthographicSize = 9.6f;
            cameraObject->AddComponent<CameraFurnitureFocus>();
        }
        assign = cameraObject->AddComponent<CharacterVirtualCameraAssign>();
        assign->rooms = {kFirst, Rect(11.6f, -9.6f, 10.8f, 19.2f)};
        if (withChef) {
            auto graph = std::make_shared<engine::NavGraph>();
            AddRoomWaypoints(*graph, {{-5, -9}, {5, 0}, {}});
            chef = BuildChef(graph, {-4, -8});
        }
        w.Frame();
    }
    // Call this only on a rig built with a camera, as the pointer is not checked.
    Vec2 CameraAt() const { return camera->transform().Position(); }

    static constexpr Rect kFirst{-5.4f, -9.6f, 10.8f, 19.2f};
    TestWorld w;
    engine::Camera* camera = nullptr;
    CharacterVirtualCameraAssign* assign = nullptr;
    GameObject* chef = nullptr;
};

}  // namespace

// The camera's centre must stay half a view away from each wall of the chef's room.
TEST(CharacterVirtualCameraAssign, TheCameraFollowsTheChefWithoutShowingAnythingOutsideHisRoom) {
    RoomsWithChef rig;
    EXPECT_EQ(rig.camera->followTarget.Get(), rig.chef);
    ASSERT_TRUE(rig.camera->followBounds);
    EXPECT_EQ(*rig.camera->followBounds, RoomsWithChef::kFirst);
    rig.w.RunFor(2);
    // The whole room is in view: the camera stays on its centre.
    EXPECT_NEAR(rig.CameraAt().x, 0, 1e-3);
    EXPECT_NEAR(rig.CameraAt().y, 0, 1e-3);

    // Zoomed in, it comes after the chef up to the room's corner and no further.
    rig.camera->orthographicSize = 4.8f;
    rig.w.RunFor(3);
    EXPECT_NEAR(rig.CameraAt().x, -5.4f + 4.8f * 0.5625f, 1e-2);
    EXPECT_NEAR(rig.CameraAt().y, -9.6f + 4.8f, 1e-2);

    // A camera move of the furniture focus ends the follow; its view stays
    // inside the room too.
    rig.camera->gameObject().GetComponent<CameraFurnitureFocus>()->FocusImmediately(Vec2{3, 3});
    rig.w.RunFor(1);
    EXPECT_FALSE(rig.camera->followTarget);
    // The asked x of 3 is cut to 5.4 - 2.7 = 2.7, while y = 3 lies within the limit of 4.8 and is
    // kept.
    EXPECT_NEAR(rig.CameraAt().x, 5.4f - 4.8f * 0.5625f, 1e-3);
    EXPECT_NEAR(rig.CameraAt().y, 3, 1e-3);
}

TEST(CharacterVirtualCameraAssign, DoesNothingWithoutACameraOrACharacter) {
    {
        // The inner block ends this rig and its world before the next one is built.
        RoomsWithChef noChef(false, true);
        noChef.w.RunFor(1);
        EXPECT_FALSE(noChef.camera->followTarget);
        EXPECT_FALSE(noChef.camera->followBounds);
    }
    RoomsWithChef noCamera(true, false);
    noCamera.w.RunFor(1);
    // With no camera to inspect, the check is that a second of running leaves the chef active.
    EXPECT_TRUE(noCamera.chef->activeSelf());
}
