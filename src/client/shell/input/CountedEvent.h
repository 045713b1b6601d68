#pragma once

#include "framework/Event.h"

namespace Quorin {

/// An event that knows how many listeners came through `AddListener`.
template <class... Args>
class CountedEvent : public Event<Args...> {
public:
    int Count = 0;

    template <class Owner, class Handler>
    void AddListener(Owner* owner, Handler handler) {
        ++Count;
        this->Add(owner, std::move(handler));
    }

    /// Counts down even for a listener that was never added.
    template <class Object, class Method>
    void RemoveListener(Object* object, Method method) {
        --Count;
        this->Remove(object, method);
    }
};

/// A position relative to the camera, in world units.
using PositionEvent = CountedEvent<float, float>;
/// Where the drag began, and where it is.
using DragEvent = CountedEvent<float, float, float, float>;

} // namespace Quorin
