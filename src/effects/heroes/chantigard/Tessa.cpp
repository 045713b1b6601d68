/*
 * Makes a hero join in its team-mates' attacks, and gives it a pattern strike that turns critical
 * when the target cannot answer. FireSupport waits until an attack is over and then starts one of
 * its own, marked as extra. Suppression tags its blow while that blow is being resolved. The
 * handlers hear of other units' actions too, so they first check whose attack or turn it is. Runes
 * that need further events subscribe to them through Kit::Toggle only while they are on.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Follows up every attack of a team-mate on a target in the owner's range. Two such heroes would never stop.
class FireSupport final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool FastShoot = false;

    void Sharism(bool on) { Kit::Toggle(Battle().AfterActionDone, this, &FireSupport::AfterActionDone, on); }
    // The range step and the ban on critical hits follow the same switch, so undoing the rune has
    // to reverse both.
    void LongShot(bool on) {
        Kit::StepRange(Owner->AttackRange, on);
        Kit::Toggle(Battle().BeforeAddFlagCheck, this, &FireSupport::OnFlagsCheck, on);
    }

    void OnAttached() override { Listen(Battle().AfterAfterAttack, &FireSupport::FollowAttack); }

private:
    void FollowAttack(AttackerWrap& atker, TargetWrap* main) {
        // The owner's own attacks are left out, or each follow-up would set off the next without
        // end.
        if (Owner->IsControled() || atker.Attacker == Owner || atker.Attacker->Team != Owner->Team) return;
        if (atker.Has(Flag::CounterAttack) || atker.Has(Flag::CounterCounterAttack)) return;
        Warrior* target = UnitOf(main);
        Cell hit;
        // The attack just finished may have killed the target or taken it off the map, so that is
        // checked before the range. InAttackRange also supplies the cell to aim at, which the
        // attack below needs.
        if (!IsAlive(target) || !target->IsOnMap() || !Owner->InAttackRange(target, &hit)) return;

        // ExtraAttack is set either way; FastShoot only adds that the target may not strike back.
        const FlagSet flags =
            FastShoot ? FlagSet{Flag::SuppressCounterAttack, Flag::ExtraAttack} : FlagSet{Flag::ExtraAttack};
        Battle().Attack(Owner, target, hit.X, hit.Y, nullptr, std::nullopt, flags);
    }

    // Applies to plain attacks and skills alike. It only ever refuses, so a refusal by another
    // listener is not overturned.
    void OnFlagsCheck(AttackerWrap& atker, TargetWrap*, Flag flag, bool& canAdd) {
        if (atker.Attacker == Owner && flag == Flag::CriticalAttack) canAdd = false;
    }

    /// Debuffs are shared too.
    void AfterActionDone(int team) {
        if (team != Owner->Team) return;
        // Only living heroes among the mates receive the statuses, so summoned units get none.
        const Warriors mates = WarriorEx::SortWarrior(Owner->GetTeamMembers(false));
        for (const Buff* status : Owner->Buffs()) {
            if (!Is<ISkillBuffOrDebuff>(status)) continue;
            for (Warrior* mate : mates) {
                if (Is<Hero>(mate) && IsAlive(mate)) Battle().GiveBuff(status->ID, mate, Owner);
            }
        }
    }
};

/// Critical when the target cannot strike back.
class Suppression final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    explicit Suppression(Warrior* owner) : PatternStrike(owner, {"ES", "PT", "ATK"}) {}

    void HappyHour(bool on) { Kit::Toggle(Battle().AttackEffectAddBuff, this, &Suppression::OnAddBuffByAttack, on); }

    void OnAttached() override {
        Listen(Battle().BeforeAttackThenAssaultAttackCheck, &Suppression::OnCheckAttackResult);
        // This override replaces the base's, so without the call the setup that PatternStrike does
        // on attaching would be lost.
        PatternStrike::OnAttached();
    }

private:
    void OnCheckAttackResult(AttackerWrap& atker, TargetWrap* main, Skill* skill, bool isAssault) {
        if (isAssault && IsBlowOf(this, atker, skill)) Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
    }

    // Asks for the same condition as the critical hit, so the team gains nothing from a strike
    // that the target can answer.
    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill, bool isAssault) {
        if (isAssault && IsBlowOf(this, atker, skill)) Kit::GiveBuffs({"ATKInc"}, Kit::WholeTeam(Owner), Owner);
    }
};

} // namespace

void RegisterTessa(EffectRegistry& registry) {
    registry.Skills.Add<FireSupport>("FireSupport");
    registry.Skills.Add<Suppression>("Suppression");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Sharism", 0, &FireSupport::Sharism);
    runes.Switch("LongShot", 1, &FireSupport::LongShot);
    runes.Switch("HappyHour", 2, &Suppression::HappyHour);
    runes.Switch("FastShoot", 3, &FireSupport::FastShoot);
}

} // namespace Quorin
