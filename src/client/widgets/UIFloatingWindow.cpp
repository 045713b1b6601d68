/*
 * Places a tip beside the pointer or its source and keeps it on the screen. Both public show
 * methods work out a corner and pass it to Show, which fills the window, measures it and moves it.
 */
#include "client/widgets/UIFloatingWindow.h"

#include "client/shell/View.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

Vector2 CornerFor(const Behaviour& source, bool byPointer, Vector2 pointerPos) {
    if (byPointer) return pointerPos;
    const Node& node = source.GetNode();
    const Vector2 toMiddle = node.ScreenRect().Size() * (Anchor::Center - node.Pivot());
    // A source of 200 by 100 with its pivot at (0, 0) puts the corner 100 to the right of its
    // origin and 50 below.
    return node.LocalToScreen().Origin + Vector2{toMiddle.x, -toMiddle.y};
}

} // namespace

void GeneralFloatingWindow::OnPointerExit(const PointerEvent& event) {
    // Moving between the tip and its source keeps it open. Leaving for nothing at all closes it.
    if (event.Target && (event.Target->IsWithin(*Window) || (Source && event.Target->IsWithin(*Source)))) return;
    UIExt::HideFloatingTip();
}

// Multiplying before the integer division matters: a height of 720 gives 13, where dividing first
// would give 0.
UIFloatingWindow::UIFloatingWindow() : BottomEdge(static_cast<int>(Scene::Instance().ScreenSize().y) * 20 / 1080) {}

int UIFloatingWindow::RightEdge() {
    return static_cast<int>(Scene::Instance().ScreenSize().x) * 20 / 1920;
}

void UIFloatingWindow::ShowGeneral(const std::string& msg, Behaviour& source, bool byPointer, Vector2 pointerPos) {
    Show(*BlackGeneral, msg, source, CornerFor(source, byPointer, pointerPos));
}

void UIFloatingWindow::ShowWhiteGeneral(const std::string& msg, Behaviour& source, bool byPointer, Vector2 pointerPos) {
    Show(*WhiteGeneral, msg, source, CornerFor(source, byPointer, pointerPos));
}

void UIFloatingWindow::Show(GeneralFloatingWindow& window, const std::string& msg, Behaviour& source, Vector2 corner) {
    General = &window;
    window.Source = &source.GetNode();
    UIExt::Show(window.Window);
    window.Text->SetPhrase(msg);

    // Measured only now, because the size follows from the text.
    const Vector2 size = window.Window->ScreenRect().Size();
    // On a screen 1920 wide, a tip of 500 starts at 1400 at most.
    corner.x = std::min(corner.x, Scene::Instance().ScreenSize().x - static_cast<float>(RightEdge()) - size.x);
    // The tip hangs down from its corner, so with a margin of 20 a height of 120 needs a y of at
    // least 140.
    corner.y = std::max(corner.y, size.y + static_cast<float>(BottomEdge));
    window.Window->SetWorldPosition(corner);
}

void UIFloatingWindow::HideGeneral() {
    UIViewManager::Ins().CloseUIView(UIViewName::UIFloatingWindow);
    HideAll();
}

void UIFloatingWindow::HideAll() {
    UIExt::Hide(BlackGeneral->Window);
    UIExt::Hide(WhiteGeneral->Window);
}

} // namespace Quorin
