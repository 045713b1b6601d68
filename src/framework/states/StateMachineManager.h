#pragma once

#include "framework/components/Component.h"
#include "framework/states/StateMachine.h"

namespace Quorin {

/// Steps its machines once a tick, in registration order.
class StateMachineManager : public Component, public IFrameDrived {
public:
    StateMachine* Get(const std::string& name) const;
    /// Registers the machine and starts it.
    void Add(const std::shared_ptr<StateMachine>& sm);
    /// Unregisters the machine and destroys it.
    void Del(const std::string& name);
    void Clear();

    void OnTimeElapsed(int te) override;

private:
    StableDictionary<std::string, std::shared_ptr<StateMachine>> sms;
};

} // namespace Quorin
