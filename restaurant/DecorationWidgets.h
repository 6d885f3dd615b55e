#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// The task counter of the decoration button: done tasks of the current
// level over its tasks ("2/5").
class DecorationBtn : public engine::Component {
public:
    engine::Ref<engine::Text> tmp;

protected:
    void OnEnable() override;
};

// Hides its object once a piece is renovated (or while that piece is the
// dice event's pending one).
class DecorationItemActive : public engine::Component {
public:
    int disableWhenUnlockID = 0;

protected:
    void Start() override;
};

// Marks the restaurant scene's root.
class RestaurantHelper : public engine::Component {};

// The task bubble's look from its animator: at rest while "Idle", a late
// pop-in for "RandomDelay", a tick and a bounce for "TaskComplete".
class TaskBubbleLook : public engine::Component {
protected:
    void Start() override;

private:
    void OnState(const std::string& state);
};
