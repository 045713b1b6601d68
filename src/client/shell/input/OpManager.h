#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "client/shell/input/CountedEvent.h"
#include "engine/input/Handlers.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Button;

/// An event, known only by its address.
using OpEvent = const void*;
/// What it was raised with: nothing for a click, two or four floats on the map, the record of a pointer that enters.
using OpArgs = std::vector<std::variant<float, PointerEvent>>;
using OpFilter = std::function<bool(OpEvent, const OpArgs&)>;
/// Also says whether the operation completes what is being waited for.
using MultTargetFilter = std::function<bool(OpEvent, const OpArgs&, bool& done)>;
/// Shared, so that it has an identity by which to remove it.
using OpedListener = std::shared_ptr<const std::function<void(OpEvent, bool done)>>;

/// The actions of one event, by operation name.
template <class... Args>
class OpListenerHub {
public:
    /// Shared, so that it has an identity by which to remove it.
    using Listener = std::shared_ptr<const std::function<void(Args...)>>;

    void AddListner(const std::string& opName, Listener action) { listeners[opName].push_back(std::move(action)); }
    void RemoveListener(const std::string& opName, const Listener& action) {
        std::vector<Listener>& actions = listeners[opName];
        if (const auto first = std::ranges::find(actions, action); first != actions.end()) actions.erase(first);
    }
    void ExcuteOp(const std::string& opName, Args... args) {
        for (const auto actions = listeners[opName]; const Listener& action : actions)
            if (*action) (*action)(args...);
    }

private:
    std::map<std::string, std::vector<Listener>> listeners;
};

/// The gate through which the player's input passes, so that the tutorial can allow only what it points at.
/// An event is checked and run under the name of its first registration; actions under other names never run.
class OpManager : public SingleInstance<OpManager> {
public:
    using Click = std::function<void()>;
    using AtPosition = std::function<void(float x, float y)>;
    using AlongDrag = std::function<void(float fromX, float fromY, float x, float y)>;

    void AddClickOp(Event<>& event, const std::string& opName, Click action);
    void AddClickOp(CountedEvent<>& event, const std::string& opName, Click action);
    void AddEventHandler_ClickPosOp(PositionEvent& event, const std::string& opName, AtPosition action);
    void AddEventHandler_RightClickPosOp(PositionEvent& event, const std::string& opName, AtPosition action);
    void AddEventHandle_StarDragOp(PositionEvent& event, const std::string& opName, AtPosition action);
    void AddEventHandle_DraggingOp(DragEvent& event, const std::string& opName, AlongDrag action);
    void AddEventHandle_EndDragOp(DragEvent& event, const std::string& opName, AlongDrag action);
    void AddEventHandle_MovingOp(PositionEvent& event, const std::string& opName, AtPosition action);
    void AddPointerEnterCallback(Event<const PointerEvent&>& event, const std::string& opName,
                                 std::function<void(const PointerEvent&)> action);

    // Restrictions hold until they are changed. `overwrite` calls `ResetValid` first.
    void SetOnlyValidOp(const std::string& opName, bool overwrite);
    void SetInvalidOp(const std::string& opName, bool overwrite);
    void SetOnlyEvent(OpEvent event, bool overwrite, OpedListener callback = {}, OpFilter filter = {});
    void SetOnlyButton(const Button& button, bool overwrite, OpedListener callback = {}, OpFilter filter = {});
    /// Only the first such filter is ever asked.
    void SetMultOnlyEvent(const std::vector<OpEvent>& events, bool overwrite, OpedListener callback,
                          MultTargetFilter filter);
    void AddOpedListener(OpedListener callback);
    void RemoveOpedListener(const OpedListener& callback);
    /// Lifts every restriction, and drops every listener.
    void ResetValid() { restrictions = {}; }
    bool UnderControl() const;

    /// Runs the action if nothing forbids it, then tells those who were listening before it ran.
    void CheckOpValid(OpEvent event, const std::string& opName, const Click& action, const OpArgs& args);

private:
    struct Restrictions {
        std::vector<std::string> Valids;
        std::vector<std::string> Invalids;
        std::vector<OpEvent> ValidEvents;
        std::vector<OpFilter> Filters;
        std::vector<MultTargetFilter> MultFilters;
        std::vector<OpedListener> OpedEvent;
    };

    template <class AnyEvent, class... Args>
    void Register(AnyEvent& event, const std::string& opName, std::function<void(Args...)> action);

    /// Each event owns its hub, so a new event at a dead one's address starts afresh.
    std::map<OpEvent, std::weak_ptr<void>> hubs;
    Restrictions restrictions;
};

} // namespace Quorin
