#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorin {

/// Marks the close button of a pop-up or a panel, for Escape to press as a desktop player expects. Escape presses the
/// last one that a click at its centre would reach, so that it never closes what lies under a pop-up, a tip or the
/// tutorial's mask.
class EscapeCloses final : public Behaviour {
public:
    /// False when no marked button can be pressed.
    static bool PressTopmost();
};

} // namespace Quorin
