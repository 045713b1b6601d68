#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/math/Fix64.h"

namespace Quorin {

using StateLogger = std::function<void(const std::string&)>;

/// One state of a `StateMachine`. Elapsed times are in seconds.
class State {
public:
    explicit State(std::string name) : Name(std::move(name)) {}

    std::string Name;
    /// Called on each step in which the machine stays in this state.
    std::function<void(State&, Fix64 elapsed)> DoRun;
    /// `previous` is none on the machine's first step.
    std::function<void(const std::optional<std::string>& previous)> RunIn;
    std::function<void(const std::string& next)> RunOut;
    bool IsDefault = false;

    State& Run(decltype(DoRun) doRun);
    State& OnRunIn(decltype(RunIn) runIn);
    State& OnRunOut(decltype(RunOut) runOut);
    State& AsDefault(bool b = true);

    /// Reports every entry as "previous => this" before the present `RunIn` is called.
    void Log(StateLogger logger);
    State Clone() const { return *this; }
};

class StateTransition {
public:
    /// One state's name, or several joined by "|".
    std::optional<std::string> FromState;
    std::optional<std::string> ToState;
    /// Called every time the transition is checked.
    std::function<void(Fix64 elapsed)> RunTime;
    /// Called when a transition leads the machine into `FromState`.
    std::function<void()> Reset;
    /// Without one, the transition never fires.
    std::function<bool(State& current)> TransitionCondition;

    StateTransition& From(std::string s);
    StateTransition& To(std::string s);
    StateTransition& When(decltype(TransitionCondition) condition);
    StateTransition& OnTimeElapsed(decltype(RunTime) runTime);
    StateTransition& OnReset(decltype(Reset) reset);

    StateTransition Clone() const { return *this; }
};

} // namespace Quorin
