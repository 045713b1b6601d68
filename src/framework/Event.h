#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorin {

/// The part of an `Event` that does not depend on its argument types.
class HandlerList {
public:
    /// An object and the bytes of a pointer to one of its methods; for a closure, its owner and its address.
    struct Identity {
        void* Object = nullptr;
        std::array<void*, 2> Method{};
        bool operator==(const Identity&) const = default;
    };
    struct Handler {
        Identity Id;
        void (*Thunk)() = nullptr;
        std::shared_ptr<void> Closure;
    };

    void Add(Handler handler);
    /// Takes the most recently added handler of that identity.
    void Remove(const Identity& id);
    void RemoveFirst(const Identity& id);
    bool Contains(const Identity& id) const;
    void RemoveAll(const void* object);
    void Clear() { handlers.reset(); }
    bool Empty() const { return !handlers || handlers->empty(); }

    /// Later changes do not reach a list that somebody still holds.
    std::shared_ptr<const std::vector<Handler>> Snapshot() const { return handlers; }

private:
    std::vector<Handler>& Writable();

    std::shared_ptr<std::vector<Handler>> handlers;
};

/// An ordered list of handlers. Firing runs over the list as it was when the firing began, allocates nothing and
/// may be re-entered. A handler may leave out trailing arguments that it has no use for.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    template <class Object, class Class, class Method>
    void Add(Object* object, Method Class::*method) {
        Insert(Bind(object, method));
    }
    /// A closure has no identity of its own: it leaves through `RemoveAll(owner)` or a `Subscriptions`.
    template <class Function>
    requires(!std::is_member_pointer_v<Function>) void Add(const void* owner, Function function) {
        Insert(Enclose(owner, std::move(function)));
    }

    /// Takes the most recent of duplicates; does nothing when there is none.
    template <class Object, class Class, class Method>
    void Remove(Object* object, Method Class::*method) {
        if (list) list->Remove(Bind(object, method).Id);
    }
    /// Takes the earliest of duplicates.
    template <class Object, class Class, class Method>
    void RemoveFirst(Object* object, Method Class::*method) {
        if (list) list->RemoveFirst(Bind(object, method).Id);
    }
    template <class Object, class Class, class Method>
    bool Contains(Object* object, Method Class::*method) const {
        return list && list->Contains(Bind(object, method).Id);
    }
    void RemoveAll(const void* owner) {
        if (list) list->RemoveAll(owner);
    }
    void Clear() {
        if (list) list->Clear();
    }
    bool Empty() const { return !list || list->Empty(); }

    void operator()(Args... args) const {
        if (Empty()) return;
        const auto handlers = list->Snapshot();
        for (const auto& handler : *handlers) reinterpret_cast<Thunk>(handler.Thunk)(handler, args...);
    }

private:
    friend class Subscriptions;
    using Handler = HandlerList::Handler;
    using Thunk = void (*)(const Handler&, Args&...);

    template <class Function, class... Given>
    static void CallWithLeading(Function&& function, Given&... given) {
        if constexpr (std::is_invocable_v<Function, Given&...>) {
            function(given...);
        } else {
            static_assert(sizeof...(Given) > 0, "the handler does not fit the event's arguments");
            CallWithFirst(function, std::tie(given...), std::make_index_sequence<sizeof...(Given) - 1>());
        }
    }
    template <class Function, class Tuple, std::size_t... Index>
    static void CallWithFirst(Function& function, [[maybe_unused]] Tuple given, std::index_sequence<Index...>) {
        CallWithLeading(function, std::get<Index>(given)...);
    }

    template <class Object, class Class, class Method>
    static Handler Bind(Object* object, Method Class::*method) {
        const Thunk thunk = [](const Handler& handler, Args&... args) {
            Method Class::*target = nullptr;
            std::memcpy(&target, handler.Id.Method.data(), sizeof target);
            auto* self = static_cast<Class*>(handler.Id.Object);
            CallWithLeading(
                [&](auto&... given) -> decltype((self->*target)(given...)) { return (self->*target)(given...); },
                args...);
        };
        Handler handler{{static_cast<Class*>(object)}, reinterpret_cast<void (*)()>(thunk)};
        static_assert(sizeof method <= sizeof handler.Id.Method);
        std::memcpy(handler.Id.Method.data(), &method, sizeof method);
        return handler;
    }

    template <class Function>
    static Handler Enclose(const void* owner, Function function) {
        const Thunk thunk = [](const Handler& handler, Args&... args) {
            CallWithLeading(*static_cast<Function*>(handler.Closure.get()), args...);
        };
        auto closure = std::make_shared<Function>(std::move(function));
        return {{const_cast<void*>(owner), {closure.get()}}, reinterpret_cast<void (*)()>(thunk), closure};
    }

    void Insert(Handler handler) {
        if (!list) list = std::make_shared<HandlerList>();
        list->Add(std::move(handler));
    }

    std::shared_ptr<HandlerList> list;
};

/// The handlers that one owner has added, so that they end with it. The events may die first.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args, class Object, class Class, class Method>
    void Listen(Event<Args...>& event, Object* object, Method Class::*method) {
        Keep(event, Event<Args...>::Bind(object, method));
    }
    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function function) {
        Keep(event, Event<Args...>::Enclose(this, std::move(function)));
    }

    void Clear();

private:
    struct Entry {
        std::weak_ptr<HandlerList> List;
        HandlerList::Identity Id;
    };

    template <class... Args>
    void Keep(Event<Args...>& event, HandlerList::Handler handler) {
        const auto id = handler.Id;
        event.Insert(std::move(handler));
        Remember(event.list, id);
    }
    void Remember(const std::shared_ptr<HandlerList>& list, const HandlerList::Identity& id);

    std::vector<Entry> entries;
};

} // namespace Quorin
