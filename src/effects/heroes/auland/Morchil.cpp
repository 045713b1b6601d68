/*
 * Makes the owner stronger whenever it is hurt and lets it rob the target of its blow.
 * MagicBarrier reacts to AfterDamaged for hits on the owner and to BeforeAttack for attacks by it.
 * Siphon strikes first and then calls Drain, so it takes what the target still has after the blow.
 * ForbiddenPower replaces that theft with a critical hit, and Lasttofall hooks a heal in front of
 * the strike.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Every blow and every tick on the owner hardens it or, with its rune, enrages it.
class MagicBarrier final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool Rage = false;
    bool Dragonsbreath = false;

    void OnAttached() override {
        Listen(Battle().AfterDamaged, &MagicBarrier::OnAfterDamaged);
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main) {
            // The main target gets the two statuses before the attack goes on, and this holds for
            // any attack by the owner, not just for Siphon.
            if (!Dragonsbreath || !main || atker.Attacker != Owner) return;
            Kit::GiveBuffs({"RESDec", "ARMDec"}, main->Target, Owner);
        });
    }

private:
    void OnAfterDamaged(AttackerWrap*, TargetWrap& hit) {
        if (hit.Target != Owner) return;
        if (Rage) {
            Kit::GiveBuffs({"POWInc", "ATKInc"}, Owner, Owner);
        } else {
            Kit::GiveBuffs({"RESInc", "ARMInc"}, Owner, Owner);
        }
    }
};

/// A blow that steals the target's shield and helpful statuses.
class Siphon final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Chaos> {
public:
    explicit Siphon(Warrior* owner) : PatternStrike(owner, {"EN", "ES", "PT"}) {}

    bool ForbiddenPower = false;

    void Lasttofall(bool on) { Kit::Toggle(Battle().BeforeAttack, this, &Siphon::OnBeforeAttack, on); }

    void FireOn(Warrior* target, int attackX, int attackY) override {
        // This flag goes with each Siphon attack, whichever rune is active.
        FlagSet flags{Flag::SuppressPatternMatch};
        if (ForbiddenPower) flags.Add(Flag::CriticalAttack);
        Battle().Attack(Owner, target, attackX, attackY, this, std::nullopt, flags);
        if (!ForbiddenPower) Drain(target);
    }

private:
    void Drain(Warrior* target) {
        // The shield is copied first because the same number is used twice: 30 left on the target
        // means +30 for the owner and -30 for the target.
        if (const int shield = target->ES; shield > 0) {
            Battle().ForceAddES(Owner, shield);
            Battle().ForceAddES(target, -shield);
        }
        for (Buff* status : Kit::HelpfulStatuses(target)) {
            // The owner's copy is made from the ID while the status is still on the target; after
            // RemoveBuff the pointer is not used again.
            Battle().GiveBuff(status->ID, Owner, Owner);
            Battle().RemoveBuff(status);
        }
    }

    void OnBeforeAttack(AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill) {
        // The heal comes before the blow lands and needs low life at that moment. With a maximum
        // of 80 health it asks for 40.
        if (!IsBlowOf(this, atker, skill) || !Battle().LowLife(Owner)) return;
        Battle().AddHP(Owner, Kit::Share(Owner->MaxHP, 0.5f));
    }
};

} // namespace

void RegisterMorchil(EffectRegistry& registry) {
    registry.Skills.Add<MagicBarrier>("MagicBarrier");
    registry.Skills.Add<Siphon>("Siphon");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("ForbiddenPower", 0, &Siphon::ForbiddenPower);
    runes.Switch("Rage", 1, &MagicBarrier::Rage);
    runes.Switch("Dragonsbreath", 2, &MagicBarrier::Dragonsbreath);
    runes.Switch("Lasttofall", 3, &Siphon::Lasttofall);
}

} // namespace Quorin
