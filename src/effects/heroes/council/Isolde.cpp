/*
 * Keeps the owner free of ice, helps its mates at the start of its turn, and lets it freeze others
 * with a card-pattern strike. Both skills subscribe to battle events when attached, and their
 * handlers do the work as the events come. The handlers read the rune flags at that moment, so a
 * changed flag counts from the next event on.
 */
#include "effects/heroes/Kit.h"
#include "skills/statuses/ControlStatuses.h"

namespace Quorin {
namespace {

/// The owner cannot be frozen, and thaws and shields the allies who are.
class FrozenHeart final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool ColdBless = false;
    bool HealingFrost = false;

    void OnAttached() override {
        ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned,
                      &FrozenHeart::OnPrepareAddBuff);
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, &FrozenHeart::RountStart);
    }

private:
    void OnPrepareAddBuff(const Buff* buff, const Warrior* unit, bool& cancel) {
        // Writes only true, so a veto by another handler stands. It changes nothing else, which
        // lets it serve the simulated event too.
        if (unit == Owner && Is<Freeze>(buff)) cancel = true;
    }

    void RountStart() {
        if (Owner->IsControled()) return;
        BT().PassiveSkillEffect(this);
        for (Warrior* mate : WarriorEx::SortWarrior(Map().GetAllWarriorsOfTeam(Owner->Team))) {
            auto* ice = mate->GetBuffSkill<Freeze>();
            // With ColdBless an unfrozen mate passes as well, so `ice` can be null from here on
            // and is tested again before the removal.
            if (!ice && !ColdBless) continue;
            if (HealingFrost) {
                Battle().AddHP(mate, Kit::Share(mate->MaxHP, 0.2f), Owner);
            } else {
                Battle().AddES(mate, Kit::Share(mate->MaxES, 0.2f), Owner);
            }
            if (ice) Battle().RemoveBuff(ice);
        }
    }
};

/// Freezes the target and whoever stands beside it, friend or foe.
class WinterIsComing final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    explicit WinterIsComing(Warrior* owner) : PatternStrike(owner, {"EN", "PT", "EN"}) {}

    bool AbZero = false;
    bool FangsofFrost = false;

    // Chosen anew on each call while `Pattern` stays as built, so clearing the flag brings the
    // three cards back.
    CardPattern CardsPattern() const override { return AbZero ? CardPattern{"PT"} : Pattern; }

    void OnAttached() override {
        Listen(Battle().BeforeAttack, &WinterIsComing::OnBeforeAttack);
        Listen(Battle().AttackEffectAddBuff, &WinterIsComing::OnAttackAddBuff);
        Listen(Battle().CalculateAttackerMultis, &WinterIsComing::OnCalilaMultils);
        PatternStrike::OnAttached();
    }

private:
    void OnBeforeAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        // A target that cannot be frozen takes a critical hit instead. `main` may be null, so it
        // is tested before it is read.
        if (IsBlowOf(this, atker, skill) && main && main->Target->ImmuneBuff("Freeze")) {
            Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        }
    }

    void OnAttackAddBuff(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        // A target that the blow has cleared off the map has no neighbours.
        if (FangsofFrost || !IsBlowOf(this, atker, skill) || !main || !main->Target->IsOnMap()) return;
        // No team is checked, so mates are frozen too. If the owner is among these units,
        // FrozenHeart vetoes its Freeze.
        for (Warrior* unit : main->Target->GetAround(1, nullptr, true)) {
            if (!unit->IsDead()) Battle().GiveBuff("Freeze", unit, Owner);
        }
    }

    /// Counter-attacks carry the same flag as the strike, and are doubled too.
    void OnCalilaMultils(Warrior* attacker, Warrior*, Modifiers& modifiers, const FlagSet& flags) {
        // The rune is an exchange: it stops the freezing above and pays with this bonus, which
        // alone turns 80 damage into 160.
        if (FangsofFrost && attacker == Owner && flags.Contains(Flag::SuppressPatternMatch)) {
            modifiers.Multis.push_back(100);
        }
    }
};

} // namespace

void RegisterIsolde(EffectRegistry& registry) {
    registry.Skills.Add<FrozenHeart>("FrozenHeart");
    registry.Skills.Add<WinterIsComing>("WinterIsComing");

    registry.Runes.Switch("HealingFrost", 0, &FrozenHeart::HealingFrost);
    registry.Runes.Switch("FangsofFrost", 1, &WinterIsComing::FangsofFrost);
    registry.Runes.Switch("BlessofFrost", 2, &FrozenHeart::ColdBless);
    registry.Runes.Switch("AbsoluteZero", 3, &WinterIsComing::AbZero);
}

} // namespace Quorin
