/*
 * Drives the tween engine through a simulated world stepped at 60 frames per second and compares
 * the results with values worked out from the timeline. The easing tests call the curve function
 * directly and need no world. The others start tweens, advance the world by seconds or frames,
 * then read the transform, the tween handle and often a journal of callbacks stamped with frame
 * numbers. The tests advance time only through those stepping calls, so one more frame in the
 * middle of a test shifts the journal entries after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "TestWorld.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Vec2;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// Has no behaviour; it gives tests a component that can own or be the target of a tween and be
// destroyed apart from its GameObject.
class Holder : public engine::Component {};

// GoogleTest constructs a new fixture for each test, so `box` and `journal` carry nothing over. A
// test that loops over cases shares one fixture and must clear the journal itself.
struct TweenFixture : testing::Test {
    TestWorld w;
    GameObject* box = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        w.OpenEmptyScene();
        box = GameObject::Create("box");
    }
    engine::TweenManager& tweens() { return engine::Tweens(); }
    // Records `what` with the frame it happened in.
    std::function<void()> Note(std::string what) {
        // The frame count is read when the callback runs, not when Note is called. `what` is
        // captured by copy because the callback outlives this call.
        return [this, what] {
            journal.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
        };
    }
    float ScaleX() const { return box->transform().localScale.x; }
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number up to InOutBounce, so a curve declared after that one would not be
    // covered until the bound changes.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5) << "ease " << i;
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5) << "ease " << i;
        EXPECT_NEAR(engine::Evaluate(ease, -3), 0, 1e-5) << "clamped below, ease " << i;
        EXPECT_NEAR(engine::Evaluate(ease, 7), 1, 1e-5) << "clamped above, ease " << i;
    }
}

TEST(Easing, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Expected values follow the usual formulas: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, InExpo is
    // 2^(10 * 0.5 - 10) = 0.03125, and InOutQuad at 0.25 is 2 * 0.25^2 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.3f), 0) << "backs up before going";
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1) << "overshoots before settling";
    float highest = 0;
    // Adding 0.01 in floats may step past 1 without hitting it; that costs nothing, as the curve's
    // end value of 1 could not pass the 1.1 check.
    for (float t = 0; t <= 1; t += 0.01f)
        highest = std::max(highest, engine::Evaluate(Ease::OutElastic, t));
    EXPECT_GT(highest, 1.1f);
}

TEST_F(TweenFixture, ASequencePlaysTweensDelaysAndCallbacksInOrder) {
    box->transform().localScale = {0, 0};
    engine::Sequence seq = tweens().NewSequence();
    // Timeline: grow from 0 to 0.5, `grown` at 0.5, pause to 0.75, settle from 0.75 to 1.0. Join
    // starts the move together with the settle, so after its own 0.125 delay it runs from 0.875 to
    // 1.0. InsertCallback takes an absolute position, 0.25, whatever was appended before it.
    seq.Append(
           tweens().Scale(box->transform(), 1.2f, 0.5).SetEase(Ease::Linear).OnStart(Note("grow")))
        .AppendCallback(Note("grown"))
        .AppendInterval(0.25)
        .Append(tweens()
                    .Scale(box->transform(), 1.0f, 0.25)
                    .SetEase(Ease::Linear)
                    .OnComplete(Note("settled")))
        .Join(tweens().MoveLocal(box->transform(), {10, 0}, 0.125).SetDelay(0.125))
        .InsertCallback(0.25, Note("half-grown"));
    seq.SetDelay(0.5).OnStart(Note("start")).OnComplete(Note("done"));
    // The 0.5 s start delay is not part of Duration, so the sequence ends 1.5 s after it was made,
    // at frame 90.
    EXPECT_DOUBLE_EQ(seq.Duration(), 1.0);

    w.RunFor(0.5);
    EXPECT_EQ(ScaleX(), 0) << "nothing moves during the delay";
    // Now 0.75 s, which is 0.25 s into the sequence and halfway through the grow: 1.2 / 2 = 0.6.
    w.RunFor(0.25);
    EXPECT_NEAR(ScaleX(), 0.6f, 1e-4);
    w.RunFor(0.5);  // 1.25 s: the interval is over, the settle begins with 1.2
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-4);
    EXPECT_NEAR(box->transform().localPosition.x, 0, 1e-4) << "the joined move waits its delay";
    w.RunFor(0.5);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4);
    EXPECT_NEAR(box->transform().localPosition.x, 10, 1e-4);
    EXPECT_FALSE(seq.IsActive());
    // Frames at 60 per second: the delay ends at frame 30, the grow at 60.
    EXPECT_THAT(journal, ElementsAre("start@30", "grow@30", "half-grown@45", "grown@60",
                                     "settled@90", "done@90"));
}

TEST(Tweens, LoopsRestartOrYoyoAndInfiniteLoopsNeverComplete) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        double at;
        float expected;
        bool active;
    };
    // The fraction of `at` is the position within the current loop, and under Yoyo the even loops
    // run backwards. At 3.25 the fourth loop is a quarter of the way back, giving 0.75; at 10.5
    // the eleventh runs forwards, giving 0.5. An odd loop count therefore ends at the target and
    // an even one at the start.
    const Case cases[] = {
        {"restart, second loop", 2, LoopType::Restart, 1.25, 0.25f, true},
        {"restart, done at the end", 2, LoopType::Restart, 2.0, 1.0f, false},
        {"yoyo, going back", 2, LoopType::Yoyo, 1.25, 0.75f, true},
        {"yoyo, back home", 2, LoopType::Yoyo, 2.0, 0.0f, false},
        {"yoyo, three loops end away", 3, LoopType::Yoyo, 3.0, 1.0f, false},
        {"yoyo forever, fourth loop", -1, LoopType::Yoyo, 3.25, 0.75f, true},
        {"yoyo forever, long after", -1, LoopType::Yoyo, 10.5, 0.5f, true},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps an endless tween from running on into the next one.
        TestWorld world;
        world.OpenEmptyScene();
        GameObject* go = GameObject::Create("looper");
        go->transform().localScale = {0, 0};
        int completions = 0;
        Tween t = engine::Tweens()
                      .Scale(go->transform(), 1.0f, 1.0)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type);
        // Completion is counted once for the whole tween, not once per loop: the finished two-loop
        // cases still expect 1.
        t.OnComplete([&] { ++completions; });
        world.RunFor(c.at);
        EXPECT_NEAR(go->transform().localScale.x, c.expected, 1e-4) << c.name;
        EXPECT_EQ(t.IsActive(), c.active) << c.name;
        EXPECT_EQ(completions, c.active ? 0 : 1) << c.name;
    }
}

TEST_F(TweenFixture, ASequenceLoopsWithItsChildrenAndCallbacksEachForwardPass) {
    engine::Sequence seq = tweens().NewSequence();
    // One pass lasts 1 s: x goes to 10 in the first half, y to 10 in the second.
    seq.Append(tweens().MoveLocal(box->transform(), {10, 0}, 0.5).SetEase(Ease::Linear))
        .Append(tweens().MoveLocal(box->transform(), {10, 10}, 0.5).SetEase(Ease::Linear))
        .InsertCallback(0, Note("begin"));
    seq.SetLoops(3, LoopType::Yoyo);
    w.RunFor(0.75);
    EXPECT_NEAR(box->transform().localPosition.y, 5, 1e-3);
    w.RunFor(0.5);  // 1.25 s: back through the second half of the timeline
    EXPECT_NEAR(box->transform().localPosition.x, 10, 1e-3);
    EXPECT_NEAR(box->transform().localPosition.y, 5, 1e-3);
    w.RunFor(0.5);  // 1.75 s: into the first tween, backwards
    EXPECT_NEAR(box->transform().localPosition.x, 5, 1e-3);
    EXPECT_NEAR(box->transform().localPosition.y, 0, 1e-3);
    // Brings the total to 3.0 s. The third pass runs forwards, so the box ends at the far point.
    // `begin` fires on frame 1 and again on frame 120, where that pass starts at 2.0 s; the
    // backward pass adds no entry.
    w.RunFor(1.25);
    EXPECT_EQ(box->transform().localPosition, Vec2(10, 10));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_THAT(journal, ElementsAre("begin@1", "begin@120"));
}

TEST_F(TweenFixture, GameTimeTweensStopAtTimeScaleZeroUnscaledOnesDoNot) {
    GameObject* other = GameObject::Create("other");
    Tween scaled = tweens().MoveLocal(box->transform(), {100, 0}, 1.0);
    Tween unscaled = tweens().MoveLocal(other->transform(), {100, 0}, 1.0).SetUnscaled();
    // Both tweens already exist when game time stops, so the change has to reach tweens in
    // progress and not just ones made later.
    engine::Time::SetTimeScale(0);
    w.RunFor(1.0);
    EXPECT_EQ(box->transform().localPosition.x, 0);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(other->transform().localPosition.x, 100);
    EXPECT_FALSE(unscaled.IsActive());
    // RunFor counts unscaled seconds: 0.5 s at double speed gives the 1.0 s of game time the
    // scaled tween still needs.
    engine::Time::SetTimeScale(2);
    w.RunFor(0.5);
    EXPECT_EQ(box->transform().localPosition.x, 100);
}

TEST_F(TweenFixture, KillsByHandleTargetOwnerOrAll) {
    struct Objects {
        Tween lone;
        engine::Sequence seq;
        GameObject* inner;
        Holder* holder;
    };
    struct Case {
        const char* name;
        std::function<int(engine::TweenManager&, Objects&, GameObject* box)> kill;
        int killed;
        std::vector<bool> alive;  // the lone tween, the owned tween, the sequence, the other
    };
    // Two tweens target the box, one of them owned by the holder, which also owns the sequence.
    // Killing a target that only a child tween uses takes down the whole sequence. A sequence
    // counts as one: "all" expects 4, not 5 with its child.
    const std::vector<Case> cases = {
        {"handle",
         [](engine::TweenManager&, Objects& o, GameObject*) {
             // No count is taken from a handle's Kill, so the lambda supplies the 1 that the
             // shared check compares.
             o.lone.Kill();
             return 1;
         },
         1,
         {false, true, true, true}},
        {"sequence handle",
         [](engine::TweenManager&, Objects& o, GameObject*) {
             o.seq.Kill();
             return 1;
         },
         1,
         {true, true, false, true}},
        {"target",
         [](engine::TweenManager& t, Objects&, GameObject* box) { return t.KillTarget(box); },
         2,
         {false, false, true, true}},
        {"target inside a sequence",
         [](engine::TweenManager& t, Objects& o, GameObject*) { return t.KillTarget(o.inner); },
         1,
         {true, true, false, true}},
        {"owner",
         [](engine::TweenManager& t, Objects& o, GameObject*) { return t.KillOwner(o.holder); },
         2,
         {true, false, false, true}},
        {"all",
         [](engine::TweenManager& t, Objects&, GameObject*) { return t.KillAll(); },
         4,
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        journal.clear();
        Objects o;
        o.inner = GameObject::Create("inner");
        GameObject* other = GameObject::Create("other");
        o.holder = GameObject::Create("holder")->AddComponent<Holder>();
        o.lone = tweens().Scale(box->transform(), 2.0f, 1.0).OnComplete(Note("lone"));
        Tween owned = tweens().MoveLocal(box->transform(), {5, 5}, 1.0).SetOwner(o.holder);
        owned.OnComplete(Note("owned"));
        o.seq = tweens().NewSequence();
        o.seq.Append(tweens().Scale(o.inner->transform(), 3.0f, 1.0))
            .AppendCallback(Note("sequence"));
        o.seq.SetOwner(o.holder);
        Tween rest = tweens().Scale(other->transform(), 2.0f, 1.0).OnComplete(Note("other"));
        w.RunFor(0.5);
        // Taken before the kill so the later comparison shows the scale froze where it was,
        // neither jumping to its end nor returning to its start.
        float innerScale = o.inner->transform().localScale.x;
        EXPECT_EQ(c.kill(tweens(), o, box), c.killed) << c.name;
        EXPECT_EQ(o.lone.IsActive(), c.alive[0]) << c.name;
        EXPECT_EQ(owned.IsActive(), c.alive[1]) << c.name;
        EXPECT_EQ(o.seq.IsActive(), c.alive[2]) << c.name;
        EXPECT_EQ(rest.IsActive(), c.alive[3]) << c.name;
        w.RunFor(1.0);
        // The four tweens add one journal entry each on completion, so the entries must equal the
        // number of survivors. The further 1.0 s is enough to finish them all from the halfway
        // point.
        auto completed = std::count(c.alive.begin(), c.alive.end(), true);
        EXPECT_EQ(static_cast<long>(journal.size()), completed)
            << c.name << ": the killed never complete";
        if (!c.alive[2]) {
            EXPECT_EQ(o.inner->transform().localScale.x, innerScale) << c.name;
        }
        // Also guarantees that the next case starts with no tween left over from this one.
        EXPECT_EQ(tweens().ActiveCount(), 0u);
    }
}

TEST_F(TweenFixture, AnOwnersTweensDieWithIt) {
    auto* holder = box->AddComponent<Holder>();
    float value = 0;
    // The target is null, so the owner is the only object whose destruction can end this tween.
    // The box itself stays alive.
    Tween t = tweens()
                  .To(
                      nullptr, [&] { return value; }, [&](float v) { value = v; }, 10, 1.0)
                  .SetOwner(holder);
    t.OnComplete(Note("complete"));
    w.RunFor(0.25);
    float reached = value;
    EXPECT_GT(reached, 0);
    engine::Object::Destroy(holder);
    w.RunFor(1.0);
    EXPECT_EQ(value, reached);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenFixture, ATweenNeverTouchesADestroyedTarget) {
    GameObject* doomed = GameObject::Create("doomed", box);
    Tween move = tweens().MoveLocal(doomed->transform(), {50, 0}, 1.0);
    auto* holder = doomed->AddComponent<Holder>();
    int sets = 0;
    Tween value = tweens().To(
        holder, [] { return 0.0f; }, [&](float) { ++sets; }, 1, 1.0);
    // At 0.25 s the sequence is still in its first child; the one on `doomed` has not begun.
    // Without the destruction it would complete at 1.0 s and write to the journal.
    engine::Sequence seq = tweens().NewSequence();
    seq.Append(tweens().Scale(box->transform(), 2.0f, 0.5))
        .Append(tweens().Scale(doomed->transform(), 2.0f, 0.5))
        .OnComplete(Note("sequence"));
    w.RunFor(0.25);
    // The setter touches only this counter, so comparing it later reveals any call made after
    // Destroy, including in the frame before the objects are freed.
    int setsBefore = sets;
    engine::Object::Destroy(box);  // takes `doomed` along
    w.RunFor(1.0);                 // the objects are freed after the first of these frames
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(sets, setsBefore);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenFixture, ValueTweensRoundIntegersAndKeepAlphaInRange) {
    int coins = 0;
    float alpha = 0;
    float highest = 0;
    tweens()
        .ToInt(
            nullptr, [&] { return coins; }, [&](int v) { coins = v; }, 10, 1.0)
        .SetEase(Ease::Linear);
    tweens()
        .Fade(
            nullptr, [&] { return alpha; },
            [&](float a) {
                alpha = a;
                // Tracks the peak of the values handed over, since OutBack goes above 1 midway and
                // the final alpha alone would not show it.
                highest = std::max(highest, a);
            },
            1, 1.0)
        .SetEase(Ease::OutBack);
    w.Frames(28);
    EXPECT_EQ(coins, 5) << "4.67 rounds to the nearest";
    w.Frames(32);
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(highest, 1) << "the overshoot is clipped";
}

TEST_F(TweenFixture, WorldTweensMoveAndTurnInWorldSpaceUnderAParent) {
    // The parent is moved, scaled and turned so that local and world values differ. A world
    // rotation of 90 under a parent at 30 must leave 60 in localRotation.
    box->transform().localPosition = {100, 0};
    box->transform().localScale = {2, 2};
    box->transform().localRotation = 30;
    GameObject* child = GameObject::Create("child", box);
    tweens().Move(child->transform(), {300, 50}, 1.0);
    tweens().Rotate(child->transform(), 90, 1.0);
    w.RunFor(1.0);
    Vec2 world = child->transform().Position();
    EXPECT_NEAR(world.x, 300, 1e-3);
    EXPECT_NEAR(world.y, 50, 1e-3);
    EXPECT_NEAR(child->transform().Rotation(), 90, 1e-3);
    EXPECT_NEAR(child->transform().localRotation, 60, 1e-3);
}

TEST_F(TweenFixture, APunchSwingsAndComesBackToTheStartScale) {
    Tween punch = tweens().PunchScale(box->transform(), {-0.1f, -0.1f}, 0.4, 1, 1);
    float lowest = 1, highest = 1;
    // Samples the scale once per update, so the true low point may fall between two frames; hence
    // the 0.005 tolerance around 1 - 0.1 = 0.9.
    punch.OnUpdate([&] {
        lowest = std::min(lowest, ScaleX());
        highest = std::max(highest, ScaleX());
    });
    w.RunFor(0.4);
    EXPECT_NEAR(lowest, 0.9f, 0.005f);
    EXPECT_GT(highest, 1.01f) << "swings back past the start";
    EXPECT_EQ(box->transform().localScale, Vec2(1, 1));
}

TEST_F(TweenFixture, StaleHandlesStayInactiveWhenTheirRecordIsReused) {
    Tween first = tweens().Scale(box->transform(), 2.0f, 0.1);
    w.RunFor(0.2);
    EXPECT_FALSE(first.IsActive());
    Tween second = tweens().Scale(box->transform(), 3.0f, 1.0);
    // If the old handle reached the new tween, Kill would end it at once and SetLoops(-1) would
    // keep it active past its 1.0 s. The two checks on `second` catch one effect each.
    first.Kill();
    first.SetLoops(-1);
    EXPECT_TRUE(second.IsActive());
    w.RunFor(1.0);
    EXPECT_FALSE(second.IsActive()) << "the stale handle changed nothing";
    EXPECT_EQ(ScaleX(), 3);
}

TEST_F(TweenFixture, OnlyFreshTweensJoinASequenceThatHasNotRun) {
    testing_support::LogCapture log;
    Tween running = tweens().Scale(box->transform(), 2.0f, 1.0);
    w.Frame();
    engine::Sequence seq = tweens().NewSequence();
    seq.Append(running);
    EXPECT_EQ(seq.Duration(), 0) << "a running tween is refused";
    EXPECT_TRUE(running.IsActive());
    seq.Append(tweens().MoveLocal(box->transform(), {1, 1}, 0.5).SetLoops(-1));
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.5) << "an endless loop plays once inside";
    w.Frame();
    seq.AppendInterval(1);
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.5) << "a running sequence is fixed";
    // One warning for each misuse: appending a running tween, putting an endless loop inside a
    // sequence, and extending a sequence that has already run.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 3);
}

TEST_F(TweenFixture, ATweenMadeDuringAFrameStartsCountingInTheNext) {
    // The callback fires in frame 1, but the tween it makes first advances in frame 2. Its 60
    // frames therefore end at frame 61, one after RunFor(1.0) stops.
    tweens().NewSequence().AppendCallback([this] {
        tweens().Scale(box->transform(), 2.0f, 1.0).SetEase(Ease::Linear).OnComplete(Note("late"));
    });
    w.RunFor(1.0);
    EXPECT_TRUE(journal.empty());
    w.Frame();
    EXPECT_THAT(journal, ElementsAre("late@61"));
}
