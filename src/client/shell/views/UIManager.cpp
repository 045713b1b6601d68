/*
 * Fits the canvases to the screen and hands four of them to the view manager when the behaviour is
 * created. Each update compares the screen's size with the one last fitted, so a resize leads to a
 * new fit. The layout function must have bound the canvas pointers before then, since they are
 * dereferenced unchecked.
 */
#include "client/shell/views/UIManager.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Builders.h"

namespace Quorin {

void UIManager::OnCreate() {
    AjustMatch();
    UIViewManager::Ins().Init(UICanvas->GetNode(), MapMaskCanvas->GetNode(), GuideCanvas->GetNode(),
                              TipCanvas->GetNode());
}

void UIManager::OnUpdate(float) {
    if (!SameScreenSize()) AjustMatch();
}

bool UIManager::SameScreenSize() const {
    return Scene::Instance().ScreenSize() == seenSize;
}

void UIManager::AjustMatch() {
    seenSize = Scene::Instance().ScreenSize();
    // A screen of 2400 by 1080 passes, as 2400 >= 2160, and is matched by height; 1920 by 1080 is
    // matched by width, as is a height of zero.
    const bool twiceAsWide = seenSize.y > 0 && seenSize.x >= 2 * seenSize.y;
    UICanvas->SetMatch(twiceAsWide ? Canvas::Match::Height : Canvas::Match::Width);
}

void UIManager::AdJustScaler(bool matchHeight) {
    // Sets all five, whereas a later change of screen size decides again for UICanvas alone.
    for (Canvas* canvas : {UICanvas, MapMaskCanvas, GuideCanvas, TipCanvas, NetCanvas})
        canvas->SetMatch(matchHeight ? Canvas::Match::Height : Canvas::Match::Width);
}

Node& UIManagerLayout(UIManager& manager) {
    const auto canvas = [](const char* name, int order) { return Ui::Box().Named(name).With<Canvas>(order); };
    return Ui::Box(canvas(UIViewManager::DefaultCanvasName, 10).Bind(manager.UICanvas),
                   canvas("MapMaskCanvas", 0).Bind(manager.MapMaskCanvas),
                   canvas("GuideCanvas", 20).Bind(manager.GuideCanvas), canvas("TipCanvas", 30).Bind(manager.TipCanvas),
                   canvas("NetCanvas", 40).Bind(manager.NetCanvas))
        .Named("TestRoot");
}

} // namespace Quorin
