#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/NavGraph.h"

namespace engine {
class GameObject;
}

// The floor of one room as the characters walk it: a lattice of waypoints
// over the floor's rectangle (world units), the ones under a piece of
// furniture unwalkable.
struct RoomFloor {
    engine::Vec2 bottomLeft;
    engine::Vec2 topRight;
    std::vector<engine::Vec2> blocked;  // the pieces standing on the floor
};

// Adds a room's waypoints to `graph`, each linked to its eight neighbours.
void AddRoomWaypoints(engine::NavGraph& graph, const RoomFloor& floor);

// The chef (object "Chef"): a character drawn from shapes, walking on
// `graph` from `at`, greeting, idling and cheering through its animator.
engine::GameObject* BuildChef(std::shared_ptr<const engine::NavGraph> graph, engine::Vec2 at);

// Wandering guest number `number` (object "Guest_1", ...), dressed in its own
// outfit: idles a few seconds, walks on `graph` to one of `destinations`,
// and again.
engine::GameObject* BuildGuest(int number, std::shared_ptr<const engine::NavGraph> graph,
                               engine::Vec2 at, std::vector<engine::Vec2> destinations);
