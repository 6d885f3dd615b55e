#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

// A named state of an Animator and how long one pass of it lasts.
struct AnimatorState {
    std::string name;
    float length = 1;  // seconds
    std::string tag;   // free text that behaviours test ("Disable")
};

// A test of a parameter. A trigger holds once set until a transition uses it.
struct AnimatorCondition {
    enum class Kind { Trigger, IsTrue, IsFalse, Greater, Less };
    Kind kind = Kind::Trigger;
    std::string parameter;
    float threshold = 0;  // for Greater and Less
};

// From one state (or, with `from` empty, from any state) to another when
// every condition holds and, with an exit time, once the state's normalised
// time has reached it. A transition needs a condition or an exit time.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // normalised; negative: none
};

class Animator;

// Behaviour attached to states of an Animator: told when one of its states is
// entered and on every update of the animator while one of them is current.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

// A small state machine standing in for an animation controller: presentation
// code listens to state entries and plays the look (tweens, skeleton clips)
// itself. It advances on game time, or on real frame time when unscaled, while
// its component is enabled; enabling it again starts it over in its default
// state with its triggers cleared.
class Animator : public Component {
public:
    bool unscaledTime = false;

    void AddState(AnimatorState state);
    // The first state added is the default until this names another.
    void SetDefaultState(const std::string& name);
    void AddTransition(AnimatorTransition transition);
    // Attaches `behaviour` to the state `state` (one behaviour may serve several).
    void AddBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void ResetAllTriggers();
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // Enters `name` at its start, unless it is already the current state. An
    // unknown name is logged and ignored. Played while the animator is off,
    // the state is entered when it is switched on.
    void Play(const std::string& name);

    const std::string& CurrentStateName() const;
    const std::string& CurrentStateTag() const;
    float CurrentStateLength() const;
    // The length of the state of that name (0 for an unknown name).
    float StateLength(const std::string& name) const;
    // Passes through the current state: its integer part counts whole passes.
    float NormalizedTime() const;

    // Called with the state's name each time a state is entered.
    Event<const std::string&> stateEntered;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int Find(const std::string& name) const;
    void Enter(int state);
    bool Holds(const AnimatorCondition& condition) const;
    void TryTransition();
    void TellBehaviours(int state,
                        void (StateMachineBehaviour::*call)(Animator&, const AnimatorState&));

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<int, std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours_;
    std::string defaultState_;
    std::string pendingState_;
    int current_ = -1;
    float time_ = 0;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::set<std::string> triggers_;
};

}  // namespace engine
