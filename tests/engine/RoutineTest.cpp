/*
 * Checks when routines start, resume and end, in a test world that the tests step by frames or by
 * seconds. Routines are started on a component, and what they record in the shared steps list or
 * in counters is compared with the expected order and frame. Waiting by frame, by time, on a
 * condition, on another routine and on a worker thread are covered, as are the ways a routine can
 * be cut short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"

using engine::GameObject;
using engine::Routine;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// Adds nothing to Component; it only gives the routines an owner that can be disabled or
// destroyed.
class Runner : public engine::Component {};

struct RoutineFixture : testing::Test {
    TestWorld w;
    Runner* runner = nullptr;
    std::vector<std::string> steps;

    void SetUp() override {
        w.OpenEmptyScene();
        runner = GameObject::Create("runner")->AddComponent<Runner>();
    }
    // Device time in whole frames since start, for readable expectations.
    std::string At(const std::string& what) {
        return what + "@" + std::to_string(engine::Time::frameCount());
    }
};

}  // namespace

TEST_F(RoutineFixture, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    // The fixture comes in as a parameter, not a capture: a coroutine copies its parameters into
    // its own frame, while captures would die with this temporary lambda at the end of the
    // statement.
    runner->StartRoutine([](RoutineFixture* f) -> Routine {
        f->steps.push_back(f->At("begin"));
        co_await engine::NextFrame();
        f->steps.push_back(f->At("next"));
        co_await engine::NextFrame();
        f->steps.push_back(f->At("again"));
    }(this));
    // No frame has run yet, so this entry proves that StartRoutine itself runs the body up to its
    // first wait.
    EXPECT_THAT(steps, ElementsAre("begin@0"));
    w.Frames(3);
    EXPECT_THAT(steps, ElementsAre("begin@0", "next@1", "again@2"));
}

TEST_F(RoutineFixture, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    runner->StartRoutine([](RoutineFixture* f) -> Routine {
        co_await engine::WaitForSeconds(1.0);
        f->steps.push_back("game");
    }(this));
    runner->StartRoutine([](RoutineFixture* f) -> Routine {
        co_await engine::WaitForSecondsRealtime(1.0);
        f->steps.push_back("real");
    }(this));
    engine::Time::SetTimeScale(0);
    w.RunFor(3);
    EXPECT_THAT(steps, ElementsAre("real"));
    engine::Time::SetTimeScale(1);
    // The game-time wait gained nothing during the three seconds at scale 0. After 0.9 s it is
    // still short of 1.0, and the next 0.2 s brings it to 1.1.
    w.RunFor(0.9);
    EXPECT_THAT(steps, ElementsAre("real"));
    w.RunFor(0.2);
    EXPECT_THAT(steps, ElementsAre("real", "game"));
}

TEST_F(RoutineFixture, EndOfFrameUntilAndNestedRoutines) {
    bool flag = false;
    auto child = [](RoutineFixture* f) -> Routine {
        f->steps.push_back(f->At("child"));
        co_await engine::NextFrame();
        f->steps.push_back(f->At("child-done"));
    };
    runner->StartRoutine([](RoutineFixture* f, bool* flag, auto child) -> Routine {
        co_await engine::WaitForEndOfFrame();
        f->steps.push_back(f->At("end-of-frame"));
        co_await engine::WaitUntil([flag] { return *flag; });
        f->steps.push_back(f->At("until"));
        co_await child(f);
        f->steps.push_back(f->At("parent"));
    }(this, &flag, child));
    w.Frames(3);
    // Set after frame 3, so the condition is first seen true in frame 4. The child starts in that
    // same frame, and the parent goes on in frame 5, the frame in which the child ends.
    flag = true;
    w.Frames(3);
    EXPECT_THAT(steps,
                ElementsAre("end-of-frame@1", "until@4", "child@4", "child-done@5", "parent@5"));
}

TEST_F(RoutineFixture, StopsWhenTheOwnerIsDisabledOrDestroyed) {
    auto counter = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await engine::NextFrame();
        }
    };
    int a = 0, b = 0;
    auto* other = GameObject::Create("other")->AddComponent<Runner>();
    runner->StartRoutine(counter(&a));
    other->StartRoutine(counter(&b));
    w.Frames(2);
    // One count comes from the start itself and one from each of the two frames.
    EXPECT_EQ(a, 3);
    runner->SetEnabled(false);
    engine::Object::Destroy(&other->gameObject());
    w.Frames(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4) << "a destroyed object's routines run until the end of that frame";
    EXPECT_EQ(w.app().routines().Count(), 0u);
    runner->SetEnabled(true);
    // Disabling ended the old routine for good, but once enabled again the component accepts a new
    // one and returns a handle that is not the empty one.
    EXPECT_FALSE(runner->StartRoutine(counter(&a)) == engine::RoutineHandle{});
}

TEST_F(RoutineFixture, ARoutineMayDestroyItsOwnObjectOrThrow) {
    runner->StartRoutine([](Runner* r, RoutineFixture* f) -> Routine {
        co_await engine::NextFrame();
        engine::Object::Destroy(&r->gameObject());
        // Stopping from inside does not cut the running code off; it only keeps the routine from
        // resuming after its next wait.
        r->StopAllRoutines();
        f->steps.push_back("after-stop");  // runs until its next wait
        co_await engine::NextFrame();
        f->steps.push_back("never");
    }(runner, this));
    testing_support::LogCapture log;
    auto* thrower = GameObject::Create("thrower")->AddComponent<Runner>();
    thrower->StartRoutine([]() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }());
    w.Frames(3);
    // An exception leaving a routine is logged and ends that routine alone: the frames go on, and
    // no routine is left in the count.
    EXPECT_THAT(steps, ElementsAre("after-stop"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(w.app().routines().Count(), 0u);
}

TEST_F(RoutineFixture, WaitsForWorkOnAWorkerThread) {
    auto result = w.app().RunInBackground<int>([] { return 6 * 7; });
    // The result handle is passed by value, so the coroutine frame keeps its own copy for as long
    // as it waits.
    runner->StartRoutine([](RoutineFixture* f, auto result) -> Routine {
        co_await engine::WaitFor(result);
        f->steps.push_back("got " + std::to_string(*result->value()));
    }(this, result));
    EXPECT_TRUE(w.RunUntilWorkersDone([&] { return !steps.empty(); }));
    EXPECT_THAT(steps, ElementsAre("got 42"));
}
