/*
 * Steps small state machines by hand and compares what their callbacks did, word by word. The
 * fixture's states and transitions append to one shared string, so an expected text fixes the
 * order of the calls as well as their number. Step empties that string, advances a machine once
 * and adds whether a transition fired. Clones and submachines write to the same string, since
 * their callbacks hold the fixture itself.
 */
#include <gtest/gtest.h>

#include "framework/states/StateMachineCombination.h"
#include "framework/states/StateMachineManager.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

class StateMachines : public testing::Test {
protected:
    // A machine that enters its first state passes no previous one, so that entry reads "in:>a".
    // The state is returned so that AsDefault can follow.
    State& Traced(StateMachine& machine, const std::string& name) {
        return machine.NewState(name)
            .OnRunIn([=, this](const auto& previous) { trace += "in:" + previous.value_or("") + ">" + name + " "; })
            .OnRunOut([=, this](const std::string& next) { trace += "out:" + name + ">" + next + " "; })
            .Run([this](State& state, Fix64) { trace += "run:" + state.Name + " "; });
    }
    StateTransition& Link(StateMachine& machine, const std::string& from, const std::string& to, bool open) {
        return machine.Trans()
            .From(from)
            .To(to)
            .When([open](State&) { return open; })
            .OnTimeElapsed([=, this](Fix64) { trace += "check:" + to + " "; })
            .OnReset([=, this] { trace += "reset:" + to + " "; });
    }
    /// A machine that goes from "a" to "b" at its first step and stays there.
    std::shared_ptr<StateMachine> AToB(const std::string& name) {
        auto machine = std::make_shared<StateMachine>(name);
        Traced(*machine, "a").AsDefault();
        Traced(*machine, "b");
        Link(*machine, "a", "b", true);
        return machine;
    }
    std::string Step(StateMachine& machine) {
        trace.clear();
        const bool fired = machine.Run(1);
        return trace + (fired ? "fired" : "stayed");
    }

    std::string trace;
    StateMachine sm{"sm"};
};

TEST_F(StateMachines, TheFirstOpenTransitionFiresAndAStateWithoutAnyStays) {
    Traced(sm, "end").AsDefault();
    Traced(sm, "a").AsDefault();
    Traced(sm, "b");
    // This open link is added first, yet the first step from "a" checks only the links to "a" and
    // "b"; this one gets its turn in "b".
    Link(sm, "a||b", "end", true);
    Link(sm, "a", "a", false);
    Link(sm, "a", "b", true);
    EXPECT_EQ(Step(sm), "stayed");

    sm.Start();
    EXPECT_FALSE(sm["end"].IsDefault);
    EXPECT_EQ(Step(sm), "in:>a check:a check:b out:a>b in:a>b reset:end fired");
    EXPECT_EQ(Step(sm), "check:end out:b>end in:b>end fired");
    // A state's own run shows up only in a step that fires nothing; the two steps above changed
    // state without it.
    EXPECT_EQ(Step(sm), "run:end stayed");
}

TEST_F(StateMachines, ACallbackMayStopItsMachine) {
    const auto machine = AToB("m");
    machine->Start();
    (*machine)["a"].OnRunOut([&](const std::string&) { machine->Pause(); });
    // Pausing on the way out of "a" stops the change halfway: the step still reports that it
    // fired, but "b" is not entered and "a" stays current.
    EXPECT_EQ(Step(*machine), "in:>a check:b fired");
    EXPECT_EQ(machine->CurrentState(), "a");

    machine->Resume();
    (*machine)["a"].OnRunOut({});
    (*machine)["b"].OnRunIn([&](const auto&) { machine->Destroy(); });
    EXPECT_EQ(Step(*machine), "check:b fired");
    EXPECT_EQ(machine->CurrentState(), std::nullopt);
}

TEST_F(StateMachines, StartRefusesAnIncompleteMachine) {
    const auto start = [&] { sm.Start(); };
    sm.NewState("a");
    EXPECT_EQ(FailureOf(start), "StartState is null since it's not set or the StateMachine has been destroyed.");
    StateTransition& transition = sm.Trans();
    // Transitions are tested before the start state: none is set here yet, and the message is
    // already about the transition.
    EXPECT_EQ(FailureOf(start), "invalid state transition: null => null");
    transition.From("a").To("x");
    EXPECT_EQ(FailureOf(start), "invalid state transition: a => x");
}

TEST_F(StateMachines, CopiesAreIndependent) {
    const auto original = AToB("m");
    original->Start();
    const auto copy = original->Clone("copy");
    copy->LogAllStates([&](const std::string& line) { trace += "[" + line + "] "; });
    copy->Start();
    // Runs until nothing fires: one round goes to "b", the next runs it. The original was started
    // but not stepped, so it must still take its own first step afterwards.
    copy->Run2Stable(1);
    EXPECT_EQ(trace, "[null  => a] in:>a check:b out:a>b [a => b] in:a>b run:b ");
    EXPECT_EQ(Step(*original), "in:>a check:b out:a>b in:a>b fired");

    Traced(sm, "own").AsDefault();
    // The merged machine brings a default state of its own, but the receiver's start state wins.
    // State names must stay unique, so a second "a" is refused.
    sm.MergeWith(*original);
    sm.Start();
    EXPECT_EQ(sm.StartState, "own");
    EXPECT_EQ(FailureOf([&] { sm.MergeWith(*copy); }), "state a already exists");
}

TEST_F(StateMachines, ACombinationStepsEverySubMachine) {
    StateMachineCombination both("both", {AToB("1"), AToB("2")});
    both.MakeSelfDumb().Start();
    EXPECT_EQ(Step(both), "in:>a check:b out:a>b in:a>b in:>a check:b out:a>b in:a>b fired");
    both.Pause();
    EXPECT_EQ(Step(both), "stayed");
    both.Resume();
    EXPECT_EQ(Step(both), "run:b run:b stayed");
    EXPECT_EQ(FailureOf([&] { both.Clone("x"); }), "StateMachineCombination does not support this feature");
}

TEST_F(StateMachines, TheManagerStepsItsMachinesInSeconds) {
    StateMachineManager manager;
    const auto machine = AToB("m");
    Fix64 elapsed;
    (*machine)["b"].Run([&](State&, Fix64 seconds) { elapsed = seconds; });
    manager.Add(machine);
    EXPECT_EQ(FailureOf([&] { manager.Add(AToB("m")); }), "state machine name conflict: m");
    manager.OnTimeElapsed(20);
    // The first call already moved the machine to "b", so this one runs it, with 250 milliseconds
    // handed over as 250 / 1000 = 0.25.
    manager.OnTimeElapsed(250);
    EXPECT_EQ(elapsed, Fix64(0.25));

    manager.Clear();
    EXPECT_EQ(manager.Get("m"), nullptr);
    EXPECT_EQ(machine->CurrentState(), std::nullopt);
}

} // namespace
} // namespace Quorin
