/*
 * Turns an attacker and a target into damage per type, and that damage into losses of shield and
 * health. Both `CalculateDamage` overloads settle the basic damage and hand it to
 * `CalculateDamageWithBasicAttacks`, which converts types, gathers modifiers and defences and
 * leaves the result in `target.Damages`. `CalculateDhpAndDes` is a later, separate step that
 * splits such a result against the simulated shield. Hooks run between the steps, so the order of
 * the steps is part of the result.
 */
#include <utility>

#include "battle/damage/Calculation.h"
#include "battle/frames/Capabilities.h"
#include "battle/frames/Skill.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"
#include "framework/Assert.h"
#include "framework/collections/Spares.h"

namespace Quorin {

namespace {

void Convert(int& from, int& to, int percent) {
    // Few damages change type.
    if (percent == 0) return;
    // The fraction is dropped and stays with the old type, so the total is kept: 25 percent of 50
    // moves 12 and leaves 38.
    const int moved = from * percent / 100;
    from -= moved;
    to += moved;
}

/// Into a lent list, which is empty: most lists copied are empty too, and `assign` is a call even then.
void CopyInto(Percents& lent, const Percents& from) {
    if (!from.empty()) lent.assign(from.begin(), from.end());
}

/// Both sides' modifiers of one calculation, lent with their room: most calculations put a percentage or two in them,
/// which lists made for each calculation would allocate and free every time.
struct Sides {
    Modifiers Dealt;
    Modifiers Taken;

    void Clear() {
        Dealt.Clear();
        Taken.Clear();
    }
};

} // namespace

// The A/X/Y formula comes first, then a special formula, then the normal attack, so a skill that
// has both formulas uses A/X/Y.
void Battle::CalculateDamage(AttackerWrap& atker, TargetWrap& target, Skill* skill) {
    Warrior* const attacker = atker.Attacker;
    DamageMap basic;
    const auto* direct = As<ISkillWithDirectDamage>(skill);
    if (const auto* numbers = direct ? As<ISkillWithAXY>(skill) : nullptr) {
        basic[direct->DamageType] = Calculation::CalcBasicAttackByAXY(attacker, numbers);
    } else if (direct && Is<ISkillSpecialCalculate>(skill)) {
        basic[direct->DamageType] = Calculation::SpecialCalculate(attacker, skill);
    } else {
        // A counter-attack has direct damage but neither formula. It lands here and strikes with
        // its owner's normal attack value and type.
        FC::Assert(!skill || Is<ICounterStrike>(skill), [&] { return "unexpected normal skill: " + skill->ID; });
        basic[attacker->AttackDamageType()] = attacker->BasicAttackValue();
        AfterGetNormalAttackDamage(attacker, target.Target, basic);
    }
    ExtraBasicDamageByAttack(attacker, target.Target, basic);

    if (atker.IsAOE) CalculateAOE(atker, target);
    if (target.IsSpurt) {
        CalculateSpurt(atker, target);
        // `Spurt` is a share of the full damage, while `Multis` hold the change: 70 becomes -30, a
        // factor of 0.7. It must be pushed before the next call, which copies the target's
        // multipliers.
        target.Multis.push_back(target.Spurt - 100);
    }
    CalculateDamageWithBasicAttacks(atker, target, basic, skill);
}

// For damage of a given amount: no skill formula, no normal attack hooks and no spurt, but area
// rules, modifiers and defences still count.
void Battle::CalculateDamage(AttackerWrap& atker, TargetWrap& target, Damage type, int basicDamage) {
    DamageMap basic;
    basic[type] = basicDamage;
    if (atker.IsAOE) CalculateAOE(atker, target);
    CalculateDamageWithBasicAttacks(atker, target, basic, nullptr);
}

void Battle::CalculateDamageWithBasicAttacks(AttackerWrap& atker, TargetWrap& target, DamageMap basic, Skill* skill) {
    Warrior* const attacker = atker.Attacker;
    Warrior* const defender = target.Target;

    Conversions conversions;
    AfterCalculateBasicDamage(attacker, defender, conversions);
    // Each conversion works on what the ones before it left. From 100 physic, with `PhysicToMagic`
    // 50 and `MagicToChaos` 50, 50 becomes magic and 25 of that goes on to chaos, which ends as
    // 50, 25 and 25.
    Convert(basic.Physic, basic.Magic, conversions.PhysicToMagic);
    Convert(basic.Physic, basic.Chaos, conversions.PhysicToChaos);
    Convert(basic.Magic, basic.Chaos, conversions.MagicToChaos);
    Convert(basic.Magic, basic.Physic, conversions.MagicToPhysic);
    ExtraBasicDamage(attacker, defender, basic);

    BeforeCalculateDamageAddFlags(atker, target);
    int crit = 0;
    if (atker.Has(Flag::CriticalAttack) || target.Has(Flag::CriticalAttack)) {
        crit = attacker->Crit;
        BeforeCalculateDamageCrit(atker, target, crit);
        AfterCalculateDamageCrit(atker, target, crit);
    }

    // A copy, so a flag added to the attacker after this line does not reach the hooks below that
    // are given it.
    const FlagSet attackerFlags = atker.Flags;
    auto sides = ThreadSpares<Sides>().Borrow();
    Modifiers& dealt = sides->Dealt;
    // The lists are copied because the same attacker wrap serves every target of the attack: what
    // the hooks add for this target must not carry over to the next.
    CopyInto(dealt.Multis, atker.Multis);
    CopyInto(dealt.AddMultis, atker.AddMultis);
    // A crit of zero or less adds no factor. In front, it is multiplied in first, and the order
    // can matter to the last digits of a float product.
    if (crit > 0) dealt.Multis.insert(dealt.Multis.begin(), crit);
    CalculateAttackerMultis.FireFor(attacker, attacker, defender, dealt, attackerFlags, basic);
    CalculateAttackerMultisBySkill(attacker, dealt.Multis, skill);

    Modifiers& taken = sides->Taken;
    CopyInto(taken.Multis, target.Multis);
    CopyInto(taken.AddMultis, target.AddMultis);
    DamageMap armAndRes{defender->TotalARM(), defender->TotalRES(), 0};
    CalculateTargetMultis(attacker, defender, taken, target.Flags, armAndRes);
    // Scales are percentages of the defence that the hooks have left: 55 armour at 150 gives 82.
    // Chaos starts at 0, so a chaos defence is wiped out unless its scale is raised too.
    DamageMap scale{100, 100, 0};
    CalculateArmAndResAddScale(attacker, defender, scale);
    ForEachDamage([&](Damage type) { armAndRes[type] = armAndRes[type] * scale[type] / 100; });

    BeforeCalculateDamageFinal(attacker, defender, basic, armAndRes, skill, attackerFlags, target.Flags);
    target.Damages = Calculation::CalcDamage(basic, dealt, armAndRes, taken);
    AfterCalculateDamage(attacker, defender, target.Damages);
    AfterCalculateDamageFinal(atker, target, basic, armAndRes, skill, attackerFlags, target.Flags);
}

// Wears down `simulateES` and only reads the real shield, so the caller still has to apply the
// returned losses. Pass false for `resetSimulateData` when several hits must share one simulated
// shield.
HitChange Battle::CalculateDhpAndDes(Warrior* attacker, Warrior* target, DamageMap& damage, bool resetSimulateData,
                                     bool isAttack) {
    if (resetSimulateData) target->GetSimulateData();
    return SplitDamage(attacker, target, damage, isAttack, target->simulateES, target->ES);
}

// `left` is what remains of the shield and is lowered here; `whole` is the loss reported when it
// breaks. With 30 direct and 50 shieldable damage, a shield of 60 gives {-30, -50} and keeps 10,
// while a shield of 20 gives {-60, -whole} and keeps 0.
HitChange Battle::SplitDamage(Warrior* attacker, Warrior* target, DamageMap& damage, bool isAttack, int& left,
                              int whole) {
    PerDamage<bool> straightToHP{.Chaos = true};
    BeforeCalculateDhpAndDes(attacker, target, damage, straightToHP);
    BeforeCalculateDhpAndDesWhetherAttack(attacker, target, damage, straightToHP, isAttack);

    int direct = 0;
    int shieldable = 0;
    ForEachDamage([&](Damage type) { (straightToHP[type] ? direct : shieldable) += damage[type]; });

    int& shield = left;
    // A negative shield takes all shieldable damage without wearing down.
    if (shield < 0) return {-direct, -shieldable};
    // Without this case, a hit on a shield that is already gone would reach the last return and
    // report the loss of `whole` again.
    if (shield == 0) return {-direct - shieldable, 0};
    if (shield >= shieldable) {
        shield -= shieldable;
        return {-direct, -shieldable};
    }
    // A shield that breaks loses its real value, even if an earlier hit of this attack has already worn it down.
    return {-direct - (shieldable - std::exchange(shield, 0)), -whole};
}

} // namespace Quorin
