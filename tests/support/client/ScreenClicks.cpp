/*
 * Follows each click with a wait until no covering view is active, so that the next click meets
 * the screen beneath.
 */
#include "support/client/ScreenClicks.h"

#include "client/shell/View.h"
#include "framework/FC.h"

namespace Quorin::ScreenClicks {

void Click(Driver::Spot spot) {
    Driver::Click(spot);
    WaitForScreen();
}

void WaitForScreen() {
    const auto covers = {UIViewName::Transit, UIViewName::UITipPopup, UIViewName::SuccessPopupAnimation};
    const auto isOpen = [](const char* path) {
        const auto view = UIViewManager::Ins().GetView<Behaviour>(path);
        return view && view->GetNode().IsActive();
    };
    // Gives a cover time to open, since the check would pass at once before it has.
    Driver::Wait(0.2f);
    FC::Assert(Driver::WaitUntil([&] { return std::ranges::none_of(covers, isOpen); }),
               "a transition or tip does not go away");
}

} // namespace Quorin::ScreenClicks
