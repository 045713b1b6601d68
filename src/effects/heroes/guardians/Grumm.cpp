/*
 * Turns the owner's defences into attack power and adds a charge that pushes its target. The
 * passive raises the basic damage while an attack is being calculated. The charge only sets flags
 * on its target once that target is settled, and leaves the push and the critical damage to the
 * attack that reads them.
 */
#include "battle/damage/KnockBack.h"
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Adds a share of the owner's armour to the physical damage of all its attacks.
class SpikedSkin final : public BuffWithOwner, public ISkillSpecialCalculate {
public:
    using BuffWithOwner::BuffWithOwner;

    bool MirrorSkin = false;

    void OnAttached() override {
        Listen(Battle().ExtraBasicDamageByAttack, [this](Warrior* attacker, Warrior*, DamageMap& basic) {
            if (attacker != Owner) return;
            // MirrorSkin swaps armour for resistance as the source, but the gain still goes to
            // physical damage. It adds to what other handlers have put there.
            basic.Physic += Calculation::SpikedSkinEffect(MirrorSkin ? Owner->TotalRES() : Owner->TotalARM());
        });
    }
};

/// Knocks the target back, and is critical on one that does not give way.
class Charge final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    explicit Charge(Warrior* owner) : PatternStrike(owner, {"ATK", "ATK", "ES"}) {}

    bool Force = false;
    bool Savage = false;

    void OnAttached() override {
        Listen(Battle().AfterAttackTargetEnsure, &Charge::OnBeforeAttackTargetEnsure);
        Listen(Battle().AttackEffectAddBuff, &Charge::OnAttackEffectAddBuff);
        PatternStrike::OnAttached();
    }

    void FireOn(Warrior* target, int attackX, int attackY) override {
        Battle().Attack(Owner, target, attackX, attackY, this);
    }

private:
    void OnBeforeAttackTargetEnsure(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        if (!IsBlowOf(this, atker, skill) || !main) return;
        if (!Savage) Battle().FlagTarget(atker, *main, Flag::KnockBack);
        // Three outcomes: a target that can be pushed gets only the knock-back flag, one that
        // cannot gets both flags, and with Savage it is critical without a push.
        if (Savage || !KnockBack::CanBeKnockedBack(main->Target, Owner)) {
            Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        }
    }

    void OnAttackEffectAddBuff(AttackerWrap&, TargetWrap* main, TargetSpan, Skill* skill) {
        // The living test comes first and also covers a missing `main`, so the target is read only
        // when there is one.
        if (Force && skill == this && IsAlive(UnitOf(main))) Battle().GiveBuff("Stun", main->Target, Owner);
    }
};

} // namespace

void RegisterGrumm(EffectRegistry& registry) {
    registry.Skills.Add<SpikedSkin>("SpikedSkin");
    registry.Skills.Add<Charge>("Charge");

    registry.Runes.Switch("MirrorSkin", 0, &SpikedSkin::MirrorSkin);
    registry.Runes.Switch("Savage", 1, &Charge::Savage);
    registry.Runes.Switch("Force", 2, &Charge::Force);
}

} // namespace Quorin
