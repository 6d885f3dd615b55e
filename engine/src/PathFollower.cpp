/*
 * Walks an object along waypoint paths at a limited speed. SetDestination plans the path, Update
 * spends each frame's distance on it, and the resulting velocity is what CharacterCollider
 * reports. DestinationSetter passes its target's position on every update.
 */
#include "engine/PathFollower.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void PathFollower::SetDestination(Vec2 destination) {
    // An unchanged destination keeps the current path and progress, so repeated calls cost no new
    // search.
    if (destination_ == destination) return;
    destination_ = destination;
    path_.clear();
    nextPoint_ = 0;
    reachedEnd_ = false;
    if (!graph || !graph->HasWalkableNode()) {
        if (!reportedNoGraph_) {
            log::Error(Cat(name(), ": no walkable waypoint graph, standing still"));
            reportedNoGraph_ = true;
        }
        return;
    }
    path_ = graph->PathBetween(transform().Position(), destination);
}

void PathFollower::Stop() {
    destination_.reset();
    path_.clear();
    nextPoint_ = 0;
    velocity_ = {};
    reachedEnd_ = false;
}

void PathFollower::Update() {
    velocity_ = {};
    if (!canMove || nextPoint_ >= path_.size()) return;
    const auto deltaTime = static_cast<float>(Time::deltaTime());
    if (deltaTime <= 0) return;
    Vec2 position = transform().Position();
    const Vec2 start = position;
    float budget = maxSpeed * deltaTime;
    // One frame may pass several points: with a budget of 3 and points 2 and then 4 further on, it
    // reaches the first and moves 1 towards the second.
    while (nextPoint_ < path_.size()) {
        const Vec2 toPoint = path_[nextPoint_] - position;
        const float distance = toPoint.Length();
        if (distance > budget) {
            position += toPoint * (budget / distance);
            break;
        }
        position = path_[nextPoint_++];
        budget -= distance;
    }
    if (nextPoint_ >= path_.size()) reachedEnd_ = true;
    transform().SetPosition(position);
    // Taken from the distance really covered, so it drops below maxSpeed on the arriving frame.
    velocity_ = (position - start) / deltaTime;
}

void DestinationSetter::Update() {
    auto* follower = gameObject().GetComponent<PathFollower>();
    if (follower && target) follower->SetDestination(target->transform().Position());
}

Vec2 CharacterCollider::velocity() const {
    if (!IsActiveAndEnabled()) return {};
    const auto* follower = gameObject().GetComponent<PathFollower>();
    return follower ? follower->velocity() : Vec2{};
}

}  // namespace engine
