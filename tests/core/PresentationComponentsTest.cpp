/*
 * Steps a simulated world frame by frame and checks how the screen-side components respond: text
 * reveals, layout for different screens, pinch zoom, list snapping, unlocking, timelines,
 * visibility, animator states and skeletons. Where settings must be in place before a component
 * starts, the test creates its object switched off, fills in the fields, switches it on and then
 * runs frames. Expected numbers follow from the length of a frame, a sixtieth of a second unless a
 * test passes its own. The screen size is shared by the whole process, so it is put back after
 * every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "UiFixture.h"
#include "core/DataController.h"
#include "core/presentation/AnimatorStateBehaviours.h"
#include "core/presentation/MeshVisibleHandle.h"
#include "core/presentation/ScreenAdaptors.h"
#include "core/presentation/ScrollSnapController.h"
#include "core/presentation/SkeletonControllers.h"
#include "core/presentation/UnlockWithTask.h"
#include "core/presentation/VertexRevealAnimation.h"
#include "core/presentation/VirtualCameraPinchScale.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Timeline.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::TestWorld;
using Type = engine::PointerEvent::Type;

namespace {

// Adds a player record to the UI fixture, from which the tests below also take the world `w` and
// the `canvas`.
class PresentationTest : public UiTest {
protected:
    // A started player-data manager whose record has these tasks done.
    DataController* PlayerData(std::vector<std::string> doneTasks, int level) {
        // The frame lets the component start first; the record is filled in afterwards, so that
        // starting up cannot overwrite the tasks and the level given here.
        auto* data = GameObject::Create("PlayerData")->AddComponent<DataController>();
        w.Frame();
        data->GetGameData().DoneTasks = std::move(doneTasks);
        data->GetGameData().Level = level;
        return data;
    }

    // The size lives in static state and not in the world, so without this a test that sets 1080 x
    // 2340 would change the layout seen by the tests after it.
    void TearDown() override { engine::Screen::Reset(); }
};

// A text to reveal; its waits are exactly a quarter of a second (FadeSpeed 0),
// so one frame of 0.25 s is one step.
struct Reveal {
    // Both pointers are borrowed from the created object and go stale once it is destroyed.
    engine::Text* text = nullptr;
    VertexRevealAnimation* reveal = nullptr;
    int completions = 0;

    Reveal(GameObject* parent, const std::string& words) {
        GameObject* object = engine::CreateUiObject("Story", parent, {0.5f, 0.5f}, {}, {800, 200});
        text = object->AddComponent<engine::Text>();
        text->text = words;
        reveal = object->AddComponent<VertexRevealAnimation>();
        reveal->FadeSpeed = 0;
        // The callback keeps a pointer to this Reveal, so the Reveal must stay where it was built
        // for as long as the component can still raise the event.
        reveal->OnCompleteAnimationFadeIn.Add([this] { ++completions; });
    }
    // Reads the per-character colours as alphas from 0 to 255. The list is empty while the text
    // has no colours of its own per character, as after a reveal that ran to its end.
    std::vector<int> Alphas() const {
        std::vector<int> alphas;
        for (const engine::Color& c : text->characterColors) alphas.push_back(c.A8());
        return alphas;
    }
};

}  // namespace

// With a spread of 10 a character gains 255 / 10 = 25 a step, so it stands at 250 after ten steps
// and is capped at 255 on its eleventh. Characters start one step apart: the third one, as in
// "abc", turns opaque on step 11 + 2 = 13. With a spread of 1 the gain is 255 at once and "abc"
// needs 3 steps.
TEST_F(PresentationTest, ARevealCompletesOnTheStepItsLastVisibleCharacterTurnsOpaque) {
    struct Case {
        const char* text;
        int spread;
        int completingStep;  // the first step is taken at the start
    };
    // Line breaks and blanks take up a place in the order but are not waited for. In "a\nb\n" the
    // letter b is the third character, hence step 13, while in "ab " the last letter is the
    // second, hence step 12.
    const Case cases[] = {
        {"abc", 10, 13},    {"ab ", 10, 12},  // a blank at the end does not hold it back
        {"a\nb\n", 10, 13}, {" ab", 10, 13},  // a blank first: the letters start a step late
        {"a b", 10, 13},    {"abc", 1, 3},    // one step a character
        {"abc", 0, 3},                        // a spread below one counts as one
        {"", 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' spread " + std::to_string(c.spread));
        Reveal r(canvas, c.text);
        r.reveal->RolloverCharacterSpread = c.spread;
        r.reveal->StartAnimateVertexFadeInColors();
        int step = 1;
        // The bound of 40 steps turns a reveal that never completes into a failed expectation
        // instead of an endless loop.
        while (r.completions == 0 && step < 40) {
            w.Frame(0.25);
            ++step;
        }
        EXPECT_EQ(step, c.completingStep);
        EXPECT_EQ(r.completions, 1);
        EXPECT_TRUE(r.text->characterColors.empty()) << "its own colours back";
        // Five more seconds, longer than the whole reveal took, would bring out a second
        // completion.
        w.Frames(20, 0.25);
        EXPECT_EQ(r.completions, 1) << "raised once";
        // The object has to be gone, with a frame to carry that out, before `r` leaves its scope
        // at the end of the round, because the completion callback points into `r`.
        engine::Object::Destroy(&r.text->gameObject());
        w.Frame();
    }
}

// Uses the component's default spread, which behaves as 10 here: 25 more alpha a step.
TEST_F(PresentationTest, EachCharacterFadesInAStepAfterTheOneBeforeIt) {
    Reveal r(canvas, "abc");
    r.reveal->StartAnimateVertexFadeInColors();
    EXPECT_EQ(r.Alphas(), (std::vector<int>{25, 0, 0}));
    w.Frame(0.25);
    EXPECT_EQ(r.Alphas(), (std::vector<int>{50, 25, 0}));
    // Nine frames after step 2 make step 11: the first character is capped at 255, the second has
    // had ten steps (250) and the third nine (225).
    w.Frames(9, 0.25);  // step 11
    EXPECT_EQ(r.Alphas(), (std::vector<int>{255, 250, 225}));
    w.Frame(0.25);
    EXPECT_EQ(r.Alphas(), (std::vector<int>{255, 255, 250}));

    // A tint darkens the colours at every step.
    Reveal tinted(canvas, "<color=#FFFFFF>x</color>");
    // The tint multiplies the colour already tinted, so it compounds. Starting from the white
    // given by the tag, red is halved on the starting step and again on the frame below: 255,
    // about 128, then 64.
    tinted.reveal->ColorTintFadeIn = engine::Color(0.5f, 1, 1, 1);
    tinted.reveal->StartAnimateVertexFadeInColors();
    w.Frame(0.25);
    EXPECT_EQ(tinted.text->characterColors[0].R8(), 64);
}

// Stopping is a way of finishing early: it raises the same event as a full reveal. It differs in
// what it leaves behind, since the per-character colours stay in place at full alpha, whereas a
// reveal that runs out clears them.
TEST_F(PresentationTest, StoppingARevealShowsEveryCharacterAndRaisesTheCompletionOnce) {
    Reveal r(canvas, "Hello there");
    r.reveal->StartAnimateVertexFadeInColors();
    w.Frames(3, 0.25);
    r.reveal->StopAnimateVertexFadeInColors();
    EXPECT_EQ(r.completions, 1);
    // All eleven characters are counted, the blank between the words included.
    EXPECT_EQ(r.Alphas(), std::vector<int>(11, 255));
    w.Frames(30, 0.25);
    EXPECT_EQ(r.completions, 1) << "the reveal did not go on";

    // Stopping without a start does the same work. The alphas become 255 although the text's own
    // alpha is 0.5, which would have given about 128.
    Reveal unstarted(canvas, "ab");
    unstarted.text->color.a = 0.5f;
    unstarted.reveal->StopAnimateVertexFadeInColors();
    EXPECT_EQ(unstarted.Alphas(), (std::vector<int>{255, 255}));
    EXPECT_EQ(unstarted.completions, 1);
}

// Extra height is what exceeds 16:9. For 1080 x 2340 that is 2340 - 1080 * 16 / 9 = 420; a quarter
// is 105 pixels, and 105 / 2340 = 0.0449 is the anchor offset at an end. A width of 1440 would
// need a height of 2560 to reach 16:9, so 1440 x 1920 has nothing to take off.
TEST_F(PresentationTest, TheSafeAreaTakesAQuarterOfATallScreensExtraHeightOffEachEnd) {
    struct Case {
        Vec2 screen;
        bool moveBottom;
        Vec2 min, max;
    };
    const Case cases[] = {
        {{1080, 2340}, true, {0, 0.0449f}, {1, 0.9551f}},
        {{1080, 2340}, false, {0, 0}, {1, 0.9551f}},
        {{1080, 1920}, true, {0, 0}, {1, 1}},
        {{1440, 1920}, true, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        engine::Screen::SetSize(c.screen);
        // Created switched off so that shouldMoveBottom is set before the component first reads
        // it.
        GameObject* object = GameObject::Create("Panel", canvas, false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        auto* area = object->AddComponent<SafeArea>();
        area->shouldMoveBottom = c.moveBottom;
        object->SetActive(true);
        w.Frame();
        EXPECT_NEAR(rect->anchorMin.x, c.min.x, 1e-4);
        EXPECT_NEAR(rect->anchorMin.y, c.min.y, 1e-4);
        EXPECT_NEAR(rect->anchorMax.x, c.max.x, 1e-4);
        EXPECT_NEAR(rect->anchorMax.y, c.max.y, 1e-4);
        // The area is kept in pixels while the anchors are fractions of the screen, so it is
        // checked separately for the tall cases.
        if (c.screen.y == 2340) {
            EXPECT_FLOAT_EQ(area->safeArea.y, 105) << "d = 420";
        }
    }
}

// Runs three components on the same screen: one that switches a canvas to a fixed layout, one that
// blends its match value by aspect, and one that reduces the screen itself to a width of 1080.
TEST_F(PresentationTest, CanvasesAndTheScreenFollowTheScreensShape) {
    struct Case {
        Vec2 screen;
        float dynamicMatch;
        bool forced;  // laid out for 1090 x 1950
        Vec2 limited;
    };
    // The limited height keeps the aspect and drops the fraction: 1920 x 1080 gives 1080 * 1080 /
    // 1920 = 607.5, hence 607, and 2560 x 1080 gives 455.6, hence 455. The forced layout is
    // expected on the screens squarer or wider than 16:9 portrait; 1440 x 1920 shows that it can
    // apply while the dynamic match is still 0.
    const Case cases[] = {
        {{1920, 1080}, 0.5714f, true, {1080, 607}}, {{1080, 1920}, 0, false, {1080, 1920}},
        {{1080, 2340}, 0, false, {1080, 2340}},     {{1440, 1920}, 0, true, {1080, 1440}},
        {{2560, 1080}, 1, true, {1080, 455}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        // Set anew every round, because the limiter of the round before has changed the size.
        engine::Screen::SetSize(c.screen);
        EXPECT_NEAR(CanvasDynamicAdjust::MatchFor(c.screen), c.dynamicMatch, 1e-4);
        GameObject* forced = engine::CreateCanvas("Forced");
        forced->AddComponent<ForceCanvasRatio>();
        GameObject* adjusted = engine::CreateCanvas("Adjusted");
        adjusted->AddComponent<CanvasDynamicAdjust>();
        GameObject::Create("Limiter")->AddComponent<ResolutionLimiter>();
        w.Frame();
        auto* scaler = forced->GetComponent<engine::CanvasScaler>();
        EXPECT_EQ(scaler->referenceResolution, c.forced ? Vec2(1090, 1950) : Vec2(1080, 1920));
        EXPECT_EQ(scaler->matchWidthOrHeight, c.forced ? 1 : 0);
        EXPECT_NEAR(adjusted->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight,
                    c.dynamicMatch, 1e-4);
        // The limiter changes the global size, so the full size of the case must be taken from
        // `c.screen` and not from Screen.
        EXPECT_EQ(engine::Screen::size(), c.limited);
    }
}

// The aspect is 2340 / 1080 = 2.1667. The entry 1.78 is too far off, 2.2 is 0.033 away and is
// taken, and 2.25 comes later in the table and does not replace it. Keys and scales are texts that
// the component turns into numbers.
TEST_F(PresentationTest, ObjectsScaleByTheFirstTableEntryNearTheScreensAspect) {
    engine::Screen::SetSize({1080, 2340});
    GameObject* object = GameObject::Create("Sizer", nullptr, false);
    auto* sizer = object->AddComponent<AutoSizeObjects>();
    GameObject* board = GameObject::Create("Board");
    GameObject* gone = GameObject::Create("Gone");
    GameObject* overlay = GameObject::Create("Overlay");
    sizer->ListObjects = {board, gone};
    sizer->SizeAlongRaito = {{"1.78", "1"}, {"2.2", "0.9"}, {"2.25", "0.8"}};
    sizer->ListOverLayObjects = {overlay};
    sizer->OverLaySizeAlongRaito = {{"1.5", "2"}};
    // Destroyed after it was listed and before the sizer starts, so the sizer meets a dead entry
    // and has to pass over it and still scale the rest.
    engine::Object::Destroy(gone);
    w.Frame();
    object->SetActive(true);
    w.Frame();
    EXPECT_NEAR(sizer->Raito, 2.1667f, 1e-4);
    EXPECT_FLOAT_EQ(board->transform().localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(overlay->transform().localScale.x, 1) << "no entry near: unchanged";

    GameObject* wide = GameObject::Create("Wide", nullptr, false);
    auto* landscape = wide->AddComponent<AutoSizeObjects>();
    landscape->ScreenRotation = ScreenRotation::Landscape;
    wide->SetActive(true);
    w.Frame();
    // Landscape divides width by height instead of height by width, so the same screen gives
    // 0.4615.
    EXPECT_NEAR(landscape->Raito, 1080 / 2340.0f, 1e-4);
}

TEST_F(PresentationTest, APinchZoomsWithinItsLimitsAndSpringsBackWhenReleased) {
    GameObject* rig = GameObject::Create("VirtualCamera");
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    auto* pinch = rig->AddComponent<VirtualCameraPinchScale>();
    pinch->damping = 2;
    // The starting size is recorded when the component starts, and the limits below are multiples
    // of it, so the camera's size must be set before this frame.
    w.Frame();
    EXPECT_FLOAT_EQ(pinch->originCameraSize, 10);

    w.Pointer(Type::Down, {440, 1400}, 0);
    w.Pointer(Type::Down, {640, 1400}, 1);
    w.Frame();
    // The gap between the fingers grows from 200 to 800 pixels, far more than needed to reach the
    // cap, 10 * 1.75 = 17.5. The size also shows a larger area the further the fingers spread.
    for (int i = 1; i <= 30; ++i) {  // spreading the fingers far apart
        w.Pointer(Type::Move, {440.0f - 10 * i, 1400}, 0);
        w.Pointer(Type::Move, {640.0f + 10 * i, 1400}, 1);
        w.Frame();
    }
    EXPECT_FLOAT_EQ(pinch->targetCameraSize, 17.5f) << "at most 1.75 times the start";
    EXPECT_GT(camera->orthographicSize, 15);
    // Lifting the fingers moves the target from 17.5 back to 10 * 1.4 = 14; the camera then eases
    // towards it over 1 / 2 s.
    w.Pointer(Type::Up, {140, 1400}, 0);
    w.Pointer(Type::Up, {940, 1400}, 1);
    w.Frame();
    w.Frame();
    EXPECT_FLOAT_EQ(pinch->targetCameraSize, 14) << "back to 1.4 times the start";
    w.RunFor(0.5);  // 1 / damping
    EXPECT_NEAR(camera->orthographicSize, 14, 0.1);
    // An exact comparison a second later shows that the easing ends and does not creep on towards
    // the target.
    float settled = camera->orthographicSize;
    w.RunFor(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, settled) << "the easing is over";

    // Fingers that began on the interface do not pinch.
    engine::CreateUiObject("Button", canvas, {0.5f, 0.5f}, {}, {400, 400})
        ->AddComponent<engine::Image>();
    w.Frame();
    // Both fingers go down on the button around the centre and then leave it sideways. Where a
    // finger began decides, not where it is now, so the target keeps its value.
    w.Pointer(Type::Down, {500, 960}, 0);
    w.Pointer(Type::Down, {580, 960}, 1);
    w.Frame();
    w.Pointer(Type::Move, {300, 960}, 0);
    w.Pointer(Type::Move, {780, 960}, 1);
    w.Frame();
    EXPECT_FLOAT_EQ(pinch->targetCameraSize, 14);
}

// The panel moves by the negative of an entry's distance. Distances are the entry's x less 250,
// but not below 0: x values of 0, 300, 600 and 900 give 0, 50, 350 and 650.
TEST_F(PresentationTest, ASnapSlidesThePanelToTheNamedEntryUntilADragStopsIt) {
    GameObject* list = engine::CreateUiObject("List", canvas, {0.5f, 0.5f}, {}, {1000, 300});
    list->AddComponent<engine::Image>();
    GameObject* content = engine::CreateUiObject("Content", list, {0.5f, 0.5f}, {}, {4000, 300});
    auto* scroll = list->AddComponent<engine::ScrollView>();
    scroll->content = content->GetComponent<engine::RectTransform>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // Without inertia and without limits on the movement, the list adds no motion of its own, so
    // what the panel does between drags comes from the snap.
    scroll->inertia = false;
    scroll->movement = engine::ScrollView::Movement::Unrestricted;
    for (int i = 0; i < 4; ++i) {
        engine::CreateUiObject("Item" + std::to_string(i), content, {0, 0.5f}, {300.0f * i, 0},
                               {200, 200});
    }
    auto* snap = list->AddComponent<ScrollSnapController>();
    snap->panel = content->GetComponent<engine::RectTransform>();
    snap->content = content->GetComponent<engine::RectTransform>();
    // The distances are worked out in this frame, so it has to come before the first MoveToObject.
    w.Frame();
    EXPECT_EQ(snap->goDistance, (std::vector<int>{0, 50, 350, 650}));

    auto x = [&] { return snap->panel->anchoredPosition().x; };
    snap->MoveToObject("Item3");
    w.Frame();
    // One frame covers 2.5 / 60 of the remaining way, about 27 of 650. The steps shrink as the
    // panel nears, so the snap ends within a tolerance instead of on the exact spot.
    EXPECT_NEAR(x(), -650 * (1 / 60.0f) * 2.5f, 0.01) << "a share of the way each frame";
    w.RunFor(3);
    EXPECT_FALSE(snap->ForceToMove);
    EXPECT_LT(std::fabs(x() + 650), 20);

    // An unknown name leaves the target index at 3 but still sets the panel moving.
    snap->MoveToObject("NoSuchItem");  // the last target again
    EXPECT_EQ(snap->minGoNum, 3);
    EXPECT_TRUE(snap->ForceToMove);
    snap->MoveToObject("Item0");
    // Five frames bring the panel only part of the way to Item0, so the drag interrupts a snap
    // that is still running.
    w.Frames(5);
    w.Drag({540, 960}, {700, 960});
    EXPECT_FALSE(snap->ForceToMove) << "the drag took over";
    float dropped = x();
    w.RunFor(1);
    EXPECT_FLOAT_EQ(x(), dropped) << "the list rests where the drag left it";
}

// WithLevel picks the one condition that counts: the player's level 5 against Level, or the task
// against the done list. That is why a Level of 99 does not hide an object whose task is done.
TEST_F(PresentationTest, ObjectsShowFromTheirLevelOrTaskOnceThePlayersDataIsThere) {
    DataController* data = PlayerData({"0_2_1"}, 5);
    struct Case {
        bool owner;
        bool withLevel;
        int level;
        const char* task;
        bool shown;
    };
    const Case cases[] = {
        {true, true, 5, "", true},        {true, true, 6, "", false},
        {true, false, 99, "0_2_1", true}, {true, false, 1, "0_2_2", false},
        {false, true, 99, "", true},      {false, false, 1, "0_2_2", true},  // left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.withLevel ? "level " + std::to_string(c.level) : c.task) +
                     (c.owner ? "" : " without data"));
        // Clearing the flag stands for data that has not arrived; the object then keeps its active
        // state even where its condition is not met.
        data->isInitData = c.owner;
        GameObject* object = GameObject::Create("Furniture", nullptr, false);
        auto* unlock = object->AddComponent<UnlockWithTask>();
        unlock->WithLevel = c.withLevel;
        unlock->Level = c.level;
        unlock->taskId = c.task;
        object->SetActive(true);
        w.Frame();
        EXPECT_EQ(object->activeSelf(), c.shown);
        engine::Object::Destroy(object);
    }
}

TEST_F(PresentationTest, AnUnlockedTimelinePlaysAfterARestAndHoldsJustBeforeItsEnd) {
    PlayerData({"0_1_1"}, 1)->isInitData = true;
    // The fountain keeps the component's default task id and is unlocked. The statue asks for a
    // task that is not in the done list, so it is switched off and its timeline stays stopped.
    GameObject* object = GameObject::Create("Fountain", nullptr, false);
    auto* timeline = object->AddComponent<engine::TimelinePlayer>();
    timeline->duration = 2;
    object->AddComponent<InteractiveTimeLine>();
    GameObject* locked = GameObject::Create("Statue", nullptr, false);
    auto* lockedTimeline = locked->AddComponent<engine::TimelinePlayer>();
    locked->AddComponent<InteractiveTimeLine>()->taskId = "0_9_9";
    object->SetActive(true);
    locked->SetActive(true);
    w.Frame();
    EXPECT_FALSE(locked->activeSelf());

    // Negative means not seen yet. A pause counts only after playing was seen, so the state during
    // the opening rest cannot be mistaken for the hold at the end.
    double played = -1, held = -1;
    // Sixteen seconds of frames leave ample room for a rest of 5 s and a timeline of 2 s.
    for (int frame = 0; frame < 60 * 16 && held < 0; ++frame) {
        w.Frame();
        if (played < 0 && timeline->state() == engine::TimelinePlayer::State::Playing) {
            played = engine::Time::time();
        }
        if (played >= 0 && timeline->state() == engine::TimelinePlayer::State::Paused) {
            held = engine::Time::time();
        }
    }
    ASSERT_GE(played, 0);
    EXPECT_LE(played, 5.1) << "after a rest of up to 5 s";
    ASSERT_GE(held, 0);
    // The state is sampled once a frame, so each of the two moments can be off by a frame; hence a
    // tolerance of two frames.
    EXPECT_NEAR(held - played, 2 - 0.02, 1 / 30.0);
    EXPECT_NEAR(timeline->time(), 1.98, 1 / 30.0);
    EXPECT_EQ(lockedTimeline->state(), engine::TimelinePlayer::State::Stopped);
}

// The animator is switched by visibility in both halves; shouldDisableSkeleton decides whether the
// skeleton goes along.
TEST_F(PresentationTest, AnimationStopsWhileItsObjectIsOffTheScreen) {
    GameObject::Create("Camera")->AddComponent<engine::Camera>();
    GameObject* character = GameObject::Create("Chef", nullptr, false);
    character->AddComponent<engine::Image>()->size = {1, 1};
    auto* animator = character->AddComponent<engine::Animator>();
    animator->AddState({"Idle", 1, ""});
    auto* skeleton = character->AddComponent<engine::SkeletonAnimation>();
    auto* handle = character->AddComponent<MeshVisibleHandle>();
    handle->shouldDisableSkeleton = true;
    character->SetActive(true);
    w.Frame();
    EXPECT_TRUE(animator->enabled() && skeleton->enabled()) << "on the screen";

    // The picture is one unit wide, so a hundred units to the side takes it out of the camera's
    // view.
    character->transform().localPosition = {100, 0};
    w.Frame();
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(skeleton->enabled());
    character->transform().localPosition = {0, 0};
    w.Frame();
    EXPECT_TRUE(animator->enabled() && skeleton->enabled());

    handle->shouldDisableSkeleton = false;
    character->transform().localPosition = {100, 0};
    w.Frame();
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(skeleton->enabled()) << "left running";
}

TEST_F(PresentationTest, StateBehavioursSwitchOffTaggedStatesAndPlayOnAfterARandomDelay) {
    GameObject* popup = GameObject::Create("Popup", nullptr, false);
    auto* animator = popup->AddComponent<engine::Animator>();
    animator->AddState({"Wait", 1, ""});
    animator->AddState({"Appear", 1, ""});
    animator->AddState({"Gone", 1, "Disable"});
    auto offset = std::make_shared<RandomDelayAnimatorState>();
    offset->maxDelay = 0.2f;
    animator->AddBehaviour("Wait", offset);
    // One behaviour object serves both states. It acts by the tag of the state entered, so only
    // "Gone", tagged "Disable", switches the animator off.
    auto off = std::make_shared<AutoDisableAnimator>();
    animator->AddBehaviour("Appear", off);
    animator->AddBehaviour("Gone", off);
    w.app().SetTimeScale(0);  // the delay is real time
    popup->SetActive(true);
    // Checked before any frame: switching the popup on already enters the first state and hands
    // the behaviour its animator.
    EXPECT_EQ(offset->animator.Get(), animator);
    EXPECT_EQ(animator->CurrentStateName(), "Wait");  // the delay may be shorter than a frame
    // Longer than the largest delay of 0.2 s, so the outcome does not depend on the random draw.
    w.RunFor(0.25);
    EXPECT_EQ(animator->CurrentStateName(), "Appear");
    w.app().SetTimeScale(1);
    w.Frames(2);
    EXPECT_TRUE(animator->enabled()) << "Appear has no tag";
    animator->Play("Gone");
    w.Frame();
    EXPECT_FALSE(animator->enabled());

    // An animator gone before the delay is over plays nothing (and nothing breaks).
    GameObject* other = GameObject::Create("Other", nullptr, false);
    auto* second = other->AddComponent<engine::Animator>();
    second->AddState({"Wait", 1, ""});
    second->AddState({"Appear", 1, ""});
    auto late = std::make_shared<RandomDelayAnimatorState>();
    late->maxDelay = 1;
    second->AddBehaviour("Wait", late);
    other->SetActive(true);
    // Destroyed while the delay may still be running. The wait of 1.5 s outlasts the longest delay
    // of 1 s, and the behaviour's reference to the animator must then read as empty.
    engine::Object::Destroy(other);
    w.RunFor(1.5);
    EXPECT_FALSE(late->animator);
}

// The first half covers the wrapper that drives a skeleton directly, the second the one that works
// through an animator on another object.
TEST_F(PresentationTest, TheSkeletonWrappersPlayPauseFlipAndOrderTheSkeleton) {
    GameObject* curtain = GameObject::Create("Curtain");
    auto* skeleton = curtain->AddComponent<engine::SkeletonAnimation>();
    skeleton->AddClip({"close", 0.5f, {}, {}});
    skeleton->AddClip({"open", 0.5f, {}, {}});
    auto* ui = curtain->AddComponent<SkeletonUiAnimationController>();
    ui->originTimeScale = 1.5f;
    ui->PlayAnimation("close", false, 2);
    ui->AddAnimation("open", false, 0.1f);
    ui->SetMachineSkin("night");
    EXPECT_EQ(skeleton->CurrentAnimation(), "close");
    EXPECT_EQ(skeleton->QueuedCount(), 1u);
    EXPECT_EQ(skeleton->skin(), "night");
    ui->Pause();
    // A second is enough for "close" to end and "open" to begin, so the unchanged name shows that
    // time stood still.
    w.RunFor(1);
    EXPECT_EQ(skeleton->CurrentAnimation(), "close") << "paused";
    ui->Resume();
    EXPECT_FLOAT_EQ(skeleton->timeScale, 1.5f);
    // "close" runs at 1.5 * 2 = 3 times, so it takes 0.5 / 3 = 0.17 s; with the delay of 0.1 s
    // "open" begins by 0.27 s and is still playing at 0.3 s.
    w.RunFor(0.3);
    EXPECT_EQ(skeleton->CurrentAnimation(), "open") << "0.5 s at 3 times, then 0.1 s";

    GameObject* chef = GameObject::Create("Chef");
    auto* animator = chef->AddComponent<engine::Animator>();
    animator->AddState({"Idle", 1, ""});
    animator->AddState({"Walk", 1, ""});
    animator->AddTransition({"Idle", "Walk", {{engine::AnimatorCondition::Kind::Trigger, "Go"}}});
    auto* body = chef->AddComponent<engine::Image>();
    auto* hat = GameObject::Create("Hat", chef)->AddComponent<engine::Image>();
    hat->sortingOrder = 1;
    auto* driver = GameObject::Create("Driver")->AddComponent<SkeletonAnimatorController>();
    driver->skeletonAnimator = animator;
    driver->SetSortingOrder(10);
    // Set twice to show that the orders do not add up: the hat keeps its original lead of 1, going
    // from 11 to 5, instead of building on the value set before.
    driver->SetSortingOrder(4);
    EXPECT_EQ(body->sortingOrder, 4);
    EXPECT_EQ(hat->sortingOrder, 5) << "the hat stays over the body";
    driver->SetFlip(true);
    EXPECT_EQ(chef->transform().localScale, Vec2(-1, 1));
    driver->SetFlip(false);
    EXPECT_EQ(chef->transform().localScale, Vec2(1, 1));
    driver->SetFloat("Speed", 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2);
    driver->SetTrigger("Go");
    // Takes no name, and comes before any frame, so the transition to "Walk" has had no chance to
    // use the trigger.
    driver->ResetTrigger();
    w.Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger was reset";
    driver->PlayAnimation("Walk");
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
}
