// Monsters' skills that hit several enemies at once.

#include "battle/Effect.h"
#include "effects/skills/monsters/MonsterAttack.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

// Filters with IsEnemy, while WingStrike filters with IsLivingEnemy, so the two are not
// interchangeable.
Targets EnemiesBeside(Warrior* unit) {
    return unit->GetAroundTarget(1, unit->IsEnemy());
}

/// Hits the enemies beside the owner, once there are enough of them.
class Backlash final : public MonsterAttack {
public:
    Backlash(Warrior* owner, const Blow& blow, int crowd) : MonsterAttack(owner, blow), crowd(crowd) {}

    // CountBeside counts cells, not units: with a crowd of 3, one enemy covering two neighbouring
    // cells and a second enemy on another cell are enough.
    bool Available() override {
        return CountBeside(Owner, [&](const Warrior* unit) { return unit->Team != Owner->Team; }) >= crowd;
    }
    // Asks again before striking, so nothing happens if the crowd has thinned since the skill was
    // last checked.
    void Fire() override {
        if (Available()) Battle().AttackAll(Owner, EnemiesBeside(Owner), this);
    }

private:
    int crowd;
};

class WingStrike final : public MonsterAttack {
public:
    explicit WingStrike(Warrior* owner) : MonsterAttack(owner, {Damage::Physic, 100, 50, "WingStrikeBuff"}) {}

    bool Available() override {
        // The dead are left out here and in Victims, so the count and the blow go by the same
        // enemies. More than 1 means at least two occupied cells.
        return CountBeside(Owner, [&](const Warrior* unit) { return unit->Team != Owner->Team && !unit->IsDead(); }) >
               1;
    }
    void Fire() override {
        if (Available()) Battle().AttackAll(Owner, Victims(), this, {}, {Flag::KnockBack});
    }

private:
    Targets Victims() const { return Owner->GetAroundTarget(1, Owner->IsLivingEnemy()); }
};

class BloodNova final : public MonsterAttack {
public:
    explicit BloodNova(Warrior* owner) : MonsterAttack(owner, {Damage::Magic, 0, 150}) {}

    void Fire() override {
        const Targets victims = EnemiesBeside(Owner);
        Battle().AttackAll(Owner, victims, this);
        // The list was taken before the blow, so enemies killed by it still count. With no victim
        // or one the maid is called, with two she is not.
        if (victims.size() <= 1) Tactics::CallMaid(Owner);
    }
};

class BloodPlague final : public MonsterAttack, public WoundThresholds {
public:
    explicit BloodPlague(Warrior* owner) : MonsterAttack(owner, {Damage::Chaos, 60, 60}) {}

    // Due becomes true below 66 percent and again at 32 or less. An owner that drops from 70
    // straight to 20 may fire twice: the first Spend sets Trigger66, and Trigger33 still leaves
    // the skill due.
    bool Available() override { return Due(Owner); }
    void Fire() override {
        if (!Available()) return;
        // Each Fire uses up one threshold, and does so before the attack, so the skill no longer
        // counts as due for that threshold while the blow is being dealt.
        Spend();
        const Targets victims = EnemiesBeside(Owner);
        Battle().AttackAll(Owner, victims, this);
        for (const TargetInfo& victim : WarriorEx::SortWarrior(victims)) {
            // The victims were listed before the attack, which may have killed some of them; only
            // survivors get the buff.
            if (IsAlive(victim.Target)) Battle().GiveBuff("Bleeding", victim.Target, Owner);
        }
    }
};

class DeadHowling final : public MonsterAttack, public WoundThresholds {
public:
    explicit DeadHowling(Warrior* owner) : MonsterAttack(owner, {Damage::Magic, 0, 200, "DeadHowlingBuff"}) {}

    bool Available() override { return Due(Owner); }
    void Fire() override {
        if (!Available()) return;
        Spend();
        // Picks units by team from the whole map, wherever they stand, which is why the attack
        // carries IgnoreAttackRange. The team is looked up once and captured by value.
        const auto opposes = [team = Tactics::OpposingTeam(Owner)](const Warrior* unit) { return unit->Team == team; };
        Battle().AttackAll(Owner, Map().GetAllTargetInfo(opposes), this, {Flag::IgnoreAttackRange});
    }
};

class FireRain final : public MonsterAttack {
public:
    explicit FireRain(Warrior* owner) : MonsterAttack(owner, {Damage::Magic, 0, 100}) {}

    void Fire() override { Battle().AttackAll(Owner, Owner->GetAllEnemyTargets(IsAlive), this); }
};

/// Falls on the farthest enemy and the eight cells around it.
class Bombardment : public MonsterAttack {
public:
    using MonsterAttack::MonsterAttack;

    // Final, so a derived skill adds its condition through Available, which is asked here before
    // any target is sought. Without a centre there is no attack.
    void Fire() final {
        Warrior* centre = Available() ? FindTarget(true, &Bombardment::FindFarestTarget) : nullptr;
        if (centre) Battle().AttackAll(Owner, centre->GetAreaTargets(Owner->IsEnemy(), true), this);
    }
};

class Explosion final : public Bombardment {
public:
    explicit Explosion(Warrior* owner) : Bombardment(owner, {Damage::Magic, 0, 120, "ExplosionBuff"}) {}

    // True in rounds 2, 4, 6 and so on. Bombardment::Fire checks it too, so firing in an odd round
    // does nothing.
    bool Available() override { return Battle().RoundNum % 2 == 0; }
};

} // namespace

// What follows the id is handed to the constructor after the owner, so it must match that class's
// parameters. "BlackFog" and "EarthquakeBoss" share Backlash and differ in their blow and in the
// crowd they need, 3 cells against 2.
void RegisterMonsterAreaAttacks(EffectRegistry& registry) {
    SkillRegistry& skills = registry.Skills;
    skills.Add<Backlash>("BlackFog", Blow{Damage::Chaos, 0, 150, "BlackFogBuff"}, 3);
    skills.Add<Backlash>("EarthquakeBoss", Blow{Damage::Physic, 100, 100, "EarthquakeBossBuff"}, 2);
    skills.Add<WingStrike>("WingStrike");
    skills.Add<BloodNova>("BloodNova");
    skills.Add<BloodPlague>("BloodPlague");
    skills.Add<DeadHowling>("DeadHowling");
    skills.Add<FireRain>("FireRain");
    skills.Add<Bombardment>("HerdRush", Blow{Damage::Physic, 200, 0});
    skills.Add<Explosion>("Explosion");
}

} // namespace Quorin
