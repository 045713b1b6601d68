/*
 * Puts one gate in front of each registered event. The first registration subscribes a lambda to
 * the event and makes a hub; later ones only add actions to that hub. When the event is raised,
 * the lambda passes its arguments to `CheckOpValid`, which runs the hub's actions and then the
 * listeners if `restrictions` allow it. Entries of one list of allowed names or events are
 * alternatives, but the different kinds of restriction must all agree.
 */
#include "client/shell/input/OpManager.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace Quorin {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (!Holds(list, item)) list.push_back(item);
}

} // namespace

template <class AnyEvent, class... Args>
void OpManager::Register(AnyEvent& event, const std::string& opName, std::function<void(Args...)> action) {
    using Hub = OpListenerHub<Args...>;
    auto hub = std::static_pointer_cast<Hub>(hubs[&event].lock());
    if (!hub) {
        // Clears out the hubs of dead events whenever a new one is made. This also drops the empty
        // entry that the lookup above has just inserted, which the next line puts back.
        std::erase_if(hubs, [](const auto& entry) { return entry.second.expired(); });
        hubs[&event] = hub = std::make_shared<Hub>();
        // The lambda's copy of `hub` is what keeps the hub alive after this call, as `hubs` has
        // only a weak reference.
        const auto gate = [this, &event, hub, opName](Args... args) {
            const auto run = [&] { hub->ExcuteOp(opName, args...); };
            CheckOpValid(&event, opName, run, {args...});
        };
        // A plain `Add` would leave `Count` unchanged. Only the first registration subscribes, so
        // three actions on one event raise `Count` by 1.
        if constexpr (requires { event.Count; })
            event.AddListener(this, gate);
        else
            event.Add(this, gate);
    }
    hub->AddListner(opName, std::make_shared<std::function<void(Args...)>>(std::move(action)));
}

void OpManager::AddClickOp(Event<>& event, const std::string& opName, Click action) {
    Register(event, opName, std::move(action));
}

// Keeps the event's own type, without which `Register` would not see `Count`.
void OpManager::AddClickOp(CountedEvent<>& event, const std::string& opName, Click action) {
    Register(event, opName, std::move(action));
}

void OpManager::AddEventHandler_ClickPosOp(PositionEvent& event, const std::string& opName, AtPosition action) {
    Register(event, opName, std::move(action));
}

void OpManager::AddEventHandler_RightClickPosOp(PositionEvent& event, const std::string& opName, AtPosition action) {
    Register(event, opName, std::move(action));
}

void OpManager::AddEventHandle_StarDragOp(PositionEvent& event, const std::string& opName, AtPosition action) {
    Register(event, opName, std::move(action));
}

void OpManager::AddEventHandle_DraggingOp(DragEvent& event, const std::string& opName, AlongDrag action) {
    Register(event, opName, std::move(action));
}

void OpManager::AddEventHandle_EndDragOp(DragEvent& event, const std::string& opName, AlongDrag action) {
    Register(event, opName, std::move(action));
}

void OpManager::AddEventHandle_MovingOp(PositionEvent& event, const std::string& opName, AtPosition action) {
    Register(event, opName, std::move(action));
}

void OpManager::AddPointerEnterCallback(Event<const PointerEvent&>& event, const std::string& opName,
                                        std::function<void(const PointerEvent&)> action) {
    Register(event, opName, std::move(action));
}

void OpManager::SetOnlyValidOp(const std::string& opName, bool overwrite) {
    if (overwrite) ResetValid();
    AddOnce(restrictions.Valids, opName);
}

void OpManager::SetInvalidOp(const std::string& opName, bool overwrite) {
    if (overwrite) ResetValid();
    AddOnce(restrictions.Invalids, opName);
}

void OpManager::SetOnlyEvent(OpEvent event, bool overwrite, OpedListener callback, OpFilter filter) {
    // With no multi-target filter set, the first operation admitted counts as done. A null event
    // still goes into the list: alone there, it makes the list non-empty and matches nothing, so
    // everything is refused.
    SetMultOnlyEvent({event}, overwrite, std::move(callback), {});
    if (filter) restrictions.Filters.push_back(std::move(filter));
}

void OpManager::SetOnlyButton(const Button& button, bool overwrite, OpedListener callback, OpFilter filter) {
    SetOnlyEvent(&button.Clicked, overwrite, std::move(callback), std::move(filter));
}

void OpManager::SetMultOnlyEvent(const std::vector<OpEvent>& events, bool overwrite, OpedListener callback,
                                 MultTargetFilter filter) {
    // Must come first, since it would also drop the listener added below.
    if (overwrite) ResetValid();
    for (const OpEvent event : events) AddOnce(restrictions.ValidEvents, event);
    AddOpedListener(std::move(callback));
    if (filter) restrictions.MultFilters.push_back(std::move(filter));
}

void OpManager::AddOpedListener(OpedListener callback) {
    if (callback) restrictions.OpedEvent.push_back(std::move(callback));
}

void OpManager::RemoveOpedListener(const OpedListener& callback) {
    auto& listeners = restrictions.OpedEvent;
    // Removes the latest registration. `base()` points one past the match: for a match at index 1,
    // it gives 2, and `prev` goes back to 1.
    const auto last = std::find(listeners.rbegin(), listeners.rend(), callback);
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
}

bool OpManager::UnderControl() const {
    const Restrictions& r = restrictions;
    return !(r.Valids.empty() && r.Invalids.empty() && r.ValidEvents.empty() && r.Filters.empty() &&
             r.MultFilters.empty());
}

void OpManager::CheckOpValid(OpEvent event, const std::string& opName, const Click& action, const OpArgs& args) {
    // A copy, since a filter may change the restrictions.
    const Restrictions r = restrictions;
    // An empty list allows every name, while a name in both `Valids` and `Invalids` is refused by
    // the next test.
    if (!r.Valids.empty() && !Holds(r.Valids, opName)) return;
    if (Holds(r.Invalids, opName)) return;
    if (!r.ValidEvents.empty() && !Holds(r.ValidEvents, event)) return;
    for (const OpFilter& filter : r.Filters)
        if (!filter(event, args)) return;
    // With a filter, `done` starts false. One that waits for two clicks can admit the first and
    // leave it false, then set it at the second.
    bool done = r.MultFilters.empty();
    if (!done && !r.MultFilters.front()(event, args, done)) return;

    // Taken after the filters but before the action. If the action sets up the next tutorial step,
    // that step's listener is not told of this operation, and listeners may remove themselves
    // during the loop.
    const std::vector<OpedListener> listeners = restrictions.OpedEvent;
    action();
    for (const OpedListener& listener : listeners) (*listener)(event, done);
}

} // namespace Quorin
