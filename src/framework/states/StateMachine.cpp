/*
 * Moves between named states along transitions, calling their callbacks on the way. `Start` turns
 * the flat list `allTrans` into `trans`, a lookup by source state, and settles the start state.
 * Each `Run` then enters the start state if there is no current one, checks the outgoing
 * transitions, and calls `DoRun` only if none fired. Callbacks may call `Destroy`, which is why
 * `running` is tested again after them.
 */
#include "framework/states/StateMachine.h"

#include <ranges>
#include <stdexcept>

namespace Quorin {

State& StateMachine::NewState(const std::string& stateName) {
    states.Set(stateName, std::make_shared<State>(stateName));
    return *states[stateName];
}

StateTransition& StateMachine::Trans() {
    return *allTrans.emplace_back(std::make_shared<StateTransition>());
}

void StateMachine::Start() {
    // This throws on a bad transition or a lacking start state, so it comes before the machine is
    // marked as running.
    Prepare();
    running = true;
}

void StateMachine::Destroy() {
    running = false;
    allTrans.clear();
    curState.reset();
}

bool StateMachine::Run(Fix64 elapsed) {
    if (!running) return false;
    if (!curState) Enter(StartState.value(), std::nullopt);
    const bool fired = CheckTransition(elapsed);
    if (running && curState && !fired) {
        // The local pointer keeps the state alive while its own callback runs.
        const std::shared_ptr<State> state = states[*curState];
        if (state->DoRun) state->DoRun(*state, elapsed);
    }
    return fired;
}

void StateMachine::Run2Stable(Fix64 elapsed) {
    // Each pass hands on the same `elapsed` in full. `DoRun` is reached only in the last pass,
    // where nothing fires.
    while (Run(elapsed)) {
    }
}

std::unique_ptr<StateMachine> StateMachine::Clone(const std::string& newName) const {
    if (!StartState) throw std::logic_error("cannot clone a state machine without a start state: " + Name);
    auto copy = std::make_unique<StateMachine>(newName);
    CopyTo(*copy);
    copy->SetDefaultState(*StartState);
    return copy;
}

void StateMachine::LogAllStates(const StateLogger& logger) {
    for (const auto& state : states.Values()) state->Log(logger);
}

void StateMachine::Prepare() {
    trans.Clear();
    // Must precede the check below, which looks up `FromState` as a single name.
    SplitSharedTransitions();
    const auto isState = [this](const std::optional<std::string>& name) { return name && states.ContainsKey(*name); };
    for (const auto& transition : allTrans) {
        if (!isState(transition->FromState) || !isState(transition->ToState)) {
            throw std::runtime_error("invalid state transition: " + transition->FromState.value_or("null") + " => " +
                                     transition->ToState.value_or("null"));
        }
        AddOutgoing(transition);
    }
    ChooseStartState();
}

void StateMachine::SplitSharedTransitions() {
    // The loop adds to `allTrans` and erases from it, so it walks a copy, which also keeps
    // `shared` alive after its removal.
    const Transitions snapshot = allTrans;
    for (const auto& shared : snapshot) {
        if (!shared->FromState || shared->FromState->find('|') == std::string::npos) continue;
        for (const auto part : std::views::split(*shared->FromState, '|')) {
            // The parts go to the end of the list, which decides the order of checking: "A|B" to C
            // followed by A to D becomes A to D, A to C, B to C.
            if (!part.empty()) (Trans() = shared->Clone()).From({part.begin(), part.end()});
        }
        std::erase(allTrans, shared);
    }
}

void StateMachine::ChooseStartState() {
    for (const auto& state : states.Values()) {
        if (!state->IsDefault) continue;
        // Of several flagged states the last one visited wins, and the one chosen before loses its
        // flag. With none flagged, an earlier `StartState` stands.
        if (StartState && states.ContainsKey(*StartState)) states[*StartState]->IsDefault = false;
        StartState = state->Name;
    }
    if (!StartState) {
        throw std::runtime_error("StartState is null since it's not set or the StateMachine has been destroyed.");
    }
}

void StateMachine::AddOutgoing(const std::shared_ptr<StateTransition>& transition) {
    const std::string& from = transition->FromState.value();
    Transitions outgoing = Outgoing(from);
    outgoing.push_back(transition);
    trans.Set(from, std::move(outgoing));
}

StateMachine::Transitions StateMachine::Outgoing(const std::string& stateName) const {
    // Returns a copy, so callers can go on looping over it when a callback causes `trans` to be
    // rebuilt.
    return trans.ContainsKey(stateName) ? trans[stateName] : Transitions();
}

bool StateMachine::CheckTransition(Fix64 elapsed) {
    if (!running || !curState) return false;
    const std::shared_ptr<State> state = states[*curState];
    for (const auto& transition : Outgoing(*curState)) {
        // Runs before the condition, which can thus count this step's time. The first transition
        // to fire ends the loop, so those after it get no time in this step.
        if (transition->RunTime) transition->RunTime(elapsed);
        if (!running) return false;
        if (transition->TransitionCondition && transition->TransitionCondition(*state)) {
            Transit(*state, transition->ToState.value());
            return true;
        }
    }
    return false;
}

void StateMachine::Transit(const State& from, const std::string& to) {
    if (from.RunOut) from.RunOut(to);
    if (!running) return;
    // Copied because `Enter` overwrites `curState` before it calls `RunIn`.
    const std::optional<std::string> previous = curState;
    Enter(to, previous);
    if (!running) return;
    // The new state's transitions are reset after its `RunIn`, before they are first checked in
    // the next step.
    for (const auto& transition : Outgoing(to)) {
        if (transition->Reset) transition->Reset();
    }
}

void StateMachine::Enter(const std::string& stateName, const std::optional<std::string>& previous) {
    curState = stateName;
    const std::shared_ptr<State> state = states[stateName];
    if (state->RunIn) state->RunIn(previous);
}

void StateMachine::CopyTo(StateMachine& target) const {
    for (const std::string& name : states.Keys()) {
        // The default flag is cleared because `ChooseStartState` in the target would let a flagged
        // state displace the start state already set there.
        if (target.states.ContainsKey(name)) throw std::runtime_error("state " + name + " already exists");
        (target.NewState(name) = states[name]->Clone()).AsDefault(false);
    }
    const Transitions snapshot = allTrans;
    for (const auto& transition : snapshot) {
        target.Trans() = transition->Clone();
        // Indexed at once, so the target can find it without another `Start`. A joined source such
        // as "A|B" is filed under that whole text until `Prepare` splits it.
        target.AddOutgoing(target.allTrans.back());
    }
}

} // namespace Quorin
