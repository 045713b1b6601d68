/*
 * Fills in the callbacks and names of states and transitions through setters that return the
 * object itself, so that calls can be chained. Each setter replaces the earlier value, while `Log`
 * wraps the one that is there.
 */
#include "framework/states/State.h"

namespace Quorin {

State& State::Run(decltype(DoRun) doRun) {
    DoRun = std::move(doRun);
    return *this;
}

State& State::OnRunIn(decltype(RunIn) runIn) {
    RunIn = std::move(runIn);
    return *this;
}

State& State::OnRunOut(decltype(RunOut) runOut) {
    RunOut = std::move(runOut);
    return *this;
}

State& State::AsDefault(bool b) {
    IsDefault = b;
    return *this;
}

void State::Log(StateLogger logger) {
    // Name and callback are copied now, so call this after `OnRunIn`: a later `OnRunIn` replaces
    // the wrapper and ends the logging. A second `Log` wraps the first, and both report.
    RunIn = [logger = std::move(logger), name = Name, runIn = RunIn](const std::optional<std::string>& previous) {
        logger(previous.value_or("null ") + " => " + name);
        if (runIn) runIn(previous);
    };
}

StateTransition& StateTransition::From(std::string s) {
    FromState = std::move(s);
    return *this;
}

StateTransition& StateTransition::To(std::string s) {
    ToState = std::move(s);
    return *this;
}

StateTransition& StateTransition::When(decltype(TransitionCondition) condition) {
    TransitionCondition = std::move(condition);
    return *this;
}

StateTransition& StateTransition::OnTimeElapsed(decltype(RunTime) runTime) {
    RunTime = std::move(runTime);
    return *this;
}

StateTransition& StateTransition::OnReset(decltype(Reset) reset) {
    Reset = std::move(reset);
    return *this;
}

} // namespace Quorin
