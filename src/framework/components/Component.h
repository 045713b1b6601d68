#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Quorin {

class Component;

/// Components in registration order. It never changes, and keeps them alive, however their container changes.
using ComponentArray = std::shared_ptr<const std::vector<std::shared_ptr<Component>>>;

/// How a component reaches its siblings.
class IComponentFetcher {
public:
    virtual ~IComponentFetcher() = default;

    virtual Component* GetByName(const std::string& name) const = 0;
    virtual std::shared_ptr<Component> Remove(const std::string& name) = 0;
    virtual void Add(const std::string& name, std::shared_ptr<Component> com) = 0;
    virtual ComponentArray All() const = 0;

    /// The first component that is a `T`, by class or by interface; null if there is none.
    template <class T>
    T* Get() const {
        const ComponentArray all = All();
        for (const auto& component : *all) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
};

/// A component that receives the length of every fixed step, in milliseconds.
class IFrameDrived {
public:
    virtual ~IFrameDrived() = default;
    virtual void OnTimeElapsed(int te) = 0;
};

/// A component that takes the log lines of its siblings.
class ILog {
public:
    virtual ~ILog() = default;
    virtual void Info(const std::string& str) = 0;
    virtual void Error(const std::string& str) = 0;
    virtual void Warn(const std::string& str) = 0;
    virtual void Debug(const std::string& str) = 0;
    virtual void Close() = 0;
};

/// A long-lived service, registered under a unique name in a `Core`.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    std::optional<std::string> Name;
    /// Set at registration, and left set after removal.
    IComponentFetcher* ComFetcher = nullptr;

    virtual void Init() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    virtual void Close() {}

    Component* GetCom(const std::string& name) const { return Siblings().GetByName(name); }
    template <class T>
    T* GetCom() const {
        return Siblings().Get<T>();
    }
    /// For a sibling that must be there: throws without.
    template <class T>
    T& RequiredCom() const {
        if (T* sibling = GetCom<T>()) return *sibling;
        throw std::logic_error(Name.value_or("a component") + " has no sibling " + typeid(T).name());
    }
    void AddCom(const std::string& name, std::shared_ptr<Component> com) { Siblings().Add(name, std::move(com)); }
    std::shared_ptr<Component> RemoveCom(const std::string& name) { return Siblings().Remove(name); }

protected:
    /// These go to the first `ILog` sibling, and nowhere if there is none.
    void LogInfo(const std::string& str) const;
    void LogWarning(const std::string& str) const;
    void LogError(const std::string& str) const;

private:
    IComponentFetcher& Siblings() const;
};

} // namespace Quorin
