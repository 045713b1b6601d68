/*
 * Cleanses allies as the turn starts and, once three PT cards match, heals the team or attacks the
 * opposing one. FirstAid works alone from its turn listener. In AuraOfRegrowth, WhenPatternMatched
 * chooses between Heal and Curse, and Regenerate can follow either. Curse only launches the
 * attack; the status for those it hits is given later, when the battle raises AttackEffectAddBuff
 * and OnAddBuffByAttack recognises the blow.
 */
#include "battle/frames/ISkillWithAuraOfDoom.h"
#include "effects/heroes/Kit.h"
#include "skills/passives/monsters/Tactics.h"
#include "skills/statuses/OverTimeStatuses.h"

namespace Quorin {
namespace {

/// Cleanses the owner and its neighbours as their turn starts.
class FirstAid final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool MedicalCare = false;

    void OnAttached() override { ListenOnOwnTurn(Battle().BeforeStartNextRound1, &FirstAid::Treat); }

private:
    void Treat() {
        // A controlled owner treats nobody, and the effect is not announced.
        if (Owner->IsControled()) return;
        BT().PassiveSkillEffect(this);
        const Warriors patients =
            MedicalCare ? Map().GetAllWarriorsOfTeam(Owner->Team) : Owner->GetAround(1, Owner->IsTeammate(), true);
        for (Warrior* patient : patients) Kit::Cleanse(patient);
    }
};

/// Heals the whole team or, with its first rune, strikes the whole opposing one.
class AuraOfRegrowth final : public FixedPatternSkill,
                             public ISkillWithAXY,
                             public Deals<Damage::Magic>,
                             public ISkillSpecialCalculate,
                             public ISkillWithAuraOfDoom {
public:
    explicit AuraOfRegrowth(Warrior* owner) : FixedPatternSkill(owner, {"PT", "PT", "PT"}) {}

    bool PowerfulRegrowth = false;
    bool EndlessCure = false;

    void OnAttached() override {
        Listen(Battle().AttackEffectAddBuff, &AuraOfRegrowth::OnAddBuffByAttack);
        PatternSkill::OnAttached();
    }

    void WhenPatternMatched() override {
        // Regeneration costs half of the direct heal. The division is between integers, so 45
        // becomes 22.
        const int amount = Calculation::CalcBasicAttackByAXY(Owner, this) / (PowerfulRegrowth ? 2 : 1);
        if (AuraOfDoom) Curse();
        // The loop over the owner's team runs even when the aura attacks, because Regenerate does
        // not depend on AuraOfDoom.
        for (Warrior* unit : WarriorEx::SortWarrior(Map().GetAllWarriorsOfTeam(Owner->Team))) {
            if (!AuraOfDoom) Heal(unit, amount);
            if (PowerfulRegrowth) Regenerate(unit);
        }
    }

private:
    void Heal(Warrior* unit, int amount) {
        // Based on the simulated heal rather than the raw amount, and taken before health changes.
        // With 90 of 100 health and a simulated heal of 30, the overflow is 20: health gets the
        // missing 10 and the shield gets 20.
        const int overflow = unit->HP + Battle().SimulateAddHP(unit, amount) - unit->MaxHP;
        if (EndlessCure && overflow > 0) {
            Battle().AddHP(unit, unit->MaxHP - unit->HP, Owner, true);
            Battle().AddES(unit, overflow, Owner);
        } else {
            Battle().AddHP(unit, amount, Owner);
        }
    }

    void Regenerate(Warrior* unit) {
        auto* regeneration = Battle().Create<Regeneration>("Regeneration", unit);
        // The layers are set before AddBuff attaches the status.
        regeneration->SetLayers(3);
        Battle().AddBuff(regeneration, Owner);
    }

    void Curse() {
        const auto opposes = [this](const Warrior* unit) { return unit->Team == Tactics::OpposingTeam(Owner); };
        // The attack is not bound to the owner's range, since its targets are picked by team from
        // the whole map.
        Battle().AttackAll(Owner, Map().GetAllTargetInfo(opposes), this, {Flag::IgnoreAttackRange});
    }

    void OnAddBuffByAttack(AttackerWrap& atker, TargetWrap*, TargetSpan additional, Skill* skill) {
        if (!AuraOfDoom || !IsBlowOf(this, atker, skill)) return;
        // Survivors are gathered first and then sorted, so the statuses are given in the order
        // that SortWarrior sets and not in the order of the hits.
        Warriors cursed;
        for (const TargetWrap& hit : additional) {
            if (IsAlive(hit.Target)) cursed.push_back(hit.Target);
        }
        Kit::GiveBuffs({"Untreatable"}, WarriorEx::SortWarrior(cursed), Owner);
    }
};

} // namespace

void RegisterMelissa(EffectRegistry& registry) {
    registry.Skills.Add<FirstAid>("FirstAid");
    registry.Skills.Add<AuraOfRegrowth>("AuraOfRegrowth");

    RuneRegistry& runes = registry.Runes;
    // The flag is inherited, so a member pointer to it would have the type of the base that
    // declares it. Edit names the skill class outright instead.
    runes.Edit<AuraOfRegrowth>("AuraOfDoom", 0, [](AuraOfRegrowth& aura, bool on) { aura.AuraOfDoom = on; });
    runes.Switch("PowerfulRegrowth", 1, &AuraOfRegrowth::PowerfulRegrowth);
    runes.Switch("EndlessCure", 2, &AuraOfRegrowth::EndlessCure);
    runes.Switch("MedicalCare", 3, &FirstAid::MedicalCare);
}

} // namespace Quorin
