/*
 * Checks the walking graph and the components that move a character along it. NavGraph is tested
 * directly for nearest-node lookups and paths around blocked nodes; PathFollower and
 * DestinationSetter are run inside a test world over simulated time. Most graphs come from one
 * lattice helper, where a node's id follows from its column and row, so expected nodes can be
 * worked out by hand. When a goal cannot be reached, walking is expected to end at the closest
 * reachable node.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/NavGraph.h"
#include "engine/PathFollower.h"
#include "engine/Transform.h"

using engine::NavGraph;
using engine::Vec2;
using testing_support::TestWorld;

namespace {
// A square lattice of `side` by `side` nodes `spacing` apart from the origin,
// each linked to its right and upper neighbours.
std::shared_ptr<NavGraph> Lattice(int side, float spacing = 1) {
    // Ids follow the order of AddNode, row by row, so a node has id y * side + x: in a lattice of
    // 5, id 22 is at (2, 4).
    auto graph = std::make_shared<NavGraph>(spacing);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) graph->AddNode({x * spacing, y * spacing});
    }
    // Links are made in a second pass, when both of their ends exist.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int id = y * side + x;
            // Without this check the last node of a row would be linked to the first node of the
            // next one, as their ids are neighbours.
            if (x + 1 < side) graph->Link(id, id + 1);
            if (y + 1 < side) graph->Link(id, id + side);
        }
    }
    return graph;
}
}  // namespace

TEST(NavGraph, NearestMatchesALinearScanWithAndWithoutTheWalkableSwitch) {
    auto graph = Lattice(12, 0.5f);
    // With 12 nodes to a row, every third id switches off the whole columns 0, 3, 6 and 9.
    for (int id = 0; id < static_cast<int>(graph->NodeCount()); id += 3)
        graph->SetWalkable(id, false);
    const Vec2 probes[] = {{0.26f, 0.26f}, {3.1f, 4.9f}, {-40, 2},
                           {100, 100},     {2.75f, -7},  {5.5f, 0}};
    // The plain scan below is the reference answer. The probes lie inside the lattice, on its
    // corner and well outside it, where a search limited to nearby nodes would find nothing.
    for (const Vec2 probe : probes) {
        for (const bool walkableOnly : {false, true}) {
            int expected = -1;
            float best = 1e30f;
            for (int id = 0; id < static_cast<int>(graph->NodeCount()); ++id) {
                if (walkableOnly && !graph->IsWalkable(id)) continue;
                const float d = Vec2::Distance(graph->Position(id), probe);
                if (d < best) best = d, expected = id;
            }
            const auto found = graph->Nearest(probe, walkableOnly);
            ASSERT_TRUE(found);
            // Distances are compared and not ids, because two nodes can be equally near: x = 2.75
            // lies halfway between the columns at 2.5 and 3.
            EXPECT_FLOAT_EQ(Vec2::Distance(graph->Position(*found), probe), best)
                << probe.x << "," << probe.y << " walkable only " << walkableOnly;
            if (walkableOnly) EXPECT_TRUE(graph->IsWalkable(*found));
        }
    }
    EXPECT_FALSE(NavGraph().Nearest({0, 0}));
    // NAN is not closer to any node than to another, so there is no nearest node to return.
    EXPECT_FALSE(graph->Nearest({NAN, 0}));
}

TEST(NavGraph, PathGoesAroundBlockedNodesAndStopsAtTheClosestReachableNode) {
    auto graph = Lattice(5);
    // A wall along x = 2 with one gap at the top.
    for (int y = 0; y < 4; ++y) graph->SetWalkable(y * 5 + 2, false);
    const auto path = graph->FindPath(0, 4);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), 0);
    EXPECT_EQ(path.back(), 4);
    // Twelve links join thirteen nodes, as the start is counted too.
    EXPECT_EQ(path.size(), 13u);  // 4 up, 4 across, 4 down
    for (const int id : path) EXPECT_TRUE(graph->IsWalkable(id));

    graph->SetWalkable(22, false);  // close the gap
    // FindPath wants the exact goal and gives nothing when it is cut off, while PathBetween below
    // settles for the nearest node it can reach.
    EXPECT_TRUE(graph->FindPath(0, 4).empty());
    // Walking towards the far side ends at the wall.
    const auto walk = graph->PathBetween({0, 0}, {4, 0});
    ASSERT_FALSE(walk.empty());
    EXPECT_EQ(walk.back(), (Vec2{1, 0}));
    // A point off the graph: as far as the graph allows.
    const auto offGraph = graph->PathBetween({0, 0}, {0, -30});
    // The start is already the closest node to that point, so the path is that one node and not
    // empty.
    ASSERT_EQ(offGraph.size(), 1u);
    EXPECT_EQ(offGraph.back(), (Vec2{0, 0}));
}

TEST(NavGraph, AWalkerOnAnUnwalkableNodeStartsAtTheNearestWalkableOne) {
    auto graph = Lattice(3);
    graph->SetWalkable(4, false);  // the centre
    graph->SetWalkable(1, false);
    const auto walk = graph->PathBetween({1, 1}, {2, 2});
    ASSERT_FALSE(walk.empty());
    // The nodes at (0, 1), (2, 1) and (1, 2) are walkable and equally near to the centre, so the
    // test does not insist on one of them.
    EXPECT_NE(walk.front(), (Vec2{1, 1}));
    EXPECT_EQ(walk.back(), (Vec2{2, 2}));
    NavGraph blocked;
    // The second argument adds the node as unwalkable: the graph is not empty, yet there is
    // nowhere to start from.
    blocked.AddNode({0, 0}, false);
    EXPECT_FALSE(blocked.HasWalkableNode());
    EXPECT_TRUE(blocked.PathBetween({0, 0}, {1, 1}).empty());
}

TEST(PathFollower, WalksAtItsSpeedAndReportsTheEndOfAnOffGraphPath) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* walker = engine::GameObject::Create("Walker");
    auto* follower = walker->AddComponent<engine::PathFollower>();
    follower->graph = Lattice(5);
    follower->maxSpeed = 2;
    w.Frame();
    follower->SetDestination({4, 40});  // off the graph, above its top right
    w.Frame(0.5);
    // One frame of half a second is enough to show the speed, with most of the path still ahead.
    EXPECT_NEAR(follower->velocity().Length(), 2, 1e-3);
    EXPECT_FALSE(follower->reachedEndOfPath());
    // Switching movement off holds the walker in place but keeps the destination, so the walk goes
    // on when it is switched back on.
    follower->canMove = false;
    const Vec2 held = walker->transform().Position();
    w.Frame(0.5);
    EXPECT_EQ(walker->transform().Position(), held);
    EXPECT_EQ(follower->velocity(), (Vec2{0, 0}));
    follower->canMove = true;
    // The path from (0, 0) to (4, 4) follows eight links of length 1, about 4 s at speed 2, so 6 s
    // leaves time to spare.
    w.RunFor(6);
    // The end of the path counts as reached although the destination at y = 40 is still 36 away.
    EXPECT_TRUE(follower->reachedEndOfPath());
    EXPECT_EQ(walker->transform().Position(), (Vec2{4, 4}));
    follower->Stop();
    EXPECT_FALSE(follower->destination());
    EXPECT_FALSE(follower->reachedEndOfPath());
}

TEST(PathFollower, WithoutAGraphStandsStillWithOneError) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* walker = engine::GameObject::Create("Walker");
    auto* follower = walker->AddComponent<engine::PathFollower>();
    auto* collider = walker->AddComponent<engine::CharacterCollider>();
    testing_support::LogCapture log;
    // Two requests and a second of frames all meet the missing graph, so a report made per request
    // or per frame would raise the count above one.
    follower->SetDestination({3, 3});
    follower->SetDestination({1, 1});
    w.RunFor(1);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    EXPECT_EQ(walker->transform().Position(), (Vec2{0, 0}));
    EXPECT_EQ(collider->velocity(), (Vec2{0, 0}));
}

TEST(DestinationSetter, KeepsTheWalkerOnItsTarget) {
    TestWorld w;
    w.OpenEmptyScene();
    auto* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({2, 0});
    auto* walker = engine::GameObject::Create("Walker");
    auto* follower = walker->AddComponent<engine::PathFollower>();
    follower->graph = Lattice(4);
    walker->AddComponent<engine::DestinationSetter>()->target = target;
    auto* collider = walker->AddComponent<engine::CharacterCollider>();
    w.Frame();
    w.Frame(0.25);
    EXPECT_GT(collider->velocity().Length(), 1);
    // A disabled collider reports no velocity, but the walker itself is not stopped by it and
    // still arrives below.
    collider->SetEnabled(false);
    EXPECT_EQ(collider->velocity(), (Vec2{0, 0}));
    w.RunFor(2);
    EXPECT_EQ(walker->transform().Position(), (Vec2{2, 0}));
    // Nobody calls SetDestination for the new place; the setter has to notice by itself that its
    // target has moved.
    target->transform().SetPosition({2, 3});
    w.RunFor(3);
    EXPECT_EQ(walker->transform().Position(), (Vec2{2, 3}));
}
