// Equipment that changes the damage of a hit under some condition.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/heroes/Kit.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

// Counts the types whose amount is above zero, so amounts of 30, 0 and 10 give 2, and an empty hit
// gives 0.
auto CountTypes(const DamageMap& basic) {
    return std::ranges::count_if(DamageTypes, [&](Damage type) { return basic[type] > 0; });
}

// Damage dealt

/// A normal attack gains half of the stat that it does not use, or half of both for chaos.
class AttackFullBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterGetNormalAttackDamage, [this](Warrior* attacker, Warrior*, DamageMap& basic) {
            if (!ServesLivingHero(attacker)) return;
            // Each slot holds the stat that an attack of that type leaves unused, in the order
            // physical, magic, chaos. With ATK 40 and POW 21, a physical attack gains 21 / 2 = 10,
            // a magic one 20 and a chaos one 61 / 2 = 30, since the halves are rounded down.
            const DamageMap idle{attacker->POW, attacker->ATK, attacker->ATK + attacker->POW};
            // An attack type that does not parse yields no value, and the damage then stays as it
            // was.
            if (const auto type = ParseDamage(attacker->AttackType)) basic[*type] += idle[*type] / 2;
        });
    }
};

/// A hit of several damage types ignores the target's defences.
class CloakBlendBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeCalculateDamageFinal,
               [this](Warrior* attacker, Warrior*, DamageMap& basic, DamageMap& armAndRes) {
                   // Clears the figures handed to this calculation, not the target's own ARM and
                   // RES, so nothing has to be restored afterwards.
                   if (ServesLivingHero(attacker) && CountTypes(basic) > 1) armAndRes.Physic = armAndRes.Magic = 0;
               });
    }
};

/// A hit of a single damage type is stronger.
class CloakSimpleBuff final : public EquipAttrBuff {
public:
    // This handler takes all five arguments of the event, while others in this file stop after the
    // third. Listen accepts a handler that names just the leading ones.
    void OnAttached() override { Listen(Battle().CalculateAttackerMultis, &CloakSimpleBuff::Strengthen); }

private:
    void Strengthen(Warrior* attacker, Warrior*, Modifiers& dealt, const FlagSet&, DamageMap& basic) {
        // A hit without positive damage counts 0 types and is turned away here as well as a mixed
        // one.
        if (!ServesLivingHero(attacker) || CountTypes(basic) != 1) return;
        // Exactly one type passes the test in the loop, so one entry is added, and it goes to the
        // list of that type.
        for (const Damage type : DamageTypes) {
            if (basic[type] > 0) dealt.TypeAddMultis[type].push_back(P0());
        }
    }
};

/// Gives the heroes' hits a factor of its own.
class HeroDamageFactorBuff : public EquipAttrBuff {
public:
    /// 0 changes nothing.
    virtual int Percent(const Warrior* attacker, const Warrior* target) const = 0;

    // Subclasses supply just the percentage. They are asked after the attacker has proved to be a
    // served hero, so Percent need not check the team again.
    void OnAttached() override {
        Listen(Battle().CalculateAttackerMultis, [this](Warrior* attacker, Warrior* target, Modifiers& dealt) {
            if (!ServesHero(attacker)) return;
            if (const int percent = Percent(attacker, target)) dealt.Multis.push_back(percent);
        });
    }

protected:
    /// Summons count.
    int UnitsBeyondFour() const { return static_cast<int>(Map().GetAllWarriorsOfTeam(Team).size()) - 4; }
};

class DamageDecBy4LessBuff final : public HeroDamageFactorBuff {
public:
    // The difference is capped at 0 from above, which leaves full teams alone. With P0 at 10, two
    // units give 10 * -2 = -20, and four or more give 0.
    int Percent(const Warrior*, const Warrior*) const override { return P0() * std::min(UnitsBeyondFour(), 0); }
};

class DamageIncBy4MoreBuff final : public HeroDamageFactorBuff {
public:
    // The mirror case, floored at 0: with P0 at 10, six units give 10 * 2 = 20, and four or fewer
    // give 0.
    int Percent(const Warrior*, const Warrior*) const override { return P0() * std::max(UnitsBeyondFour(), 0); }
};

class DebuffAddDamageBuff final : public HeroDamageFactorBuff {
public:
    int Percent(const Warrior* attacker, const Warrior*) const override {
        // Counts the attacker's own debuffs, not the target's: three of them with P0 at 10 give
        // 30. The size is cast before the product so that the arithmetic stays signed.
        return P0() * static_cast<int>(Kit::Debuffs(attacker).size());
    }
};

class FreezeMoreBuff final : public HeroDamageFactorBuff {
public:
    int Percent(const Warrior*, const Warrior* target) const override {
        // The bonus is fixed, so P0 plays no part. The status is sought by its ID, not by its
        // class as in the critical hit effects.
        return target->GetBuffByID("Freeze") ? 100 : 0;
    }
};

class NoDamageBuff final : public HeroDamageFactorBuff {
public:
    // A fixed percentage that takes away the whole, without regard to P0 or to the target.
    int Percent(const Warrior*, const Warrior*) const override { return -100; }
};

class SummonerMoreDgBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().CalculateAttackerMultis, [this](Warrior* attacker, Warrior*, Modifiers& dealt) {
            // Serves is used here because ServesHero would shut out the summoned units that this
            // is meant for. The second test then leaves out the heroes.
            if (Serves(attacker) && WarriorFactoryEx::IsSummoned(attacker)) dealt.AddMultis.push_back(P0());
        });
    }
};

class SpurtBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main, TargetList& additional) {
            // An attack that already covers an area gets no splash on top, and one that lacks
            // either coordinate has no cell to splash around.
            if (!ServesHero(atker.Attacker) || !main || atker.IsAOE || atker.AttackX == NoCell.X ||
                atker.AttackY == NoCell.Y)
                return;
            // The centre is the cell recorded in the attack, not the attacker's present position.
            // The event's own list of additional targets is passed on for the splash.
            Tactics::SplashAround(atker.Attacker, {atker.AttackX, atker.AttackY}, additional, P0());
        });
    }
};

// Damage taken

class ShdDgLessBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().CalculateTargetMultis, [this](Warrior*, Warrior* target, Modifiers& taken) {
            // The shield is read when the multipliers are gathered, so a hit that finds even one
            // point of it is softened as a whole.
            if (ServesHero(target) && target->ES != 0) taken.Multis.push_back(-P0());
        });
    }
};

class LessAOEBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // One handler serves both events. It judges each hit by its own target, so a summon struck
        // by the same attack gets no relief.
        const auto soften = [this](AttackerWrap&, TargetWrap& hit) {
            if (ServesHero(hit.Target)) hit.Multis.push_back(-P0());
        };
        Listen(Battle().CalculateAOE, soften);
        Listen(Battle().CalculateSpurt, soften);
    }
};

/// Softens the attacks that a hero cannot answer.
class NoBackLessBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAttackThenAssaultAttackCheck,
               [this](AttackerWrap&, TargetWrap* main, Skill*, bool isAssault) {
                   // Only the entry of the main target is softened, and only for an assault.
                   // UnitOf comes first because main may be missing for other attacks.
                   if (isAssault && ServesHero(UnitOf(main))) main->Multis.push_back(-P0());
               });
    }
};

/// Caps each type of damage to a unit of the team, and any one loss of a hero's health, at the victim's attack or
/// power, whichever is greater.
class DamageLockBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        // A loss is negative here. With ATK 30 and POW 45 the cap is 45: a change of -60 becomes
        // -45, while -20 leaves newDhp as it came. Registering for the simulation too keeps
        // forecasts in step with the battle.
        ListenWithSim(Battle().FixAddHPNum, Battle().SimFixAddHPNum, [this](Warrior* unit, int dhp, int& newDhp) {
            if (ServesLivingHero(unit) && dhp <= -Cap(unit)) newDhp = -Cap(unit);
        });
        Listen(Battle().AfterCalculateDamage, [this](Warrior*, Warrior* target, CalcDamageResult& result) {
            if (!Serves(target)) return;
            // The cap holds for each type separately, so with a cap of 45 a hit of 60 physical and
            // 60 magic still carries 90. For a living hero the handler above then limits the loss
            // of health itself. Summons get this cap alone.
            for (const Damage type : DamageTypes)
                result.TrueDamage[type] = std::min(result.TrueDamage[type], Cap(target));
        });
    }

private:
    // Read afresh at each use, so the cap follows changes of either stat during the battle.
    static int Cap(const Warrior* unit) { return std::max(unit->ATK, unit->POW); }
};

} // namespace

// HeroDamageFactorBuff is abstract and is represented by its subclasses. No class here takes
// constructor arguments.
void RegisterDamageModifiers(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<AttackFullBuff>("AttackFull");
    equipment.AddAttr<CloakBlendBuff>("CloakBlend");
    equipment.AddAttr<CloakSimpleBuff>("CloakSimple");
    equipment.AddAttr<DamageDecBy4LessBuff>("DamageDecBy4Less");
    equipment.AddAttr<DamageIncBy4MoreBuff>("DamageIncBy4More");
    equipment.AddAttr<DebuffAddDamageBuff>("DebuffAddDamage");
    equipment.AddAttr<FreezeMoreBuff>("FreezeMore");
    equipment.AddAttr<NoDamageBuff>("NoDamage");
    equipment.AddAttr<SummonerMoreDgBuff>("SummonerMoreDg");
    equipment.AddAttr<SpurtBuff>("Spurt");
    equipment.AddAttr<ShdDgLessBuff>("ShdDgLess");
    equipment.AddAttr<LessAOEBuff>("LessAOE");
    equipment.AddAttr<NoBackLessBuff>("NoBackLess");
    equipment.AddAttr<DamageLockBuff>("DamageLock");
}

} // namespace Quorin
