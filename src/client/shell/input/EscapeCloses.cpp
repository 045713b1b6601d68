/*
 * Goes through the marks from the last to the first and clicks the first button that is active,
 * interactable and not covered at its centre.
 */
#include "client/shell/input/EscapeCloses.h"

#include <ranges>

#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace Quorin {
namespace {

bool Within(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

} // namespace

bool EscapeCloses::PressTopmost() {
    Scene& scene = Scene::Instance();
    for (EscapeCloses* mark : scene.Root().GetAllInChildren<EscapeCloses>() | std::views::reverse) {
        Node& node = mark->GetNode();
        Button* button = node.Get<Button>();
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        const Graphic* hit = scene.GraphicAt(node.ScreenRect().Center());
        // The graphic hit may be a child of the button, such as a label, so the test accepts the
        // button's whole subtree.
        if (!hit || !Within(hit->GetNode(), node)) continue;
        button->Clicked();
        return true;
    }
    return false;
}

} // namespace Quorin
