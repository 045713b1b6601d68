#include "client/shell/views/Transit.h"

#include "client/shell/views/UIViewManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Routines.h"

namespace Quorin {

void Transit::ShowTransitAndAction(Action actDuring, Action actAfter) {
    actionDuring = std::move(actDuring);
    actionAfter = std::move(actAfter);
    Ani->Play("Transit");
    Invoke(In, [this] { ActOnTransit(); });
}

Routine Transit::ShowTransitAndActionEnumerator(Action actDuring, Action actAfter) {
    ShowTransitAndAction(std::move(actDuring), std::move(actAfter));
    co_yield Seconds(In + Out);
}

// Both call a copy, since the action may start the next transition.

void Transit::ActOnTransit() {
    // The curtain stops the pointer, so it has to open again whatever goes wrong behind it.
    if (actionDuring) Guarded(Action(actionDuring));
    Invoke(Out, [this] { ClosePopup(); });
    UIViewManager::Ins().ReleaseUnActiveUIView();
}

void Transit::ClosePopup() {
    GetNode().SetActive(false);
    if (const Action action = actionAfter) action();
}

} // namespace Quorin
