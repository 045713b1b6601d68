#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class ClipPlayer;

/// The curtain behind which screens change and hidden views are destroyed.
class Transit final : public UIContent {
public:
    /// Seconds until the screen is covered, and from then until the curtain is gone.
    static constexpr float In = 0.67f;
    static constexpr float Out = 0.73f;
    /// From covered until the curtain begins to part and the new screen shows through.
    static constexpr float Held = 0.2f;
    /// The same, when more is done behind the curtain after the action (`ShowTransitUntilCovered`).
    static constexpr float HeldForWhatFollows = 0.5f;

    ClipPlayer* Ani = nullptr;

    /// A second call before the end replaces both actions and cancels neither timer.
    void ShowTransitAndAction(Action actDuring, Action actAfter);
    /// The same, from its first step; it ends with the curtain.
    Routine ShowTransitAndActionEnumerator(Action actDuring, Action actAfter);
    /// The same, ending once `actDuring` has run behind the curtain, so that what comes next is under way by the time
    /// the curtain parts: it stays shut for `HeldForWhatFollows`, counted from the frame after the action.
    Routine ShowTransitUntilCovered(Action actDuring);
    /// Whether the screen beneath shows through, or is no longer covered.
    bool HasParted() const;

private:
    void ActOnTransit();
    void ClosePopup();
    Routine KeepShut(int show);

    /// Counts the curtains shown, so that a hold ends with a new one.
    int shows = 0;
    double partsAt = 0;

    Action actionDuring;
    Action actionAfter;
};

Node& TransitLayout(Transit& view);

} // namespace Quorin
