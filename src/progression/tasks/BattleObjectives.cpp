/*
 * Turns the hooks of a PvE battle into progress on the player's tasks. Watch subscribes the
 * handlers, which test the units, skills or amounts they are given and then name an objective, an
 * amount and sometimes a level. Count and CountSpent pass that on to TaskMannager::Refresh as a
 * Get or a Reduce event. Nothing is tallied here: Refresh decides which tasks an event reaches.
 */
#include "progression/tasks/BattleObjectives.h"

#include <algorithm>
#include <cstdlib>

#include "battle/Effect.h"
#include "battle/frames/ISkillWithAuraOfDoom.h"
#include "framework/Saturate.h"
#include "progression/tasks/TaskMannager.h"
#include "skills/statuses/AttributeStatuses.h"
#include "skills/statuses/OverTimeStatuses.h"

namespace Quorin {
namespace {

using enum TaskOBJName;

bool IsBossOrPart(const Warrior* unit) {
    return Is<BossNpc>(unit) || Is<BossPart>(unit);
}

template <class... Kinds>
bool IsAnyOf(const Buff* candidate) {
    return (... || dynamic_cast<const Kinds*>(candidate));
}

/// What a defence of that strength takes from the whole blow. The factor does not quite cancel:
/// a blow that lost nothing gives 0 / 0, and so counts 0.
int DamageStopped(const CalcDamageResult& hit, Damage type, int defence) {
    const auto removed = static_cast<float>(hit.DecDamage()[type]);
    const float removedShare = removed / static_cast<float>(hit.TotalDamage[type]);
    const float defenceShare = static_cast<float>(defence) / static_cast<float>(defence + 100);
    // With 30 taken off a blow of 80 and a defence of 100, the shares are 0.375 and 0.5, so 0.5 *
    // 30 / 0.375 gives 40, half of the 80.
    return SaturateToInt(defenceShare * removed / removedShare);
}

} // namespace

void BattleObjectives::Watch(BattlePVE& battle) {
    battle.AfterFireSkill.Add(this, &BattleObjectives::Fireskill);
    battle.AfterFireSkillAt.Add(this, &BattleObjectives::Fireskill);
    battle.AfterPatternSkillFired.Add(this, &BattleObjectives::FirePaSkill);
    battle.AfterWhenPatternMatched.Add(this, &BattleObjectives::PatternMatch);
    battle.GetDrugEffect.Add(this, &BattleObjectives::GetDrugEffect);
    battle.AfterDamaged.Add(this, &BattleObjectives::AfterDamage);
    battle.AfterCalculateDamageFinal.Add(this, &BattleObjectives::AfterCalDamage);
    battle.AfterDotDamageByDebuff.Add(this, &BattleObjectives::AfterDotDamage);
    battle.AfterAddBuff.Add(this, &BattleObjectives::AfterAddBuff);
    battle.AfterCardsConsumed.Add(this, &BattleObjectives::AfterCardsConsumed);
    battle.AfterAttack.Add(this, &BattleObjectives::AfterAttack);
    battle.BeforeWarriorDying.Add(this, &BattleObjectives::BeforeWarriorDying);
    battle.AfterAddEN.Add(this, &BattleObjectives::AfterAddEn);
}

void BattleObjectives::Fireskill(Warrior* unit, ActiveSkill* skill) {
    if (skill && Is<Hero>(unit)) CountSpent(enSkill);
}

void BattleObjectives::FirePaSkill() {
    CountSpent(paSkill);
}

void BattleObjectives::PatternMatch(PatternSkill* skill) {
    // One that is only armed counts when it strikes.
    if (!IsAnyOf<PatternSkillWithAttackTarget>(skill)) CountSpent(paSkill);
    const auto* aura = dynamic_cast<ISkillWithAuraOfDoom*>(skill);
    if (aura && aura->AuraOfDoom) Count(shadowSkill);
}

void BattleObjectives::GetDrugEffect(Warrior*, const BattleCards& cards) {
    // One use adds 1 however many potion cards go into it.
    if (CountCards(cards, "PT") > 0) CountSpent(medicine);
}

void BattleObjectives::AfterCardsConsumed(Warrior*, const Path&, const BattleCards& cards) {
    CountSpent(battleCard, static_cast<int>(cards.size()));
}

void BattleObjectives::AfterAddEn(int change) {
    // Gains and spending reach different tasks, so +3 followed by -2 adds 3 to one kind and 2 to
    // the other, not a net 1. A change of 0 takes the second branch and adds nothing.
    if (change > 0) {
        Count(En, change);
    } else {
        CountSpent(En, -change);
    }
}

void BattleObjectives::AfterAttack(AttackerWrap& attacker, TargetWrap* main, TargetSpan additional) {
    if (attacker.Attacker->Team != Teams::Player) return;
    Count(atk);
    if (additional.empty()) return;
    // One boss or part among the main and additional targets is enough, and several of them still
    // add only 1.
    if (IsBossOrPart(UnitOf(main)) || std::ranges::any_of(additional, IsBossOrPart, &TargetWrap::Target)) {
        Count(toBossAoeDamageTime);
    }
}

void BattleObjectives::AfterCalDamage(AttackerWrap&, TargetWrap& target, DamageMap&, DamageMap& armAndRes) {
    const Warrior* unit = target.Target;
    if (unit->Team != Teams::Player) return;
    const auto countStopped = [&](TaskOBJName objective, Damage type, int defence) {
        // A damage type with less than 1 in either map adds nothing, so armour is not credited for
        // a blow without physical damage.
        if (target.Damages.TrueDamage[type] < 1 || armAndRes[type] < 1) return;
        Count(objective, DamageStopped(target.Damages, type, defence));
    };
    countStopped(armReducePhysic, Damage::Physic, unit->TotalARM());
    countStopped(resReduceMagic, Damage::Magic, unit->TotalRES());
}

void BattleObjectives::AfterDamage(AttackerWrap* attacker, TargetWrap& target) {
    const Warrior* unit = target.Target;
    // Both changes count by size: des of -4 and dhp of -6 make 10.
    const int lost = std::abs(target.des) + std::abs(target.dhp);
    const bool byChaos = target.Damages.TrueDamage.Chaos > 0;

    if (target.des < 0 && Is<Hero>(unit)) Count(shdReduceDamage, -target.des);
    if (Is<Hero>(UnitOf(attacker))) {
        if (byChaos) Count(chaosDamagetime);
        Count(damage, lost);
    }
    // The blow may have used up the last of the shield and left ES at 0, so its own loss is
    // checked as well as what remains.
    const bool shielded = target.des < 0 || unit->ES > 0;
    // The attacker is not checked here, unlike for the two counts above.
    if (unit->Team == Teams::Enemy && shielded && unit->IsDead() && byChaos) Count(breakShdEnemyWithChaos, lost);
}

void BattleObjectives::AfterDotDamage(DotDamageDebuff* debuff) {
    const Warrior* unit = debuff->Owner;
    // Only a tick that leaves a unit outside the player's team dead goes further.
    if (!unit->IsDead() || unit->Team == Teams::Player) return;
    if (IsAnyOf<Bleeding, Poisoning, Burning>(debuff)) Count(breakByDotBuffEnemy);
    if (IsAnyOf<Poisoning>(debuff) && unit->ES > 0) Count(breakShdEnemyWithChaos, unit->MaxHP * debuff->Percent);
}

void BattleObjectives::AfterAddBuff(Buff* added) {
    const auto* status = dynamic_cast<MultiLayerAttrBuff*>(added);
    if (!status || status->Owner->Team != Teams::Player) return;
    // The layers are passed as the level, not the amount: a status of 3 layers adds 1, and only to
    // tasks whose least level is 3 or lower. An ATKInc that is no debuff counts towards both
    // objectives.
    if (IsAnyOf<ATKInc, POWInc>(status)) Count(atkOrPowUpBuff, 1, status->Layers());
    if (!status->Debuff) Count(buff, 1, status->Layers());
}

void BattleObjectives::BeforeWarriorDying(Warrior* unit) {
    // The buff is looked up before the death, so it must still be on the boss at this moment.
    if (Is<BossNpc>(unit) && unit->GetBuffByID("Anger")) Count(breakCrazyBoss);
}

void BattleObjectives::Count(TaskOBJName objective, int value, int level) {
    tasks.Refresh(InteractType::Get, objective, value, level);
}

void BattleObjectives::CountSpent(TaskOBJName objective, int value) {
    tasks.Refresh(InteractType::Reduce, objective, value);
}

} // namespace Quorin
