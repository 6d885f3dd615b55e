/*
 * Follows a dice throw from face geometry to a landed and drawn die. DiceController passes a throw
 * to the one-die or the two-dice roller, which first records the poses, then replays them, and
 * calls the completion a short delay after the replay ends. The tray tests pump frames until that
 * callback and then compare the faces shown with the faces asked for. The face and start point
 * tests need no scene, and the last two cover the dice camera and the turning die of the roll
 * button.
 */
#include <gtest/gtest.h>

#include <deque>
#include <glm/gtc/quaternion.hpp>

#include "TestWorld.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "liveops/dice/DiceCameraController.h"
#include "liveops/dice/DiceController.h"
#include "liveops/dice/DiceFaces.h"
#include "liveops/dice/DiceRoller.h"
#include "liveops/dice/DiceTableView.h"

using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// Hands out the values it was given, in order.
class ScriptedRandom : public DiceRandom {
public:
    explicit ScriptedRandom(std::deque<float> values) : values_(std::move(values)) {}
    // Keeps the bounds for the test to compare and returns the scripted value unclamped, so a
    // script may give 1.0 for the range 1.5 to 3.
    float Range(float min, float max) override {
        ranges.push_back({min, max});
        return Next();
    }
    float Value() override { return Next(); }
    std::vector<std::pair<float, float>> ranges;

private:
    // An empty script gives 0 instead of failing, so a draw too many shows up in the result or in
    // ranges.
    float Next() {
        const float v = values_.empty() ? 0 : values_.front();
        if (!values_.empty()) values_.pop_front();
        return v;
    }
    std::deque<float> values_;
};

// The tray alone in an empty scene, its throws drawn from seeded streams.
struct TrayFixture : testing::Test {
    TrayFixture() {
        // Set before the tray exists, so that its throws repeat from run to run.
        engine::Random::SetGlobalSeed(7);
        w.OpenEmptyScene();
        tray = engine::GameObject::Create("Tray");
        dice = DiceController::Create(tray);
        w.Frame();
    }
    // The seed is global and would outlast the fixture, so it is cleared for the tests that
    // follow.
    ~TrayFixture() override { engine::Random::SetGlobalSeed(std::nullopt); }

    // Throws and runs 1/50 s frames until the landing is reported; the
    // number of completions.
    int Throw(std::vector<int> faces, float force, double maxSeconds = 30) {
        int completions = 0;
        const auto done = [&completions] { ++completions; };
        if (faces.size() == 1) {
            dice->Roll(faces[0], force, done);
        } else {
            dice->Roll(faces[0], faces[1], force, done);
        }
        // Stops after the frame that reports the landing, so 0 means that time ran out, by default
        // after 30 x 50 = 1500 frames. A landing reported twice within that frame would give 2,
        // which callers refuse by asking for exactly 1.
        for (int i = 0; i < maxSeconds * 50 && completions == 0; ++i) w.Frame(0.02);
        return completions;
    }

    TestWorld w;
    engine::GameObject* tray = nullptr;
    DiceController* dice = nullptr;
};

}  // namespace

TEST(DiceFaces, TheTableTurnsEachFaceUpAndOppositeFacesAddToSeven) {
    const std::map<int, glm::vec3> expected = {{1, {-90, 0, 0}}, {2, {0, 0, 0}},   {3, {0, 0, -90}},
                                               {4, {0, 0, 90}},  {5, {180, 0, 0}}, {6, {90, 0, 0}}};
    EXPECT_EQ(dice_faces::directionEulerAngles(), expected);
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(dice_faces::UpFace(dice_faces::FaceRotation(face)), face) << face;
        // Unit normals that point opposite ways have a dot product of -1, which pairs 1 with 6, 2
        // with 5 and 3 with 4.
        EXPECT_NEAR(glm::dot(dice_faces::FaceNormal(face), dice_faces::FaceNormal(7 - face)), -1,
                    1e-6);
    }
    // Built about z first, then x, then y: (90, 90, 0) turns +z to +x.
    const glm::vec3 turned = dice_faces::FromEuler({90, 90, 0}) * glm::vec3(0, 0, 1);
    // The turn about x takes +z to -y, and the turn about y leaves it there, so y is -1. With y
    // first it would end on +x.
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, -1, 1e-5);
    const glm::vec3 zFirst = dice_faces::FromEuler({90, 0, 90}) * glm::vec3(1, 0, 0);
    EXPECT_NEAR(zFirst.z, 1, 1e-5);  // +x to +y about z, then +y to +z about x
}

TEST(DicePoints, TheOneDieRuleSplitsAtOneHalf) {
    const ColliderBox box{{1, 2, 3}, {2, 4, 6}};
    // ox from a value; oy and oz from a range of a quarter to half the size times a value.
    ScriptedRandom below({0.49f, 1.9f, 0.26f, 1.0f, 0.5f});
    // From the centre (1, 2, 3), 0.49 is below a half and takes x up to 2, and 1.9 x 0.26 = 0.494
    // takes y up to 3. The third product is exactly a half, so z goes down to 2.
    EXPECT_EQ(dice_points::OneDie(box, below), glm::vec3(2, 3, 2));  // 1.0 x 0.5 is not below
    EXPECT_EQ(below.ranges, (std::vector<std::pair<float, float>>{{1, 2}, {1.5f, 3}}));
    ScriptedRandom atHalf({0.5f, 1.0f, 0.5f, 2.5f, 0.2f});
    // All three come to exactly a half, which counts as not below, so each coordinate drops by 1
    // from the centre.
    EXPECT_EQ(dice_points::OneDie(box, atHalf), glm::vec3(0, 1, 2));
}

TEST(DicePoints, TheTwoDiceRuleSpreadsAcrossTheHeight) {
    const ColliderBox box{{0, 0, 0}, {2, 4, 2}};
    ScriptedRandom random({1.0f, 0.49f, -1.0f, 0.5f, 1.0f});
    // In script order, 1.0 with 0.49 puts x at 1, the -1.0 drawn from the range -1 to 1 becomes y
    // as it stands, and 0.5 with 1.0 puts z at -1.
    EXPECT_EQ(dice_points::TwoDice(box, random), glm::vec3(1, -1, -1));
    EXPECT_EQ(random.ranges, (std::vector<std::pair<float, float>>{{0.5f, 1}, {-1, 1}, {0.5f, 1}}));
}

TEST(DicePoints, AMissingBoxLogsAndGivesTheOrigin) {
    LogCapture log;
    ScriptedRandom random({0.1f, 0.1f, 0.1f});
    EXPECT_EQ(dice_points::OneDie(std::nullopt, random), glm::vec3(0));
    EXPECT_EQ(dice_points::TwoDice(std::nullopt, random), glm::vec3(0));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2);
    EXPECT_TRUE(log.Contains("BoxCollider component is missing."));
}

TEST_F(TrayFixture, EveryFaceOfOneDieRestsUpWhateverTheThrow) {
    for (int round = 0; round < 3; ++round) {
        for (int face = 1; face <= 6; ++face) {
            // Rounds 0, 1 and 2 throw at the least, the middle and the greatest force.
            const float force = dice->MinForce + (dice->MaxForce - dice->MinForce) * round / 2;
            ASSERT_EQ(Throw({face}, force), 1) << face;
            EXPECT_EQ(dice->ShownFaces(), std::vector<int>{face}) << face << " round " << round;
            EXPECT_FALSE(dice->throwing());
            // The body's rest does not settle the face by itself: the model is turned inside its
            // body, and the two rotations together bring up the face that was asked for.
            const glm::quat rest = dice->diceRoller->dice[0].rb->rotation();
            EXPECT_EQ(dice_faces::UpFace(rest * dice->diceRoller->dice[0].modelRotation), face);
        }
    }
}

TEST_F(TrayFixture, AllThirtySixPairsOfTwoDiceRestUp) {
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            ASSERT_EQ(Throw({a, b}, 9), 1) << a << "," << b;
            EXPECT_EQ(dice->ShownFaces(), (std::vector<int>{a, b}));
        }
    }
    EXPECT_FALSE(dice->diceRoller->gameObject().activeSelf());
}

TEST_F(TrayFixture, ADieKeptAwakeStopsAtTheCapAndStillShowsItsFace) {
    dice->world->sleep.linear = -1;  // never slow enough to sleep
    // Recording ends at the pose cap instead of at sleep. The limit of 40 s leaves room for the
    // longest replay a die can have.
    ASSERT_EQ(Throw({3}, 8, 40), 1);
    EXPECT_EQ(dice->diceRoller->dice[0].positions.size(), DiceRollerBase::kMaxPoses);
    EXPECT_EQ(dice->ShownFaces(), std::vector<int>{3});
}

TEST_F(TrayFixture, TheReplayShowsOnePosePerFixedStepAndLandsLater) {
    DiceRoller& roller = *dice->diceRoller;
    int completions = 0;
    dice->Roll(5, 8, [&completions] { ++completions; });
    while (!roller.isReplaying) w.Frame(0.02);
    const size_t poses = roller.dice[0].positions.size();
    // The loop below reads poses 1 to 19 and needs a replay that is still going at the end of it.
    ASSERT_GT(poses, 25u);
    for (int step = 1; step < 20; ++step) {
        w.Frame(0.02);
        // A frame of 0.02 s is one fixed step, so the replay moves on by one pose for each frame.
        ASSERT_EQ(roller.replayIndex, step);
        EXPECT_EQ(roller.dice[0].rb->position(), roller.dice[0].positions[step]);
    }
    while (roller.isReplaying) w.Frame(0.02);
    const double rested = engine::Time::time();
    while (completions == 0) w.Frame(0.02);
    // The callback can come up to one frame late, hence 0.021 for frames of 0.02 s.
    EXPECT_NEAR(engine::Time::time() - rested, DiceRollerBase::kLandingDelay, 0.021);
    w.RunFor(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dice->ShownFaces(), std::vector<int>{5});
}

TEST_F(TrayFixture, OneDieAfterTwoFirstShrinksAndPutsThemBack) {
    ASSERT_EQ(Throw({2, 4}, 9), 1);
    Dice2Roller& two = *dice->dice2Roller;
    dice->Roll(6, 7, nullptr);
    w.Frames(12, 0.02);  // 0.24 s: still shrinking
    EXPECT_TRUE(two.gameObject().activeSelf());
    EXPECT_FALSE(dice->diceRoller->gameObject().activeSelf());
    // The new throw counts as under way although its die is not out yet.
    EXPECT_TRUE(dice->throwing());
    // These make 0.28 s in all, by which time the shrink has ended: the pair is hidden with its
    // bodies back at their start positions, and the waiting die comes out.
    w.Frames(2, 0.02);
    EXPECT_FALSE(two.gameObject().activeSelf());
    EXPECT_TRUE(dice->diceRoller->gameObject().activeSelf());
    EXPECT_EQ(two.dice[0].rb->position(), two.dice[0].originPos);
    EXPECT_EQ(two.dice[1].rb->position(), two.dice[1].originPos);
}

TEST_F(TrayFixture, AStalledReplayIsEndedByTheWatchdogOnce) {
    LogCapture log;
    dice->diceRoller->playbackSpeed = 0;  // the replay never moves on
    int completions = 0;
    dice->Roll(4, 8, [&completions] { ++completions; });
    while (!dice->diceRoller->isReplaying) w.Frame(0.02);
    const double started = engine::Time::time();
    // The watchdog allows the recorded length, 0.02 s for each pose, and kWatchdogSlack on top.
    // The limit of 60 s in the loop keeps a watchdog that never fires from hanging the test.
    const double length = dice->diceRoller->dice[0].positions.size() * 0.02;
    while (completions == 0 && engine::Time::time() - started < 60) w.Frame(0.02);
    EXPECT_NEAR(engine::Time::time() - started, length + DiceRollerBase::kWatchdogSlack, 0.05);
    EXPECT_TRUE(log.Contains("stalled"));
    EXPECT_EQ(dice->ShownFaces(), std::vector<int>{4});
    w.RunFor(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(dice->throwing());
}

TEST_F(TrayFixture, HidingOrRemovingMidThrowEndsItOnce) {
    int completions = 0;
    dice->Roll(1, 1, 8, [&completions] { ++completions; });
    w.RunFor(1);
    dice->HideAllDice();
    // No frame has run since the hide, so the completion is called from within HideAllDice itself.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(dice->throwing());
    w.RunFor(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(dice->dice2Roller->gameObject().activeSelf());

    dice->Roll(2, 8, [&completions] { ++completions; });
    w.RunFor(1);
    engine::Object::Destroy(tray);
    w.RunFor(5);
    // One completion from the hidden throw and one from the removed tray.
    EXPECT_EQ(completions, 2);
}

TEST_F(TrayFixture, BadFacesAndForcesAreMended) {
    LogCapture log;
    ASSERT_EQ(Throw({9}, std::numeric_limits<float>::quiet_NaN()), 1);
    // Face 9 is brought down to 6 and a force that is not a number becomes MinForce, with one
    // warning for each.
    EXPECT_EQ(dice->ShownFaces(), std::vector<int>{6});
    EXPECT_EQ(dice->diceRoller->forceAmount, dice->MinForce);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);
}

TEST_F(TrayFixture, ARestingDieDrawsAtMostThreeFacesWithItsUpFace) {
    ASSERT_EQ(Throw({5}, 8), 1);
    w.Frame();
    auto* view = tray->GetComponentInChildren<DiceTableView>();
    ASSERT_NE(view, nullptr);
    const std::vector<DiceTableView::DrawnFace> faces = view->VisibleFaces();
    EXPECT_GE(faces.size(), 1u);
    EXPECT_LE(faces.size(), 3u);
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(),
                            [](const DiceTableView::DrawnFace& f) { return f.face == 5; }));
    EXPECT_EQ(faces.back().face, 5);  // the nearest to the camera, drawn last
}

TEST(DiceCamera, TallScreensWidenTheView) {
    TestWorld w;
    w.OpenEmptyScene();
    struct Case {
        float width, height;
        int fieldOfView;
    };
    // Height over width is about 2.22, 2.0 and 1.33, and the field of view grows with it from 60
    // to 72.
    for (const Case& c : {Case{1080, 2400, 72}, Case{1080, 2160, 68}, Case{1536, 2048, 60}}) {
        engine::PerspectiveCamera camera;
        auto* fit = engine::GameObject::Create("DiceCamera")->AddComponent<DiceCameraController>();
        fit->cam = &camera;
        fit->Fit(c.width, c.height);
        EXPECT_EQ(camera.fieldOfView, c.fieldOfView) << c.width << "x" << c.height;
        EXPECT_EQ(fit->value, c.fieldOfView);
    }
}

TEST(DiceRotate, TheRollButtonsDieTurnsTwoHundredDegreesASecondWhileEnabled) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* spin = engine::GameObject::Create("Die")->AddComponent<Event1001DiceRotate>();
    w.Frames(25, 0.02);
    // 25 frames of 0.02 s are half a second, so 200 degrees a second make 100, turning the
    // negative way. One frame turns 4 degrees, which the tolerance of 5 covers.
    EXPECT_NEAR(spin->transform().localRotation, -100, 5);
    spin->SetEnabled(false);
    w.Frames(25, 0.02);
    EXPECT_NEAR(spin->transform().localRotation, -100, 5);
}
