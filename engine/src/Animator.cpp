/*
 * Runs a state machine that picks the state an object is in and tells listeners and behaviours
 * about it. States and transitions are added first, then OnEnable enters the pending or default
 * state. Every Update adds frame time, takes at most one transition and reports to the behaviours
 * of the state it ends in. Parameters set from outside are only stored; they act when
 * TryTransition next reads them.
 */
#include "engine/Animator.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
// The name and tag getters return references, so they need a string that outlives the call when no
// state is current.
const std::string kNone;
// Frame steps add up with rounding errors; this close to an exit time counts.
constexpr float kEpsilon = 1e-4f;
}  // namespace

void Animator::AddState(AnimatorState state) {
    if (Find(state.name) >= 0) {
        log::Warning(Cat("animator on '", name(), "' already has a state '", state.name, "'"));
        return;
    }
    // The first state added is the default until SetDefaultState picks another.
    if (defaultState_.empty()) defaultState_ = state.name;
    states_.push_back(std::move(state));
}

void Animator::SetDefaultState(const std::string& name) {
    if (Find(name) < 0) {
        log::Warning(Cat("animator on '", this->name(), "' has no state '", name, "' to start in"));
        return;
    }
    defaultState_ = name;
}

// An empty `from` means any state. The states named must already exist, so add states before the
// transitions between them.
void Animator::AddTransition(AnimatorTransition transition) {
    if (Find(transition.to) < 0 || (!transition.from.empty() && Find(transition.from) < 0)) {
        log::Warning(
            Cat("animator on '", name(), "': a transition names a state it does not have"));
        return;
    }
    // With neither a condition nor an exit time, the transition would fire on the first Update in
    // its source state.
    if (transition.conditions.empty() && transition.exitTime < 0) {
        log::Warning(Cat("animator on '", name(), "': a transition to '", transition.to,
                         "' needs a condition or an exit time"));
        return;
    }
    transitions_.push_back(std::move(transition));
}

void Animator::AddBehaviour(const std::string& state,
                            std::shared_ptr<StateMachineBehaviour> behaviour) {
    int index = Find(state);
    if (index < 0 || !behaviour) {
        log::Warning(Cat("animator on '", name(), "' has no state '", state, "' for a behaviour"));
        return;
    }
    // Behaviours are keyed by the state's index, which stays valid because AddState only appends.
    behaviours_[index].push_back(std::move(behaviour));
}

// Triggers form a set: setting one twice before a transition uses it still fires one transition.
void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}
void Animator::ResetAllTriggers() {
    triggers_.clear();
}
void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// A float that was never set reads as 0, so a Less condition with threshold 1 holds from the start
// (0 < 1).
float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0;
}

// Jumps to a state without looking at transitions. While the animator is inactive the name is only
// kept, the last one winning, and OnEnable enters it. Playing the current state again does not
// restart it.
void Animator::Play(const std::string& name) {
    int state = Find(name);
    if (state < 0) {
        log::Warning(Cat("animator on '", this->name(), "' has no state '", name, "'"));
        return;
    }
    if (!IsActiveAndEnabled()) {
        pendingState_ = name;
        return;
    }
    if (state != current_) Enter(state);
}

const std::string& Animator::CurrentStateName() const {
    return current_ >= 0 ? states_[current_].name : kNone;
}

const std::string& Animator::CurrentStateTag() const {
    return current_ >= 0 ? states_[current_].tag : kNone;
}

float Animator::CurrentStateLength() const {
    return current_ >= 0 ? states_[current_].length : 0;
}

float Animator::StateLength(const std::string& name) const {
    int state = Find(name);
    return state >= 0 ? states_[state].length : 0;
}

// Not capped at 1: 5 seconds into a state of length 2 gives 2.5, so exit times above 1 can wait
// for later rounds. A state without length reads as 1, which meets exit times up to 1 at once.
float Animator::NormalizedTime() const {
    if (current_ < 0) return 0;
    float length = states_[current_].length;
    return length > 0 ? time_ / length : 1;
}

// Starts over on every enable. Triggers are dropped, but bools and floats keep their values.
void Animator::OnEnable() {
    current_ = -1;
    triggers_.clear();
    int start = Find(pendingState_.empty() ? defaultState_ : pendingState_);
    // Used once: the next enable goes back to the default state unless Play names another
    // meanwhile.
    pendingState_.clear();
    if (start >= 0) Enter(start);
}

void Animator::Update() {
    // States added after the animator woke: start in the default one.
    if (current_ < 0) {
        if (int start = Find(defaultState_); start >= 0) Enter(start);
        if (current_ < 0) return;
    }
    // Time moves before the transitions are tested, so an exit time reached in this frame counts
    // in this frame.
    time_ += static_cast<float>(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    TryTransition();
    // After a transition this is the new state, which thus gets OnStateEnter and OnStateUpdate in
    // the same frame.
    if (current_ >= 0) TellBehaviours(current_, &StateMachineBehaviour::OnStateUpdate);
}

void Animator::TellBehaviours(int state,
                              void (StateMachineBehaviour::*call)(Animator&,
                                                                  const AnimatorState&)) {
    auto it = behaviours_.find(state);
    if (it == behaviours_.end()) return;
    // A behaviour may play another state or switch the animator off; each
    // one is held while it runs, and one added meanwhile waits for the next call.
    const std::vector<std::shared_ptr<StateMachineBehaviour>>& behaviours = it->second;
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<StateMachineBehaviour> behaviour = behaviours[i];
        ((*behaviour).*call)(*this, states_[state]);
    }
}

int Animator::Find(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Enter(int state) {
    current_ = state;
    // State and time are set before anyone is told, so a listener that asks the animator sees the
    // new state.
    time_ = 0;
    // A copy: a listener may play another state.
    std::string entered = states_[state].name;
    stateEntered.Invoke(entered);
    // Unless a listener has moved on to another state already.
    if (current_ == state) TellBehaviours(state, &StateMachineBehaviour::OnStateEnter);
}

bool Animator::Holds(const AnimatorCondition& c) const {
    switch (c.kind) {
        case AnimatorCondition::Kind::Trigger:
            return triggers_.count(c.parameter) > 0;
        case AnimatorCondition::Kind::IsTrue:
            return GetBool(c.parameter);
        case AnimatorCondition::Kind::IsFalse:
            return !GetBool(c.parameter);
        // Greater and Less are strict: a value equal to the threshold meets neither.
        case AnimatorCondition::Kind::Greater:
            return GetFloat(c.parameter) > c.threshold;
        case AnimatorCondition::Kind::Less:
            return GetFloat(c.parameter) < c.threshold;
    }
    return false;
}

// Takes the first transition, in the order they were added, that holds from
// the current state. A transition from any state never re-enters the current
// one, so a lasting condition does not restart it every frame.
void Animator::TryTransition() {
    const std::string& current = states_[current_].name;
    for (const AnimatorTransition& t : transitions_) {
        // An any-state transition is skipped when it leads to the current state; a named one is
        // skipped when it starts elsewhere. A named one from a state to itself does restart it.
        if (t.from.empty() ? t.to == current : t.from != current) continue;
        // A negative exit time means none. For an exit time of 1, a normalized time of 0.99995
        // passes, as 0.99995 + 0.0001 is above 1.
        if (t.exitTime >= 0 && NormalizedTime() + kEpsilon < t.exitTime) continue;
        bool holds = true;
        for (const AnimatorCondition& c : t.conditions) holds = holds && Holds(c);
        if (!holds) continue;
        // Triggers are used up only by the transition taken, so one whose other conditions fail
        // leaves them set. Erasing before Enter keeps a trigger that a listener sets during it.
        for (const AnimatorCondition& c : t.conditions) {
            if (c.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(c.parameter);
        }
        Enter(Find(t.to));
        return;
    }
}

}  // namespace engine
