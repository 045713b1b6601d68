#include "framework/Event.h"

#include <algorithm>
#include <utility>

namespace Quorin {

void HandlerList::Add(Handler handler) {
    handler.RemovedAt = OnTheList;
    handlers.push_back(std::move(handler));
    ++live;
}

void HandlerList::Take(Handler* handler) {
    --live;
    // A firing under way may still have to call it.
    if (firings > 0) {
        handler->RemovedAt = ++removals;
    } else {
        handlers.erase(handler);
    }
}

void HandlerList::Sweep() {
    handlers.EraseIf([](const Handler& each) { return each.RemovedAt != OnTheList; });
    removals = 0;
}

void HandlerList::EndFirings() {
    if (removals != 0) Sweep();
    // Last, since it may free the list.
    if (keptWhileFiring) std::exchange(keptWhileFiring, nullptr).reset();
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
        live -= handlers.EraseIf([&](const Handler& each) { return each.Id.Object == object; });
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
    // An owner that outlives many events would otherwise keep an entry for each.
    if (entries.size() == entries.capacity()) entries.EraseIf([](const Entry& entry) { return entry.List.expired(); });
    entries.push_back({list, id});
}

void Subscriptions::Clear() {
    // Every effect clears its subscriptions when it goes, and nearly half of them never listened.
    if (entries.empty()) return;
    // Taken out first: leaving a list frees its handler, which may free the owner of these subscriptions.
    const InlineVector<Entry, 4> taken(std::move(entries));
    for (const Entry& entry : taken) {
        if (const auto list = entry.List.lock()) list->Remove(entry.Id);
    }
}

} // namespace Quorin
