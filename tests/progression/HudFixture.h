#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"

namespace engine {
class GameObject;
}
class TopBarController;
class UIController;

// A screen with the top bar and the UI hub over the game's core managers, the
// object pool, audio and the amount tables, on a fresh player record with a
// small item catalogue.
class HudFixture : public ::testing::Test {
public:
    HudFixture();

    testing_support::TestWorld w;
    testing_support::GameScene scene{w, true};
    TopBarController* top = nullptr;
    UIController* hub = nullptr;
    engine::GameObject* screen = nullptr;
    engine::GameObject* playButton = nullptr;

    DataController& data() { return *scene.data; }
    GameData& record() { return data().GetGameData(); }
    // Active objects named `name` in the fly-in layer.
    int FlyingCount(const std::string& name) const;
};
