/*
 * Makes the owner's attacks critical or executing according to the state of the target, with
 * `AssassinMark` as the link between two skills. `Assassination` leaves the mark on a target that
 * survives its blow, and `LastBreath` can buy one on a random enemy for energy when a round of its
 * team is about to start. The mark then makes the owner's next attacks on that unit critical and
 * lets `Assassination` refill the shield.
 */
#include "effects/heroes/Kit.h"
#include "framework/random/Picks.h"
#include "skills/passives/monsters/Tactics.h"
#include "skills/statuses/Marks.h"

namespace Quorin {
namespace {

/// The owner's attacks are critical on a target that is marked, or healthier than the owner.
class LastBreath final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    /// Executes weakened targets, in place of the critical hits on healthier ones.
    bool Reaper = false;

    // The rune passes its new state, and the handler is attached or detached with it. The handler
    // therefore needs no flag of its own.
    void Heartseeker(bool on) {
        Kit::Toggle(Battle().BeforeCalculateDamageCrit, this, &LastBreath::OnBeforeCalculateDamageCrit, on);
    }
    void AssassinsDiscipline(bool on) {
        Kit::Toggle(Battle().BeforeStartNextRound2, this, &LastBreath::StartRound, on);
    }

    void OnAttached() override { Listen(Battle().BeforeAttack, &LastBreath::OnBeforeAttack); }

private:
    static constexpr int MarkCost = 10;

    void OnBeforeAttack(AttackerWrap& atker, TargetWrap* main) {
        if (!main || atker.Attacker != Owner) return;
        Warrior* target = main->Target;
        // Health is compared in points, not percent: an owner with 60 strikes critically at a
        // target with 80, but not at one with 60. The mark counts with or without `Reaper`.
        if (target->GetBuffSkill<AssassinMark>() || (!Reaper && Owner->HP < target->HP)) {
            Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        }
        // This is independent of the flag above, so with `Reaper` a marked target that is also low
        // on life gets both.
        if (Reaper && Battle().LowLife(target)) Battle().FlagAttacker(atker, Flag::Execute);
    }

    void OnBeforeCalculateDamageCrit(AttackerWrap& atker, TargetWrap&, int& crit) {
        // The bonus goes to every hero of the team, the owner included, but not to its other
        // units.
        if (atker.Attacker->Team == Owner->Team && Is<Hero>(atker.Attacker)) crit += 50;
    }

    void StartRound(int team) {
        if (team != Owner->Team || BT().Energy < MarkCost) return;
        const Warriors enemies = Map().GetAllWarriorsOfTeam(Tactics::OpposingTeam(Owner));
        // The energy is paid only once a target is certain, so a round without enemies costs
        // nothing. Exactly 10 energy is enough to buy a mark.
        if (enemies.empty()) return;
        Battle().GiveBuff("AssassinMark", FC::GetRandomOne(enemies, Battle().SRand), Owner);
        BT().AddEN(-MarkCost);
    }
};

/// Marks its target. On one that is already marked, or helpless, it also fills the owner's shield.
class Assassination final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    explicit Assassination(Warrior* owner) : PatternStrike(owner, {"ATK", "PT"}) {}

    bool SilentSteps = false;

    void OnAttached() override {
        Listen(Battle().AfterAttack, [this](AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
            // The mark is given after the attack and only to a survivor, so this blow does not
            // profit from its own mark.
            if (!IsBlowOf(this, atker, skill) || !IsAlive(UnitOf(main))) return;
            Battle().GiveBuff("AssassinMark", main->Target, Owner);
        });
        Listen(Battle().BeforeAttackThenAssaultAttackCheck, &Assassination::OnBeforeAttackThenAssaultAttackCheck);
        Listen(BT().AfterCardsConsumed, [this](Warrior*, const Path&, const BattleCards& spent) { cards = spent; });
        PatternStrike::OnAttached();
    }

    void FireOn(Warrior* target, int attackX, int attackY) override {
        PatternStrike::FireOn(target, attackX, attackY);
        // The base strike has to be finished first, since the death of the target decides whether
        // the spent cards come back.
        if (SilentSteps && target->IsDead()) BT().AddBattleCards(cards);
    }

private:
    void OnBeforeAttackThenAssaultAttackCheck(AttackerWrap& atker, TargetWrap* main, Skill* skill) {
        if (!IsBlowOf(this, atker, skill) || !main) return;
        if (main->Target->IsControled() || main->Target->GetBuffSkill<AssassinMark>()) {
            Battle().AddES(Owner, Owner->MaxES);
        }
    }

    /// Those of the latest walk, whoever made it.
    BattleCards cards;
};

} // namespace

void RegisterWren(EffectRegistry& registry) {
    registry.Skills.Add<LastBreath>("LastBreath");
    registry.Skills.Add<Assassination>("Assassination");

    registry.Runes.Switch("Reaper", 0, &LastBreath::Reaper);
    registry.Runes.Switch("AssassinsDiscipline", 1, &LastBreath::AssassinsDiscipline);
    registry.Runes.Switch("Heartseeker", 2, &LastBreath::Heartseeker);
    registry.Runes.Switch("SilentSteps", 3, &Assassination::SilentSteps);
}

} // namespace Quorin
