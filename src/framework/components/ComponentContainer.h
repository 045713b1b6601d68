/*
 * Holds the named components and is itself the `IComponentFetcher` they receive, so they look up,
 * add and remove siblings through it.
 */
#pragma once

#include "framework/Event.h"
#include "framework/StableDictionary.h"
#include "framework/components/Component.h"

namespace Quorin {

/// Owns components by name, in registration order.
class ComponentContainer final : public IComponentFetcher {
public:
    ComponentContainer() = default;
    // Components keep a raw pointer to their container, which a copy would not update.
    ComponentContainer(const ComponentContainer&) = delete;
    ComponentContainer& operator=(const ComponentContainer&) = delete;

    // Raised after the component's own `OnAdded`.
    Event<Component&> ComponentAdded;
    // Raised after `OnRemoved`, when the name is already free again.
    Event<Component&> ComponentRemoved;

    /// Registers the component under the name it already has.
    void Add(std::shared_ptr<Component> c);
    void Add(const std::string& name, std::shared_ptr<Component> c) override;
    std::shared_ptr<Component> Remove(const std::string& name) override;
    Component* GetByName(const std::string& name) const override;
    ComponentArray All() const override { return components.ValueArray(); }

private:
    void Register(const std::shared_ptr<Component>& c);

    StableDictionary<std::string, std::shared_ptr<Component>> components;
};

} // namespace Quorin
