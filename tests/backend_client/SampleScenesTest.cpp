#include <gtest/gtest.h>

#include "TestWorld.h"
#include "backend_client/samples/MailBoxDemo.h"
#include "backend_client/samples/SampleScenes.h"
#include "engine/Camera.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

using testing_support::TestWorld;

namespace {

TEST(SampleScenes, TheMailBoxScenesCloseButtonLeadsBackToTheMainDemo) {
    TestWorld world;
    ZTR::Samples::RegisterSampleScenes(world.world());
    world.world().LoadSceneNow(ZTR::Samples::kMailBoxScene, engine::LoadSceneMode::Single);
    world.Frame();
    engine::GameObject* back = world.world().FindActiveObject("Back");
    ASSERT_TRUE(back && back->parent());
    auto* parts = back->parent()->GetComponent<ZTR::Samples::MailBoxUIManager>();
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->buttonClose.Get(), back->GetComponent<engine::Button>());

    engine::GameObject& close = parts->buttonClose->gameObject();
    world.Tap(engine::WorldToScreenPoint(close, close.transform().Position()));
    world.Frames(3);
    ASSERT_TRUE(engine::SceneManager::GetActiveScene());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), ZTR::Samples::kMainScene);
}

}  // namespace
