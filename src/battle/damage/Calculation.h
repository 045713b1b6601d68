#pragma once

#include "battle/Forward.h"
#include "battle/damage/Damage.h"

namespace Quorin {

struct ISkillWithAXY;

/// The game's formulas. Skill descriptions use them too, so that what is shown is what happens.
namespace Calculation {

/// A defence of -100 would divide by zero, and a lower one would turn damage into healing.
inline constexpr int LowestDefence = -99;

/// The damage formula, in 32-bit float.
CalcDamageResult CalcDamage(const DamageMap& basic, const Modifiers& attacker, const DamageMap& armAndRes,
                            const Modifiers& target);

/// A + ATK * X / 100 + POW * Y / 100, with the unit's plain ATK and POW, not its totals.
int CalcBasicAttackByAXY(int a, int x, int y, int atk, int pow);
int CalcBasicAttackByAXY(const Warrior* attacker, int a, int x, int y);
int CalcBasicAttackByAXY(const Warrior* attacker, const ISkillWithAXY* skill);
int CalcBasicAttackByAXY(const ISkillWithAXY* skill, int atk, int pow);

/// The basic damage of a skill with a formula of its own; throws for any other.
int SpecialCalculate(const Warrior* attacker, const Skill* skill);

int ShieldBashEffect(int arm, int res);
int Eclipse(int es);
int PureTide(int num);
int BloodThirst(int pow, int maxHP);
int StarTearsEffect(int pow);
int SpikedSkinEffect(int baseValue);
int DanceOfButterfly(int pow);
int UnicornTreat(int pow);

} // namespace Calculation
} // namespace Quorin
