// How monsters answer a wound or a death, their own or another's.

#include "battle/Effect.h"
#include "skills/passives/Triggers.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

// Gives `status` to the units of the opposing team within one cell of the owner, who counts as the
// giver. `SortWarrior` settles the order in which they receive it.
void AfflictNeighbours(Warrior* owner, std::string_view status) {
    // The team is worked out once, in the capture, and not again for each unit.
    const auto opposes = [team = Tactics::OpposingTeam(owner)](const Warrior* unit) { return unit->Team == team; };
    for (Warrior* unit : WarriorEx::SortWarrior(owner->GetAround(1, opposes))) {
        owner->Battle().GiveBuff(status, unit, owner);
    }
}

// Gives the owner all its statuses for each wound that passes the test in `ActOnHurt`; the size of
// the wound does not matter.
class GainOnHurt final : public ActOnHurt {
public:
    using Statuses = std::vector<std::string_view>;

    GainOnHurt(Warrior* owner, Statuses statuses) : ActOnHurt(owner), statuses(std::move(statuses)) {}

    void Act(Warrior*, int, Warrior*) override {
        for (const std::string_view status : statuses) Battle().GiveBuff(status, Owner, Owner);
    }

private:
    // Views do not own their text, so it must outlive the buff. The registrations below pass
    // string literals, which do.
    Statuses statuses;
};

// Roots the opposing neighbours when the owner is wounded. The attacker gets no special treatment:
// one that strikes from afar is not rooted.
class Hang final : public ActOnHurt {
public:
    using ActOnHurt::ActOnHurt;

    void Act(Warrior*, int, Warrior*) override { AfflictNeighbours(Owner, "Root"); }
};

// Restores shield each time the owner wounds a burning unit, by a share of its own maximum and not
// of the damage.
class Nirvana final : public MPActAfterMakeDamage {
public:
    using MPActAfterMakeDamage::MPActAfterMakeDamage;

    int RecoverPercent = 0;

    void Act(Warrior* hurt, int, Warrior*) override {
        // Multiplying before dividing keeps the precision: 15 percent of 50 is 750 / 100, so 7.
        if (hurt->GetBuffByID("Burning")) Battle().AddES(Owner, RecoverPercent * Owner->MaxES / 100);
    }
};

// Turns half of the damage that the owner deals into shield for itself.
class Mars final : public MPActAfterMakeDamage {
public:
    using MPActAfterMakeDamage::MPActAfterMakeDamage;

    /// The table may set it, but the share is always half.
    int RecoverPercent = 0;

    void Act(Warrior*, int change, Warrior*) override {
        // `change` is negative, and the half is rounded down: -7 gives 3. A loss of 1 would give
        // 0, so it is left out.
        if (-change > 1) Battle().AddES(Owner, -change / 2);
    }
};

// As the owner dies, deals its power as magic damage to all living enemies, however far away.
class FuryStorm final : public MPActBeforeDying {
public:
    using MPActBeforeDying::MPActBeforeDying;

    void Act(Warrior*, Warrior*) override {
        Battle().DirectDamage(Owner, nullptr, Owner->GetAllEnemies(IsAlive), Damage::Magic, Owner->TotalPOW());
    }
};

// Stuns the opposing neighbours as the owner dies. This needs the owner on the map, since the
// neighbours are found from its place.
class Storm final : public MPActBeforeDying {
public:
    using MPActBeforeDying::MPActBeforeDying;

    void Act(Warrior*, Warrior*) override { AfflictNeighbours(Owner, "Stun"); }
};

// Like `FuryStorm`, but chaos damage from the attack stat, and only to enemies within one cell.
class DieChaos final : public MPActBeforeDying {
public:
    using MPActBeforeDying::MPActBeforeDying;

    void Act(Warrior*, Warrior*) override {
        Battle().DirectDamage(Owner, nullptr, Owner->GetAround(1, Owner->IsEnemy()), Damage::Chaos, Owner->TotalATK());
    }
};

/// Returns a share of every blow, the killing one too.
class Reflection : public BuffWithOwner {
public:
    Reflection(Warrior* owner, Damage type, int percent) : BuffWithOwner(owner), ReflectPercent(percent), type(type) {}

    int ReflectPercent;

    // Bound directly and not through `ActOnHurt`, whose test for a living owner would drop the
    // killing blow.
    void OnAttached() override { Listen(Battle().AfterDamaged, &Reflection::OnAfterDamaged); }

private:
    void OnAfterDamaged(const AttackerWrap* atker, const TargetWrap& hit) {
        const int loss = -(hit.dhp + hit.des);
        // A dead attacker gets nothing back. The test also has to precede the use of
        // `atker->Attacker` below.
        if (hit.Target != Owner || !IsAlive(UnitOf(atker)) || loss <= 0) return;
        // Rounded down: of a loss of 45, 20 percent returns 9, and of a loss of 4 it returns 0.
        Battle().ReflectDamage(Owner, atker->Attacker, type, loss * ReflectPercent / 100);
    }

    Damage type;
};

// Starts at 0 percent and takes its share from the `ReflectPercent` parameter, whereas the plain
// reflections get theirs from the constructor.
class ReflectPhysic final : public Reflection, public Deals<Damage::Physic> {
public:
    explicit ReflectPhysic(Warrior* owner) : Reflection(owner, Damage::Physic, 0) {}
};

class Devour final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    int RecoveyPercent = 0;

    void OnAttached() override {
        Listen(Battle().AfterWarriorDead, [this](const Warrior* dead) {
            // There is no test of teams, so a fallen friend heals the owner as much as a fallen
            // enemy. The distance must be exactly 1.
            if (Owner->MinDist(dead) == 1) Battle().AddHP(Owner, RecoveyPercent * Owner->MaxHP / 100);
        });
    }
};

/// Trades the first lethal loss for the status that puts death off.
class ImmortalCall final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    // True once death has been put off; later lethal losses then go through.
    bool Trigger = false;

    void OnAttached() override {
        Listen(Battle().PrepareAddHPFinal, [this](Warrior* unit, int dhp, bool& cancel, Actions& delayed) {
            OnPrepareAddHPFinal(unit, dhp, cancel, delayed, BattleGauges(BT()));
        });
        // A walk's forecast asks with the health that the walk leaves.
        ListenToSim(BT().SimPrepareAddHPFinal, [this](Warrior* unit, int dhp, bool& cancel, Actions& delayed,
                                                      WalkGauges* walk) {
            // A named local, because `OnPrepareAddHPFinal` may get a reference to it. The cast
            // gives both branches the same base type, so that the reference binds without a copy.
            const BattleGauges battle(BT());
            OnPrepareAddHPFinal(unit, dhp, cancel, delayed, walk ? *walk : static_cast<const WalkGauges&>(battle));
        });
    }

private:
    void OnPrepareAddHPFinal(Warrior* unit, int dhp, bool& cancel, Actions& delayed, const WalkGauges& gauges) {
        // `dhp` is a signed change. With 30 health, -30 and -45 are lethal and handled, while -29
        // is not. A loss that someone else has cancelled does not use up the rescue.
        if (unit != Owner || dhp > 0 || cancel || -dhp < gauges.HP(*Owner) || Trigger) return;
        cancel = true;
        // The loss is cancelled at once, but the state changes only when the queued action runs. A
        // question alone, such as a forecast's, therefore neither moves health nor spends
        // `Trigger`.
        delayed.emplace_back([this] {
            Battle().GiveBuff("ImmortalCalling", Owner, Owner);
            // Set directly, as the whole loss was cancelled and the owner would otherwise keep its
            // former health.
            Owner->HP = 1;
            Trigger = true;
        });
    }
};

} // namespace

void RegisterReactionPassives(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<GainOnHurt>("Induration", GainOnHurt::Statuses{"ARMInc"});
    skills.Add<GainOnHurt>("ResistanceBody", GainOnHurt::Statuses{"ARMInc", "RESInc"});
    skills.Add<GainOnHurt>("RecoverBody", GainOnHurt::Statuses{"Regeneration"});
    skills.Add<GainOnHurt>("Mad", GainOnHurt::Statuses{"ATKInc"});
    skills.Add<Hang>("Hang");
    skills.Add<Nirvana>("Nirvana").Param("RecoverPercent", &Nirvana::RecoverPercent);
    skills.Add<Mars>("Mars").Param("RecoverPercent", &Mars::RecoverPercent);
    skills.Add<FuryStorm>("FuryStorm");
    skills.Add<Storm>("Storm");
    skills.Add<DieChaos>("DieChaos");
    skills.Add<ReflectPhysic>("ReflectPhysic").Param("ReflectPercent", &ReflectPhysic::ReflectPercent);
    // Type and share are fixed here; unlike "ReflectPhysic", these two take no parameter.
    skills.Add<Reflection>("ReflectionRock", Damage::Physic, 20);
    skills.Add<Reflection>("ReflectionTurtle", Damage::Magic, 20);
    skills.Add<Devour>("Devour").Param("RecoveyPercent", &Devour::RecoveyPercent);
    skills.Add<ImmortalCall>("ImmortalCall");
}

} // namespace Quorin
