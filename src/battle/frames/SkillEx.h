#pragma once

#include <functional>
#include <vector>

#include "battle/Forward.h"

namespace Quorin {

class ISkillWithOverlays;

/// What skills and the screens that show them have in common. A skill without the capability that a function needs
/// is a programming error, and throws.
namespace SkillEx {

/// The usual target filters: a unit of another team than the owner's; a unit of its team, itself included.
bool EnemyChecker(const Skill* skill, const BattleMapObj* obj);
bool IsTeammate(const Skill* skill, const BattleMapObj* obj);
/// What passes the skill's target filter, in scan order; a big object once per cell.
std::vector<BattleMapObj*> AllAvaliableTargets(const Skill* skill);

/// Aims the skill at a cell and fires it.
void FireAt(ActiveSkill* skill, int x, int y);
/// The unit on the cell that the skill is aimed at, or null.
Warrior* Target(const Skill* skill);

/// Adds layers, up to the larger of the two maximums.
void ExpandOverlay(ISkillWithOverlays* skill, int layers, int maxLayers);
/// Keeps the longer duration, up to the buff's maximum.
void ExpandRound(CountDownBuff* buff, int rounds);

/// A passive is neither.
bool IsDebuff(const Skill* buff);
bool IsHelpful(const Skill* buff);

/// Whether the skill is innate to its owner. `displayable` says which of a hero's buffs the player is shown.
bool BornSkillOrBuff(const Skill* skill, const std::function<bool(const Skill*)>& displayable);

} // namespace SkillEx
} // namespace Quorin
