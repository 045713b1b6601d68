#include "effects/equipment/PotionEffects.h"
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Strikes every enemy within the owner's reach, and a lone one critically.
class Sweep final : public ActiveSkill, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    using ActiveSkill::ActiveSkill;

    bool Plunder = false;

    void Fire() override {
        // A big unit is hit on each of its cells that is in range.
        Targets targets;
        Map().ForeachObjs<Warrior>([&](int x, int y, Warrior* unit) {
            if (unit->Team != Owner->Team && Owner->InAttackRange(x, y)) targets.push_back({unit, x, y});
        });
        if (targets.empty()) return;

        Battle().AttackAll(Owner, targets, this, targets.size() == 1 ? FlagSet{Flag::CriticalAttack} : FlagSet{});
        if (Plunder && std::ranges::any_of(targets, &Warrior::IsDead, &TargetInfo::Target)) ShareOutPotion();
    }

private:
    /// The team's potions act on everyone as if each had spent one potion card.
    void ShareOutPotion() {
        BattleGauges gauges(BT());
        for (Buff* buff : std::vector(Battle().GroundBuffs)) {
            auto* potion = As<BattleCardDrugBuff>(buff);
            if (!potion) continue;
            for (Warrior* mate : Owner->GetTeamMembers(true)) potion->Act(mate, 1, gauges);
        }
    }
};

/// The owner's attacks wear down the target's defences.
class SunderingBlade final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    /// Instead, half of the owner's physical damage is chaos.
    bool ChaosBlade = false;
    bool Excitement = false;
    bool FallBack = false;

    void OnAttached() override {
        Listen(Battle().AttackEffectAddBuff, &SunderingBlade::OnBattlAttackEffectAddBuff);
        Listen(Battle().AfterCalculateDamageCrit, [this](AttackerWrap& atker, TargetWrap& target) {
            if (!Excitement || (atker.Attacker != Owner && target.Target != Owner)) return;
            Battle().GiveBuff("Inspiration", Owner, Owner);
        });
        Listen(Battle().AfterCalculateBasicDamage, [this](Warrior* attacker, Warrior*, Conversions& conversions) {
            if (ChaosBlade && attacker == Owner) conversions.PhysicToChaos += 50;
        });
        Listen(Battle().BeforeCalReflectDamege, [this](Warrior*, Warrior* receiver, bool& canReflect) {
            if (FallBack && !Owner->IsDead() && receiver->Team == Owner->Team) canReflect = false;
        });
    }

private:
    void OnBattlAttackEffectAddBuff(AttackerWrap& atker, TargetWrap* main, TargetSpan additional, Skill* skill) {
        if (ChaosBlade || atker.Attacker != Owner) return;
        Sunder(UnitOf(main));
        if (!Is<Sweep>(skill)) return;
        for (const TargetWrap& hit : additional) Sunder(hit.Target);
    }

    void Sunder(Warrior* unit) {
        if (IsAlive(unit)) Kit::GiveBuffs({"ARMDec", "RESDec"}, unit, Owner);
    }
};

} // namespace

void RegisterMarrow(EffectRegistry& registry) {
    registry.Skills.Add<SunderingBlade>("SunderingBlade");
    registry.Skills.Add<Sweep>("Sweep");

    registry.Runes.Switch("ChaosBlade", 0, &SunderingBlade::ChaosBlade);
    registry.Runes.Switch("Plunder", 1, &Sweep::Plunder);
    registry.Runes.Switch("Excitement", 2, &SunderingBlade::Excitement);
    registry.Runes.Switch("FallBack", 3, &SunderingBlade::FallBack);
}

} // namespace Quorin
