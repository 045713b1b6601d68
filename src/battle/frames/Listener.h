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

    /// The handler, a method of this object or a lambda, may leave out trailing arguments. With `onlyFor` it
    /// answers for that object alone, and must do nothing when the hook is fired for another (`Event::FireFor`).
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler, const void* onlyFor = nullptr) {
        if (!answersOnly) Subscribe(event, std::move(handler), onlyFor);
    }
    /// `Listen` to a hook and to its Sim twin with one rule, so that previews and the AI get the answer that the battle
    /// will give. The rule must only answer: whatever it changes goes into the delayed actions, which a preview drops.
    /// The twin may carry more, such as the forecast, which the rule leaves out.
    template <class... Args, class... SimArgs, class Handler>
    void ListenWithSim(Event<Args...>& real, Event<SimArgs...>& sim, Handler handler, const void* onlyFor = nullptr) {
        Listen(real, handler, onlyFor);
        Subscribe(sim, std::move(handler), onlyFor);
    }
    /// `Listen` to a Sim twin whose answer is not the real hook's.
    template <class... Args, class Handler>
    void ListenToSim(Event<Args...>& sim, Handler handler) {
        Subscribe(sim, std::move(handler));
    }
    /// `Listen` to a hook that forecasts raise as well as the battle, such as those that reckon a blow, and that the
    /// rule only answers: a copy made for a forecast hears it too.
    template <class... Args, class Handler>
    void ListenAlsoInForecasts(Event<Args...>& event, Handler handler) {
        Subscribe(event, std::move(handler));
    }
    /// Runs `subscribe` hearing only what goes to Sim twins (`ListenWithSim`'s second half and `ListenToSim`) and
    /// to the hooks of `ListenAlsoInForecasts`.
    template <class Subscribe>
    void ListenToSimsOnly(Subscribe subscribe) {
        answersOnly = true;
        struct Restore {
            bool& flag;
            ~Restore() { flag = false; }
        } restore{answersOnly};
        subscribe();
    }
    void StopListening() { subscriptions.Clear(); }

    template <class Class, class Method>
    Class* Self(Method Class::*) {
        return static_cast<Class*>(this);
    }

private:
    template <class... Args, class Handler>
    void Subscribe(Event<Args...>& event, Handler handler, const void* onlyFor = nullptr) {
        if constexpr (std::is_member_pointer_v<Handler>) {
            subscriptions.Listen(event, Self(handler), handler, onlyFor);
        } else {
            subscriptions.Listen(event, std::move(handler), onlyFor);
        }
    }

    Subscriptions subscriptions;
    bool answersOnly = false;
};

} // namespace Quorin
