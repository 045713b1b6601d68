// Equipment that changes who strikes back, and how.

#include "battle/Effect.h"
#include "battle/damage/CounterAttack.h"

namespace Quorin {
namespace {

class BackCritBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterAttackTargetEnsure,
               [this](AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
                   // The skill behind the attack tells a counter-attack from an ordinary one. The
                   // target check must precede the use of *main below.
                   if (ServesHero(atker.Attacker) && IsAlive(UnitOf(main)) && Is<CounterAttack>(skill)) {
                       Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
                   }
               });
    }
};

// Lets heroes strike back at any distance. Countering as such is opened through IRangeFreeCounter,
// which names the team, and the listener then adjusts the blow itself while it is being prepared.
class BackNoRangeBuff final : public EquipAttrBuff, public IRangeFreeCounter {
public:
    int CounteringTeam() const override { return Team; }

    void OnAttached() override {
        Listen(Battle().PrepareAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            if (!ServesHero(atker.Attacker) || !main) return;
            // A blow that already ignores the range keeps the aim it was given.
            if (!atker.Has(Flag::CounterAttack) || atker.Has(Flag::IgnoreAttackRange)) return;
            Battle().AddFlag(atker, main, true, Flag::IgnoreAttackRange);
            // Aims at the target's own cell, so that the blow has a place to land even when the
            // target is out of reach.
            const Cell cell = main->Target->Pos();
            atker.AttackX = cell.X;
            atker.AttackY = cell.Y;
        });
    }
};

/// In the team's own turn, a hero answers every counter-attack with one more blow.
class BackToBackBuff final : public EquipAttrBuff, public ICounterStrike {
public:
    // Open from the start of the team's turn until its action is done. Counter-attacks outside
    // that span get no answer.
    bool CanCounterAttack = true;

    void OnAttached() override {
        // Three events work together: this one gives the answer, the next two open and close the
        // span in which it is allowed, and the last scales its damage.
        Listen(Battle().AfterAttack, &BackToBackBuff::Answer);
        ListenOnTeamTurn(Battle().BeforeStartNextRound1, [this] { CanCounterAttack = true; });
        ListenOnTeamTurn(Battle().AfterActionDone, [this] { CanCounterAttack = false; });
        Listen(Battle().CalculateAttackerMultis,
               [this](Warrior* attacker, Warrior*, Modifiers& dealt, const FlagSet& flags) {
                   // The flag confines the multiplier to the answering blow, so the hero's
                   // ordinary attacks keep their damage.
                   if (Serves(attacker) && flags.Contains(Flag::CounterCounterAttack)) dealt.Multis.push_back(P0());
               });
    }

private:
    void Answer(AttackerWrap& atker, TargetWrap* main) {
        Warrior* hero = UnitOf(main);
        // Seen from the counter-attack, the foe is the attacker and the hero is the main target,
        // which is why the hero is taken from main.
        if (!CanCounterAttack || !ServesLivingHero(hero) || !atker.Has(Flag::CounterAttack)) return;
        // Reflected damage may have killed the foe in the middle of its counter-attack.
        if (!atker.Attacker->IsOnMap()) return;

        Cell hit;
        // Called for the cell of the foe that the hero can strike, which a foe covering several
        // cells makes necessary.
        hero->InAttackRange(atker.Attacker, &hit);
        // The first flag keeps the foe from striking back again, which would otherwise draw
        // another answer and so on. The answer is marked as CounterCounterAttack and not as
        // CounterAttack, so the check at the top of this method does not take it for a new
        // counter-attack.
        Battle().Attack(
            hero, atker.Attacker, hit.X, hit.Y, this, std::nullopt,
            {Flag::SuppressCounterAttack, Flag::CounterCounterAttack, Flag::ExtraAttack, Flag::SuppressPatternMatch});
    }
};

/// No unit of the team strikes back.
class CantBackBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            // The flag goes on the attack and not on the defender, and it has to be there before
            // the attack is carried out.
            if (Serves(UnitOf(main))) Battle().AddFlag(atker, main, true, Flag::SuppressCounterAttack);
        });
    }
};

/// Nobody strikes back at the heroes, which makes each of their attacks an assault.
class NoBackBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            // The mirror image of CantBackBuff: here the attacker is checked, and only heroes
            // qualify.
            if (ServesHero(atker.Attacker)) Battle().AddFlag(atker, main, true, Flag::SuppressCounterAttack);
        });
    }
};

class ReflectDamageBuff final : public EquipAttrBuff {
public:
    Damage DamageType = Damage::Physic;

    void OnAttached() override {
        Listen(Battle().AfterDamaged, [this](AttackerWrap* atker, TargetWrap& hit) {
            // Ticks have no attacker to reflect to, and a dead one is left alone. A hit that took
            // nothing is not reflected either.
            if (!ServesHero(hit.Target) || !IsAlive(UnitOf(atker)) || hit.Loss() <= 0) return;
            // The share is of what the hero lost and not of what the attacker dealt: a loss of 30
            // at a value of 50 sends back 15. The type is DamageType, whatever the type of the hit
            // was.
            Battle().ReflectDamage(hit.Target, atker->Attacker, DamageType, hit.Loss() * P0() / 100);
        });
    }
};

} // namespace

void RegisterCounterEffects(EffectRegistry& registry) {
    EquipRegistry& equipment = registry.Equipment;
    equipment.AddAttr<BackCritBuff>("BackCrit");
    equipment.AddAttr<BackNoRangeBuff>("BackNoRange");
    equipment.AddAttr<BackToBackBuff>("BackToBack");
    equipment.AddAttr<CantBackBuff>("CantBack");
    equipment.AddAttr<NoBackBuff>("NoBack");
    equipment.AddAttr<ReflectDamageBuff>("ReflectDamage");
}

} // namespace Quorin
