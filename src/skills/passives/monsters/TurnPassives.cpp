// What monsters do by themselves as their turn starts or ends.

#include <algorithm>

#include "battle/Effect.h"
#include "skills/passives/ChargesShield.h"
#include "skills/passives/Triggers.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

/// The first among equals; null for nobody.
Warrior* LowestHP(const Warriors& units) {
    // For an empty range `min_element` returns the end, which must not be dereferenced.
    return units.empty() ? nullptr : *std::ranges::min_element(units, {}, &Warrior::HP);
}

// Raises both defences of the living owner once its team has acted.
class Barrier final : public ActAfterActionDone {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        if (Owner->IsDead()) return;
        Battle().GiveBuff("RESInc", Owner);
        Battle().GiveBuff("ARMInc", Owner);
    }
};

// Adds a full `MaxES` of shield after the team's actions, not just the part that is missing.
class EndSHD final : public ActAfterActionDone {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        if (!Owner->IsDead()) Battle().AddES(Owner, Owner->MaxES);
    }
};

// After its team's actions the owner strikes the enemy with the least health, without an order
// from anyone.
class BattleRobot final : public ActAfterActionDone {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        // A dead owner and a field without enemies both end up as null, so one test covers them.
        Warrior* target = Owner->IsDead() ? nullptr : LowestHP(Owner->GetAllEnemies());
        if (!target) return;
        const auto [x, y] = target->Pos();
        // The target was chosen by health and not by distance, so the attack has to ignore range.
        Battle().Attack(Owner, target, x, y, nullptr, std::nullopt, {Flag::IgnoreAttackRange});
    }
};

/// Hurts the whole opposing team, wherever it stands, by one of the owner's stats.
template <class Trigger, Damage Type, int (Warrior::*Amount)() const>
class FieldDamage final : public Trigger {
public:
    using Trigger::Trigger;

    void Act() override {
        // `this->` is needed because the base class depends on a template parameter, where a bare
        // `Owner` would not be found.
        Warrior* owner = this->Owner;
        const Warriors victims = owner->Map().GetAllWarriorsOfTeam(Tactics::OpposingTeam(owner));
        // `Amount` points to the stat getter chosen by the alias, such as `TotalATK` for
        // `FuryEarth`. All victims go into a single call, and none is made for an empty list.
        if (!victims.empty()) owner->Battle().DirectDamage(owner, nullptr, victims, Type, (owner->*Amount)());
    }
};
using FuryEarth = FieldDamage<ActAfterActionDone, Damage::Physic, &Warrior::TotalATK>;
using Overflow = FieldDamage<ActAfterActionDone, Damage::Chaos, &Warrior::TotalPOW>;
using EarthquakeDeath = FieldDamage<ActBeforeStartNextRound2, Damage::Physic, &Warrior::TotalPOW>;

/// Sheds every debuff so early in the turn that a stun costs the owner nothing.
class NewBorn final : public ActBeforeStartNextRound1 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        for (Buff* buff : Owner->Buffs()) {
            if (SkillEx::IsDebuff(buff)) Battle().RemoveBuff(buff);
        }
    }
};

// Heals the owner by its whole maximum at the start of each turn of its team.
class Reborn final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override { Battle().AddHP(Owner, Owner->MaxHP); }
};

// Recharges a share of the owner's maximum shield each turn.
class Overload final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    int DesPercent = 0;

    // Rounded down: 25 percent of 70 is 1750 / 100, so 17.
    void Act() override { Battle().AddES(Owner, DesPercent * Owner->MaxES / 100); }
};

// Strengthens the owner's attack and power a little more with each turn of its team.
class Reform final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        Battle().GiveBuff("ATKInc", Owner);
        Battle().GiveBuff("POWInc", Owner);
    }
};

// Calls a helper to a cell beside the owner every second round.
class Summon final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        // Rounds 2, 4 and 6 bring a cultist, round 3 does not. If no neighbouring cell suits it,
        // `SummonOnOneOf` gets an empty list and the summon is dropped.
        if (Battle().RoundNum % 2 == 0) Tactics::SummonBeside(Owner, "OrsaCultist");
    }
};

// Exhausts the enemies at the start of each turn of the owner's team, in the order that
// `SortWarrior` sets.
class SpellCurse final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        for (Warrior* enemy : WarriorEx::SortWarrior(Owner->GetAllEnemies())) {
            Battle().GiveBuff("Exhaust", enemy, Owner);
        }
    }
};

// Weakens attack and power of the living enemies each turn. Unlike `SpellCurse` it tests that the
// owner is alive.
class AncientCurse final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        if (Owner->IsDead()) return;
        for (Warrior* enemy : Owner->GetAllEnemies(IsAlive)) {
            Battle().GiveBuff("ATKDec", enemy, Owner);
            Battle().GiveBuff("POWDec", enemy, Owner);
        }
    }
};

// Raises attack and power of the owner's team each turn, with the owner as the giver.
class WinCheer final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        for (Warrior* mate : WarriorEx::SortWarrior(Owner->GetTeamMembers(true))) {
            Battle().GiveBuff("ATKInc", mate, Owner);
            Battle().GiveBuff("POWInc", mate, Owner);
        }
    }
};

// Heals the owner's team each turn. Each member gets the full amount of the owner's power; it is
// not divided among them.
class Pray final : public ActBeforeStartNextRound2 {
public:
    using ActOnOwnTurn::ActOnOwnTurn;

    void Act() override {
        for (Warrior* mate : WarriorEx::SortWarrior(Owner->GetTeamMembers(true))) {
            Battle().AddHP(mate, Owner->TotalPOW());
        }
    }
};

// Gives the owner more power each turn. The base class drives it: its `Act` asks for the receivers
// once, then calls `GetBuff` for each of them.
class ZealotryBuff final : public AddBuffBeforeStartNextRound2 {
public:
    using AddBuffBeforeStartNextRound2::AddBuffBeforeStartNextRound2;

    // Creates a new buff on every call, which `Act` then attaches to the same unit.
    Buff* GetBuff(Warrior* target) override { return Battle().Create("POWInc", target); }
    Warriors AddBuffTarget() override { return {Owner}; }
};

} // namespace

void ChargesShield::OnAttached() {
    ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] {
        // Null for a dead owner or one without team-mates, in which case no shield is given. Among
        // equals the first mate wins.
        Warrior* mate = Owner->IsDead() ? nullptr : LowestHP(Owner->GetTeamMembers(false));
        // `this` supplies the skill values through `ISkillWithAXY`, so the shield is computed like
        // the owner's basic attack and not from the mate's stats.
        if (mate) Battle().AddES(mate, Calculation::CalcBasicAttackByAXY(Owner, this));
    });
}

void RegisterTurnPassives(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<Barrier>("Barrier");
    skills.Add<EndSHD>("EndSHD");
    skills.Add<BattleRobot>("BattleRobot");
    skills.Add<FuryEarth>("FuryEarth");
    skills.Add<Overflow>("Overflow");
    skills.Add<EarthquakeDeath>("EarthquakeDeath");
    skills.Add<NewBorn>("NewBorn");
    // A second id for the same behaviour.
    skills.Add<NewBorn>("FireBath");
    skills.Add<Reborn>("Reborn");
    skills.Add<Overload>("Overload").Param("DesPercent", &Overload::DesPercent);
    skills.Add<Reform>("Reform");
    skills.Add<Summon>("Summon");
    skills.Add<SpellCurse>("SpellCurse");
    skills.Add<AncientCurse>("AncientCurse");
    skills.Add<WinCheer>("WinCheer");
    skills.Add<Pray>("Pray");
    skills.Add<ZealotryBuff>("ZealotryBuff");
    skills.Add<ChargesShield>("ChargesShield");
}

} // namespace Quorin
