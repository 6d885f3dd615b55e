#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/NavGraph.h"
#include "engine/Object.h"

namespace engine {

// Walks its object along a waypoint graph towards a destination at a steady
// speed, on game time. A destination off the graph is walked to as far as
// the graph allows; the follower then reports the end of its path.
class PathFollower : public Component {
public:
    std::shared_ptr<const NavGraph> graph;
    float maxSpeed = 2;  // world units per second
    // While false the follower keeps its path but stands still.
    bool canMove = true;

    // Plans the walk from where the object stands; the same destination
    // again keeps the walk under way.
    void SetDestination(Vec2 destination);
    const std::optional<Vec2>& destination() const { return destination_; }
    // Drops the destination and the path; the object stands where it is.
    void Stop();

    Vec2 velocity() const { return velocity_; }
    // The walk reached the last point of its path (wherever that lies).
    bool reachedEndOfPath() const { return reachedEnd_; }
    const std::vector<Vec2>& path() const { return path_; }

protected:
    void Update() override;

private:
    std::optional<Vec2> destination_;
    std::vector<Vec2> path_;
    size_t nextPoint_ = 0;
    Vec2 velocity_{};
    bool reachedEnd_ = false;
    bool reportedNoGraph_ = false;
};

// Keeps a follower's destination on a target object, wherever it moves.
class DestinationSetter : public Component {
public:
    Ref<GameObject> target;

protected:
    void Update() override;
};

// Stands in for a character's physics body: reports how fast the character
// moves, and stops reporting while disabled.
class CharacterCollider : public Component {
public:
    Vec2 velocity() const;
};

}  // namespace engine
