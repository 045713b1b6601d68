#pragma once

/// The names of the events on the `EventManager`. They carry no payload unless it is said.
namespace Quorin::EventTypeDefine {

inline constexpr char ResChange[] = "ResChange";
/// Carries int "key": 1 when a task is done, 0 when its reward is shown.
inline constexpr char OpenTaskBreath[] = "OpenTaskBreath";
inline constexpr char HideTaskBtn[] = "HideTaskBtn";
inline constexpr char SetDefaultOfficer[] = "SetDefaultOfficer";
inline constexpr char SetDefaultEquip[] = "SetDefaultEquip";
inline constexpr char StartGuide[] = "StartGuide";
inline constexpr char FinishGuide[] = "FinishGuide";
/// Carries int "ac": where the active card pattern starts.
inline constexpr char PatternSkillActive[] = "PatternSkillActive";
/// Carries string "id": the building.
inline constexpr char UnLockBuilding[] = "UnLockBuilding";
inline constexpr char UnLockHero[] = "UnLockHero";
inline constexpr char UnLockFaction[] = "UnLockFaction";
inline constexpr char UnLockEquip[] = "UnLockEquip";
inline constexpr char RanOutVisitorTime[] = "RanOutVisitorTime";
inline constexpr char RanOutTeenTime[] = "RanOutTeenTime";
inline constexpr char VisitorTimeTip[] = "VisitorTimeTip";
inline constexpr char TeenTimeTip[] = "TeenTimeTip";
inline constexpr char InvalidTeenTimeArea[] = "InvalidTeenTimeArea";
inline constexpr char AllAniLoadDone[] = "AllAniLoadDone";
inline constexpr char BgAniPlayerDone[] = "BgAniPlayerDone";

} // namespace Quorin::EventTypeDefine
