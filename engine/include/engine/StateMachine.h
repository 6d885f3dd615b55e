#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class StateMachine;

// One step of a StateMachine, on a child object of the machine. Entering a
// state activates its object; leaving deactivates it.
class State : public Component {
public:
    StateMachine* machine() const;
    // Enters the next sibling state (nothing on the last).
    void Next();

protected:
    friend class StateMachine;
    virtual void OnEnterState() {}
    virtual void OnExitState() {}
};

// A screen or flow whose states are its child objects (those with a State),
// in sibling order.
class StateMachine : public Component {
public:
    // Index entered on Start; -1 enters none.
    int initialState = -1;

    // Leaves the current state and enters the one at `index` (or named
    // `name`). An index past the last state is logged and ignored.
    bool ChangeState(int index);
    bool ChangeState(std::string_view name);
    void Next();

    int currentIndex() const { return current_; }
    State* current() const;
    std::vector<State*> states() const;

protected:
    void Start() override;

private:
    int current_ = -1;
};

}  // namespace engine
