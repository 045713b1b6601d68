/*
 * Holds per-frame and start-up behaviour for single nodes: closing on an outside press, following
 * a bar's end, and drawing above the parent.
 */
#include "client/widgets/controls/Attachments.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace Quorin {

void ClickClose::OnEnable() {
    shownInFrame = Scene::Instance().FrameCount();
}

void ClickClose::OnUpdate(float) {
    // A quick tap presses and clicks within one frame, and must not close what it has just opened.
    if (Scene::Instance().FrameCount() == shownInFrame) return;
    const Input& input = Input::Instance();
    if (input.WasAnythingPressed() && !GetNode().ScreenRect().Contains(input.PointerPosition()))
        GetNode().SetActive(false);
}

void UIFollower::OnUpdate(float) {
    // Once the followed node is gone, the cap stays as it was.
    if (!FollowWith) return;
    Node& node = GetNode();
    if (Image* cap = node.Get<Image>()) cap->SetEnabled(ismaxmin);
    if (!ismaxmin) return;
    // Half the cap's width, scaled like the bar: a width of 40 at scale 0.5 shifts it by 10.
    const float shift = node.Size().x / 2 * FollowWith->WorldScale().x;
    node.SetWorldPosition(FollowWith->WorldPosition() + Vector2{AnchorLeftOrRight ? shift : -shift, 0});
}

void SpriteText::OnStart() {
    // Read once at the start, so later changes to the parent's order are not followed.
    GetNode().SortingOrder = GetNode().Parent()->EffectiveSortingOrder() + 1;
}

} // namespace Quorin
