/*
 * Passes each lifecycle call on to the components. A walk holds its own `ComponentArray`, so a
 * component removed midway stays alive and still gets its call.
 */
#include "framework/components/Core.h"

#include <algorithm>

namespace Quorin {

void Core::Remove(const std::string& name) {
    const ComponentArray all = All();
    // The name must match a component's `Name` field as well as its key in the container;
    // otherwise nothing happens.
    if (std::ranges::any_of(*all, [&](const auto& component) { return component->Name == name; })) cc.Remove(name);
}

void Core::RunOneFrame(int timeElapsed) {
    const ComponentArray all = All();
    for (const auto& component : *all) {
        if (auto* driven = dynamic_cast<IFrameDrived*>(component.get())) driven->OnTimeElapsed(timeElapsed);
    }
}

void Core::Initialize() {
    const ComponentArray all = All();
    for (const auto& component : *all) component->Init();
}

void Core::Close() {
    const ComponentArray all = All();
    for (const auto& component : *all) component->Close();
}

} // namespace Quorin
