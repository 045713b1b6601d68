#pragma once

#include <memory>
#include <vector>

#include "framework/StableDictionary.h"
#include "framework/states/State.h"

namespace Quorin {

/// Named states joined by conditional transitions. A callback may pause, restart or destroy its own machine.
class StateMachine {
public:
    explicit StateMachine(std::string name) : Name(std::move(name)) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

    std::string Name;
    /// `Start` replaces it with the last state that is marked as the default.
    std::optional<std::string> StartState;

    State& operator[](const std::string& stateName) const { return *states[stateName]; }
    /// Replaces a state of the same name.
    State& NewState(const std::string& stateName);
    void SetDefaultState(const std::string& stateName) { states[stateName]->IsDefault = true; }
    /// A new transition, to be filled in by its setters. It takes effect at the next `Start`.
    StateTransition& Trans();
    /// None until the first step.
    const std::optional<std::string>& CurrentState() const { return curState; }

    virtual void Start();
    virtual void Destroy();
    virtual void Pause() { running = false; }
    virtual void Resume() { running = true; }
    /// One step; true if a transition fired.
    virtual bool Run(Fix64 elapsed);
    /// Steps until no transition fires, so the conditions must settle.
    virtual void Run2Stable(Fix64 elapsed);
    /// Needs `StartState` to be set.
    virtual std::unique_ptr<StateMachine> Clone(const std::string& newName) const;
    virtual void LogAllStates(const StateLogger& logger);
    virtual void MergeWith(const StateMachine& sm) { sm.CopyTo(*this); }

private:
    using Transitions = std::vector<std::shared_ptr<StateTransition>>;

    void Prepare();
    void SplitSharedTransitions();
    void ChooseStartState();
    void AddOutgoing(const std::shared_ptr<StateTransition>& transition);
    /// A copy, since callbacks may change the lists.
    Transitions Outgoing(const std::string& stateName) const;
    bool CheckTransition(Fix64 elapsed);
    void Transit(const State& from, const std::string& to);
    void Enter(const std::string& stateName, const std::optional<std::string>& previous);
    void CopyTo(StateMachine& target) const;

    StableDictionary<std::string, std::shared_ptr<State>> states;
    Transitions allTrans;
    StableDictionary<std::string, Transitions> trans;
    bool running = false;
    std::optional<std::string> curState;
};

} // namespace Quorin
