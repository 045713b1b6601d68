#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/collections/InlineVector.h"
#include "framework/collections/RecyclingAllocator.h"

namespace Quorin {

/// The part of an `Event` that does not depend on its argument types.
///
/// A firing runs over the handlers that the list held when it began. Handlers added meanwhile go at the end, past
/// where it stops; handlers removed meanwhile stay in place, marked with the number of their removal, so that the
/// firings that began before still call them and later ones do not, and they are swept out when the last firing ends.
/// So nothing is copied when a handler joins or leaves during a firing, which effects do all the time.
class HandlerList {
public:
    /// An object and the bytes of a pointer to one of its methods; for a closure, its owner and its address.
    struct Identity {
        void* Object = nullptr;
        std::array<void*, 2> Method{};
        // Field by field: the defaulted comparison calls out to compare the method's bytes.
        bool operator==(const Identity& other) const {
            return Object == other.Object && Method[0] == other.Method[0] && Method[1] == other.Method[1];
        }
    };
    static constexpr std::uint64_t OnTheList = std::numeric_limits<std::uint64_t>::max();
    struct Handler {
        Identity Id;
        void (*Thunk)() = nullptr;
        std::shared_ptr<void> Closure;
        /// The removal that took it, counted since the list was last swept; `OnTheList` while it is not removed.
        std::uint64_t RemovedAt = OnTheList;
        /// The one object that the handler answers for, so that a firing for another passes it over; none for all.
        const void* For = nullptr;
    };

    void Add(Handler handler);
    /// Takes the most recently added handler of that identity.
    void Remove(const Identity& id);
    void RemoveFirst(const Identity& id);
    bool Contains(const Identity& id) const;
    void RemoveAll(const void* object);
    void Clear();
    bool Empty() const { return live == 0; }
    /// Takes over the list from an event that goes away while the list fires, and lets it go when the last firing
    /// ends: so a firing need not hold a share of its list, which costs two atomic counts each time.
    static void Release(std::shared_ptr<HandlerList> list) {
        if (list && list->firings > 0) {
            HandlerList& firing = *list;
            firing.keptWhileFiring = std::move(list);
            // Counted as a removal, so that the end of a firing has one thing to test: removals only go up while
            // firings are under way, and one that stamps no handler changes no firing's view of the list.
            ++firing.removals;
        }
    }

    /// Calls `call(handler)` for each handler that was on the list when the firing began and is still to be called,
    /// in order. `call` may add and remove handlers, and fire the list again.
    template <class Call>
    void Fire(Call&& call) {
        const std::size_t count = handlers.size();
        const std::uint64_t begun = removals;
        const Firing firing(*this);
        for (std::size_t i = 0; i < count; ++i) {
            // By index: a handler added meanwhile may move the entries.
            const Handler& handler = handlers[i];
            // Still on the list, or taken off after this firing began.
            if (handler.RemovedAt > begun) call(handler);
        }
    }
    /// `Fire`, passing over the handlers that answer for another object than `key`. Whom a handler answers for is
    /// tested first, since most of those passed over are still on the list; where the entries lie is read again
    /// only after a call, which may add a handler and so move them.
    template <class Call>
    void FireFor(const void* key, Call&& call) {
        const std::size_t count = handlers.size();
        const std::uint64_t begun = removals;
        const Firing firing(*this);
        const Handler* entries = handlers.begin();
        for (std::size_t i = 0; i < count; ++i) {
            const Handler& handler = entries[i];
            if (handler.For && handler.For != key) continue;
            if (handler.RemovedAt > begun) {
                call(handler);
                entries = handlers.begin();
            }
        }
    }

private:
    /// Counts the firings under way; the last to end sweeps out what was removed meanwhile.
    class Firing {
    public:
        explicit Firing(HandlerList& list) : list(list) { ++list.firings; }
        Firing(const Firing&) = delete;
        Firing& operator=(const Firing&) = delete;
        ~Firing() {
            if (--list.firings == 0 && list.removals != 0) list.EndFirings();
        }

    private:
        HandlerList& list;
    };

    void Take(Handler* handler);
    void Sweep();
    /// Sweeps, and lets the list go if its event has gone.
    void EndFirings();

    /// Most lists have a handful of handlers, added one by one while a battle is built.
    InlineVector<Handler, 4> handlers;
    std::size_t live = 0;
    int firings = 0;
    /// Removals while a firing was under way, since the last sweep; the list's event going counts as one.
    std::uint64_t removals = 0;
    /// The list itself, once its event has gone while it fired.
    std::shared_ptr<HandlerList> keptWhileFiring;
};

/// An ordered list of handlers. Firing runs over the list as it was when the firing began, allocates nothing, even
/// when handlers join or leave meanwhile, and may be re-entered. A handler may leave out trailing arguments that it
/// has no use for.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) HandlerList::Release(std::exchange(list, std::move(other.list)));
        return *this;
    }
    /// A handler may destroy the event that it was called by.
    ~Event() { HandlerList::Release(std::move(list)); }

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
        // Through a plain pointer, since a handler may destroy the event: its list then stays until the firing ends.
        HandlerList* const firing = list.get();
        firing->Fire([&](const Handler& handler) { reinterpret_cast<Thunk>(handler.Thunk)(handler, args...); });
    }
    /// Fires the handlers that answer for `key` and those that answer for all: where a handler that answers for
    /// another object would do nothing, most of a hook's handlers are passed over at the cost of a comparison.
    void FireFor(const void* key, Args... args) const {
        if (Empty()) return;
        HandlerList* const firing = list.get();
        firing->FireFor(key, [&](const Handler& handler) { reinterpret_cast<Thunk>(handler.Thunk)(handler, args...); });
    }

private:
    friend class Subscriptions;
    using Handler = HandlerList::Handler;
    /// Reads what it needs of the handler before it calls it: the call may add handlers, and so move this one.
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
        // Recycled like the lists: effects attached as a battle is built subscribe closures, all freed at its end.
        auto closure = std::allocate_shared<Function>(RecyclingAllocator<Function>(), std::move(function));
        return {{const_cast<void*>(owner), {closure.get()}}, reinterpret_cast<void (*)()>(thunk), closure};
    }

    void Insert(Handler handler) {
        // A battle makes dozens of lists and frees them all at its end.
        if (!list) list = std::allocate_shared<HandlerList>(RecyclingAllocator<HandlerList>());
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

    /// With `onlyFor`, the handler answers for that object alone: it must do nothing when the hook is fired for
    /// another, since `Event::FireFor` passes it over then.
    template <class... Args, class Object, class Class, class Method>
    void Listen(Event<Args...>& event, Object* object, Method Class::*method, const void* onlyFor = nullptr) {
        Keep(event, Event<Args...>::Bind(object, method), onlyFor);
    }
    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function function, const void* onlyFor = nullptr) {
        Keep(event, Event<Args...>::Enclose(this, std::move(function)), onlyFor);
    }

    void Clear();

private:
    struct Entry {
        std::weak_ptr<HandlerList> List;
        HandlerList::Identity Id;
    };

    template <class... Args>
    void Keep(Event<Args...>& event, HandlerList::Handler handler, const void* onlyFor) {
        handler.For = onlyFor;
        const auto id = handler.Id;
        event.Insert(std::move(handler));
        Remember(event.list, id);
    }
    void Remember(const std::shared_ptr<HandlerList>& list, const HandlerList::Identity& id);

    /// Most owners subscribe to a handful of events.
    InlineVector<Entry, 4> entries;
};

} // namespace Quorin
