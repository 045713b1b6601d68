// Enchantments that each change one rule of the battle.

#include <algorithm>

#include "battle/Effect.h"
#include "effects/equipment/DamageScaling.h"
#include "effects/equipment/ShieldRules.h"
#include "effects/equipment/StatusEffects.h"
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// The value counts once for each full step of the attacker's shield.
class Add15DamagePer50ESBuff final : public AttackerDamageTargetMore {
public:
    static constexpr int ShieldStep = 50;

    bool FilterAtk(Warrior* attacker) override {
        // Remembered for P0 below, which has no parameter to learn the attacker from. The filter
        // therefore has to run before the value is read, and again for each new attacker.
        currentWarrior = attacker;
        return attacker->ES >= ShieldStep && ServesLivingHero(attacker);
    }
    // Whole steps only: a value of 15 with 120 shield gives 15 * 2 = 30, and the last 20 points of
    // shield add nothing. Before any attacker has been filtered the result is 0.
    int P0() const override { return EquipAttrBuff::P0() * (currentWarrior ? currentWarrior->ES / ShieldStep : 0); }

private:
    const Warrior* currentWarrior = nullptr;
};

/// Acts at the start of the team's turn, after the cards are dealt.
class ActBeforeStartNextRound2ByEquip : public EquipAttrBuff {
public:
    // Derived classes supply the action alone; the listening below is the same for all of them.
    virtual void Act() = 0;

    void OnAttached() override {
        ListenOnTeamTurn(Battle().BeforeStartNextRound2, [this] { Act(); });
    }
};

class Add25CardUsageBeforeStartNextRoundBuff final : public ActBeforeStartNextRound2ByEquip {
public:
    // The amount is fixed here, so the rolled value has no influence on it.
    void Act() override { BT().AddCardUsage(25); }
};

class WindDancerBuff final : public ActBeforeStartNextRound2ByEquip {
public:
    void Act() override { Kit::DrawCards(BT(), 1); }
};

/// Also for the enemy's effects that prey on the weak.
class AlwaysLowLifeBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeLowLife, [this](Warrior* unit, bool& lowLife) {
            // The answer is only ever raised to true. For anyone else it is left as it came, so a
            // unit that is low by the ordinary rule stays low.
            if (ServesLivingHero(unit)) lowLife = true;
        });
    }
};

/// Makes up for the half that a counter-attack loses.
class Damage100OnCounterAttackBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().GetCounterAttackMulti, [this](Warrior* attacker, Warrior*, int& multi) {
            // Added and not assigned, so what other listeners do to the multiplier is kept: 50
            // becomes 100, and 70 becomes 120.
            if (ServesLivingHero(attacker)) multi += 50;
        });
    }
};

class DeathwishBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterWarriorDead, [this](Warrior* dead) {
            // Asks for a hero without asking for a living one, since the unit has just died and
            // the stricter check would turn it away. A dead summon draws nothing.
            if (ServesHero(dead)) Kit::DrawCards(BT(), P0());
        });
    }
};

class HarvestBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().AfterWarriorDead, [this](Warrior* dead, Warrior* killer) {
            // Wider than Deathwish: the killer may be any unit of the team, not only a hero. A
            // unit of the team that is killed by its own side draws nothing.
            if (!Serves(dead) && Serves(killer)) Kit::DrawCards(BT(), P0());
        });
    }
};

/// The summons share whatever is put on the drug round's list, which the equipment's own drugs are not.
class DrugToSummonBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(BT().BeforeGetDrugTarget, [this](Warrior* mover, Warriors& targets) {
            if (!Serves(mover)) return;
            for (Warrior* summon : Map().GetAllWarriorsOfTeam(Teams::Player, WarriorFactoryEx::IsSummoned)) {
                // A summon may already be on the list, and a second entry would have it served
                // twice.
                if (std::ranges::count(targets, summon) == 0) targets.push_back(summon);
            }
        });
    }
};

// Clears the mark that sends chaos damage straight to health, so that the shield takes it first
// when one of the served targets is hit. The amounts in the damage map are left alone.
class ESChaosBuff final : public ActBeforeCalculateDhpAndDes {
public:
    ESChaosBuff() : ActBeforeCalculateDhpAndDes(Role::Target) {}
    void ActOnCalculate(DamageMap&, PerDamage<bool>& straightToHP) override { straightToHP.Chaos = false; }
};

class ReduceChannelBuff final : public EquipAttrBuff {
public:
    void OnAttached() override {
        Listen(Battle().BeforeAddChannelingBuff, [this](Channeling* spell) {
            // Shortens the channel before its buff is added: a count of 3 becomes 2. The lower
            // bound keeps a count of 0 from turning negative.
            if (Serves(spell->Owner)) spell->MaxCount = std::max(spell->MaxCount - 1, 0);
        });
    }
};

} // namespace

void RegisterSpecialEnchantments(EffectRegistry& registry) {
    constexpr auto special = EnchantAttrType::Special;
    EquipRegistry& equipment = registry.Equipment;

    equipment.AddEnchant<Add15DamagePer50ESBuff>("Add15DamagePer50ES", special);
    equipment.AddEnchant<Add25CardUsageBeforeStartNextRoundBuff>("Add25CardUsageBeforeStartNextRound", special);
    equipment.AddEnchant<WindDancerBuff>("WindDancer", special);
    equipment.AddEnchant<AlwaysLowLifeBuff>("AlwaysLowLife", special);
    equipment.AddEnchant<Damage100OnCounterAttackBuff>("Damage100OnCounterAttack", special);
    equipment.AddEnchant<DeathwishBuff>("Deathwish", special);
    equipment.AddEnchant<HarvestBuff>("Harvest", special);
    equipment.AddEnchant<DrugToSummonBuff>("DrugToSummon", special);
    equipment.AddEnchant<ESChaosBuff>("ESChaos", special);
    equipment.AddEnchant<ReduceChannelBuff>("ReduceChannel", special);
    // Each status yields one ID, so "Stun" is registered as "EImmuneStun" with "Stun" as its
    // argument. The loop variable is a pointer to a literal, so the text stays valid after the
    // loop has ended. A further immunity needs only another name in this list.
    for (const char* status : {"Bleeding", "Blind", "Burning", "Exhaust", "Poisoning", "Root", "Stun", "Untreatable"}) {
        equipment.AddEnchant<EquipImmuneBuff>(std::string("EImmune") + status, special, status);
    }

    // These name damage conversions of the equipment as their models and add no behaviour here.
    equipment.AddEnchantLike("MagicToChaos15", special, "MagicToChaos");
    equipment.AddEnchantLike("MagicToPhysic25", special, "MagicToPhysic");
    equipment.AddEnchantLike("PhysicToChaos15", special, "PhysicToChaos");
    equipment.AddEnchantLike("PhysicToMagic25", special, "PhysicToMagic");
}

} // namespace Quorin
