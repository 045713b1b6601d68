// Monsters' skills that go for one chosen enemy. A taunter is chosen before anyone else.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/skills/monsters/MonsterAttack.h"
#include "framework/random/Picks.h"
#include "skills/companions/TalonStrikeBuff.h"

namespace Quorin {
namespace {

/// One blow at any distance.
class Strike : public MonsterAttack {
public:
    // The finder is the usual way to vary a strike: nearest by default, or another search passed
    // in by a derived class or a registration. Choose is overridden only where a search alone is
    // not enough.
    Strike(Warrior* owner, const Blow& blow, Finder finder = &Strike::FindNearestTarget)
        : MonsterAttack(owner, blow), finder(finder) {}

    // Does not ask Available. A skill whose condition must also hold at this point has to check it
    // in Choose, as Prey does; a null target ends the skill without a blow.
    void Fire() final {
        if (Warrior* target = Choose()) Hit(target);
    }

protected:
    virtual Warrior* Choose() { return FindTarget(true, finder); }
    virtual void Hit(Warrior* target) { Attack(target, {Flag::IgnoreAttackRange}); }

    void Attack(Warrior* target, const FlagSet& flags, const Targets& splash = {}) {
        const auto [x, y] = target->Pos();
        // An empty splash becomes nullopt, so the battle is told of no additional targets at all.
        // The span only views the list, which must therefore last until the attack returns; a
        // temporary in the caller's argument does.
        const auto additional = splash.empty() ? std::nullopt : std::optional(std::span(splash));
        Battle().Attack(Owner, target, x, y, this, additional, flags);
    }

private:
    Finder finder;
};

class TalonStrike final : public Strike {
public:
    explicit TalonStrike(Warrior* owner) : Strike(owner, {Damage::Physic, 140, 0, "TalonStrikeBuff"}) {}

private:
    void Hit(Warrior* target) override {
        // Cleared before the blow, because clearing it afterwards would wipe out anything the blow
        // itself had set. The cast leaves the step out if the companion is of another type.
        if (auto* followUp = As<TalonStrikeBuff>(WithBuff)) followUp->Triggered = false;
        Strike::Hit(target);
    }
};

class HungryCrows final : public Strike {
public:
    explicit HungryCrows(Warrior* owner) : Strike(owner, {Damage::Physic, 200, 0}) {}

private:
    Warrior* Choose() override {
        // The random pick is passed as the finder, so it goes through the same FindTarget call as
        // the other searches. The empty check is needed because front on an empty list is
        // undefined.
        return FindTarget(true, [this] {
            const Warriors shuffled = FindRandomTargets();
            return shuffled.empty() ? nullptr : shuffled.front();
        });
    }
};

/// Goes for the marked, and heeds only a taunter that is one of them.
class Ripper final : public Strike {
public:
    explicit Ripper(Warrior* owner) : Strike(owner, {Damage::Physic, 200, 100, "RipperBuff"}) {}

private:
    Warrior* Choose() override {
        const Warriors marked = Owner->GetAllEnemies([](Warrior* unit) { return !!unit->GetBuffByID("HuntingMark"); });
        // With no marks at all, the ordinary choice applies. If A and B are marked and B taunts,
        // the ordinary choice applies as well, since it heeds taunters; if an unmarked C taunts,
        // one of A and B is drawn at random.
        if (marked.empty() || std::ranges::count(marked, WarriorEx::TauntBy(Owner)) > 0) return Strike::Choose();
        return FC::GetRandomOne(marked, Battle().SRand);
    }
};

class Cleave final : public Strike {
public:
    explicit Cleave(Warrior* owner) : Strike(owner, {Damage::Physic, 120, 0, "CleaveBuff"}) {}

private:
    void Hit(Warrior* target) override {
        FlagSet flags{Flag::IgnoreAttackRange};
        // A target with none of the owner's living enemies around it takes a critical hit; one
        // such neighbour is enough to prevent it.
        if (target->GetAround(1, Owner->IsLivingEnemy()).empty()) flags.Add(Flag::CriticalAttack);
        Attack(target, flags);
    }
};

/// Drags the farthest enemy next to the owner and bites it there.
class Prey final : public Strike {
public:
    explicit Prey(Warrior* owner) : Strike(owner, {Damage::Physic, 100, 100}, &Prey::FindFarestTarget) {}

    // Needs room for the victim: at most one neighbouring cell held by the other team, and at
    // least one cell with no occupant. Terrain is not looked at here, because it depends on who is
    // dragged.
    bool Available() override {
        if (CountBeside(Owner, [&](const Warrior* unit) { return unit->Team != Owner->Team; }) > 1) return false;
        bool vacancy = false;
        // The visit goes on over the remaining cells after a free one is found, but the short
        // circuit then skips the lookup.
        ForCellsBeside(Owner, [&](int x, int y) { vacancy = vacancy || !Map().OccupantAt(x, y); });
        return vacancy;
    }

private:
    // Strike::Fire does not check Available, so the condition is enforced here.
    Warrior* Choose() override { return Available() ? Strike::Choose() : nullptr; }

    void Hit(Warrior* target) override {
        // Now that the target is known, only cells whose terrain it can stand on are kept. That
        // may leave none although Available was true, and then there is neither a drag nor a bite.
        const std::vector<Cell> cells =
            Owner->GetAroundVacancy(1, [&](int x, int y) { return Map().WalkableAt(x, y, target->StandableTiles); });
        if (cells.empty()) return;
        // Picks the free cell nearest to where the target stands now, the first one listed if
        // several are equally near. The list must not be empty, since the result is dereferenced.
        const Cell to =
            *std::ranges::min_element(cells, {}, [&](Cell cell) { return target->MinDist(cell.X, cell.Y); });
        Battle().MoveWarriorsDirectly(target, to.X, to.Y);
        // The move has to come first: this attack carries no IgnoreAttackRange flag.
        Attack(target, {});
    }
};

class Venom final : public Strike {
public:
    explicit Venom(Warrior* owner) : Strike(owner, {Damage::Chaos, 80, 80, "VenomBuff"}, &Venom::FindMaxHPTarget) {}

private:
    void Hit(Warrior* target) override {
        // The chosen enemy only sets the centre; the blow is one AttackAll over the area, not an
        // Attack with splash.
        Battle().AttackAll(Owner, target->GetAroundTarget(1, Owner->IsEnemy(), true), this, {Flag::IgnoreAttackRange});
    }
};

/// Reaches no farther than the owner's plain attack.
class FireBreathLion final : public Strike {
public:
    explicit FireBreathLion(Warrior* owner) : Strike(owner, {Damage::Magic, 100, 100, "FireBreathLionBuff"}) {}

private:
    // Passing empty flags instead of calling Strike::Hit is what keeps the attack range in force.
    // The enemies around the target go along as splash.
    void Hit(Warrior* target) override { Attack(target, {}, target->GetAroundTarget(1, Owner->IsEnemy())); }
};

// Deals no blow of its own. It places the "HuntingMark" that Ripper looks for, so the id must stay
// the same in both.
class Hunting final : public NpcActiveSkill {
public:
    using NpcActiveSkill::NpcActiveSkill;

    std::string_view WithBuffType() const override { return "HuntingBuff"; }
    void Fire() override {
        Warrior* target = FindTarget(true, &Hunting::FindNearestTarget);
        if (target) Battle().GiveBuff("HuntingMark", target, Owner);
    }
};

} // namespace

// A finder may follow the blow, as for "RockThrow" and "IceSpear"; without one the nearest enemy
// is sought. The three talon ids share one class but are registered separately.
void RegisterMonsterStrikes(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<Strike>("Bite", Blow{Damage::Physic, 150, 150});
    skills.Add<Strike>("Pecking", Blow{Damage::Physic, 120, 80});
    skills.Add<Strike>("RockThrow", Blow{Damage::Physic, 100, 50}, &Strike::FindMinARMTarget);
    skills.Add<Strike>("ShockwaveHammer", Blow{Damage::Physic, 150, 0});
    skills.Add<Strike>("TentacleBash", Blow{Damage::Physic, 200, 0, "TentacleBashBuff"});
    skills.Add<Strike>("IceSpear", Blow{Damage::Magic, 0, 100, "IceSpearBuff"}, &Strike::FindMinHPTarget);
    for (const char* id : {"TalonStrike", "TalonStrikeBird", "TalonStrikeLion"}) skills.Add<TalonStrike>(id);
    skills.Add<HungryCrows>("HungryCrows");
    skills.Add<Ripper>("Ripper");
    skills.Add<Cleave>("Cleave");
    skills.Add<Prey>("Prey");
    skills.Add<Venom>("Venom");
    skills.Add<FireBreathLion>("FireBreathLion");
    skills.Add<Hunting>("Hunting");
}

} // namespace Quorin
