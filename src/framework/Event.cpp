#include "framework/Event.h"

#include <algorithm>

namespace Quorin {

namespace {

/// Most lists and owners have a handful of handlers, added one by one while a battle is built: room for a few at once
/// spares the first reallocations, which were most of the allocations of building a battle's effects.
constexpr std::size_t FirstRoom = 4;

} // namespace

std::vector<HandlerList::Handler>& HandlerList::Writable() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
        handlers->reserve(FirstRoom);
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    return *handlers;
}

void HandlerList::Add(Handler handler) {
    Writable().push_back(std::move(handler));
}

void HandlerList::Remove(const Identity& id) {
    if (Empty()) return;
    auto& list = Writable();
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Handler& each) { return each.Id == id; });
    if (last != list.rend()) list.erase(std::next(last).base());
}

void HandlerList::RemoveFirst(const Identity& id) {
    if (!Contains(id)) return;
    auto& writable = Writable();
    writable.erase(std::ranges::find(writable, id, &Handler::Id));
}

bool HandlerList::Contains(const Identity& id) const {
    return handlers && std::ranges::find(*handlers, id, &Handler::Id) != handlers->end();
}

void HandlerList::RemoveAll(const void* object) {
    if (!Empty()) std::erase_if(Writable(), [&](const Handler& each) { return each.Id.Object == object; });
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
