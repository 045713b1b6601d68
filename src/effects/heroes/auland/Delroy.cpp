/*
 * Forces survivors of the owner's attacks to turn on it and adds a bash whose damage comes from
 * its defences. Battlecry taunts after any attack by the owner, while ShieldBash checks that the
 * blow is its own. ShieldBash works in two stages: BeforeAttack settles multipliers and critical
 * hits, and AttackEffectAddBuff gives the statuses. The runes shift the balance between those
 * stages through shared flags.
 */
#include "effects/heroes/Kit.h"
#include "skills/statuses/ControlStatuses.h"

namespace Quorin {
namespace {

/// Whoever survives the owner's attack must come after the owner.
class Battlecry final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool HalfDamage2Delroy = false;

    void OnAttached() override { Listen(Battle().AttackEffectAddBuff, &Battlecry::OnAddBuffByAttack); }

private:
    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap* main) {
        if (atker.Attacker != Owner || !IsAlive(UnitOf(main))) return;
        auto* taunt = Battle().Create<Taunt>("Taunt", main->Target);
        // The taunt has to know whom it points at and how it treats damage before AddBuff puts it
        // on the target.
        taunt->TauntBy = Owner;
        taunt->HalfDamage2Delroy = HalfDamage2Delroy;
        Battle().AddBuff(taunt, Owner);
    }
};

/// Strikes with the owner's defences and stuns; a blow that does not stun is critical instead.
class ShieldBash final : public PatternStrike, public Deals<Damage::Physic>, public ISkillSpecialCalculate {
public:
    explicit ShieldBash(Warrior* owner) : PatternStrike(owner, {"ES", "ATK"}) {}

    static constexpr int DamageDecFactor = -50;
    bool FastShieldBash = false;
    bool ShatteringSmash = false;
    bool AddARMAndRESAfterCast = false;

    void Blitz(bool on) {
        FastShieldBash = on;
        // The cheaper pattern and the weaker blow belong together, so the rune changes the pattern
        // along with the flag that OnBeforeAttack reads.
        Pattern = on ? CardPattern{"ES"} : CardPattern{"ES", "ATK"};
    }

    std::optional<int> SpecialDamage(const Warrior* attacker) const override {
        // Uses the attacker's total ARM and RES as they are when the damage is worked out, so
        // statuses that raise those totals also raise the blow.
        return Calculation::ShieldBashEffect(attacker->TotalARM(), attacker->TotalRES());
    }

    void OnAttached() override {
        Listen(Battle().BeforeAttack, &ShieldBash::OnBeforeAttack);
        Listen(Battle().AttackEffectAddBuff, &ShieldBash::OnAddBuffByAttack);
        PatternStrike::OnAttached();
    }

private:
    void OnBeforeAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill) {
        if (!IsBlowOf(this, atker, skill) || !main) return;
        // This branch comes first, so a fast bash gets the reduction and is not made critical
        // here, even against a target immune to Stun.
        if (FastShieldBash) {
            main->Multis.push_back(DamageDecFactor);
            for (TargetWrap& hit : additional) hit.Multis.push_back(DamageDecFactor);
        } else if (ShatteringSmash || main->Target->ImmuneBuff("Stun")) {
            Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        }
    }

    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        // A main target that dies ends the handler, so a killing blow brings neither the stun nor
        // the owner's ARMInc and RESInc.
        if (!IsBlowOf(this, atker, skill) || !IsAlive(UnitOf(main))) return;
        if (!ShatteringSmash) Battle().GiveBuff("Stun", main->Target, Owner);
        if (AddARMAndRESAfterCast) Kit::GiveBuffs({"ARMInc", "RESInc"}, Owner, Owner);
    }
};

} // namespace

void RegisterDelroy(EffectRegistry& registry) {
    registry.Skills.Add<Battlecry>("Battlecry");
    registry.Skills.Add<ShieldBash>("ShieldBash");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("Blitz", 0, &ShieldBash::Blitz).Shown();
    runes.Switch("ShatteringSmash", 1, &ShieldBash::ShatteringSmash);
    runes.Switch("Resourcefulness", 2, &Battlecry::HalfDamage2Delroy);
    runes.Switch("MilitaryConditioning", 3, &ShieldBash::AddARMAndRESAfterCast);
}

} // namespace Quorin
