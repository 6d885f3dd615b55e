/*
 * Checks who gets to see the developer tools and what these then show or do. Availability hangs on
 * the tester flag of the APIController in the scene, and the fast-finish cheat also on a stored
 * preference. The frame rate and frame time labels are driven with frames of known length, so
 * their text can be worked out exactly. The last test runs the whole game start to confirm that
 * clearing the data reaches storage and survives a restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameScene.h"
#include "TestWorld.h"
#include "UiFixture.h"
#include "core/DataController.h"
#include "core/DeveloperTools.h"
#include "core/SceneController.h"
#include "core/devtools/ClearAllDataController.h"
#include "core/devtools/FPSDisplay.h"
#include "core/devtools/FPSText.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "online/APIController.h"

using testing_support::GameStart;
using testing_support::TestWorld;

namespace {

// A screen with the backend facade, whose tester flag the tests set.
class TesterToolsTest : public UiTest {
protected:
    // The base set-up must come first, as it opens the scene that the facade's object is created
    // in; the extra frame lets the component start.
    void SetUp() override {
        UiTest::SetUp();
        api = engine::GameObject::Create("Api")->AddComponent<APIController>();
        w.Frame();
    }
    // Belongs to its game object, so it must not be used once that object has been destroyed.
    APIController* api = nullptr;
};

}  // namespace

TEST_F(TesterToolsTest, TheToolsNeedATesterAndTheFastFinishAlsoItsSwitch) {
    ASSERT_TRUE(DeveloperTools::kBuilt);
    struct Case {
        bool tester;
        const char* cheatPreference;  // null: never set
        bool available;
        bool cheatActive;
    };
    // Order matters: a preference stays stored from one case to the next and nothing removes it,
    // so the two cases without one must come first.
    const Case cases[] = {
        {false, nullptr, false, false}, {true, nullptr, true, false}, {false, "true", false, false},
        {true, "false", true, false},   {true, "true", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tester " << c.tester << ", switch "
                                        << (c.cheatPreference ? c.cheatPreference : "unset"));
        api->isTester = c.tester;
        if (c.cheatPreference) engine::Prefs().SetString("IsCheatActive", c.cheatPreference);
        EXPECT_EQ(DeveloperTools::IsAvailable(), c.available);
        EXPECT_EQ(DeveloperTools::IsCheatActive(), c.cheatActive);
    }
}

TEST_F(TesterToolsTest, WithoutTheBackendFacadeNobodyIsATester) {
    // The switch is turned on so that only the absence of the facade can make both answers false.
    engine::Prefs().SetString("IsCheatActive", "true");
    engine::Object::Destroy(&api->gameObject());
    w.Frame();
    EXPECT_FALSE(DeveloperTools::IsAvailable());
    EXPECT_FALSE(DeveloperTools::IsCheatActive());
}

TEST_F(TesterToolsTest, TheFrameRateLabelAveragesHalfASecondAndColoursTheRate) {
    struct Case {
        double frameSeconds;
        const char* text;
        engine::Color color;
    };
    const Case cases[] = {
        {1.0 / 8, "8.00 FPS", engine::Color(1, 0, 0)},
        {1.0 / 20, "20.00 FPS", engine::Color(1, 0.92f, 0.016f)},
        {1.0 / 60, "60.00 FPS", engine::Color(0, 1, 0)},
    };
    api->isTester = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FPSText* fps = FPSText::Create(canvas, {0.5f, 0.5f}, {});
        // Half a second takes 4 frames at 1/8 s and 10 at 1/20 s. The extra frame makes up for a
        // quotient that rounding leaves just below a whole number and the cast then cuts down.
        w.Frames(static_cast<int>(0.5 / c.frameSeconds) + 1, c.frameSeconds);
        EXPECT_EQ(fps->txtFPS->text, c.text);
        EXPECT_EQ(fps->txtFPS->color, c.color);
        engine::Object::Destroy(&fps->gameObject());
    }
}

TEST_F(TesterToolsTest, TheFrameRateLabelChangesOncePerInterval) {
    api->isTester = true;
    FPSText* fps = FPSText::Create(canvas, {0.5f, 0.5f}, {});
    // Three frames make 0.375 s, still short of the half-second interval, so the label is empty.
    // The fourth completes it: 4 frames in 0.5 s are 8.00, and both counters start over. Eighths
    // are exact in binary, so the sum hits 0.5 without rounding.
    w.Frames(3, 0.125);
    EXPECT_EQ(fps->txtFPS->text, "");
    EXPECT_EQ(fps->frames, 3);
    w.Frame(0.125);
    EXPECT_EQ(fps->txtFPS->text, "8.00 FPS");
    EXPECT_EQ(fps->frames, 0);
    EXPECT_FLOAT_EQ(fps->timeleft, 0.5f);
}

TEST_F(TesterToolsTest, TheFrameRateLabelMeasuresWhileTheGameStandsStill) {
    api->isTester = true;
    FPSText* fps = FPSText::Create(canvas, {0.5f, 0.5f}, {});
    w.Frame();
    engine::Time::SetTimeScale(0);
    // Slightly more than one interval at time scale 0; the label can only fill if it measures
    // unscaled time.
    w.RunFor(0.55);
    EXPECT_EQ(fps->txtFPS->text, "60.00 FPS");
}

TEST_F(TesterToolsTest, TheFrameRateLabelHidesFromPlayers) {
    // The tester flag keeps its default here, and the label deactivates its own object without
    // writing any text.
    FPSText* fps = FPSText::Create(canvas, {0.5f, 0.5f}, {});
    w.RunFor(1);
    EXPECT_FALSE(fps->gameObject().activeSelf());
    EXPECT_EQ(fps->txtFPS->text, "");
}

TEST_F(TesterToolsTest, TheFrameTimeOverlayShowsOnceTheBackendNamesATester) {
    FPSDisplay* display = FPSDisplay::Create();
    display->Version = "1.2.3";
    w.Frame();
    EXPECT_FALSE(display->txtFrameTime->gameObject().activeInHierarchy());
    // The smoothed time moves a tenth of the way to each frame's time.
    EXPECT_FLOAT_EQ(display->deltaTime, 0.1f / 60);
    api->isTester = true;
    // Some 180 frames shrink the remaining gap by a factor of 0.9 each, far below the tolerance;
    // 1/60 s then reads as 16.7 ms.
    w.RunFor(3);
    EXPECT_TRUE(display->txtFrameTime->gameObject().activeInHierarchy());
    EXPECT_NEAR(display->deltaTime, 1 / 60.0, 1e-4);
    EXPECT_EQ(display->txtFrameTime->text, "16.7 ms (60 fps)");
    EXPECT_EQ(display->txtVersion->text, "Version: 1.2.3");
    EXPECT_EQ(display->txtVersion->color, engine::Color(1, 0, 0));
}

TEST(ClearAllDataTest, NoClosesThePopupAndYesStartsANewGameThroughTheRestart) {
    engine::log::SetEchoToStderr(false);
    TestWorld w;
    GameStart start{w};
    w.RunFor(8);
    DataController& data = *DataController::Instance();
    ASSERT_TRUE(data.isInitData);
    data.SetLevel(7);
    data.SetGem(999);

    ClearAllDataController* popup = ClearAllDataController::Spawn();
    w.Frame();
    engine::GameObject* no = &popup->gameObject();
    // Watches the popup through its closing: it is still there after 0.35 s and gone by 0.45 s.
    engine::Ref<engine::GameObject> closing = no;
    popup->OnClickNo();
    w.RunFor(0.35);
    EXPECT_TRUE(closing);
    w.RunFor(0.1);
    EXPECT_FALSE(closing);
    EXPECT_EQ(data.Level(), 7);

    popup = ClearAllDataController::Spawn();
    w.Frame();
    popup->OnClickYes();
    // The data is reset within the click itself, before another frame runs, while the scene change
    // it starts still needs time.
    EXPECT_EQ(data.Level(), 1);
    EXPECT_NE(data.Gem(), 999);
    EXPECT_TRUE(SceneController::Instance()->IsLoading());
    w.RunFor(6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Decoration");
    // The new game was saved at once.
    w.Restart();
    GameStart again{w};
    w.RunFor(8);
    // Fetched anew, since the reference taken above belongs to the run before the restart.
    EXPECT_EQ(DataController::Instance()->Level(), 1);
}
