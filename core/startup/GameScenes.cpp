#include "core/startup/GameScenes.h"

#include <string>

#include "board/BoardScene.h"
#include "core/AutoLoadScene.h"
#include "core/LoadingSceneController.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "core/devtools/BoardTesterTools.h"
#include "core/presentation/SkeletonControllers.h"
#include "core/startup/StartScene.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/World.h"
#include "liveops/dice/Event1001Scene.h"
#include "restaurant/DecorationScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
namespace ui = engine::art::ui;

// Above every screen, the splash included.
constexpr int kCurtainSortingOrder = 200;
// How far a curtain half slides to be out of sight.
constexpr float kCurtainTravel = 600;

// One half of the curtain: cloth with folds and a golden hem on its inner edge.
engine::RectTransform* AddCurtainHalf(GameObject* canvas, const char* name, float side) {
    GameObject* half = engine::CreateUiObject(name, canvas, {0.5f + 0.25f * side, 0.5f},
                                              {side * kCurtainTravel, 0}, {560, 2000});
    engine::AddImage(half, engine::art::kUiAtlas, "rounded_24", Image::Type::Sliced)->color =
        Color::Bytes(0xB3, 0x1B, 0x2E);
    for (int fold = 0; fold < 4; ++fold) {
        GameObject* shade = engine::CreateUiObject("Fold", half, {0.5f, 0.5f},
                                                   {-210.0f + fold * 140, 0}, {46, 2000});
        engine::AddImage(shade, engine::art::kUiAtlas, "rounded_20", Image::Type::Sliced)->color =
            Color(0.35f, 0, 0.05f, 0.35f);
    }
    GameObject* hem = engine::CreateUiObject("Hem", half, {side < 0 ? 1.0f : 0.0f, 0.5f},
                                             {-side * 14, 0}, {28, 2000});
    engine::AddImage(hem, engine::art::kUiAtlas, "rounded_12", Image::Type::Sliced)->color =
        Color::Bytes(0xF2, 0xC2, 0x4B);
    return half->GetComponent<engine::RectTransform>();
}

// The curtain between two scenes: two halves that meet in the middle.
void BuildLoadingScene() {
    GameObject* canvas = engine::CreateCanvas("Curtain", kCurtainSortingOrder);
    engine::RectTransform* left = AddCurtainHalf(canvas, "Left", -1);
    engine::RectTransform* right = AddCurtainHalf(canvas, "Right", 1);
    // How far apart the halves are, from 0 (closed) to 1 (out of sight).
    auto place = [left, right](float openness) {
        left->SetAnchoredPosition({-kCurtainTravel * openness, 0});
        right->SetAnchoredPosition({kCurtainTravel * openness, 0});
    };
    auto* skeleton = canvas->AddComponent<engine::SkeletonAnimation>();
    skeleton->unscaledTime = true;  // it runs while the game stands still
    constexpr float kClose = LoadingSceneController::kCurtainSeconds;
    constexpr float kOpen = 2 * LoadingSceneController::kCurtainSeconds;  // played at double speed
    skeleton->AddClip({"close", kClose, {}, [place](float t) {
                           place(1 - engine::Evaluate(engine::Ease::OutQuad, t / kClose));
                       }});
    skeleton->AddClip({"open", kOpen, {}, [place](float t) {
                           place(engine::Evaluate(engine::Ease::InQuad, t / kOpen));
                       }});
    auto* curtain = canvas->AddComponent<LoadingSceneController>();
    curtain->loadingAnimation = canvas->AddComponent<SkeletonUiAnimationController>();
}

// The restart: a plain backdrop while the game goes back to the restaurant
// through the loading screen.
void BuildResetScene() {
    CreateScreen("Restart", 0, Color::White());
    auto* next = GameObject::Create("AutoLoadScene")->AddComponent<AutoLoadScene>();
    next->sceneName = scene_names::kDecoration;
    next->isCurrentAddressable = false;
    next->isNextAddressable = true;
}

}  // namespace

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(scene_names::kStart, [](engine::Scene&) { BuildStartScene(); });
    world.RegisterScene(scene_names::kDecoration, [](engine::Scene&) { BuildRestaurantScene(); });
    world.RegisterScene(scene_names::kMerge,
                        [](engine::Scene&) { BuildBoardScene(AddBoardTesterTools); });
    world.RegisterScene(scene_names::kEvent1001, [](engine::Scene&) { BuildEvent1001Scene(); });
    world.RegisterScene(scene_names::kLoading, [](engine::Scene&) { BuildLoadingScene(); });
    world.RegisterScene(scene_names::kReset, [](engine::Scene&) { BuildResetScene(); });
}
