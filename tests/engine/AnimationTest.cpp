/*
 * Drives the Animator, TimelinePlayer and SkeletonAnimation components through a TestWorld and
 * checks what they report and when. Listeners write journal entries stamped with the frame number,
 * so an expectation fixes both the order of events and their timing. The world steps 60 frames per
 * game second, which turns clip lengths, exit times and delays into exact frame counts. Calls such
 * as Play and SetAnimation take effect at once, while triggers and conditions wait for the next
 * frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Skeleton.h"
#include "engine/Time.h"
#include "engine/Timeline.h"

using engine::Animator;
using engine::AnimatorCondition;
using engine::GameObject;
using engine::SkeletonAnimation;
using testing::ElementsAre;
using testing_support::TestWorld;
using Kind = engine::AnimatorCondition::Kind;

namespace {

// The frame count moves on with w.Frame(), so something done between two frames carries the number
// of the frame just finished, and 0 before the first.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(engine::Time::frameCount());
}

struct AnimatorFixture : testing::Test {
    TestWorld w;
    Animator* animator = nullptr;
    std::vector<std::string> entered;

    void SetUp() override {
        w.OpenEmptyScene();
        animator = GameObject::Create("popup")->AddComponent<Animator>();
        // A state is given as name, length in seconds and tag.
        animator->AddState({"Default", 1, ""});
        animator->AddState({"Appear", 0.5f, ""});
        animator->AddState({"Idle", 2, ""});
        animator->AddState({"Disappear", 0.5f, "Disable"});
        animator->AddTransition({"Default", "Appear", {{Kind::Trigger, "Show"}}});
        // With no conditions, the exit time alone moves it on: 1.0 is one full pass of Appear, 0.5
        // s or 30 frames.
        animator->AddTransition({"Appear", "Idle", {}, 1.0f});
        animator->AddTransition({"Idle", "Disappear", {{Kind::IsTrue, "Closed"}}});
        // An empty source name means the transition applies from any state.
        animator->AddTransition({"", "Default", {{Kind::Trigger, "Reset"}}});
        animator->stateEntered.Add([this](const std::string& s) { entered.push_back(At(s)); });
    }
};

}  // namespace

TEST_F(AnimatorFixture, MovesByTriggerExitTimeAndBoolAndReportsEachEntry) {
    w.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Default");
    w.RunFor(2);
    EXPECT_EQ(animator->CurrentStateName(), "Default") << "nothing fires without its condition";

    animator->SetTrigger("Show");
    w.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Appear");
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.5f);
    w.RunFor(0.5);  // the exit time of one pass takes it on
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    w.RunFor(1);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3);

    animator->SetBool("Closed", true);
    w.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Disappear");
    EXPECT_EQ(animator->CurrentStateTag(), "Disable");
    animator->SetTrigger("Reset");
    w.Frames(3);  // from any state, but never into itself again
    EXPECT_EQ(animator->CurrentStateName(), "Default");
    // Default is entered in frame 1 and 2 s add 120 frames, so Show acts in frame 122. Appear's 30
    // frames end at 152, and one more second leads to 212, so Closed acts in 213 and Reset in 214.
    // Default appears once for the Reset although three frames ran.
    EXPECT_THAT(entered,
                ElementsAre("Default@1", "Appear@122", "Idle@152", "Disappear@213", "Default@214"));
}

TEST_F(AnimatorFixture, FloatAndFalseConditionsAllMustHold) {
    animator->AddState({"Walk", 1, ""});
    // Conditions in one transition are joined by "and": Speed must exceed 0.01 while Locked is
    // false.
    animator->AddTransition(
        {"Default", "Walk", {{Kind::Greater, "Speed", 0.01f}, {Kind::IsFalse, "Locked"}}});
    animator->AddTransition({"Walk", "Default", {{Kind::Less, "Speed", 0.01f}}});
    struct Step {
        float speed;
        bool locked;
        const char* state;
    };
    // The steps build on each other, since the state carries over. Locking again in the fourth
    // step leaves it in Walk, because the way out looks at Speed alone; 0.005 is below 0.01 and
    // takes it back even while locked.
    const Step steps[] = {
        {0, false, "Default"}, {0.5f, true, "Default"},   {0.5f, false, "Walk"},
        {0.5f, true, "Walk"},  {0.005f, true, "Default"},
    };
    for (const Step& s : steps) {
        animator->SetFloat("Speed", s.speed);
        animator->SetBool("Locked", s.locked);
        w.Frame();
        EXPECT_EQ(animator->CurrentStateName(), s.state)
            << "speed " << s.speed << " locked " << s.locked;
    }
}

TEST_F(AnimatorFixture, SwitchedOffItStandsStillAndSwitchedOnItStartsOver) {
    // A trigger set before the first frame is already used in that frame.
    animator->SetTrigger("Show");
    w.Frame();
    animator->SetEnabled(false);
    w.RunFor(2);
    EXPECT_EQ(animator->CurrentStateName(), "Appear") << "no time passes while off";
    // Set while switched off, this trigger must not survive: switching on clears it and returns to
    // Default without waiting for a frame.
    animator->SetTrigger("Show");
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Default");
    w.Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Default") << "the trigger was cleared";

    animator->SetTrigger("Show");
    animator->ResetAllTriggers();
    w.Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Default") << "reset before it was used";

    animator->SetEnabled(false);
    // Unlike the trigger above, a Play made while off is kept and replaces the return to Default.
    animator->Play("Idle");
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "a state played while off is entered";
}

TEST_F(AnimatorFixture, PlayEntersAStateOnceAndIgnoresUnknownNames) {
    w.Frame();
    animator->Play("Idle");
    w.RunFor(1);
    animator->Play("Idle");
    // 60 frames into the 2 s state is 0.5; a restart by the second Play would have given 0.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3) << "not restarted";
    testing_support::LogCapture log;
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);
    EXPECT_THAT(entered, ElementsAre("Default@1", "Idle@1"));
}

namespace {

// Notes every call it hears as "enter State@frame" or "update State@frame";
// entering `redirect` plays `to` at once.
struct JournalBehaviour : engine::StateMachineBehaviour {
    // Not owned: the test must set it before a state with this behaviour is entered, and the
    // vector has to outlive the calls.
    std::vector<std::string>* journal = nullptr;
    std::string redirect, to;

    void OnStateEnter(Animator& animator, const engine::AnimatorState& state) override {
        journal->push_back(At("enter " + state.name));
        // Calls Play from inside the entry callback, so the animator changes state while it is
        // still announcing one.
        if (state.name == redirect) animator.Play(to);
    }
    void OnStateUpdate(Animator&, const engine::AnimatorState& state) override {
        journal->push_back(At("update " + state.name));
    }
};

}  // namespace

TEST_F(AnimatorFixture, BehavioursHearTheirStatesEntriesAndUpdatesOnly) {
    std::vector<std::string> journal;
    auto behaviour = std::make_shared<JournalBehaviour>();
    behaviour->journal = &journal;
    behaviour->redirect = "Disappear";
    behaviour->to = "Idle";
    animator->AddBehaviour("Appear", behaviour);
    animator->AddBehaviour("Disappear", behaviour);
    testing_support::LogCapture log;
    animator->AddBehaviour("Nowhere", behaviour);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);

    w.Frame();
    animator->SetTrigger("Show");
    w.Frames(2);
    animator->Play("Disappear");  // hands over to Idle, which has no behaviour
    w.Frames(2);
    // The entry and the first update fall in the same frame, 2. Disappear is entered between
    // frames, still numbered 3, and gets no update because Idle has replaced it before the next
    // frame.
    EXPECT_THAT(journal, ElementsAre("enter Appear@2", "update Appear@2", "update Appear@3",
                                     "enter Disappear@3"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST(Timeline, PlaysOverAndOverOnGameTimeAndHoldsWhilePaused) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* player = GameObject::Create("Timeline")->AddComponent<engine::TimelinePlayer>();
    player->duration = 1;
    std::vector<double> times;
    player->evaluate = [&](double t) { times.push_back(t); };
    w.RunFor(0.5);
    EXPECT_TRUE(times.empty()) << "it waits to be played";

    player->Play();
    // Play evaluates time 0 at once, before a frame has run; the braces make a vector holding the
    // single value 0.
    EXPECT_EQ(times, std::vector<double>{0});
    w.RunFor(1.25);
    EXPECT_NEAR(player->time(), 0.25, 1e-6) << "started over at the end";
    player->Pause();
    // The second Pause changes nothing, and one Resume is enough to go on.
    player->Pause();
    size_t evaluated = times.size();
    w.RunFor(2);
    EXPECT_EQ(times.size(), evaluated);
    EXPECT_EQ(player->state(), engine::TimelinePlayer::State::Paused);
    player->Resume();
    w.app().SetTimeScale(0);
    w.RunFor(1);
    EXPECT_NEAR(player->time(), 0.25, 1e-6) << "game time stood still";
    w.app().SetTimeScale(1);
    w.RunFor(0.5);
    EXPECT_NEAR(player->time(), 0.75, 1e-6);
}

namespace {

struct SkeletonFixture : testing::Test {
    TestWorld w;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        w.OpenEmptyScene();
        skeleton = GameObject::Create("curtain")->AddComponent<SkeletonAnimation>();
        // A clip is given as name, length in seconds, events with their times, and an optional
        // pose callback.
        skeleton->AddClip({"close", 0.5f, {{"shut", 0.41f}}, {}});
        skeleton->AddClip({"open", 0.5f, {}, {}});
        skeleton->AddClip({"idle", 0.5f, {{"blink", 0}, {"sway", 0.26f}}, {}});
        skeleton->started.Add(
            [this](const std::string& c) { journal.push_back(At("start " + c)); });
        skeleton->completed.Add(
            [this](const std::string& c) { journal.push_back(At("end " + c)); });
        skeleton->eventFired.Add([this](const std::string& c, const std::string& e) {
            journal.push_back(At(c + ":" + e));
        });
    }
};

}  // namespace

TEST_F(SkeletonFixture, PlaysItsQueueWithDelaysEventsAndCompletions) {
    skeleton->SetAnimation("close", false);
    skeleton->AddAnimation("open", false, 0.25f);
    skeleton->AddAnimation("idle", true, 0);
    // The clip now playing is not counted, just the two waiting behind it.
    EXPECT_EQ(skeleton->QueuedCount(), 2u);
    w.RunFor(2.25);
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
    // An event fires in the first frame that reaches its time: 0.41 s is 24.6 frames, so frame 25.
    // The 0.25 s delay counts from the end of close, 30 + 15 = 45. An event at time 0 waits for
    // the first step after the start, hence blink at 76. The looping idle reports an end after
    // each pass but no further start.
    EXPECT_THAT(journal,
                ElementsAre("start close@0", "close:shut@25", "end close@30", "start open@45",
                            "end open@75", "start idle@75", "idle:blink@76", "idle:sway@91",
                            "end idle@105", "idle:blink@106", "idle:sway@121", "end idle@135"));
}

TEST_F(SkeletonFixture, SettingAnAnimationEmptiesTheQueueAndAListenerMayTakeOver) {
    skeleton->SetAnimation("close", false);
    skeleton->AddAnimation("open", false, 0);
    // This listener runs after the fixture's own, so the journal has the end of close before the
    // start of idle. Its SetAnimation drops the waiting open, which therefore never starts.
    skeleton->completed.Add([this](const std::string& c) {
        if (c == "close") skeleton->SetAnimation("idle", false);
    });
    w.RunFor(1.5);
    EXPECT_EQ(skeleton->QueuedCount(), 0u);
    EXPECT_THAT(journal,
                ElementsAre("start close@0", "close:shut@25", "end close@30", "start idle@30",
                            "idle:blink@31", "idle:sway@46", "end idle@60"));
}

TEST_F(SkeletonFixture, SpeedsScaleTheTrackAndUnscaledClipsRunWhileTheGameIsPaused) {
    struct Case {
        const char* name;
        float trackScale;
        float clipSpeed;
        bool unscaled;
        double gameScale;
        int framesToEnd;  // -1: never within the run
    };
    const Case cases[] = {
        {"normal", 1, 1, false, 1, 30},
        {"paused track", 0, 1, false, 1, -1},
        {"double clip speed", 1, 2, false, 1, 15},
        {"half track speed", 0.5f, 1, false, 1, 60},
        {"game paused", 1, 1, false, 0, -1},
        {"unscaled while paused", 1, 1, true, 0, 30},
    };
    for (const Case& c : cases) {
        journal.clear();
        skeleton->timeScale = c.trackScale;
        skeleton->unscaledTime = c.unscaled;
        engine::Time::SetTimeScale(c.gameScale);
        // The third argument here is the clip's speed, whereas in AddAnimation it is the delay.
        skeleton->SetAnimation("open", false, c.clipSpeed);
        // Removes the start entry just written. Since open has no events, the next entry can only
        // be its completion, which ends the loop below.
        journal.clear();
        int frames = 0;
        for (; frames < 90 && journal.empty(); ++frames) w.Frame();
        // Length divided by track scale times clip speed gives the frames: 30 / 2 = 15 and 30 /
        // 0.5 = 60. With a zero scale the loop stops at 90 frames, which counts as -1.
        EXPECT_EQ(journal.empty() ? -1 : frames, c.framesToEnd) << c.name;
    }
}

TEST_F(SkeletonFixture, PosesTheSkeletonAtTheClipsTimeAfterEachStep) {
    std::vector<float> poses;
    // At 0.1 s a pass is six frames, so the sixth pose is back at 0 and the eighth stands at 2/60
    // s. Eight frames give exactly eight poses, so SetAnimation itself does not pose.
    skeleton->AddClip({"wave", 0.1f, {}, [&](float t) { poses.push_back(t); }});
    skeleton->SetAnimation("wave", true);
    w.Frames(8);
    ASSERT_EQ(poses.size(), 8u);
    EXPECT_NEAR(poses[0], 1 / 60.0f, 1e-4);
    EXPECT_NEAR(poses[5], 0, 1e-3) << "wrapped after one pass";
    EXPECT_NEAR(poses[7], 2 / 60.0f, 1e-3);
}

TEST_F(SkeletonFixture, UnknownClipsAreRefusedWithAWarning) {
    testing_support::LogCapture log;
    // Both calls return false and warn once, and nothing starts playing.
    EXPECT_FALSE(skeleton->SetAnimation("dance", true));
    EXPECT_FALSE(skeleton->AddAnimation("dance", true, 0));
    EXPECT_EQ(skeleton->CurrentAnimation(), "");
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);
}
