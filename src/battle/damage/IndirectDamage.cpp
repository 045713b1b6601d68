/*
 * Deals damage that is not an attack: a fixed amount on chosen units, reflected damage, and damage
 * over time. The first goes through `CalculateDamage` and `Hits` as an attack does, the second
 * calls the damage formula with the target's modifiers alone, and the third has an integer formula
 * of its own. Damage from all three is split between shield and health by `CalculateDhpAndDes`
 * before it is applied. A finished battle stops each of them at the start.
 */
#include <algorithm>

#include "battle/damage/Calculation.h"
#include "battle/damage/Hits.h"
#include "battle/frames/DotDamageDebuff.h"
#include "battle/rules/Battle.h"
#include "battle/units/Warrior.h"

namespace Quorin {

namespace {

// Names no unit as the source of the loss, where `Hits::Apply` passes the attacker. A part that is
// zero makes no call.
void ApplyChange(Battle& battle, Warrior* unit, HitChange change, std::string_view reason = {}) {
    if (change.des != 0) battle.AddES(unit, change.des);
    if (change.dhp != 0) battle.AddHP(unit, change.dhp, nullptr, false, reason);
}

// Chaos has no defence, hence the 0 in its place.
DamageMap DefencesOf(const Warrior* unit) {
    return {unit->TotalARM(), unit->TotalRES(), 0};
}

} // namespace

void Battle::DirectDamage(Warrior* attacker, Warrior* target, std::span<Warrior* const> additionalTargets, Damage type,
                          int basicDamage) {
    if (!attacker || Finished || (!target && additionalTargets.empty())) return;

    AttackerWrap atker{.Attacker = attacker, .IsAOE = !target};
    TargetWrap mainWrap(target ? target->AsTarget() : TargetInfo());
    TargetWrap* const main = target ? &mainWrap : nullptr;
    TargetList additional;
    additional.reserve(additionalTargets.size());
    for (Warrior* unit : additionalTargets) additional.emplace_back(unit->AsTarget());

    PrepareDirectDamage(atker, main, additional);
    BeforeDirectDamage(atker, main, additional);

    // Comes after the two hooks that are given the list, because `Hits` keeps pointers to its
    // elements.
    Hits hits(*this, atker, main, additional);
    hits.SortByAddIndex();
    // Every target starts from the full `basicDamage`; the amount is not shared out among them.
    for (TargetWrap* hit : hits.All()) CalculateDamage(atker, *hit, type, basicDamage);
    hits.Split(nullptr, type, basicDamage, false);
    for (TargetWrap* hit : hits.All()) hits.Apply(*hit);
    AfterDirectDamage(atker, main, additional);
}

void Battle::ReflectDamage(Warrior* from, Warrior* target, Damage type, int amount) {
    if (Finished) return;

    AttackerWrap atker{.Attacker = from};
    TargetWrap hit(target);
    DamageMap basic;
    basic[type] = amount;
    Modifiers taken;
    DamageMap armAndRes = DefencesOf(target);
    CalculateTargetMultis(from, target, taken, hit.Flags, armAndRes);
    BeforeCalculateDamageFinal(from, target, basic, armAndRes, nullptr, atker.Flags, hit.Flags);
    // The empty braces are the attacker's modifiers: `amount` is already the final figure of that
    // side.
    hit.Damages = Calculation::CalcDamage(basic, {}, armAndRes, taken);
    AfterCalculateDamage(from, target, hit.Damages);

    std::optional<TargetWrap> transfer;
    // The share that another unit takes is settled before the target's own damage is split, in the
    // same order as in `Hits::Split`.
    DamageTrans(transfer, hit, atker, nullptr, type, amount, 0, true);
    // No `Hits` has refreshed the simulated shield here, so this call must do it.
    const HitChange change = CalculateDhpAndDes(from, target, hit.Damages.TrueDamage, true, false);
    OnWarriorReflectDamage(from, target, change.dhp, change.des);
    // A refusal here spares both the target and the unit that would take a share, although the
    // hook above has already been told the amounts.
    if (!Allows(BeforeCalReflectDamege, from, target)) return;

    ApplyChange(*this, target, change);
    if (transfer) ApplyChange(*this, transfer->Target, {transfer->dhp, transfer->des});
}

void Battle::DotDamageByDebuff(DotDamageDebuff* buff) {
    if (Finished) return;
    Warrior* const owner = buff->Owner;
    const Damage type = buff->DamageType;

    const auto* layered = As<ISkillWithOverlays>(buff);
    // Multiplied out before the division: 3 layers, 250 health and 5 percent give 37. A debuff
    // without layers counts as one.
    int amount = (layered ? layered->Layers() : 1) * owner->MaxHP * buff->Percent / 100;
    CalcDamageResult result;
    // Set before the modifiers below, so `DecDamage` counts their effect along with that of the
    // defence.
    result.TotalDamage[type] = amount;

    Percents multis;
    Percents addMultis;
    CalculateDotDamageMulti(buff, multis, addMultis);
    // The floor of -100 makes the amount 0 at worst, never negative. From 37, a multiplier of 50
    // gives 55, and a sum of -20 then gives 44.
    amount = ScaleByPercent(Compound(amount, multis), std::max(Sum(addMultis), -100));

    bool heal = false;
    ChangeBuffCalType(owner, buff, heal);
    // Healing gets the modified amount in full: defence, shield and the damage hooks below are
    // passed over.
    if (heal) return AddHP(owner, amount);

    // In integers, unlike `CalcDamage`: 44 against a defence of 10 gives 4400 / 110 = 40.
    result.TrueDamage[type] = amount * 100 / (std::max(DefencesOf(owner)[type], Calculation::LowestDefence) + 100);
    // There is no attacker, so whatever listens here and in the calls below must cope with null.
    AfterCalculateDamage(nullptr, owner, result);
    DotDamageTrans(result, buff);
    const HitChange change = CalculateDhpAndDes(nullptr, owner, result.TrueDamage, true, false);
    OnDotDamageByDebuff(buff, change.dhp);
    ApplyChange(*this, owner, change, buff->ID);

    TargetWrap hit(owner->AsTarget());
    hit.Damages = result;
    AfterDamaged(nullptr, hit);
    AfterDotDamageByDebuff(buff);
}

} // namespace Quorin
