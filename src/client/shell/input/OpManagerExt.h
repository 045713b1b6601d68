/*
 * Offers free functions that take a control and leave the choice of its event to the
 * implementation. Callers name the operation, or leave the name out to use the shared default, and
 * the action then goes to `OpManager`. As the inner namespace is inline, code in `Quorin` calls
 * these functions without a qualifier.
 */
#pragma once

#include "client/shell/input/OpDefine.h"
#include "client/shell/input/OpManager.h"

namespace Quorin {

// References need no complete type, so this header does not pull in those of the controls.
class ClickEventHandler;
class LongClickBtn;

/// Registers actions through the gate. They last as long as the control, so they may capture the view that holds it.
inline namespace OpManagerExt {

void AddClickOp(Button& button, const std::string& opName, OpManager::Click action);
void AddClickOp(ClickEventHandler& handler, const std::string& opName, OpManager::Click action);
// A press gives at most one of the long and the short click. One cut off by disabling the button
// before `TimeTrige` gives neither.
void AddLongClickOp(LongClickBtn& button, const std::string& opName, OpManager::Click action);
void AddShortClickOp(LongClickBtn& button, const std::string& opName, OpManager::Click action);
// Takes the event itself, not a control, so the caller must pick it.
void AddPointerEnterCallback(Event<const PointerEvent&>& event, const std::string& areaName,
                             std::function<void(const PointerEvent&)> action);
void AddClickPosOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action);
void AddRightClickPosOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action);
void AddStartDragOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action);
void AddDraggingOp(ClickEventHandler& handler, const std::string& opName, OpManager::AlongDrag action);
void AddEndDragOp(ClickEventHandler& handler, const std::string& opName, OpManager::AlongDrag action);
void AddMovingOp(ClickEventHandler& handler, const std::string& opName, OpManager::AtPosition action);

// Under the default name.

void AddClickOp(Button& button, OpManager::Click action);
void AddClickOp(ClickEventHandler& handler, OpManager::Click action);
void AddClickPosOp(ClickEventHandler& handler, OpManager::AtPosition action);
void AddRightClickPosOp(ClickEventHandler& handler, OpManager::AtPosition action);
void AddStartDragOp(ClickEventHandler& handler, OpManager::AtPosition action);
void AddDraggingOp(ClickEventHandler& handler, OpManager::AlongDrag action);
void AddEndDragOp(ClickEventHandler& handler, OpManager::AlongDrag action);
void AddMovingOp(ClickEventHandler& handler, OpManager::AtPosition action);

} // namespace OpManagerExt
} // namespace Quorin
