/*
 * Plays the tutorial row by row, doing whatever the guide asks for at the moment: a click on its
 * text or button, or the gesture that its hand shows. `AwaitTurn` has to come before `Obey`, which
 * takes it that a hand is there when neither dialog nor button is. `PlayRow` keeps that order and
 * takes a changed row number as success.
 */
#include "support/client/Tutorial.h"

#include <fmt/format.h>

#include "client/screens/guide/GuideTips.h"
#include "client/shell/View.h"
#include "data/rows/GuideRows.h"
#include "support/engine/EngineDriver.h"

namespace Quorin::Tutorial {
namespace {

UIGuide& Guide() {
    FC::Assert(Running() != nullptr, "no tutorial is running");
    return *Running();
}

const GuidePointer* Hand() {
    for (const GuidePointer* pointer : Guide().TipsTrans->GetAllInChildren<GuidePointer>())
        if (pointer->Hand) return pointer;
    return nullptr;
}

bool MayContinue() {
    return Guide().TipContinueBtn->GetNode().IsActive() && Guide().TipContinueBtn->IsInteractable();
}

} // namespace

bool IsWaiting() {
    return Running() && (Guide().DialogGO->IsActive() || MayContinue() || Hand());
}

void Obey() {
    const UIGuide& guide = Guide();
    if (guide.DialogGO->IsActive()) return Driver::Click(*guide.ContentText);
    if (MayContinue()) return Driver::Click(*guide.TipContinueBtn);
    const Vector2 start = Hand()->Start(), goal = Hand()->Goal();
    // A hand with two different ends asks for a drag, and one that stays in place for a click, or
    // for a long press while `LongClickTips` shows.
    if (start != goal) return Driver::Drag(start, goal, 16);
    if (!guide.LongClickTips->IsActive()) return Driver::Click(start);
    Driver::Press(start);
    Driver::Wait(0.9f);
    Driver::Release(start);
}

UIGuide* Running() {
    return UIViewManager::Ins().GuideCanvas->GetInChildren<UIGuide>(true);
}

void AwaitTurn() {
    const bool ready =
        Driver::WaitUntil([] { return Guide().EndSign->IsActiveInScene() || MayContinue() || Hand(); }, 40);
    FC::Assert(ready, fmt::format("row {} of the tutorial never waits for the player", Guide().CurID()));
    // Nobody is quicker than a button that slides into place.
    Driver::Wait(0.4f);
}

void PlayRow() {
    AwaitTurn();
    const int row = Guide().CurID();
    Obey();
    // The last row ends the tutorial, and `Guide()` would then throw, so `Running()` is tested
    // first.
    const bool passed = Driver::WaitUntil([row] { return !Running() || Running()->CurID() != row; }, 2);
    FC::Assert(passed, fmt::format("row {} of the tutorial cannot be passed", row));
}

void PlayTo(std::string_view target) {
    while (Guide().Info()->optarget != target) PlayRow();
    AwaitTurn();
}

void PlayToEnd() {
    while (Running()) PlayRow();
}

} // namespace Quorin::Tutorial
