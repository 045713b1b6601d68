#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

/// Tells when the pointer comes and goes, for a node without a behaviour of its own. Presses pass it by.
class HoverEvents final : public Behaviour, public IHoverHandler {
public:
    Event<const PointerEvent&> Entered;
    Event<const PointerEvent&> Exited;

    void OnPointerEnter(const PointerEvent& event) override { Entered(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited(event); }
};

} // namespace Quorin
