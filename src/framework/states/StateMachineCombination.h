#pragma once

#include "framework/states/StateMachine.h"

namespace Quorin {

/// A machine that starts, steps and stops several others along with itself. It cannot be cloned or merged into.
class StateMachineCombination : public StateMachine {
public:
    StateMachineCombination(std::string name, std::vector<std::shared_ptr<StateMachine>> subSms)
        : StateMachine(std::move(name)), sms(std::move(subSms)) {}

    /// Gives the combination one idle state, for when only its sub-machines matter.
    StateMachineCombination& MakeSelfDumb();

    void Start() override;
    void Destroy() override;
    void Pause() override;
    void Resume() override;
    bool Run(Fix64 elapsed) override;
    std::unique_ptr<StateMachine> Clone(const std::string& newName) const override;
    void LogAllStates(const StateLogger& logger) override;
    void MergeWith(const StateMachine& sm) override;

private:
    std::vector<std::shared_ptr<StateMachine>> sms;
};

} // namespace Quorin
