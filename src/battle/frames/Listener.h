#pragma once

#include <type_traits>
#include <utility>

#include "framework/Event.h"

namespace Quorin {

/// Lets a buff, rune or map object subscribe to hooks without keeping track of them.
class Listener {
protected:
    Listener() = default;
    ~Listener() = default;

    /// The handler, a method of this object or a lambda, may leave out trailing arguments.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        if constexpr (std::is_member_pointer_v<Handler>) {
            subscriptions.Listen(event, Self(handler), handler);
        } else {
            subscriptions.Listen(event, std::move(handler));
        }
    }
    /// `Listen` to a hook and to its Sim twin with one rule, so that previews and the AI get the answer that the battle
    /// will give. The rule must only answer: whatever it changes goes into the delayed actions, which a preview drops.
    template <class... Args, class Handler>
    void ListenWithSim(Event<Args...>& real, Event<Args...>& sim, Handler handler) {
        Listen(real, handler);
        Listen(sim, std::move(handler));
    }
    void StopListening() { subscriptions.Clear(); }

    template <class Class, class Method>
    Class* Self(Method Class::*) {
        return static_cast<Class*>(this);
    }

private:
    Subscriptions subscriptions;
};

} // namespace Quorin
