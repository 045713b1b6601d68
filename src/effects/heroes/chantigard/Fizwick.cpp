#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Guards the owner and its neighbours against the next debuff as their turn starts.
class RiskControl final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool RemoteAssistance = false;

    void OnAttached() override { ListenOnOwnTurn(Battle().BeforeStartNextRound2, &RiskControl::OnBeforeStartRound); }

private:
    void OnBeforeStartRound() {
        if (Owner->IsControled()) return;
        const Warriors receivers =
            RemoteAssistance ? Map().GetAllWarriorsOfTeam(Owner->Team) : Owner->GetAround(1, Owner->IsTeammate(), true);
        BT().PassiveSkillEffect(this);
        Kit::GiveBuffs({"Precaution"}, WarriorEx::SortWarrior(receivers), Owner);
    }
};

/// Raises all four attributes of a hero or, with its rune, lowers those of an enemy.
class MysteriousPotion : public ActiveSkill, public ISkillWithTargetFilter, public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    bool CorruptingPotion = false;

    bool TargetFilter(BattleMapObj* obj) const override {
        return CorruptingPotion ? SkillEx::EnemyChecker(this, obj) : Is<Hero>(obj) && SkillEx::IsTeammate(this, obj);
    }

protected:
    void AddSkillEffect(Warrior* target) const {
        if (CorruptingPotion) {
            Kit::GiveBuffs({"ARMDec", "RESDec", "ATKDec", "POWDec"}, target, Owner);
        } else {
            Kit::GiveBuffs({"ARMInc", "RESInc", "ATKInc", "POWInc"}, target, Owner);
        }
    }
};

class MysteriousPotionSinge final : public MysteriousPotion, public ISkillWithRange, public ISkillWithPosSel {
public:
    using MysteriousPotion::MysteriousPotion;

    void Fire() override {
        if (Warrior* target = SkillEx::Target(this)) AddSkillEffect(target);
    }
};

/// Reaches everyone nearby but the owner; a big unit once, and by its nearest cell.
class MysteriousPotionAOE final : public MysteriousPotion {
public:
    using MysteriousPotion::MysteriousPotion;

    static constexpr int Reach = 4;

    void Fire() override {
        const auto isReached = [this, from = Owner->Pos()](Warrior* unit) {
            return unit != Owner && TargetFilter(unit) && unit->MinDist(from.X, from.Y) <= Reach;
        };
        for (Warrior* unit : Map().GetAllWarriors(isReached)) AddSkillEffect(unit);
    }
};

/// What `Sprayer` makes of the potion that ends up in the slot. The panels show it on the single-target one.
void SprayerPrice(MysteriousPotion& potion, bool on) {
    potion.SetFireCost(on ? 50 : 10);
}

void Sprayer(MysteriousPotion& potion, bool on) {
    Warrior* owner = potion.Owner;
    Kit::SwapSkill(owner, "MysteriousPotionSinge", "MysteriousPotionAOE", on);
    auto* swapped = owner->GetActiveSkill<MysteriousPotion>();
    SprayerPrice(*swapped, on);
    swapped->CorruptingPotion = potion.CorruptingPotion;
}

} // namespace

void RegisterFizwick(EffectRegistry& registry) {
    registry.Skills.Add<RiskControl>("RiskControl");
    registry.Skills.Add<MysteriousPotionSinge>("MysteriousPotionSinge");
    registry.Skills.Add<MysteriousPotionAOE>("MysteriousPotionAOE");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("CorruptingPotion", 0, &MysteriousPotion::CorruptingPotion);
    runes.Edit<MysteriousPotion>("Sprayer", 1, Sprayer).Shown(SprayerPrice);
    runes.Switch("RemoteAssistance", 3, &RiskControl::RemoteAssistance);
}

} // namespace Quorin
