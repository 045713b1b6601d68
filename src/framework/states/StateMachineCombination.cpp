/*
 * Runs a group of state machines as one by passing lifecycle calls on to the sub-machines in `sms`
 * and to the base class. `Start` and `LogAllStates` handle the combination itself first, while the
 * other forwarded calls reach the sub-machines first. `Run` also joins the results and is true if
 * any machine fired.
 */
#include "framework/states/StateMachineCombination.h"

#include <stdexcept>

namespace Quorin {

constexpr char Unsupported[] = "StateMachineCombination does not support this feature";

StateMachineCombination& StateMachineCombination::MakeSelfDumb() {
    NewState("dumb").AsDefault();
    Trans().From("dumb").To("dumb");
    return *this;
}

void StateMachineCombination::Start() {
    StateMachine::Start();
    for (const auto& sm : sms) sm->Start();
}

void StateMachineCombination::Destroy() {
    for (const auto& sm : sms) sm->Destroy();
    StateMachine::Destroy();
}

void StateMachineCombination::Pause() {
    for (const auto& sm : sms) sm->Pause();
    StateMachine::Pause();
}

void StateMachineCombination::Resume() {
    for (const auto& sm : sms) sm->Resume();
    StateMachine::Resume();
}

bool StateMachineCombination::Run(Fix64 elapsed) {
    bool fired = false;
    // The call stands left of `||` so that a true `fired` cannot skip it: after one machine fires,
    // the rest still step.
    for (const auto& sm : sms) fired = sm->Run(elapsed) || fired;
    return StateMachine::Run(elapsed) || fired;
}

std::unique_ptr<StateMachine> StateMachineCombination::Clone(const std::string& /*newName*/) const {
    throw std::runtime_error(Unsupported);
}

void StateMachineCombination::LogAllStates(const StateLogger& logger) {
    StateMachine::LogAllStates(logger);
    for (const auto& sm : sms) sm->LogAllStates(logger);
}

void StateMachineCombination::MergeWith(const StateMachine& /*sm*/) {
    throw std::runtime_error(Unsupported);
}

} // namespace Quorin
