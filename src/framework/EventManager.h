#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/Event.h"
#include "framework/EventTypeDefine.h"

namespace Quorin {

class Dbase;

/// The bus of named client events, which tells screens that something they show has changed. Payloads may be null.
///
///     subscriptions.Listen(EventManager::Instance().Named(EventTypeDefine::ResChange), this, &Hub::Refresh);
class EventManager {
public:
    static EventManager& Instance();

    /// The listeners of one name, to hand to a `Subscriptions`; not to be kept.
    Event<const Dbase*>& Named(std::string_view name);
    /// These hear every event, after its own listeners.
    Event<std::string_view, const Dbase*> VariousEventListeners;

    /// A listener added twice is called twice.
    template <class Object, class Method>
    void AddListener(std::string_view name, Object* object, Method method) {
        Named(name).Add(object, method);
    }
    template <class Object, class Method>
    void RemoveListenet(std::string_view name, Object* object, Method method) {
        const auto found = eventContainer.find(name);
        if (found == eventContainer.end()) return;
        found->second.RemoveFirst(object, method);
        if (found->second.Empty()) eventContainer.erase(found);
    }

    template <class Object, class Method>
    void AddVariousEventListener(Object* object, Method method) {
        if (!VariousEventListeners.Contains(object, method)) VariousEventListeners.Add(object, method);
    }
    template <class Object, class Method>
    void RemoveVariousEventListener(Object* object, Method method) {
        VariousEventListeners.RemoveFirst(object, method);
    }

    void TriggerEvent(std::string_view name, const Dbase* payload = nullptr) const;

private:
    std::map<std::string, Event<const Dbase*>, std::less<>> eventContainer;
};

} // namespace Quorin
