/*
 * Runs a state machine over the State components found on its object's children, with one child
 * active per change of state. The list is gathered anew on each use, so an index is a position
 * among the children not being destroyed, and it shifts when an earlier one goes. Switching by
 * name, Next and Start all end in ChangeState by index.
 */
#include "engine/StateMachine.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

StateMachine* State::machine() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<StateMachine>() : nullptr;
}

void State::Next() {
    if (StateMachine* m = machine()) m->Next();
}

std::vector<State*> StateMachine::states() const {
    std::vector<State*> found;
    for (auto& child : gameObject().children()) {
        if (child->IsDestroying()) continue;
        if (auto* s = child->GetComponent<State>()) found.push_back(s);
    }
    return found;
}

State* StateMachine::current() const {
    auto all = states();
    return current_ >= 0 && current_ < static_cast<int>(all.size()) ? all[current_] : nullptr;
}

bool StateMachine::ChangeState(int index) {
    auto all = states();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        log::Error(Cat("state machine '", name(), "': no state at index ", index, " (", all.size(),
                       " states)"));
        return false;
    }
    if (State* old = current()) {
        // The old state exits while its object is still active and current() still returns it; the
        // new one enters after both have changed.
        old->OnExitState();
        old->gameObject().SetActive(false);
    }
    current_ = index;
    State* next = all[index];
    next->gameObject().SetActive(true);
    next->OnEnterState();
    return true;
}

bool StateMachine::ChangeState(std::string_view stateName) {
    auto all = states();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->name() == stateName) return ChangeState(static_cast<int>(i));
    }
    log::Error(Cat("state machine '", name(), "': no state named '", stateName, "'"));
    return false;
}

void StateMachine::Next() {
    // Does nothing at the last state: with 3 states and current_ 2, 3 < 3 fails.
    if (current_ + 1 < static_cast<int>(states().size())) ChangeState(current_ + 1);
}

void StateMachine::Start() {
    if (initialState >= 0) ChangeState(initialState);
}

}  // namespace engine
