#pragma once

#include <stdexcept>
#include <string>

#include "engine/ui/ScrollView.h"
#include "support/engine/EngineDriver.h"

/// Clicks on the screens outside battle, as a player makes them: each waits for what it leads to.
namespace Quorin::ScreenClicks {

/// Clicks, and waits until every reply, tip and transition that follows is over.
void Click(Driver::Spot spot);
/// Throws if a transition or tip is still there after a while.
void WaitForScreen();

/// The icon of the hero or piece in the list, which the wheel brings into its view.
template <class Icon, class List>
const Icon& ShownIcon(const List& list, const std::string& id) {
    const auto icons = list.ContentContainer->template GetAllInChildren<Icon>();
    const auto found =
        std::ranges::find_if(icons, [&](const Icon* icon) { return icon->GetInfo() && icon->GetInfo()->ID == id; });
    if (found == icons.end()) throw std::logic_error(id + " is not listed");
    // The part of the list that scrolls, below its slots.
    const Rect view = list.ScrollRect->GetNode().ScreenRect();
    for (int turns = 0; turns < 40; ++turns) {
        const Rect at = (*found)->GetNode().ScreenRect();
        if (at.Min.y >= view.Min.y && at.Max.y <= view.Max.y) return **found;
        Driver::TurnWheel(view.Center(), at.Min.y < view.Min.y ? -1.0f : 1.0f);
        Driver::Wait(0.3f);
    }
    throw std::logic_error(id + " does not come into view");
}

} // namespace Quorin::ScreenClicks
