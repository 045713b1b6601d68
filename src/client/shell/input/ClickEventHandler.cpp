/*
 * Turns raw pointer calls on a node's collider into clicks, drags, moves and right clicks. A press
 * records the start point and picks a target; holding turns the press into a drag once the pointer
 * has moved far enough; the release then raises either the end of the drag or a click. `status`
 * and `target` carry the gesture between these calls, and the target may be another node's
 * handler.
 */
#include "client/shell/input/ClickEventHandler.h"

#include "client/shell/views/UIExt.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Quorin {
namespace {

/// In square world units. Positions come from screen pixels through the camera's matrix, so a move of exactly the
/// threshold arrives a few rounding steps above it: the slack keeps that a click.
constexpr float DragThreshold = 0.1f;
constexpr float DragThresholdSlack = 1e-5f;

// Measured from the camera, so that a camera which moves during a drag does not itself count as a
// movement of the pointer.
Vector2 PointerPosition() {
    return Input::Instance().PointerWorldPosition() - Scene::Instance().GetCamera().GetNode().WorldPosition();
}

std::vector<Collider*> CollidersUnderPointer() {
    return Input::Instance().CollidersAt(Input::Instance().PointerPosition());
}

// Takes the first handler under the pointer that is enabled and has a listener for the start of a
// drag, or gives null.
ClickEventHandler* FindDragTarget() {
    for (const Collider* collider : CollidersUnderPointer()) {
        auto* handler = collider->GetNode().Get<ClickEventHandler>();
        if (handler && handler->OnStartDragging.Count != 0 && handler->IsHandlerEnabled()) return handler;
    }
    return nullptr;
}

} // namespace

ClickEventHandler& ClickEventHandler::Get(Node& node) {
    return node.GetOrAdd<ClickEventHandler>();
}

bool ClickEventHandler::IsPointedAt() const {
    if (UIExt::CheckGuiRaycastObjects(this)) return false;
    const std::vector<Collider*> hits = CollidersUnderPointer();
    // Only the first collider hit counts: a node covered by another is not pointed at.
    return !hits.empty() && &hits.front()->GetNode() == &GetNode();
}

void ClickEventHandler::OnColliderPress() {
    if (!IsPointedAt()) return;
    status = OpStatus::Down;
    dragFrom = PointerPosition();
    // A disabled handler passes the gesture on. If the pointer then hardly moves, the release
    // clicks the handler found here, not this one.
    target = handlerEnabled ? this : FindDragTarget();
}

void ClickEventHandler::OnColliderHold() {
    if (!target) return;
    const Vector2 position = PointerPosition();
    if (status == OpStatus::Down) {
        const Vector2 moved = position - dragFrom;
        // The squares save a root: a move of (0.3, 0) gives 0.09 and is still a click, while (0.3,
        // 0.2) gives 0.13 and starts a drag.
        if (moved.x * moved.x + moved.y * moved.y > DragThreshold + DragThresholdSlack) StartDrag();
    } else if (status == OpStatus::Dragging) {
        curDraggingPos = position;
        target->OnDragging(dragFrom.x, dragFrom.y, position.x, position.y);
    }
}

void ClickEventHandler::StartDrag() {
    // With no listener of its own, the handler gives the drag away. If nobody takes it, the target
    // becomes null and the release raises nothing, so a long move is not taken for a click.
    if (OnStartDragging.Count == 0) target = FindDragTarget();
    status = OpStatus::Dragging;
    // A release before the next hold then reports the start point as the end as well, not a
    // position left over from an earlier drag.
    curDraggingPos = dragFrom;
    if (target) target->OnStartDragging(dragFrom.x, dragFrom.y);
}

void ClickEventHandler::OnColliderRelease() {
    // Both fields are reset before an event is raised, so a listener that hides the node or starts
    // something new finds no gesture under way.
    const OpStatus ended = std::exchange(status, OpStatus::None);
    const ClickEventHandler* receiver = std::exchange(target, nullptr);
    if (!receiver || !receiver->handlerEnabled) return;
    if (ended == OpStatus::Dragging)
        receiver->OnEndDragging(dragFrom.x, dragFrom.y, curDraggingPos.x, curDraggingPos.y);
    else if (ended == OpStatus::Down)
        receiver->OnClickPos(dragFrom.x, dragFrom.y);
}

void ClickEventHandler::OnColliderHover() {
    // `RaiseHere` overwrites `target`, so a hover must not get that far while a press is still
    // using it.
    if (status == OpStatus::None) RaiseHere(OnMoving);
}

void ClickEventHandler::OnUpdate(float) {
    if (Input::Instance().WasReleased(PointerButton::Right) && IsPointedAt()) RaiseHere(OnRightClickedPos);
}

/// A hidden node hears of no release.
void ClickEventHandler::OnDisable() {
    status = OpStatus::None;
    target = nullptr;
}

void ClickEventHandler::RaiseHere(const PositionEvent& event) {
    target = handlerEnabled ? this : nullptr;
    const Vector2 position = PointerPosition();
    if (handlerEnabled) event(position.x, position.y);
}

} // namespace Quorin
