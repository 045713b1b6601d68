#include "client/shell/views/Transit.h"

#include "client/shell/views/UIViewManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

/// Marked first: an action that fails has still had its turn. Built outside the routine, which holds no lambda.
Action MarkedFirst(const std::shared_ptr<bool>& acted, Action action) {
    return [acted, action = std::move(action)] {
        *acted = true;
        if (action) action();
    };
}

} // namespace

void Transit::ShowTransitAndAction(Action actDuring, Action actAfter) {
    actionDuring = std::move(actDuring);
    actionAfter = std::move(actAfter);
    ++shows;
    partsAt = Scene::Instance().Time() + In + Held;
    Ani->Play("Transit");
    Invoke(In, [this] { ActOnTransit(); });
}

Routine Transit::ShowTransitAndActionEnumerator(Action actDuring, Action actAfter) {
    ShowTransitAndAction(std::move(actDuring), std::move(actAfter));
    co_yield Seconds(In + Out);
}

Routine Transit::ShowTransitUntilCovered(Action actDuring) {
    const auto acted = std::make_shared<bool>(false);
    ShowTransitAndAction(MarkedFirst(acted, std::move(actDuring)), {});
    const int show = shows;
    // A second call replaces the action, so the curtain's end is waited for at most.
    const double end = Scene::Instance().Time() + In + Out;
    while (!*acted && Scene::Instance().Time() < end) co_yield NextFrame;
    if (*acted) StartRoutine(KeepShut(show));
}

bool Transit::HasParted() const {
    return !GetNode().IsActiveInScene() || Scene::Instance().Time() >= partsAt;
}

// The frame that builds the new screen is often long, and the time it took would part the curtain as soon as it ends,
// before what follows has begun. So the hold is counted from the frame after it.
Routine Transit::KeepShut(int show) {
    // A curtain shown meanwhile keeps its own timers.
    for (int pass = 0; pass < 2; ++pass) {
        if (show != shows) co_return;
        CancelInvokes();
        Ani->Play("Shut");
        partsAt = Scene::Instance().Time() + HeldForWhatFollows;
        co_yield NextFrame;
    }
    while (Scene::Instance().Time() < partsAt) {
        co_yield NextFrame;
        if (show != shows) co_return;
    }
    Ani->Play("Parting");
    Invoke(Out - Held, [this] { ClosePopup(); });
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
