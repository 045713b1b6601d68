/*
 * Cuts holes into the dark overlay of the tutorial. A Hole clips its descendants to the outside of
 * its rectangle, and HoleImageSet shows one of two such holes, for a node or for a place on the
 * map, hiding the other first.
 */
#include "client/screens/guide/HoleImageSet.h"

#include <fmt/format.h>

#include "client/shell/View.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/Log.h"

namespace Quorin {

void Hole::OnEnable() {
    GetNode().Clipping = Clipping::Outside;
}

void Hole::OnDisable() {
    GetNode().Clipping = Clipping::None;
}

void Hole::Cover(const Rect& onScreen, float margin) const {
    Node& node = GetNode();
    // Turns screen pixels into the node's own units before the margin is added: 200 by 100 at
    // scale 2 with margin 12 gives 124 by 74.
    const Vector2 size = onScreen.Size() * (1 / node.WorldScale().y) + Vector2{2 * margin, 2 * margin};
    // Cover may be called every frame, so an unchanged size is not set again.
    if (size != node.Size()) node.SetSize(size);
    node.SetWorldPosition(onScreen.Center());
}

void HoleImageSet::SetHole(const Node* target) {
    // Null leaves the present hole as it is; HideHole is the way to remove it.
    if (!target) return;
    UIExt::Hide(MapHole);
    UIExt::Show(*UIHole).Cover(target->ScreenRect());
    if (const auto view = UIViewManager::Ins().GetView(UIViewName::HoleImageSet))
        Log::Info(fmt::format("HoleImageSet active: {}", view->GetNode().IsActive()));
}

void HoleImageSet::SetMapHole(Vector2 worldPosition) {
    UIExt::Hide(UIHole);
    UIExt::Show(*MapHole).GetNode().SetWorldPosition(Scene::Instance().GetCamera().WorldToScreen(worldPosition));
}

void HoleImageSet::HideHole() {
    UIViewManager::Ins().CloseUIView(UIViewName::HoleImageSet);
    UIExt::Hide(UIHole);
    UIExt::Hide(MapHole);
}

} // namespace Quorin
