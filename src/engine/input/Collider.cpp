/*
 * Tests screen points against a node's rectangle in the node's own space, and registers each new
 * collider with `Input`.
 */
#include "engine/input/Collider.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace Quorin {

bool Collider::Contains(Vector2 screenPoint) const {
    const Affine toScreen = GetNode().LocalToScreen();
    // A node scaled to nothing has no inverse transform, so it contains no point.
    return toScreen.Determinant() != 0 && GetNode().LocalRect().Contains(toScreen.Inverse()(screenPoint));
}

void Collider::OnCreate() {
    auto& colliders = Input::Instance().colliders;
    // Dropping dead entries here keeps the list from growing as colliders come and go.
    std::erase_if(colliders, [](const Weak<Collider>& collider) { return !collider; });
    colliders.emplace_back(this);
}

} // namespace Quorin
