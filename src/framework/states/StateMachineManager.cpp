/*
 * Keeps machines by name from `Add`, which starts them, to `Del`, which destroys them, and passes
 * each tick on in seconds.
 */
#include "framework/states/StateMachineManager.h"

#include <stdexcept>

namespace Quorin {

StateMachine* StateMachineManager::Get(const std::string& name) const {
    return sms.ContainsKey(name) ? sms[name].get() : nullptr;
}

void StateMachineManager::Add(const std::shared_ptr<StateMachine>& sm) {
    if (sms.ContainsKey(sm->Name)) throw std::runtime_error("state machine name conflict: " + sm->Name);
    sms.Set(sm->Name, sm);
    sm->Start();
}

void StateMachineManager::Del(const std::string& name) {
    if (!sms.ContainsKey(name)) return;
    // This pointer keeps the machine alive through `Destroy` after its entry is gone.
    const std::shared_ptr<StateMachine> sm = sms[name];
    sms.Remove(name);
    sm->Destroy();
}

void StateMachineManager::Clear() {
    const auto names = sms.KeyArray();
    for (const std::string& name : *names) Del(name);
}

void StateMachineManager::OnTimeElapsed(int te) {
    // The tick comes in milliseconds: 16 becomes 0.016.
    const Fix64 elapsed(static_cast<float>(te) / 1000.0F);
    const auto snapshot = sms.ValueArray();
    for (const auto& sm : *snapshot) sm->Run(elapsed);
}

} // namespace Quorin
