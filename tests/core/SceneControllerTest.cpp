/*
 * Steps SceneController frame by frame through start-up, ordinary, forced and refused scene
 * changes, and checks which scenes are loaded, how the bar or curtain moves and how many
 * OnLoadingCompleted messages arrive. ScenesFixture boots the start scene, OpenRestaurant brings
 * it to Decoration, and from there a test requests a change and lets Settle run frames until
 * IsLoading() is false. The first change is held until the consent and first-ad flags are set or a
 * time limit passes, so tests of that wait clear the flags before the request is made. Tests that
 * must prepare something before start-up build their own world for each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TestWorld.h"
#include "core/DataController.h"
#include "core/LoadingSceneController.h"
#include "core/MessageManager.h"
#include "core/SceneController.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Time.h"
#include "monetization/ads/OpenAdsController.h"
#include "platform/AdMediation.h"
#include "platform/Permissions.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::GameStart;
using testing_support::LogCapture;
using testing_support::MessageCounter;
using testing_support::RecordedArguments;
using testing_support::RecordedCalls;
using testing_support::TestWorld;
namespace names = scene_names;

namespace {

// Lists all loaded scenes, so an ElementsAre check on it also fails when an old scene was left
// behind.
std::vector<std::string> LoadedSceneNames() {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        names.push_back(scene->name());
    return names;
}

// Gives an empty string when no scene is active, so a comparison fails instead of dereferencing
// null.
std::string ActiveSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
}

// The real first scene; its first frame has run, so consent and the first
// app-open ad (both stand-ins that finish at once) are done.
struct ScenesFixture : testing::Test {
    ScenesFixture() { w.Frame(); }

    // Runs frames until no change is running (at most `seconds`).
    void Settle(double seconds = 20) {
        // A second is 60 frames, so the default allows 1200. If no change is running yet, the loop
        // ends at once, so the request must come first.
        for (int i = 0; i < seconds * 60 && scenes.IsLoading(); ++i) w.Frame();
        ASSERT_FALSE(scenes.IsLoading());
    }
    // Runs the start-up until it has gone to the restaurant.
    void OpenRestaurant() {
        // The start-up asks for the restaurant only after about 2 s, and until then Settle could
        // return at once. This loop first waits, for up to 600 frames, until the scene exists;
        // Settle then lets the change finish.
        for (int i = 0; i < 600 && !engine::SceneManager::GetSceneByName(names::kDecoration); ++i)
            w.Frame();
        Settle();
        ASSERT_THAT(LoadedSceneNames(), ElementsAre(names::kDecoration));
    }
    float BarWidth() const { return scenes.progressBar->size().x; }

    TestWorld w;
    GameStart start{w};
    // Must follow the start member, whose construction brings up the controller this refers to.
    SceneController& scenes = *SceneController::Instance();
    MessageCounter completions{RuvoMessageType::OnLoadingCompleted};
    // Read before the constructor body runs its frame, while the bar still has its full width;
    // after that frame it is down to 10.
    const float fullBar = scenes.progressBar->size().x;
};

}  // namespace

TEST_F(ScenesFixture, TheBarFillsItsFirstQuarterWhileTheGameLoads) {
    EXPECT_FLOAT_EQ(BarWidth(), 10);
    w.RunFor(0.75);
    // The quarter fills evenly over 1.5 s, so 0.75 s gives half of it, an eighth of the bar.
    EXPECT_NEAR(BarWidth(), fullBar * 0.125f, fullBar * 0.01f);
    w.RunFor(1.0);
    // At 1.75 s the quarter is full and the bar holds there until a change moves it on.
    EXPECT_FLOAT_EQ(BarWidth(), fullBar * 0.25f);
    EXPECT_EQ(RecordedCalls("APIController::FunnelLog"), 1u);
}

TEST_F(ScenesFixture, TheFirstChangeWaitsForConsentAndTheFirstAppOpenAd) {
    // The start-up asks for the restaurant about 2 s after the start. The
    // flags are the test's own: no app-open ads' component sets them.
    engine::Object::Destroy(OpenAdsController::Instance());
    scenes.SetIsGDPRLoaded(false);
    scenes.SetIsFirstOpenAds(false);
    // The request comes after about 2 s, so by now it has been waiting for some two seconds.
    w.RunFor(4);
    EXPECT_TRUE(scenes.IsLoading());
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kStart));
    scenes.SetIsGDPRLoaded(true);
    w.RunFor(1);
    // Consent alone is not enough; the change needs both flags.
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kStart));

    scenes.SetIsFirstOpenAds(true);
    std::vector<float> bar;
    for (int i = 0; i < 240 && scenes.IsLoading(); ++i) {
        w.Frame();
        bar.push_back(BarWidth());
    }
    ASSERT_FALSE(scenes.IsLoading());
    // The bar stood at its quarter throughout the wait, so the second stage starts from there.
    EXPECT_FLOAT_EQ(bar.front(), fullBar * 0.25f);
    EXPECT_FLOAT_EQ(bar.back(), fullBar);
    // Sorted widths mean the bar never moved backwards between frames.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    // The bar's second half takes 1.5 s once the restaurant has loaded.
    EXPECT_NEAR(bar.size() / 60.0, 1.6, 0.1);
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kDecoration));
    EXPECT_EQ(ActiveSceneName(), names::kDecoration);
    EXPECT_FALSE(scenes.loadCanvas->activeSelf());
    EXPECT_EQ(completions.count, 1);
    // The managers outlive the start scene.
    EXPECT_EQ(SceneController::Instance(), &scenes);
    std::vector<std::string> funnel;
    for (auto& args : RecordedArguments("APIController::FunnelLog")) {
        // Other funnels go through the same call, so only the loading steps are compared.
        if (args["funnel"] == "LOADING") funnel.push_back(args["action"]);
    }
    EXPECT_THAT(funnel, ElementsAre("1.1_Start_Splash", "1.2_End_Splash", "2.1_Start_GamePlay"));
}

TEST(FirstSceneChangeTest, GoesOnWithoutConsentOrTheFirstAdAfterItsBound) {
    struct Case {
        const char* what;
        bool consent;
        bool ad;
        bool scaleZero;
    };
    for (const Case& c :
         {Case{"no consent", false, true, false}, Case{"no app-open ad", true, false, false},
          Case{"neither, the game standing still", false, false, true}}) {
        SCOPED_TRACE(c.what);
        // Only a controller's first change waits, so each case needs a fresh world and start-up.
        TestWorld world;
        GameStart game{world};
        world.Frame();
        SceneController& controller = *SceneController::Instance();
        // Without consent the ad mediation never reports its start; without
        // the app-open ads' component nothing ends the wait for the first ad.
        if (!c.consent) platform::AdMediation::FailNextInit();
        if (!c.ad) engine::Object::Destroy(OpenAdsController::Instance());
        controller.SetIsGDPRLoaded(c.consent);
        controller.SetIsFirstOpenAds(c.ad);
        // With the game's time stopped, the change goes on only if the wait is measured in real
        // time.
        if (c.scaleZero) engine::Time::SetTimeScale(0);
        LogCapture log;
        controller.LoadScene(names::kDecoration, false, true);
        // Stops a tenth of a second short of the limit to show that the change is still held; the
        // 4 s after it cover the rest of the wait and the change itself.
        world.RunFor(SceneController::kFirstChangeWaitSeconds - 0.1);
        EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kStart));
        world.RunFor(4);
        EXPECT_FALSE(controller.IsLoading());
        EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kDecoration));
        // Each warning must appear exactly when its own condition was missing, so a case with one
        // flag set also checks that the other warning stays away.
        EXPECT_EQ(log.Contains("without consent"), !c.consent);
        EXPECT_EQ(log.Contains("without the first app-open ad"), !c.ad);
    }
}

TEST_F(ScenesFixture, EveryKindOfChangeEndsWithOneCompletionAndOnlyItsTarget) {
    OpenRestaurant();
    struct Case {
        const char* target;
        bool current;
        bool next;
        const char* shown;  // after the change (and, for "Reset", what follows it)
        int completions;
    };
    // The order matters: each change starts in the scene where the one before ended, beginning
    // with Decoration.
    const Case cases[] = {
        {names::kMerge, true, true, names::kMerge, 1},
        {names::kDecoration, true, true, names::kDecoration, 1},
        {names::kEvent1001, true, true, names::kEvent1001, 1},
        {names::kDecoration, true, true, names::kDecoration, 1},
        // Into the restart scene through the curtain, then on to the restaurant
        // through the loading bar.
        {names::kReset, true, false, names::kDecoration, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Tells the controller beforehand that the board is built, so the change does not depend
        // on the scene's own report.
        if (std::string(c.target) == names::kMerge) scenes.SetIsMergeSceneInit(true);
        completions.count = 0;
        scenes.LoadScene(c.target, c.current, c.next);
        Settle();
        if (std::string(c.target) == names::kReset) {
            EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kReset));
            // The restart requests the next change only after about 0.11 s. Without this wait,
            // Settle could find nothing loading and return before that change began.
            w.RunFor(0.2);  // the restart moves on by itself
            Settle();
        }
        // Leaves time for a surplus completion to arrive before the count is checked.
        w.RunFor(1);
        EXPECT_EQ(completions.count, c.completions);
        EXPECT_THAT(LoadedSceneNames(), ElementsAre(c.shown));
        EXPECT_EQ(ActiveSceneName(), c.shown);
        EXPECT_EQ(engine::SceneManager::GetScene(scenes.CurrentScene())->name(), c.shown);
    }
}

TEST_F(ScenesFixture, TheCurtainClosesBeforeTheOldSceneGoesAndOpensOverTheNewOne) {
    OpenRestaurant();
    std::vector<std::string> clips;
    scenes.LoadScene(names::kEvent1001, true, true);
    for (int i = 0; i < 600 && scenes.IsLoading(); ++i) {
        w.Frame();
        engine::Scene* loading = engine::SceneManager::GetSceneByName(names::kLoading);
        // The curtain lives in the loading scene, so frames without that scene say nothing about
        // it.
        if (!loading) continue;
        auto* skeleton = loading->Find("Curtain")->GetComponent<engine::SkeletonAnimation>();
        std::string under = " alone";
        for (const std::string& name : LoadedSceneNames()) {
            if (name != names::kLoading) under = " over " + name;
        }
        std::string clip = skeleton->CurrentAnimation() + under;
        // Keeps an entry only when the clip or the scene under it changes, which turns many frames
        // into the list of steps. "close alone" is the moment when the old scene is gone and the
        // new one not yet there.
        if (clips.empty() || clips.back() != clip) clips.push_back(clip);
    }
    EXPECT_THAT(clips, ElementsAre("close over Decoration", "close alone", "close over Event1001",
                                   "open over Event1001"));
}

TEST_F(ScenesFixture, TwoRequestsInOneFrameGiveOneChange) {
    OpenRestaurant();
    completions.count = 0;
    // With this set, a change to the board could finish quickly, so if the second request were
    // carried out it would show in the scenes and the count.
    scenes.SetIsMergeSceneInit(true);
    scenes.LoadScene(names::kEvent1001, true, true);
    scenes.LoadScene(names::kMerge, true, true);
    Settle();
    w.RunFor(1);
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kEvent1001));
    EXPECT_EQ(completions.count, 1);
}

TEST_F(ScenesFixture, TheBoardGetsTenSecondsOfRealTimeToReportItIsBuilt) {
    OpenRestaurant();
    // A board scene that reports only when the test says so.
    w.world().RegisterScene(names::kMerge, [](engine::Scene&) {});
    struct Case {
        const char* what;
        double readyAfter;  // < 0: never
        double timeScale;
        // Seconds from the request to the completion: the board is there after
        // 0.5 s and settles for 0.25 s; readiness is checked every 0.1 s; the
        // curtain opens in 0.4 s.
        double earliest;
        double latest;
    };
    // Ready after 1 s, the next check comes within 0.1 s and the curtain takes 0.4 s, which gives
    // about 1.4 to 1.5 s. Never ready, it is 0.5 + 0.25 + 10 + 0.4 = 11.15 s, whatever the time
    // scale. The later cases rely on the controller clearing the ready flag itself, since the test
    // never sets it back to false.
    for (const Case& c :
         {Case{"ready after a second", 1, 1, 1.4, 1.7}, Case{"never ready", -1, 1, 11.1, 11.4},
          Case{"never ready, the game standing still", -1, 0, 11.1, 11.4}}) {
        SCOPED_TRACE(c.what);
        engine::Time::SetTimeScale(c.timeScale);
        completions.count = 0;
        // Real time keeps running at time scale 0, where the game's own clock would show no
        // progress.
        const double start = engine::Time::realtimeSinceStartup();
        scenes.LoadScene(names::kMerge, true, true);
        double doneAt = -1;
        for (int i = 0; i < 20 * 60 && doneAt < 0; ++i) {
            w.Frame();
            double now = engine::Time::realtimeSinceStartup() - start;
            if (c.readyAfter >= 0 && now >= c.readyAfter) scenes.SetIsMergeSceneInit(true);
            if (completions.count == 1) doneAt = now;
        }
        EXPECT_GE(doneAt, c.earliest);
        EXPECT_LE(doneAt, c.latest);
        EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kMerge));
        engine::Time::SetTimeScale(1);
        // Goes back to the restaurant so that the next case changes to the board again.
        scenes.LoadScene(names::kDecoration, true, true);
        Settle();
    }
}

TEST_F(ScenesFixture, TheRestartReloadsTheRestaurantDataAndMovesOnAbout110MsLater) {
    OpenRestaurant();
    // A reload of the furniture data gives every piece its state again.
    auto& states = DataController::Instance()->GetGameData().decorationStates;
    scenes.LoadScene(names::kReset, true, false);
    Settle();
    // Cleared only after the restart scene is up, so entries that appear later must come from its
    // reload.
    states.clear();
    const double start = engine::Time::realtimeSinceStartup();
    double reloadAt = -1, requestAt = -1;
    for (int i = 0; i < 60 && requestAt < 0; ++i) {
        w.Frame();
        double now = engine::Time::realtimeSinceStartup() - start;
        if (reloadAt < 0 && !states.empty()) reloadAt = now;
        if (scenes.IsLoading()) requestAt = now;
    }
    const double frame = 1.0 / 60;
    EXPECT_NEAR(reloadAt, 0.1, 1.5 * frame);
    // The two steps are 10 ms apart, less than one frame of about 16.7 ms. The strict comparison
    // asks for the request to be seen in a later frame than the reload.
    EXPECT_GT(requestAt, reloadAt);
    EXPECT_NEAR(requestAt, 0.11, 1.5 * frame);
    EXPECT_TRUE(scenes.loadCanvas->activeSelf());  // the loading bar again
    Settle();
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kDecoration));
}

TEST_F(ScenesFixture, RequestsThatCannotBeCarriedOutAreRefused) {
    OpenRestaurant();
    struct Case {
        const char* what;
        const char* target;
        bool current;
        bool next;
        const char* error;
    };
    for (const Case& c :
         {Case{"between two built-in scenes", names::kReset, false, false, "is refused"},
          Case{"to an unknown scene", "Nowhere", true, true, "unknown scene 'Nowhere'"}}) {
        SCOPED_TRACE(c.what);
        // Both entry points have to refuse the request; forcing a change skips a wait, not the
        // checks.
        for (bool forced : {false, true}) {
            LogCapture log;
            if (forced) {
                scenes.ForceLoadScene(c.target, c.current, c.next);
            } else {
                scenes.LoadScene(c.target, c.current, c.next);
            }
            // A refusal must not leave the controller marked as loading, or later requests would
            // be turned away; the good request at the end confirms this.
            EXPECT_FALSE(scenes.IsLoading());
            EXPECT_TRUE(log.Contains(c.error));
        }
    }
    scenes.LoadScene(names::kEvent1001, true, true);  // a good request still works
    Settle();
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kEvent1001));
}

TEST_F(ScenesFixture, AForcedChangeSkipsTheFirstChangesWaitButLetsAMovingChangeFinish) {
    // While the first change still waits for consent, a forced one goes at once.
    platform::AdMediation::FailNextInit();
    // Cleared again because the fixture's first frame has already given consent. The failed
    // mediation start keeps it from being set while the test runs.
    scenes.SetIsGDPRLoaded(false);
    scenes.LoadScene(names::kDecoration, false, true);
    w.RunFor(1);
    scenes.ForceLoadScene(names::kDecoration, false, true);
    Settle();
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kDecoration));
    // One completion shows that the forced change took the place of the waiting one, which did not
    // run afterwards.
    EXPECT_EQ(completions.count, 1);

    // A change that is moving scenes is let finish; the forced one follows.
    completions.count = 0;
    scenes.LoadScene(names::kEvent1001, true, true);
    w.RunFor(0.5);
    ASSERT_TRUE(engine::SceneManager::GetSceneByName(names::kLoading));
    scenes.ForceLoadScene(names::kReset, true, false);
    Settle();
    // One completion belongs to Event1001 and one to the restart scene. Settle stops at the first
    // frame that is not loading, so the controller must stay busy between the two changes.
    EXPECT_EQ(completions.count, 2);
    EXPECT_THAT(LoadedSceneNames(), ElementsAre(names::kReset));
}

// Cannot use the fixture, because the permission and the stored value must be in place before the
// start scene is built and runs its first frame.
TEST(NotificationPermissionTest, TheSwitcherAsksOnlyUntilThePermissionIsKnownGranted) {
    struct Case {
        const char* what;
        int stored;
        bool granted;
        int storedAfter;
        int asks;
    };
    for (const Case& c : {Case{"unknown and not granted: asks, still unknown", 0, false, 0, 1},
                          Case{"unknown but granted: stored", 0, true, 1, 0},
                          Case{"known granted: nothing", 1, false, 1, 0}}) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        const char* permission = "android.permission.POST_NOTIFICATIONS";
        if (c.granted) platform::Permissions::Grant(permission);
        // A stored 0 is left unwritten, so "unknown" is tested as a missing key, which GetInt
        // reads as 0.
        if (c.stored) engine::Prefs().SetInt("android_permission_notification", c.stored);
        GameStart start{w};
        w.Frame();
        EXPECT_EQ(engine::Prefs().GetInt("android_permission_notification"), c.storedAfter);
        EXPECT_EQ(platform::Permissions::RequestCount(permission), c.asks);
    }
}
