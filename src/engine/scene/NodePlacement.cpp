/*
 * Reads and changes where a node lies, running layout only when an answer needs it. Setters mark
 * the node and its ancestors as due through InvalidateLayout; getters call EnsureLayout, which
 * lets Layouter catch up from the top down. Transforms are composed on each request from `place`,
 * `offset`, rotation and scale.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Layouter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Quorin {

Vector2 Node::Position() const {
    if (!IsInFlow()) return AnchorPoint() + offset;
    EnsureLayout();
    return place + offset;
}

void Node::SetPosition(Vector2 position) {
    // In a flow only `place` changes, so `offset` survives and the parent's next arrangement
    // overrides the position.
    if (IsInFlow())
        place = position - offset;
    else
        offset = position - AnchorPoint();
}

void Node::SetWorldPosition(Vector2 position) {
    SetPosition(parent ? parent->LocalToWorld().Inverse()(position) : position);
}

Vector2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Affine Node::LocalToWorld() const {
    EnsureLayout();
    Affine transform;
    for (const Node* node = this; node; node = node->parent) {
        transform = node->LocalToParent() * transform;
        // The canvas's own transform is included before stopping, and its ancestors are not, which
        // leaves the result in screen pixels.
        if (node->canvas && node->canvas->IsOnScreen()) break;
    }
    return transform;
}

Affine Node::LocalToScreen() const {
    for (const Node* node = this; node; node = node->parent)
        if (node->canvas && node->canvas->IsOnScreen()) return LocalToWorld();
    return Scene::Instance().GetCamera().WorldToScreen() * LocalToWorld();
}

Vector2 Node::Size() const {
    EnsureLayout();
    return size;
}

Rect Node::LocalRect() const {
    return Rect::At(-Size() * pivot, Size());
}

void Node::SetSize(Vector2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void Node::SetWidth(float width) {
    // Comparing first spares a new layout when the width is already set to this.
    if (sizing.Width != width) EditSizing().Width = width;
}

void Node::SetHeight(float height) {
    if (sizing.Height != height) EditSizing().Height = height;
}

void Node::SetPivot(Vector2 value) {
    if (std::exchange(pivot, value) != value) InvalidateLayout();
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    if (const Rect value{min, max}; std::exchange(anchors, value) != value) InvalidateLayout();
}

Sizing& Node::EditSizing() {
    // Marks the layout before the caller writes. Change the result at once: a write through a
    // reference kept past the next layout would go unnoticed.
    InvalidateLayout();
    return sizing;
}

Arrangement& Node::EditArrangement() {
    InvalidateLayout();
    return arrangement;
}

Vector2 Node::PreferredSize(float maxWidth) {
    return Layouter::Measure(*this, maxWidth);
}

void Node::InvalidateLayout() {
    // Goes no higher than an inactive node, which takes no room in its parent. SetActive
    // invalidates the parent when that changes.
    for (Node* node = this; node; node = node->active ? node->parent : nullptr) {
        node->measurements.clear();
        node->layoutDue = true;
    }
}

void Node::EnsureLayout() const {
    if (parent) parent->EnsureLayout();
    // Still due after its parent's turn: the top of the tree, or an inactive node.
    if (layoutDue) Layouter::PlaceByAnchors(const_cast<Node&>(*this));
}

bool Node::IsInFlow() const {
    return parent && parent->arrangement.Flow != Flow::None && !sizing.Floating;
}

Vector2 Node::AnchorPoint() const {
    if (!parent) return {};
    const Vector2 fraction = anchors.PointAt(pivot) - parent->pivot;
    // A fraction of zero needs no size, which saves running the parent's layout.
    return fraction == Vector2{} ? fraction : parent->Size() * fraction;
}

} // namespace Quorin
