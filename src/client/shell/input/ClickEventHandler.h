#pragma once

#include "client/shell/input/CountedEvent.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

/// Turns the pointer's doings on a `Collider` of the same node into clicks, drags and hovering. A press on the
/// interface is ignored. Subscribe through `OpManagerExt`.
class ClickEventHandler : public Behaviour, public IColliderHandler {
public:
    enum class OpStatus { None, Down, Dragging };

    static ClickEventHandler& Get(Node& node);
    static ClickEventHandler& Get(const Behaviour& behaviour) { return Get(behaviour.GetNode()); }

    /// Where the press was, not the release.
    PositionEvent OnClickPos;
    PositionEvent OnRightClickedPos;
    PositionEvent OnStartDragging;
    DragEvent OnDragging;
    /// With the last position that `OnDragging` gave.
    DragEvent OnEndDragging;
    PositionEvent OnMoving;
    /// Never raised here.
    CountedEvent<> OnClicked, LongClick;

    /// A disabled handler passes its presses on to one beneath it that listens for drags.
    bool IsHandlerEnabled() const { return handlerEnabled; }
    void SetHandlerEnable(bool value) { handlerEnabled = value; }
    OpStatus Status() const { return status; }

    void OnColliderPress() override;
    void OnColliderHold() override;
    void OnColliderRelease() override;
    void OnColliderHover() override;

protected:
    /// A subclass that overrides either must call it.
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    bool IsPointedAt() const;
    void RaiseHere(const PositionEvent& event);
    void StartDrag();

    bool handlerEnabled = true;
    OpStatus status = OpStatus::None;
    Vector2 dragFrom;
    Vector2 curDraggingPos;
    /// Whose events this gesture raises.
    Weak<ClickEventHandler> target;
};

} // namespace Quorin
