/*
 * Drives a whole application through TestWorld, which advances simulated time frame by frame, and
 * checks what ran, in which order and how often. Callbacks append to a vector owned by the test:
 * plain hooks push their own names, while Recorder components write entries such as "r.Update"
 * through a pointer. The tests that use a journal declare it before the world, so it is destroyed
 * after the components that hold its address. Several tests clear the journal after their setup,
 * so the final comparison covers just the step under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "Recorder.h"
#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"

using engine::GameObject;
using testing::ElementsAre;
using testing_support::TestWorld;

TEST(Application, JobsPostedFromOtherThreadsRunOnTheMainThreadInTheNextFrame) {
    TestWorld w;
    w.OpenEmptyScene();
    std::vector<int> ran;
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The loop variable t is copied because it changes while the threads run. The other
        // captures are references, which stay valid because the threads are joined inside this
        // test.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                w.app().Post([&, t] {
                    allOnMain &= std::this_thread::get_id() == mainThread;
                    ran.push_back(t);
                });
            }
        });
    }
    // Joining first guarantees that all 400 posts have been made. No frame has run since, so a job
    // that ran at once on its poster's thread would show up in the next check.
    for (auto& t : threads) t.join();
    EXPECT_TRUE(ran.empty());
    // The outer job runs in the next frame with the 400 others and only then posts the inner one.
    // The size is therefore 400 after one frame, not 401.
    w.app().Post([&] { w.app().Post([&] { ran.push_back(99); }); });
    w.Frame();
    EXPECT_EQ(ran.size(), 400u);
    EXPECT_TRUE(allOnMain);
    w.Frame();
    EXPECT_EQ(ran.back(), 99) << "a job posted by a job waits for the next frame";
}

TEST(Application, PauseStopsFramesRoutinesAndTimeResumeSeesTheRealGap) {
    std::vector<std::string> journal;
    TestWorld w;
    w.OpenEmptyScene();
    auto* r = GameObject::Create("r")->AddComponent<Recorder>(&journal, "r");
    int ticks = 0;
    // The counter is passed as an argument, not captured. A coroutine copies its parameters into
    // its own frame, while captures would stay in this temporary lambda, which is gone when the
    // statement ends.
    r->StartRoutine([](int* n) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame();
            ++*n;
        }
    }(&ticks));
    w.Frames(2);
    double gameTime = engine::Time::time();
    double real = engine::Time::realtimeSinceStartup();
    journal.clear();
    w.app().SetFocused(false);
    w.app().SetPaused(true);
    // A default frame lasts a sixtieth of a second, so 600 frames make the ten seconds that the
    // real clock must show.
    w.Frames(600);  // ten seconds pass while paused
    EXPECT_EQ(ticks, 2);
    EXPECT_DOUBLE_EQ(engine::Time::time(), gameTime);
    w.app().SetPaused(false);
    w.app().SetFocused(true);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - real, 10.0, 1e-6);
    w.Frame();
    EXPECT_EQ(ticks, 3);
    EXPECT_LT(engine::Time::time() - gameTime, 0.1) << "game time does not jump over the pause";
    // Whether a fixed step falls into this one frame depends on the time carried over, so those
    // entries are dropped before the exact order is compared.
    std::erase(journal, "r.FixedUpdate");
    EXPECT_THAT(journal, ElementsAre("r.Blur", "r.Pause", "r.Resume", "r.Focus", "r.Update",
                                     "r.LateUpdate"));
}

TEST(Application, TimeScaleAndFixedSteps) {
    std::vector<std::string> journal;
    TestWorld w;
    w.OpenEmptyScene();
    GameObject::Create("r")->AddComponent<Recorder>(&journal, "r");
    int fixedHooks = 0;
    w.app().AddFrameHook(engine::FramePhase::FixedStep, [&] { ++fixedHooks; });
    w.RunFor(1.0);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-9);
    EXPECT_NEAR(fixedHooks, 50, 1);
    engine::Time::SetTimeScale(0.5);
    w.RunFor(1.0);
    EXPECT_NEAR(engine::Time::time(), 1.5, 1e-9);
    EXPECT_NEAR(engine::Time::unscaledTime(), 2.0, 1e-9);
    // One real second at half speed adds 0.5 seconds of game time, so 25 more fixed steps join the
    // first 50.
    EXPECT_NEAR(fixedHooks, 75, 1);
    w.Frame(5.0);  // a stall is cut to a third of a second
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0 / 3.0, 1e-9);
}

TEST(Application, AHookRemovedByAnotherIsNotCalledAndOneAddedWaitsForTheNextPass) {
    TestWorld w;
    w.OpenEmptyScene();
    std::vector<std::string> calls;
    const auto phase = engine::FramePhase::EndOfFrame;
    int second = 0;
    int added = 0;
    w.app().AddFrameHook(phase, [&] {
        calls.push_back("first");
        // Zero means "no hook to remove". The exchange clears the id as it is read, so the second
        // frame does not remove the same hook again.
        if (second) w.app().RemoveFrameHook(std::exchange(second, 0));
        if (!added) added = w.app().AddFrameHook(phase, [&] { calls.push_back("added"); });
    });
    second = w.app().AddFrameHook(phase, [&] { calls.push_back("second"); });
    int self = 0;
    self = w.app().AddFrameHook(phase, [&] {
        calls.push_back("self");
        // The hook reads its id through a reference, because the id is known only after
        // AddFrameHook has returned.
        w.app().RemoveFrameHook(self);
    });
    w.Frame();
    w.Frame();
    EXPECT_THAT(calls, ElementsAre("first", "self", "first", "added"));
}

TEST(Application, StartupHooksRunAroundTheFirstScene) {
    TestWorld w;
    std::vector<std::string> order;
    w.world().RegisterScene("First", [&](engine::Scene&) { order.push_back("build"); });
    // The later stage is registered first, so the expected order can come only from the stages and
    // not from the order of registration.
    w.app().AddStartupHook(engine::StartupStage::AfterFirstScene,
                           [&] { order.push_back("after"); });
    w.app().AddStartupHook(engine::StartupStage::BeforeFirstScene,
                           [&] { order.push_back("before"); });
    w.app().LoadFirstScene("First");
    EXPECT_THAT(order, ElementsAre("before", "build", "after"));
}

TEST(Application, QuitReachesActiveComponentsOnce) {
    std::vector<std::string> journal;
    TestWorld w;
    w.OpenEmptyScene();
    GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    auto* hidden = GameObject::Create("b");
    hidden->AddComponent<Recorder>(&journal, "b");
    w.Frame();
    hidden->SetActive(false);
    journal.clear();
    w.app().NotifyQuit();
    w.app().NotifyQuit();
    EXPECT_THAT(journal, ElementsAre("a.Quit")) << "once, and not to an inactive object";
}
