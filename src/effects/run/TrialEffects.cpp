// The effects that a run's difficulty gives the monsters. Their strengths are in Config/battleeffect.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/heroes/Kit.h"
#include "effects/run/TrialBattleEffectImpl.h"
#include "framework/random/Picks.h"

namespace Quorin {
namespace {

// Stats

/// Raises two stats of every monster, present or to come.
class RaiseStatsBuff final : public TrialBattleEffectBuff {
public:
    // Pointers to members let one class serve several effects: the registration picks `POW` with
    // `ATK`, or `ARM` with `RES`.
    RaiseStatsBuff(int Warrior::*first, int Warrior::*second) : stats{first, second} {}

    void OnAttached() override {
        for (Warrior* unit : Map().GetAllWarriorsOfTeam(Team)) Raise(unit);
        // Later arrivals are raised before they join the map, while the loop above covers those
        // already there. Raising overwrites the stat, so a unit that went through both would be
        // raised twice.
        Listen(Battle().BeforeAddWarrior, [this](int, int, Warrior* unit) {
            if (Favours(unit)) Raise(unit);
        });
    }

private:
    void Raise(Warrior* unit) const {
        for (const auto stat : stats) unit->*stat = ScaleByPercent(unit->*stat, P0);
    }

    const std::array<int Warrior::*, 2> stats;
};

/// A boss that was wounded in an earlier attempt is not healed by it.
class TitaniumBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        // Whether the unit is unhurt is settled before `Raise` changes the maximum. One at 80 of
        // 80 is filled to the new maximum; one at 50 of 80 gets the larger maximum but stays at
        // 50.
        for (Warrior* unit : Map().GetAllWarriorsOfTeam(Team)) Raise(unit, unit->HP == unit->MaxHP);
        Listen(Battle().AfterAddWarrior, [this](int, int, Warrior* unit) {
            if (Favours(unit)) Raise(unit, true);
        });
    }

private:
    void Raise(Warrior* unit, bool fill) const {
        unit->MaxHP = ScaleByPercent(unit->MaxHP, P0);
        if (fill) unit->HP = unit->MaxHP;
    }
};

// Offence

/// Serves both sides.
class FastActionBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AttackAddMultiOrFlag, [this](AttackerWrap& atker, TargetWrap* main) {
            // The threshold test is false for a null target, which is why `main` may be
            // dereferenced after it. With `P0` at 30, a target at 29 percent qualifies and one at
            // 30 does not.
            if (IsBelowThreshold(UnitOf(main))) Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        });
    }
};

// The monsters hit harder the more debuffs they bear themselves. With `P0` at 10, an attacker
// under three debuffs adds 30 and one under none adds 0.
class FuriousBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().CalculateAttackerMultis, [this](Warrior* attacker, Warrior*, Modifiers& dealt) {
            if (Favours(attacker)) dealt.Multis.push_back(P0 * static_cast<int>(Kit::Debuffs(attacker).size()));
        });
    }
};

// Raises the critical value of the monsters' hits. It adds to the running value instead of setting
// it, so what other listeners gave is kept.
class OutburstBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeCalculateDamageCrit, [this](AttackerWrap& atker, TargetWrap&, int& crit) {
            if (Favours(atker.Attacker)) crit += P0;
        });
    }
};

// Stuns a living target under the health threshold as soon as the attack has settled on it. The
// attacker is named as the giver.
class StunStrikeBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterAttackTargetEnsure, [this](AttackerWrap& atker, TargetWrap* main) {
            Warrior* target = UnitOf(main);
            if (Favours(atker.Attacker) && IsAlive(target) && IsBelowThreshold(target)) {
                Battle().GiveBuff("Stun", target, atker.Attacker);
            }
        });
    }
};

// Gives the monsters' attacks the execute flag against a target under the health threshold. The
// flag is set before the attack, and an attack without a main target gets none.
class ExecutionBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            if (Favours(atker.Attacker) && IsBelowThreshold(UnitOf(main))) {
                Battle().AddFlag(atker, main, true, Flag::Execute);
            }
        });
    }
};

/// The thief gets a fresh copy of each buff, whatever layers and rounds were left.
class DrainBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AttackEffectAct, [this](AttackerWrap& atker, TargetWrap* main) {
            // A dead attacker could not carry what it takes, and without a main target there is
            // nobody to take from.
            if (!Favours(atker.Attacker) || atker.Attacker->IsDead() || !main) return;
            const auto helpful = Kit::HelpfulStatuses(main->Target);
            // Here `P0` is a number of buffs, not a percentage. They are picked from a list
            // gathered beforehand, so removing them in the loop does not disturb it.
            for (Buff* stolen : FC::GetRamdomElemWithFilter(helpful, P0, nullptr, Battle().SRand)) {
                Battle().RemoveBuff(stolen);
                Battle().GiveBuff(stolen->ID, atker.Attacker);
            }
        });
    }
};

// Lays random debuffs on whatever a monster damages. `P0` is their number: at 2, two entries of
// the list are drawn for each damaged unit.
class InvocationBuff final : public TrialBattleEffectBuff {
public:
    static constexpr std::array<std::string_view, 14> Debuffs{
        "Blind",    "ATKDec",  "ARMDec",  "POWDec", "RESDec", "Untreatable", "Poisoning",
        "Bleeding", "Burning", "Exhaust", "Root",   "Stun",   "Freeze",      "Sleep"};

    void OnAttached() override {
        Listen(Battle().AfterDamaged, [this](AttackerWrap* atker, TargetWrap& hit) {
            // A hit counts if it changed either `dhp` or `des`; only one that left both at 0 is
            // ignored. The first test also rules out a null `atker`, which is dereferenced below.
            if (!Favours(UnitOf(atker)) || hit.Target->IsDead() || (hit.dhp == 0 && hit.des == 0)) return;
            for (const std::string_view id : FC::GetRandom(Debuffs, P0, Battle().SRand)) {
                Battle().GiveBuff(id, hit.Target, atker->Attacker);
            }
        });
    }
};

// Defence

class WardenBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeCalculateDamageAddFlags, [this](AttackerWrap& atker, TargetWrap& hit) {
            if (Favours(hit.Target) && IsCritical(atker, hit)) hit.Multis.push_back(-P0);
        });
    }
};

// Lowers the damage of one type that the monsters take. The reduction goes into the list of that
// type alone, so a single class covers the magic, physical and chaos effects without touching the
// other types.
class MonsterReduceDamageTypeBuff final : public TrialBattleEffectBuff {
public:
    explicit MonsterReduceDamageTypeBuff(Damage type) : ImmuneType(type) {}

    const Damage ImmuneType;

    void OnAttached() override {
        Listen(Battle().CalculateTargetMultis, [this](Warrior*, Warrior* target, Modifiers& taken) {
            if (Favours(target)) taken.TypeAddMultis[ImmuneType].push_back(-P0);
        });
    }
};

// Softens area attacks and spurts against the monsters. These are two separate events, so the same
// handler is attached to both; single blows outside them are not reduced.
class AoeDecBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        const auto soften = [this](AttackerWrap&, TargetWrap& hit) {
            if (Favours(hit.Target)) hit.Multis.push_back(-P0);
        };
        Listen(Battle().CalculateAOE, soften);
        Listen(Battle().CalculateSpurt, soften);
    }
};

// Limits what a monster can lose to one calculation of damage. The cap holds for each damage type
// by itself: with 1000 `MaxHP` and `P0` at 20 it is 200, so 350 magic and 150 physical damage
// become 200 and 150, together still 350. Negative values are lifted to 0.
class ImmortalityBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterCalculateDamage, [this](Warrior*, Warrior* target, CalcDamageResult& result) {
            if (!Favours(target)) return;
            const int cap = target->MaxHP * P0 / 100;
            for (const Damage type : DamageTypes) {
                result.TrueDamage[type] = std::max(std::min(result.TrueDamage[type], cap), 0);
            }
        });
    }
};

// Healing

class NaturalBlessBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        const auto bless = [this](Warrior* unit, int dhp, Percents& multis) {
            if (dhp >= 0 && Favours(unit)) multis.push_back(P0);
        };
        // Attached to the real event and to its simulation, so that forecast heals of the monsters
        // include the bonus.
        ListenWithSim(Battle().PrepareAddHPMulti, Battle().SimPrepareAddHPMulti, bless);
    }
};

/// The same at every level.
class ParasitismBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterAddHP, [this](Warrior* healed, int dhp) {
            // The heals given below go to the favoured team and are turned away here, so they
            // cannot set off further ones.
            if (dhp <= 0 || Favours(healed)) return;
            // Each monster gets a tenth of the heal, but at least 1: a heal of 57 gives 5, and one
            // of 4 gives 1.
            for (Warrior* unit : Map().GetAllWarriorsOfTeam(Team)) Battle().AddHP(unit, std::max(dhp / 10, 1));
        });
    }
};

// Gives `Regeneration` to a monster that survives a hit with its health under the threshold. The
// hit need not be the one that took it there; later ones give the buff again.
class RecoveryBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterDamaged, [this](AttackerWrap*, TargetWrap& hit) {
            if (Favours(hit.Target) && !hit.Target->IsDead() && IsBelowThreshold(hit.Target)) {
                Battle().GiveBuff("Regeneration", hit.Target);
            }
        });
    }
};

class BloodConvertBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterDamaged, [this](AttackerWrap* atker, TargetWrap& hit) {
            Warrior* attacker = UnitOf(atker);
            // Rounding down can leave nothing to draw: at 20 percent a loss of 250 heals 50, but a
            // loss of 4 gives 0 and no heal is made.
            const int drawn = hit.Loss() * P0 / 100;
            if (Favours(attacker) && !attacker->IsDead() && drawn > 0) Battle().AddHP(attacker, drawn);
        });
    }
};

// Retaliation

/// Serves both sides: whoever controls a unit is hurt by it.
class HexBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterAddBuff, [this](Buff* buff, Warrior* by) {
            // `Hurt` works on gauges instead of on the battle, which lets one body serve both
            // cases: here they wrap the real battle, in a forecast the simulation passes its own.
            BattleGauges gauges(BT());
            Hurt(buff, by, gauges);
        });
        // A walk whose rules hold a unit is forecast with the blow that answers the hold.
        ListenToSim(BT().SimAfterAddBuff, &HexBuff::Hurt);
    }

private:
    void Hurt(Buff* buff, Warrior* by, WalkGauges& gauges) {
        Warrior* controlled = buff->Owner;
        // Life is asked of the gauges, not of the units, since in a forecast a unit may have
        // fallen that still stands in the real battle.
        if (!Is<ISkillWithControl>(buff) || !gauges.Lives(controlled) || !gauges.Lives(by)) return;
        // The blow depends on the health of the unit that was held, not of the one that held it:
        // 500 `MaxHP` at 10 percent deals 50.
        gauges.DirectDamage(controlled, by, Damage::Magic, P0 * controlled->MaxHP / 100);
    }
};

// Returns a share of what a monster loses as magic damage: a loss of 90 at 30 percent sends back
// 27. The attacker must be alive, but the monster may have died of the hit and still answers it.
class ReflectBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterDamaged, [this](AttackerWrap* atker, TargetWrap& hit) {
            if (!IsAlive(UnitOf(atker)) || !Favours(hit.Target) || hit.Loss() <= 0) return;
            Battle().ReflectDamage(hit.Target, atker->Attacker, Damage::Magic, hit.Loss() * P0 / 100);
        });
    }
};

// A dying monster freezes the weakened units of the player's team. The threshold is measured on
// those units, not on the dying one, which is named as the giver.
class ExtremelyColdBuff final : public TrialBattleEffectBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeWarriorDying, [this](Warrior* dying) {
            if (!Favours(dying)) return;
            for (Warrior* unit : WarriorEx::SortWarrior(Map().GetAllWarriorsOfTeam(Teams::Player))) {
                if (IsBelowThreshold(unit)) Battle().GiveBuff("Freeze", unit, dying);
            }
        });
    }
};

// `Fixed` travels as template arguments to the constructor of the buff, which is made anew for
// each battle. Each combination is a type of its own, so one buff class can stand behind several
// ids.
template <class T, auto... Fixed>
void Add(EffectRegistry& registry, std::string id) {
    registry.BattleEffects.Add<TrialBattleEffectImpl<T, Fixed...>>(std::move(id));
}

} // namespace

void RegisterTrialEffects(EffectRegistry& registry) {
    Add<RaiseStatsBuff, &Warrior::POW, &Warrior::ATK>(registry, "StrongMonster");
    Add<RaiseStatsBuff, &Warrior::ARM, &Warrior::RES>(registry, "ArcaneBarrier");
    Add<TitaniumBuff>(registry, "Titanium");

    Add<FastActionBuff>(registry, "FastAction");
    Add<FuriousBuff>(registry, "Furious");
    Add<OutburstBuff>(registry, "Outburst");
    Add<StunStrikeBuff>(registry, "StunStrike");
    Add<ExecutionBuff>(registry, "Execution");
    Add<DrainBuff>(registry, "Drain");
    Add<InvocationBuff>(registry, "Invocation");

    Add<WardenBuff>(registry, "Warden");
    Add<MonsterReduceDamageTypeBuff, Damage::Magic>(registry, "MirrorShell");
    Add<MonsterReduceDamageTypeBuff, Damage::Physic>(registry, "Impregnable");
    Add<MonsterReduceDamageTypeBuff, Damage::Chaos>(registry, "EmptyShell");
    Add<AoeDecBuff>(registry, "AoeDec");
    Add<ImmortalityBuff>(registry, "Immortality");

    Add<NaturalBlessBuff>(registry, "NaturalBless");
    Add<ParasitismBuff>(registry, "Parasitism");
    Add<RecoveryBuff>(registry, "Recovery");
    Add<BloodConvertBuff>(registry, "BloodConvert");

    Add<HexBuff>(registry, "Hex");
    Add<ReflectBuff>(registry, "Reflect");
    Add<ExtremelyColdBuff>(registry, "ExtremelyCold");
}

} // namespace Quorin
