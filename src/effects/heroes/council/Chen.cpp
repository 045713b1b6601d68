/*
 * Lets a hero strip helpful statuses with its attacks and gain from them, and lets it grant an
 * ally a second action or its cards back. In Exorcism, buffCount links the handlers: attacks raise
 * it, IronWill reads it for shield, and ShadowStrike spends it on another action. Mantra clears
 * the ally's done state at once or, with Sprint, attaches a SprintBuff that waits for an action to
 * end and then removes itself.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// The owner's attacks strip the target of its helpful statuses.
class Exorcism final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool ShadowStrike = false;
    bool IronWill = false;
    bool Tempest = false;

    void OnAttached() override {
        Listen(Battle().AttackEffectAddBuff, &Exorcism::OnAttackAddBuff);
        // Goes by maximum health, so wounds do not weaken the bonus.
        Listen(Battle().ExtraBasicDamage, [this](Warrior* attacker, Warrior*, DamageMap& basic) {
            if (Tempest && attacker == Owner) basic.Magic += Kit::Share(Owner->MaxHP, 0.5f);
        });
        Listen(Battle().AfterSetWarriorActionDoneState, &Exorcism::OnAfterWarrorDone);
    }

private:
    void OnAttackAddBuff(AttackerWrap& atker, TargetWrap* main) {
        if (atker.Attacker != Owner || !IsAlive(UnitOf(main))) return;
        for (Buff* status : Kit::HelpfulStatuses(main->Target)) {
            Battle().RemoveBuff(status);
            ++buffCount;
        }
        // Uses the running tally, so an attack that strips nothing still gives shield if earlier
        // ones did. With MaxES 100 and a tally of 2, the share is taken from 200.
        if (IronWill && buffCount > 0) Battle().AddES(Owner, Kit::Share(Owner->MaxES * buffCount, 0.25f));
    }

    void OnAfterWarrorDone(Warrior* unit, bool done) {
        // Clearing the done state below may raise this event again, and the test of done turns
        // that call away.
        if (unit != Owner || !done || !ShadowStrike || buffCount <= 0) return;
        Battle().SetWarriorActionDoneState(Owner, false);
        // Emptying the tally is what limits the rune: another free action needs another stripped
        // status.
        buffCount = 0;
    }

    /// The statuses stripped since `ShadowStrike` last spent them; without that rune, in the whole battle.
    int buffCount = 0;
};

/// Gives back the cards that its owner spends in its next action.
class SprintBuff final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    Warrior* byWarrior = nullptr;

    void OnAttached() override {
        Listen(Battle().AfterSetWarriorActionDoneState_WhetherDie, &SprintBuff::OnAfterActionDone);
        // Keeps a copy for when the action ends; a later spending before then replaces it.
        Listen(BT().AfterCardsConsumed, [this](Warrior* walker, const Path&, const BattleCards& consumed) {
            if (walker == Owner) consumeCards = consumed;
        });
    }

private:
    void OnAfterActionDone(Warrior* unit, bool done) {
        if (!done || unit != Owner) return;
        // The action that ends first for the caster is the casting itself.
        if (Owner == byWarrior && !std::exchange(delayEffect, true)) return;
        // An action that spent no cards returns nothing, but still uses up the status.
        if (consumeCards) BT().AddBattleCards(*consumeCards);
        Battle().RemoveBuff(this);
    }

    std::optional<BattleCards> consumeCards;
    bool delayEffect = false;
};

/// Lets an ally that has acted act again.
class Mantra final : public ActiveSkill,
                     public ISkillWithoutAttack,
                     public ISkillWithTargetFilter,
                     public ISkillWithPosSel {
public:
    using ActiveSkill::ActiveSkill;

    bool Sprint = false;

    bool TargetFilter(BattleMapObj* obj) const override {
        // Clearing the done state only helps an ally that has acted, whereas Sprint waits for an
        // action to end and so accepts any team-mate. The team test comes first because the cast
        // relies on it.
        return SkillEx::IsTeammate(this, obj) && (Sprint || As<Warrior>(obj)->ActionDone);
    }

    void Fire() override {
        Warrior* chosen = SkillEx::Target(this);
        if (!chosen) return;
        if (!Sprint) return Battle().SetWarriorActionDoneState(chosen, false);

        // Created by hand instead of through GiveBuff, so that the caster is known before the
        // status is added and its events can arrive.
        auto* sprint = Battle().Create<SprintBuff>("SprintBuff", chosen);
        sprint->byWarrior = Owner;
        Battle().AddBuff(sprint, Owner);
    }
};

} // namespace

void RegisterChen(EffectRegistry& registry) {
    registry.Skills.Add<Exorcism>("Exorcism");
    registry.Skills.Add<Mantra>("Mantra");
    registry.Skills.Add<SprintBuff>("SprintBuff");

    registry.Runes.Switch("SprintChen", 0, &Mantra::Sprint);
    registry.Runes.Switch("Tempest", 1, &Exorcism::Tempest);
    registry.Runes.Switch("IronWill", 2, &Exorcism::IronWill);
    registry.Runes.Switch("ShadowStrike", 3, &Exorcism::ShadowStrike);
}

} // namespace Quorin
