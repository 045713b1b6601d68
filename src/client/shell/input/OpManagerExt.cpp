/*
 * Picks the event of a control that fits each kind of operation and registers the action on it
 * with the single `OpManager`. The overloads without a name go through the named ones with
 * `DefaultOpName`, so both take the same path. Nothing is stored here: the hub behind the event
 * keeps the action, and the gate decides at each raise whether it runs.
 */
#include "client/shell/input/OpManagerExt.h"

#include "client/shell/input/ClickEventHandler.h"
#include "client/shell/input/PointerBehaviours.h"

namespace Quorin {
inline namespace OpManagerExt {

void AddClickOp(Button& button, const std::string& opName, OpManager::Click action) {
    OpManager::Instance().AddClickOp(button.Clicked, opName, std::move(action));
}

// A button registered this way cannot be allowed by name apart from the other unnamed ones;
// `SetOnlyButton` can still single it out, as it goes by the address of `Clicked`.
void AddClickOp(Button& button, OpManager::Click action) {
    AddClickOp(button, OpDefine::DefaultOpName, std::move(action));
}

void AddClickOp(ClickEventHandler& handler, const std::string& opName, OpManager::Click action) {
    OpManager::Instance().AddClickOp(handler.OnClicked, opName, std::move(action));
}

void AddClickOp(ClickEventHandler& handler, OpManager::Click action) {
    AddClickOp(handler, OpDefine::DefaultOpName, std::move(action));
}

// Gated apart from the short click: when `LongClickSkillBtn` is the only valid name, a hold
// registered under it runs, while a short click registered as `ClickSkillBtn` is refused.
void AddLongClickOp(LongClickBtn& button, const std::string& opName, OpManager::Click action) {
    OpManager::Instance().AddClickOp(button.LongClick, opName, std::move(action));
}

void AddShortClickOp(LongClickBtn& button, const std::string& opName, OpManager::Click action) {
    OpManager::Instance().AddClickOp(button.ShortClick, opName, std::move(action));
}

void AddClickPosOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action) {
    OpManager::Instance().AddEventHandler_ClickPosOp(handler.OnClickPos, opName, std::move(action));
}

// The name counts even though it is not given: if `OnClickPos` was first registered as
// `ClickPosOnMap`, an action added here is filed under `DefaultOpName` and is not run.
void AddClickPosOp(ClickEventHandler& handler, OpManager::AtPosition action) {
    AddClickPosOp(handler, OpDefine::DefaultOpName, std::move(action));
}

void AddRightClickPosOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action) {
    OpManager::Instance().AddEventHandler_RightClickPosOp(handler.OnRightClickedPos, opName, std::move(action));
}

void AddRightClickPosOp(ClickEventHandler& handler, OpManager::AtPosition action) {
    AddRightClickPosOp(handler, OpDefine::DefaultOpName, std::move(action));
}

// The start, the movement and the end of a drag are three events, each checked by itself. To let a
// whole drag through by name, all three names must be valid; with `StartDragOnMap` alone, the
// actions for movement and end are refused.
void AddStartDragOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action) {
    OpManager::Instance().AddEventHandle_StarDragOp(handler.OnStartDragging, opName, std::move(action));
}

void AddStartDragOp(ClickEventHandler& handler, OpManager::AtPosition action) {
    AddStartDragOp(handler, OpDefine::DefaultOpName, std::move(action));
}

void AddDraggingOp(ClickEventHandler& handler, const std::string& opName, OpManager::AlongDrag action) {
    OpManager::Instance().AddEventHandle_DraggingOp(handler.OnDragging, opName, std::move(action));
}

void AddDraggingOp(ClickEventHandler& handler, OpManager::AlongDrag action) {
    AddDraggingOp(handler, OpDefine::DefaultOpName, std::move(action));
}

void AddEndDragOp(ClickEventHandler& handler, const std::string& opName, OpManager::AlongDrag action) {
    OpManager::Instance().AddEventHandle_EndDragOp(handler.OnEndDragging, opName, std::move(action));
}

void AddEndDragOp(ClickEventHandler& handler, OpManager::AlongDrag action) {
    AddEndDragOp(handler, OpDefine::DefaultOpName, std::move(action));
}

void AddMovingOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action) {
    OpManager::Instance().AddEventHandle_MovingOp(handler.OnMoving, opName, std::move(action));
}

void AddMovingOp(ClickEventHandler& handler, OpManager::AtPosition action) {
    AddMovingOp(handler, OpDefine::DefaultOpName, std::move(action));
}

// `areaName` is the operation name that the restrictions test. Filters receive the whole
// `PointerEvent` as the one entry of their arguments.
void AddPointerEnterCallback(Event<const PointerEvent&>& event, const std::string& areaName,
                             std::function<void(const PointerEvent&)> action) {
    OpManager::Instance().AddPointerEnterCallback(event, areaName, std::move(action));
}

} // namespace OpManagerExt
} // namespace Quorin
