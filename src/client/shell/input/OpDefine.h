/*
 * Holds the strings that `OpManager` compares with an event's registered name and that can serve
 * `GuideManager` as keys. Both compare contents, so a name must be spelled alike where it is
 * registered and where it is restricted or looked up; sharing these constants ensures that.
 */
#pragma once

/// The names of operations, which are also the names of the tutorial's targets. Nothing is registered as `NoneOp`.
namespace Quorin::OpDefine {

inline constexpr char NoneOp[] = "NoneOp";
// Shared by the `OpManagerExt` overloads that take no name, so a restriction on it touches every
// event first registered that way: `SetInvalidOp(DefaultOpName, false)` stops them all together.
inline constexpr char DefaultOpName[] = "DefaultOpName";
inline constexpr char RightClickOnMap[] = "RightClickOnMap";
inline constexpr char ClickPosOnMap[] = "ClickPosOnMap";
inline constexpr char StartDragOnMap[] = "StartDragOnMap";
inline constexpr char DraggingOnMap[] = "DraggingOnMap";
inline constexpr char EndDragOnMap[] = "EndDragOnMap";
inline constexpr char MovingOnMap[] = "MovingOnMap";
inline constexpr char ClickAttackBtn[] = "ClickAttackBtn";
inline constexpr char ClickMoveBtn[] = "ClickMoveBtn";
inline constexpr char ClickSkillBtn[] = "ClickSkillBtn";
inline constexpr char LongClickSkillBtn[] = "LongClickSkillBtn";
inline constexpr char ClickCompleteMoveBtn[] = "ClickCompleteMoveBtn";
inline constexpr char ClickEndRoundBtn[] = "ClickEndRoundBtn";
inline constexpr char ClickAutoSoryBtn[] = "ClickAutoSoryBtn";
inline constexpr char ClickHeroCtrlBg[] = "ClickHeroCtrlBg";
inline constexpr char ClickCardAreaPlane[] = "ClickCardAreaPlane";
inline constexpr char OnClickConfirm[] = "OnClickConfirm";
inline constexpr char OnClickCancel[] = "OnClickCancel";
inline constexpr char ClickTaskBookBtn[] = "ClickTaskBookBtn";
inline constexpr char EnterSkillIconArea[] = "EnterSkillIconArea";
inline constexpr char ClickSkillIconArea[] = "ClickSkillIconArea";
inline constexpr char ClickDialog[] = "ClickDialog";

} // namespace Quorin::OpDefine
