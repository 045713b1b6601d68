/*
 * Holds the arithmetic behind damage and several effects, apart from the hooks that feed it.
 * `CalcDamage` works in two stages: the attacker's factors give an integer total, and the target's
 * factors and defence then work on that integer. The other functions give basic amounts, and those
 * that divide integers drop the fraction at each division.
 */
#include "battle/damage/Calculation.h"

#include <algorithm>

#include "battle/frames/Capabilities.h"
#include "battle/frames/Skill.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/Saturate.h"

namespace Quorin::Calculation {

namespace {

// The two sides round differently for percentages beyond 2^24: the attacker's adds 100 as a float, the target's as an
// integer.
float AttackerFactor(int percent) {
    return (static_cast<float>(percent) + 100.0f) / 100.0f;
}

float TargetFactor(int percent) {
    return static_cast<float>(percent + 100) / 100.0f;
}

// Percentages in `Multis` compound, while those in `AddMultis` are summed first: 50 and 50 give
// 2.25 in the one and 2.0 in the other. Empty lists give 1.
float Combine(const Modifiers& modifiers, float (*factorOf)(int)) {
    float factor = 1.0f;
    for (const int percent : modifiers.Multis) factor *= factorOf(percent);
    return factor * std::max(factorOf(Sum(modifiers.AddMultis)), 0.0f);
}

} // namespace

// With 100 basic damage, one attacker multiplier of 50 and a defence of 100, the total is 150 and
// the true damage 75.
CalcDamageResult CalcDamage(const DamageMap& basic, const Modifiers& attacker, const DamageMap& armAndRes,
                            const Modifiers& target) {
    const float dealt = Combine(attacker, AttackerFactor);
    const float taken = Combine(target, TargetFactor);

    CalcDamageResult result;
    ForEachDamage([&](Damage type) {
        // A type without basic damage stays at 0 in both results, whatever its modifiers.
        if (basic[type] == 0) return;
        const float typeDealt = AttackerFactor(Sum(attacker.TypeAddMultis[type]));
        // The brackets fix the order of the float products. Regrouping them can change the last
        // bit, and with it the integer.
        const int total = SaturateToInt(typeDealt * (dealt * static_cast<float>(basic[type])));
        result.TotalDamage[type] = total;

        if (total == 0) return;
        const float typeTaken = TargetFactor(Sum(target.TypeAddMultis[type]));
        // A defence of 100 halves the damage, 0 leaves it alone and -50 doubles it.
        const float pierced = 100.0f / static_cast<float>(std::max(armAndRes[type], LowestDefence) + 100);
        result.TrueDamage[type] = SaturateToInt(pierced * (typeTaken * (taken * static_cast<float>(total))));
    });
    return result;
}

// Each term drops its own fraction: a 10, with x and y 50 and atk and pow 15, gives 10 + 7 + 7 =
// 24, where one common division would give 25.
int CalcBasicAttackByAXY(int a, int x, int y, int atk, int pow) {
    return a + atk * x / 100 + pow * y / 100;
}

int CalcBasicAttackByAXY(const Warrior* attacker, int a, int x, int y) {
    return CalcBasicAttackByAXY(a, x, y, attacker->ATK, attacker->POW);
}

int CalcBasicAttackByAXY(const Warrior* attacker, const ISkillWithAXY* skill) {
    return CalcBasicAttackByAXY(skill, attacker->ATK, attacker->POW);
}

int CalcBasicAttackByAXY(const ISkillWithAXY* skill, int atk, int pow) {
    return CalcBasicAttackByAXY(skill->A, skill->X, skill->Y, atk, pow);
}

// A skill without the interface and one whose formula returns nothing fail at the same assertion,
// before the value is read.
int SpecialCalculate(const Warrior* attacker, const Skill* skill) {
    const auto* special = As<ISkillSpecialCalculate>(skill);
    const auto damage = special ? special->SpecialDamage(attacker) : std::nullopt;
    FC::Assert(damage.has_value(), [&] { return "unknown skill calculate : " + skill->ID; });
    return *damage;
}

// The two halves are cut separately: 5 and 5 give 7 + 7 = 14, not 15.
int ShieldBashEffect(int arm, int res) {
    return arm * 150 / 100 + res * 150 / 100;
}

int Eclipse(int es) {
    return SaturateToInt(static_cast<float>(es));
}

int PureTide(int num) {
    return SaturateToInt(static_cast<float>(num) * 0.5f);
}

int BloodThirst(int pow, int maxHP) {
    return pow + maxHP * 20 / 100 + 20;
}

// Multiplying before dividing keeps more of the value: 25 gives 75 / 10 = 7, plus 20.
int StarTearsEffect(int pow) {
    return pow * 3 / 10 + 20;
}

int SpikedSkinEffect(int baseValue) {
    return baseValue * 4 / 10;
}

int DanceOfButterfly(int pow) {
    return pow * 10 / 100 + 40;
}

int UnicornTreat(int pow) {
    return SaturateToInt(static_cast<float>(pow) * 0.2f + 5.0f);
}

} // namespace Quorin::Calculation
