/*
 * Sends a component's log lines to a sibling looked up anew at each call, and guards the pointer
 * through which siblings are reached.
 */
#include "framework/components/Component.h"

#include <stdexcept>

namespace Quorin {

void Component::LogInfo(const std::string& str) const {
    if (auto* log = GetCom<ILog>()) log->Info(str);
}

void Component::LogWarning(const std::string& str) const {
    if (auto* log = GetCom<ILog>()) log->Warn(str);
}

void Component::LogError(const std::string& str) const {
    if (auto* log = GetCom<ILog>()) log->Error(str);
}

// Logging passes through here too, so a component that logs in its constructor gets this
// exception.
IComponentFetcher& Component::Siblings() const {
    if (ComFetcher == nullptr) throw std::logic_error("a component has no siblings until it is registered");
    return *ComFetcher;
}

} // namespace Quorin
