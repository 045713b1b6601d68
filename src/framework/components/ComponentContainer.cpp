/*
 * Registers, finds and removes components by name. Both `Add` overloads refuse a taken name before
 * changing anything, then share `Register`.
 */
#include "framework/components/ComponentContainer.h"

#include <stdexcept>

namespace Quorin {

void ComponentContainer::Add(std::shared_ptr<Component> c) {
    if (!c->Name) throw std::runtime_error("Component has no name");
    if (components.ContainsKey(*c->Name)) throw std::runtime_error("Component name conflicted: " + *c->Name);
    Register(c);
}

void ComponentContainer::Add(const std::string& name, std::shared_ptr<Component> c) {
    if (components.ContainsKey(name)) {
        throw std::runtime_error("Component has already got name: " + c->Name.value_or(""));
    }
    c->Name = name;
    Register(c);
}

std::shared_ptr<Component> ComponentContainer::Remove(const std::string& name) {
    if (!components.ContainsKey(name)) return nullptr;
    // This copy keeps the component alive once its entry is gone, for the hook, the event and the
    // caller.
    std::shared_ptr<Component> c = components[name];
    components.Remove(name);
    c->OnRemoved();
    ComponentRemoved(*c);
    return c;
}

Component* ComponentContainer::GetByName(const std::string& name) const {
    return components.ContainsKey(name) ? components[name].get() : nullptr;
}

void ComponentContainer::Register(const std::shared_ptr<Component>& c) {
    // Stored and linked before `OnAdded`, so that the hook can already reach its siblings; with
    // `ComFetcher` unset, `GetCom` would throw.
    components.Set(*c->Name, c);
    c->ComFetcher = this;
    c->OnAdded();
    ComponentAdded(*c);
}

} // namespace Quorin
