#pragma once

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

// A headless world with an empty scene and one canvas over the screen, a
// frame in.
class UiTest : public testing::Test {
protected:
    void SetUp() override {
        engine::log::SetEchoToStderr(false);
        scene = &w.OpenEmptyScene();
        canvas = engine::CreateCanvas("Canvas");
        w.Frame();
    }

    testing_support::TestWorld w;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;
};
