#pragma once

#include "framework/components/ComponentContainer.h"

namespace Quorin {

/// A set of components that are initialised, driven and closed together, in registration order.
/// Each walk goes over the components as they were when it began.
class Core {
public:
    virtual ~Core() = default;

    void Add(std::shared_ptr<Component> c) { cc.Add(std::move(c)); }
    void Add(const std::string& name, std::shared_ptr<Component> c) { cc.Add(name, std::move(c)); }

    /// Makes a `T` from the arguments and registers it.
    template <class T, class... Args>
    T& Emplace(const std::string& name, Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Add(name, component);
        return *component;
    }

    void Remove(const std::string& name);

    Component* GetByName(const std::string& name) const { return cc.GetByName(name); }
    template <class T>
    T* GetByName(const std::string& name) const {
        return dynamic_cast<T*>(GetByName(name));
    }

    template <class T>
    T* Get() const {
        return cc.Get<T>();
    }

    template <class T>
    std::vector<T*> Gets() const {
        std::vector<T*> matches;
        const ComponentArray all = All();
        for (const auto& component : *all) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }

    ComponentArray All() const { return cc.All(); }

    /// An exception ends the frame: the components after the one that threw are not driven.
    virtual void RunOneFrame(int timeElapsed);
    virtual void Initialize();
    virtual void Close();

private:
    ComponentContainer cc;
};

} // namespace Quorin
