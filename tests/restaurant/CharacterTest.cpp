/*
 * Runs the chef and the guests through simulated time and checks their position, facing, animation
 * state and messages. Tests of the chef alone use a bare walkable floor, while those that need
 * taps, tasks, the camera or guests open a whole restaurant. Many of the chef's actions hold
 * isMovementLocked for a while, so the checks sit just before and just after the moment it should
 * be released. What the chef frames first depends on saved preferences and on the live-ops hub,
 * which the tests set before they call OnDisplayCharacterOnTaskPos.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Restaurant.h"
#include "TestWorld.h"
#include "core/presentation/SkeletonControllers.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/NavGraph.h"
#include "engine/PathFollower.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "liveops/LiveopsController.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/CharacterFacing.h"
#include "restaurant/RestaurantCharacters.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

// The chef on a bare floor of 6 by 6 units around the origin.
struct ChefOnFloor {
    // Positions in `blocked` are kept off the walkable floor. The graph gets its waypoints before
    // the chef is built on it, and a frame runs before a test looks at the chef.
    explicit ChefOnFloor(std::vector<Vec2> blocked = {}) {
        w.OpenEmptyScene();
        graph = std::make_shared<engine::NavGraph>();
        AddRoomWaypoints(*graph, {{-3, -3}, {3, 3}, std::move(blocked)});
        chef = BuildChef(graph, {0, 0});
        ai = chef->GetComponent<CharacterAI>();
        looks = chef->GetComponent<SkeletonAnimatorController>();
        w.Frame();
    }
    engine::Animator& animator() const { return *looks->skeletonAnimator; }
    float Angle() const { return animator().GetFloat(CharacterFacing::kAngle); }
    Vec2 At() const { return chef->transform().Position(); }
    GameObject* Bubble(Vec2 at) {
        GameObject* bubble = GameObject::Create("Bubble");
        bubble->transform().SetPosition(at);
        return bubble;
    }

    TestWorld w;
    std::shared_ptr<engine::NavGraph> graph;
    GameObject* chef = nullptr;
    CharacterAI* ai = nullptr;
    SkeletonAnimatorController* looks = nullptr;
};

}  // namespace

// Angles are the heading in degrees over 180, negative for upward: straight up is 90 degrees and
// gives -0.5, straight left gives -1. Within the band around the vertical the flip stays as it
// was, so 89.5 degrees keeps a flipped chef flipped although the heading leans slightly right.
TEST(CharacterFacing, FollowsTheHeadingWithABandAroundStraightUpAndDown) {
    ChefOnFloor c;
    const float up89_5 = 89.5f * 3.14159265f / 180;
    const struct {
        Vec2 velocity;
        bool flipBefore;
        bool flipAfter;
        float angle;  // NAN: unchanged from 0.3
    } cases[] = {
        {{-1, 0}, false, true, -1},
        {{0, 1}, true, true, -0.5f},
        {{0, 1}, false, false, -0.5f},
        {{0, -1}, true, true, 0.5f},
        {{1, 0}, true, false, 0},
        {{std::cos(up89_5), std::sin(up89_5)}, true, true, -89.5f / 180},
        {{-std::cos(up89_5), std::sin(up89_5)}, false, false, -90.5f / 180},
        {{0.005f, 0}, true, true, NAN},
        {{0, 0}, true, true, 0.1f},
    };
    for (const auto& k : cases) {
        c.looks->SetFlip(k.flipBefore);
        bool targetFlip = k.flipBefore;
        // A preset that no row expects as a result, so the row with a speed of 0.005 can show that
        // so slow a move leaves the angle alone. Standing fully still does set it, to 0.1.
        c.animator().SetFloat(CharacterFacing::kAngle, 0.3f);
        CharacterFacing::Show(*c.looks, k.velocity, targetFlip);
        const float expected = std::isnan(k.angle) ? 0.3f : k.angle;
        // Compares sizes only; the sign in the table is not checked here.
        EXPECT_NEAR(std::fabs(c.Angle()), std::fabs(expected), 1e-4)
            << k.velocity.x << "," << k.velocity.y;
        EXPECT_EQ(c.looks->isFlip, k.flipAfter) << k.velocity.x << "," << k.velocity.y;
        // The speed is written for each row, also where the angle is left alone.
        EXPECT_FLOAT_EQ(c.animator().GetFloat(CharacterFacing::kSpeed), k.velocity.Length());
    }
}

TEST(CharacterAI, TheFirstActComesAfterEightSecondsAndNoneWhileHeld) {
    ChefOnFloor c;
    // The checks at 7.5 s and 8.1 s enclose the first act at eight seconds. The threshold read
    // after it lies in the range from 6 to 8.
    c.w.RunFor(7.5);
    EXPECT_EQ(c.animator().CurrentStateName(), "Idle");
    c.w.RunFor(0.6);
    EXPECT_EQ(c.animator().CurrentStateName(), "Act");
    EXPECT_GE(c.ai->randomActThreshold, 6);
    EXPECT_LE(c.ai->randomActThreshold, 8);
    c.w.RunFor(2);
    c.ai->isMovementLocked = true;
    const double stamp = c.ai->timeStamp;
    // Ten seconds is longer than the largest threshold, so an unheld chef would have acted again.
    // The unchanged stamp shows that the idle clock stands still during the hold.
    c.w.RunFor(10);
    EXPECT_EQ(c.ai->timeStamp, stamp);
    EXPECT_EQ(c.animator().CurrentStateName(), "Idle");
}

TEST(CharacterAI, FocusStandsBesideTheBubbleFacingItAndLetsGoAfterATenthOfASecond) {
    // A bubble above gives the angle -0.1 and one below 0.1. The flip is expected just for the
    // bubble on the left.
    const struct {
        Vec2 bubble;
        float angle;
        bool flip;
    } cases[] = {
        {{0.1f, 2.2f}, -0.1f, false}, {{0.2f, -2.2f}, 0.1f, false}, {{-2.2f, 0.5f}, -0.1f, true}};
    for (const auto& k : cases) {
        ChefOnFloor c;
        engine::Time::SetTimeScale(0);  // unlocks on real time, also paused
        // Focus on an object puts the chef beside it within the call: the distance is checked
        // before a frame has run. Focus on a point, used in the walking test, takes time instead.
        c.ai->Focus(c.Bubble(k.bubble));
        EXPECT_TRUE(c.ai->isMovementLocked);
        EXPECT_FLOAT_EQ(c.Angle(), k.angle);
        EXPECT_EQ(c.looks->isFlip, k.flip);
        EXPECT_LT(Vec2::Distance(c.At(), k.bubble), 0.36f);
        // The tenth of a second must run out after the third frame and by the eighth.
        c.w.Frames(3);
        EXPECT_TRUE(c.ai->isMovementLocked);
        c.w.Frames(5);
        EXPECT_FALSE(c.ai->isMovementLocked);
        // The time scale is set through a static call, so it goes back to normal before the next
        // case builds its world.
        engine::Time::SetTimeScale(1);
    }
}

TEST(CharacterAI, WalksToAPointAsFarAsTheFloorGoesAroundFurniture) {
    // The blocked spot {0, 1} lies on the straight line from the chef at {0, 0} to the goal {0,
    // 2}, so the chef has to walk around it.
    ChefOnFloor c({{0, 1}});
    c.ai->Focus(Vec2{0, 2});
    c.w.RunFor(3);
    EXPECT_LT(Vec2::Distance(c.At(), {0, 2}), 0.01f);
    // The floor ends at x = 3, so a goal at x = 40 is cut back to {3, 2} rather than refused.
    c.ai->Focus(Vec2{40, 2});  // off the floor
    c.w.RunFor(12);
    EXPECT_LT(Vec2::Distance(c.At(), {3, 2}), 0.01f);
}

TEST(CharacterAI, CelebratesOnceTheCameraArrivesThenLetsGo) {
    ChefOnFloor c;
    GameObject* piece = c.Bubble({2, -2});
    // The 0.5 is how long the camera travels. The chef is locked and beside the piece at once, but
    // the cheer waits: it is not on at 0.4 s and is on at 0.7 s.
    c.ai->OnDecorationCompleted(piece, 0.5f, false, true);
    EXPECT_TRUE(c.ai->isMovementLocked);
    EXPECT_LT(Vec2::Distance(c.At(), {2, -2}), 0.36f);
    c.w.RunFor(0.4);
    EXPECT_NE(c.animator().CurrentStateName(), "Happy");
    c.w.RunFor(0.3);
    EXPECT_EQ(c.animator().CurrentStateName(), "Happy");
    // This brings the clock to 3.2 s, still inside the hold, and the next run to 4.4 s, past its
    // end.
    c.w.RunFor(2.5);
    EXPECT_TRUE(c.ai->isMovementLocked) << "the clip and two seconds";
    c.w.RunFor(1.2);
    EXPECT_FALSE(c.ai->isMovementLocked);
}

TEST(CharacterAI, ATapOnTheRoomWalksTheChefThereButOneOnTheInterfaceDoesNot) {
    Restaurant r;
    r.Open();
    CharacterAI* chef = CharacterAI::Instance();
    ASSERT_NE(chef, nullptr);
    const Vec2 start = chef->transform().Position();
    r.w.Tap({540, 70});  // the top bar's coin counter: the gem exchange opens
    r.RunFor(2);
    EXPECT_EQ(chef->transform().Position(), start);
    engine::GameObject* exchange = r.Find("CashExchange");
    ASSERT_NE(exchange, nullptr);
    // The exchange popup is removed, and a frame passes, before the room is tapped, so that the
    // second tap meets the room and not the popup.
    engine::Object::Destroy(exchange);
    r.w.Frame();
    const Vec2 target = start + Vec2{0, -1.5f};
    // Tap takes screen positions, so the goal in the room is converted through the main camera.
    r.w.Tap(engine::Camera::main()->WorldToScreen(target));
    r.RunFor(4);
    EXPECT_LT(Vec2::Distance(chef->transform().Position(), target), 0.6f);
}

TEST(CharacterAI, TheFirstFramingFocusesTheTaskBeforeTheLastLevelAndTheEndAfterIt) {
    Restaurant r;
    r.Open();
    CharacterAI* chef = CharacterAI::Instance();
    ASSERT_NE(chef, nullptr);
    ASSERT_TRUE(chef->tfEndContent);
    MessageLog focus(RuvoMessageType::OnFocusFurniture);
    // One below kLastLevel is the highest level at which the task is still framed; kLastLevel
    // itself already shows the end.
    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", CharacterAI::kLastLevel - 1);
    chef->OnDisplayCharacterOnTaskPos();
    EXPECT_EQ(focus.messages.size(), 1u);

    engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", CharacterAI::kLastLevel);
    // The log is not emptied between the two calls, so a count that stays at 1 means this call
    // sent no focus message.
    chef->OnDisplayCharacterOnTaskPos();
    EXPECT_EQ(focus.messages.size(), 1u) << "past the last level the end is shown";
    const Vec2 end = chef->tfEndContent->transform().Position();
    // The view looks at the end from inside its room: the room's full
    // height is in view, so the camera stays on its middle row.
    EXPECT_EQ(engine::Camera::main()->transform().Position(), (Vec2{end.x, 0}));
    EXPECT_LT(Vec2::Distance(chef->transform().Position(), end), 0.36f);
}

TEST(CharacterAI, GreetsOnTheFirstLoadOfTheLaunchOnly) {
    ChefOnFloor c;
    // The preference is a one-time flag: the first completed load sets it to 0, and the next load
    // finds nothing to greet for.
    engine::Prefs().SetInt(CharacterAI::SHOULD_PLAY_HELLO, 1);
    c.ai->Handle(Message(RuvoMessageType::OnLoadingCompleted));
    EXPECT_EQ(engine::Prefs().GetInt(CharacterAI::SHOULD_PLAY_HELLO), 0);
    c.w.Frame();
    EXPECT_EQ(c.animator().CurrentStateName(), "Hello");
    // Two seconds let the greeting play out, so the Idle seen later cannot be confused with a
    // Hello still running.
    c.w.RunFor(2);
    c.ai->Handle(Message(RuvoMessageType::OnLoadingCompleted));
    c.w.Frame();
    EXPECT_EQ(c.animator().CurrentStateName(), "Idle") << "no second greeting";
}

TEST(CharacterAI, AfterTheCelebrationTheLevelsPieceIsFocusedOnlyWithACurrentTask) {
    // Both conditions must hold: a current task exists and the caller asked for the next one.
    // Dropping either gives no focus message.
    const struct {
        bool withTasks, shouldFocusNextTask;
        size_t focused;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        Restaurant r;
        r.Open();
        CharacterAI* chef = CharacterAI::Instance();
        ASSERT_NE(chef, nullptr);
        if (c.withTasks) {
            // An empty task is enough here, since what counts is whether the list has an entry.
            if (r.data().ListGameCurrentTasks.empty()) r.data().ListGameCurrentTasks.push_back({});
        } else {
            r.data().ListGameCurrentTasks.clear();
        }
        GameObject* piece = GameObject::Create("Renovated");
        piece->transform().SetPosition(chef->transform().Position() + Vec2{1, 0});
        MessageLog focus(RuvoMessageType::OnChangeFurnitureSkin);
        chef->OnDecorationCompleted(piece, 0.2f, c.shouldFocusNextTask, false);
        // At 3.2 s the chef is still held and at 3.8 s free. The focus message must fall between
        // the two checks, so it cannot cut the celebration short.
        r.RunFor(3.2);  // the camera's move, the cheer and two seconds
        EXPECT_TRUE(chef->isMovementLocked);
        EXPECT_TRUE(focus.messages.empty()) << "the celebration comes first";
        r.RunFor(0.6);
        EXPECT_FALSE(chef->isMovementLocked);
        EXPECT_EQ(focus.messages.size(), c.focused)
            << "tasks " << c.withTasks << ", focus next " << c.shouldFocusNextTask;
    }
}

// A pending piece or a return from the event decides which message goes out, while the level
// decides where the chef stands. At kLastLevel the chef is put at the end content even though the
// camera is not moved there.
TEST(CharacterAI, TheFirstFramingWithAPendingEventPieceOrBackFromTheDiceEvent) {
    const struct {
        int level;
        int pendingPiece;
        bool backFromEvent;
        size_t focusFurniture, focusBackEvent;
        bool atTheEnd;
    } cases[] = {
        {CharacterAI::kLastLevel - 1, 5, false, 1, 0, false},
        {CharacterAI::kLastLevel, 5, false, 1, 0, true},
        {CharacterAI::kLastLevel - 1, 0, true, 0, 1, false},
        {CharacterAI::kLastLevel, 0, true, 0, 1, true},
    };
    for (const auto& c : cases) {
        Restaurant r;
        // The hub is created before the restaurant opens, so it is there from the opening on.
        auto* live = GameObject::Create("Liveops")->AddComponent<LiveopsController>();
        r.Open();
        CharacterAI* chef = CharacterAI::Instance();
        ASSERT_NE(chef, nullptr);
        engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", c.level);
        live->Event1001DecorationID = c.pendingPiece;
        live->IsBackFromEvent1001 = c.backFromEvent;
        // Starts at 0 so that the value compared with GetItem1001Focus further down is the one
        // written by the call.
        live->Event1001BackFocus = 0;
        MessageLog focus(RuvoMessageType::OnFocusFurniture);
        MessageLog backFocus(RuvoMessageType::OnFocusFurnitureBackEvent);
        chef->OnDisplayCharacterOnTaskPos();
        const std::string label = "level " + std::to_string(c.level) + ", piece " +
                                  std::to_string(c.pendingPiece) + ", back " +
                                  std::to_string(c.backFromEvent);
        EXPECT_EQ(focus.messages.size(), c.focusFurniture) << label;
        EXPECT_EQ(backFocus.messages.size(), c.focusBackEvent) << label;
        const Vec2 end = chef->tfEndContent->transform().Position();
        EXPECT_EQ(Vec2::Distance(chef->transform().Position(), end) < 0.36f, c.atTheEnd) << label;
        if (c.pendingPiece || c.backFromEvent)
            EXPECT_NE(engine::Camera::main()->transform().Position(), end)
                << label << ": the camera is left to the piece";
        if (!c.backFromEvent) continue;
        EXPECT_FALSE(live->IsBackFromEvent1001) << label;
        EXPECT_EQ(live->Event1001BackFocus, live->GetItem1001Focus()) << label;
        // With the flag used up and no piece pending, the second call takes the ordinary way: a
        // task focus below the last level, and at the last level the end, without a focus message.
        live->Event1001DecorationID = 0;
        chef->OnDisplayCharacterOnTaskPos();
        EXPECT_EQ(backFocus.messages.size(), 1u) << label << ": once";
        EXPECT_EQ(focus.messages.size(), c.level < CharacterAI::kLastLevel ? 1u : 0u) << label;
    }
}

TEST(Guests, WanderTheFloorOfTheRoomInViewNeverLeavingIt) {
    Restaurant r;
    r.Open();
    // The camera's position after opening serves as the middle of the room for the bounds below.
    const Vec2 room = engine::Camera::main()->transform().Position();
    std::vector<GameObject*> guests;
    for (const char* name : {"Guest_1", "Guest_2", "Guest_3"}) {
        GameObject* guest = r.Find(name);
        ASSERT_NE(guest, nullptr) << name;
        guests.push_back(guest);
    }
    std::vector<Vec2> starts;
    for (GameObject* guest : guests) starts.push_back(guest->transform().Position());
    // Keeps the largest distance seen, because a guest may have wandered back near its start by
    // the last step.
    std::vector<float> farthest(guests.size(), 0);
    for (int step = 0; step < 40; ++step) {  // 20 s: each has idled at most 8 s and set off
        r.RunFor(0.5);
        for (size_t i = 0; i < guests.size(); ++i) {
            const Vec2 at = guests[i]->transform().Position();
            farthest[i] = std::max(farthest[i], Vec2::Distance(at, starts[i]));
            // The limits are checked at each half-second step, so a short trip outside can fail
            // the test even if the guest returns. 5.4 is half the room's width, and the floor ends
            // 0.25 above the middle.
            ASSERT_LT(std::fabs(at.x - room.x), 5.4f) << guests[i]->name() << " left the room";
            ASSERT_LT(at.y, room.y + 0.25f) << guests[i]->name() << " walked up the wall";
        }
    }
    for (size_t i = 0; i < guests.size(); ++i)
        EXPECT_GT(farthest[i], 0.3f) << guests[i]->name() << " never walked";
}
