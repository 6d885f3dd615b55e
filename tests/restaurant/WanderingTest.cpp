/*
 * Runs a guest through its loop of idling, picking a destination and walking, in simulated time.
 * Wanderer builds the guest with its path follower, animator and three states, and the tests read
 * the name of the current state and the animator's speed at chosen moments. The waits are random,
 * so the tests take the drawn length from the idle state and time their checks by it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "TestWorld.h"
#include "core/presentation/SkeletonControllers.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/NavGraph.h"
#include "engine/PathFollower.h"
#include "engine/StateMachine.h"
#include "engine/Transform.h"
#include "restaurant/CharacterFacing.h"
#include "restaurant/RestaurantCharacters.h"
#include "restaurant/WanderingStates.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::TestWorld;

namespace {

// A guest on a 4 by 4 floor that idles, picks a spot and walks there.
struct Wanderer {
    explicit Wanderer(std::vector<Vec2> destinations) {
        w.OpenEmptyScene();
        auto graph = std::make_shared<engine::NavGraph>();
        AddRoomWaypoints(*graph, {{0, 0}, {4, 4}, {}});
        // The guest stays inactive until its graph, animator and states are connected, so nothing
        // starts with half of them set. Idle is created first because initialState 0 refers to it.
        guest = GameObject::Create("Guest_1", nullptr, false);
        mover = guest->AddComponent<engine::PathFollower>();
        mover->graph = graph;
        auto* animator = guest->AddComponent<engine::Animator>();
        animator->AddState({"Idle", 1, ""});
        looks = guest->AddComponent<SkeletonAnimatorController>();
        looks->skeletonAnimator = animator;
        machine = guest->AddComponent<engine::StateMachine>();
        machine->initialState = 0;
        idle = GameObject::Create("Idle", guest, false)->AddComponent<IdleState>();
        // A fixed seed gives the same waits in every run.
        idle->random = engine::Random(7);
        auto* pick =
            GameObject::Create("Pick", guest, false)->AddComponent<RandomDestinationState>();
        pick->destinations = std::move(destinations);
        pick->destinationSetter = mover;
        moving = GameObject::Create("Walk", guest, false)->AddComponent<MovingState>();
        moving->destinationSetter = mover;
        moving->characterAnimator = looks;
        moving->nextState = "Idle";
        guest->SetActive(true);
        w.Frame();
    }
    std::string State() const { return machine->current() ? machine->current()->name() : ""; }

    TestWorld w;
    GameObject* guest = nullptr;
    engine::PathFollower* mover = nullptr;
    SkeletonAnimatorController* looks = nullptr;
    engine::StateMachine* machine = nullptr;
    IdleState* idle = nullptr;
    MovingState* moving = nullptr;
};

}  // namespace

TEST(IdleState, WaitsThreeToEightWholeSecondsNeverNine) {
    IdleState reference;
    std::set<int> seen;
    engine::Random random(42);
    // The seed is fixed, and 500 draws are plenty for both ends of the range to turn up.
    for (int i = 0; i < 500; ++i) seen.insert(random.Range(reference.idleMin, reference.idleMax));
    EXPECT_EQ(*seen.begin(), 3);
    EXPECT_EQ(*seen.rbegin(), 8);

    Wanderer g({{2, 2}});
    const int wait = g.idle->lastWaitSeconds();
    ASSERT_GE(wait, 3);
    ASSERT_LE(wait, 8);
    // For a wait of 5 s this checks at 4.9 s and then at 5.1 s. Picking a spot must fit into that
    // last 0.1 s too, since the guest is expected to be walking already.
    g.w.RunFor(wait - 0.1);
    EXPECT_EQ(g.State(), "Idle");
    g.w.RunFor(0.2);
    EXPECT_EQ(g.State(), "Walk") << "picked a spot and set off";
}

TEST(MovingState, ArrivesAtTheDestinationAndAtTheEndOfAPathOffTheFloor) {
    // The second destination lies far outside the 4 by 4 floor. Its path ends at the floor's edge,
    // and that end has to count as an arrival or the guest would stay in Walk.
    for (const Vec2 destination : {Vec2{3, 2}, Vec2{30, -30}}) {
        Wanderer g({destination});
        g.w.RunFor(g.idle->lastWaitSeconds() + 0.1);
        ASSERT_EQ(g.State(), "Walk");
        g.w.RunFor(0.3);
        EXPECT_GT(g.looks->skeletonAnimator->GetFloat(CharacterFacing::kSpeed), 1);
        // This must cover the rest of the walk without outlasting the next idle wait of at least 3
        // s, or the guest would be off again.
        g.w.RunFor(4);
        EXPECT_EQ(g.State(), "Idle") << destination.x << " arrived, not frozen";
        EXPECT_EQ(g.looks->skeletonAnimator->GetFloat(CharacterFacing::kSpeed), 0);
        EXPECT_LE(g.guest->transform().Position().x, 4);
    }
}
