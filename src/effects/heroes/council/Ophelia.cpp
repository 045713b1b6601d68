/*
 * Couples an expensive doom spell with a passive that makes it cheaper. Each attack effect of the
 * owner with a main target lowers the spell's price through DecFireCost, and casting puts the
 * price back. The doom itself is a damage-over-time debuff, known to the rest of the code by its
 * registered name, by which the passive also recognises its kills and spreads it.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

class RagnarokBuff final : public DotDamageDebuff {
public:
    explicit RagnarokBuff(Warrior* owner) : DotDamageDebuff(owner, Damage::Chaos, 50) {}
};

/// Dooms any enemy on the map. It costs more than the team can hold until the owner's attacks have worn the price down.
class Ragnarok final : public ActiveSkill,
                       public ISkillWithoutAttack,
                       public ISkillWithPosSel,
                       public ISkillWithTargetFilter {
public:
    using ActiveSkill::ActiveSkill;

    // The discount gathered so far. It stays between 0 and the base cost, so the price cannot fall
    // below zero.
    int PassiveDecCost = 0;
    bool Misfortune = false;

    int FireCost() const override { return ActiveSkill::FireCost() - PassiveDecCost; }
    // Adds 10 up to the full base cost: with a base of 95, a discount of 90 becomes 95, not 100,
    // and the price is 0.
    void DecFireCost() { PassiveDecCost = std::max(std::min(PassiveDecCost + 10, ActiveSkill::FireCost()), 0); }

    bool TargetFilter(BattleMapObj* obj) const override { return SkillEx::EnemyChecker(this, obj); }

    void Fire() override {
        if (Warrior* target = SkillEx::Target(this)) {
            auto* doom = Battle().Create<RagnarokBuff>("RagnarokBuff", target);
            Battle().AddBuff(doom, Owner);
            if (Misfortune) doom->Percent /= 2;
        }
        // Outside the target test, so a cast that found nobody uses up the discount as well.
        PassiveDecCost = 0;
    }
};

/// Each attack of the owner brings `Ragnarok` nearer.
class Prediction final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool Shell = false;
    bool Curse = false;
    bool Agony = false;

    void OnAttached() override {
        Listen(Battle().AttackEffectAct, &Prediction::OnBattleAttackEffectAct);
        Listen(Battle().AfterWarriorDead, &Prediction::OnBattleAfterWarriorDead);
        ListenWithSim(Battle().PrepareAddBuffIfImmuned, Battle().SimPrepareAddBuffIfImmuned,
                      &Prediction::OnBeforeAddBuff);
    }

private:
    void OnBattleAttackEffectAct(AttackerWrap& atker, TargetWrap* main) {
        if (!main || atker.Attacker != Owner) return;
        // The owner may not hold the spell at the moment, in which case there is nothing to
        // cheapen but Agony still goes on.
        if (auto* ragnarok = Owner->GetActiveSkill<Ragnarok>()) ragnarok->DecFireCost();
        if (!Agony) return;
        for (Buff* buff : main->Target->Buffs()) {
            auto* overTime = As<DotDamageDebuff>(buff);
            // Death is tested again for each debuff, since the damage of an earlier one may have
            // killed the target.
            if (overTime && !main->Target->IsDead()) Battle().DotDamageByDebuff(overTime);
        }
    }

    void OnBattleAfterWarriorDead(Warrior*, Warrior*, std::string_view reason) {
        // This text must match the name under which the debuff is created and registered, or the
        // spreading stops without an error.
        if (!Curse || reason != "RagnarokBuff") return;
        // Nearest to the owner, not to the unit that died. With nobody left to find, the doom ends
        // here.
        if (const auto next = Map().FindNearestTarget(Owner)) Battle().GiveBuff("RagnarokBuff", next->Target, Owner);
    }

    /// Without a shield this also overrules an immunity that an earlier handler granted.
    void OnBeforeAddBuff(const Buff* buff, const Warrior* unit, bool& cancel) {
        if (Shell && unit == Owner && Is<ISkillWithControl>(buff)) cancel = Owner->ES > 0;
    }
};

} // namespace

void RegisterOphelia(EffectRegistry& registry) {
    registry.Skills.Add<Prediction>("Prediction");
    registry.Skills.Add<Ragnarok>("Ragnarok");
    registry.Skills.Add<RagnarokBuff>("RagnarokBuff");

    registry.Runes.Switch("ShellOphelia", 0, &Prediction::Shell);
    registry.Runes.Reprice<Ragnarok>("Misfortune", 1, 100, &Ragnarok::Misfortune);
    registry.Runes.Switch("CurseOphelia", 2, &Prediction::Curse);
    registry.Runes.Switch("Agony", 3, &Prediction::Agony);
}

} // namespace Quorin
