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
    void StopListening() { subscriptions.Clear(); }

    template <class Class, class Method>
    Class* Self(Method Class::*) {
        return static_cast<Class*>(this);
    }

private:
    Subscriptions subscriptions;
};

} // namespace Quorin
