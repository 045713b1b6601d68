#include "framework/Event.h"

#include <algorithm>

namespace Quorin {

namespace {

/// Most lists and owners have a handful of handlers, added one by one while a battle is built: room for a few at once
/// spares the first reallocations, which were most of the allocations of building a battle's effects.
constexpr std::size_t FirstRoom = 4;

} // namespace

void HandlerList::Add(Handler handler) {
    if (handlers.capacity() == 0) handlers.reserve(FirstRoom);
    handler.RemovedAt = OnTheList;
    handlers.push_back(std::move(handler));
    ++live;
}

void HandlerList::Take(std::vector<Handler>::iterator handler) {
    --live;
    // A firing under way may still have to call it.
    if (firings > 0) {
        handler->RemovedAt = ++removals;
    } else {
        handlers.erase(handler);
    }
}

void HandlerList::Sweep() {
    std::erase_if(handlers, [](const Handler& each) { return each.RemovedAt != OnTheList; });
    removals = 0;
}

void HandlerList::Remove(const Identity& id) {
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                   [&](const Handler& each) { return each.RemovedAt == OnTheList && each.Id == id; });
    if (last != handlers.rend()) Take(std::next(last).base());
}

void HandlerList::RemoveFirst(const Identity& id) {
    const auto first = std::ranges::find_if(
        handlers, [&](const Handler& each) { return each.RemovedAt == OnTheList && each.Id == id; });
    if (first != handlers.end()) Take(first);
}

bool HandlerList::Contains(const Identity& id) const {
    return std::ranges::any_of(handlers,
                               [&](const Handler& each) { return each.RemovedAt == OnTheList && each.Id == id; });
}

void HandlerList::RemoveAll(const void* object) {
    if (Empty()) return;
    if (firings == 0) {
        live -= static_cast<std::size_t>(
            std::erase_if(handlers, [&](const Handler& each) { return each.Id.Object == object; }));
        return;
    }
    for (Handler& each : handlers) {
        if (each.RemovedAt == OnTheList && each.Id.Object == object) {
            each.RemovedAt = ++removals;
            --live;
        }
    }
}

void HandlerList::Clear() {
    if (firings == 0) {
        handlers.clear();
        live = 0;
        return;
    }
    for (Handler& each : handlers) {
        if (each.RemovedAt == OnTheList) each.RemovedAt = ++removals;
    }
    live = 0;
}

void Subscriptions::Remember(const std::shared_ptr<HandlerList>& list, const HandlerList::Identity& id) {
    if (entries.capacity() == 0) {
        entries.reserve(FirstRoom);
    } else if (entries.size() == entries.capacity()) {
        // An owner that outlives many events would otherwise keep an entry for each.
        std::erase_if(entries, [](const Entry& entry) { return entry.List.expired(); });
    }
    entries.push_back({list, id});
}

void Subscriptions::Clear() {
    for (const auto& entry : std::exchange(entries, {})) {
        if (const auto list = entry.List.lock()) list->Remove(entry.Id);
    }
}

} // namespace Quorin
