/*
 * Gives a hero a passive that acts as its team's turn starts, and an active heal paid for with the
 * owner's own shield and health. The passive has two handlers for the same event, and the `Wrath`
 * rune swaps one for the other. The heal gathers its recipients, heals them by one amount, takes
 * the price and cleanses last.
 */
#include "effects/heroes/Kit.h"
#include "framework/FC.h"

namespace Quorin {
namespace {

/// Cleanses or heals the owner as its turn starts; with its rune, avenges the owner's debuffs instead.
class BlessingoftheForest final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    void Wrath(bool on) {
        // Relies on `OnAttached` having hooked `Blessing`. Switched on before that, it would find
        // nothing to unhook, and both handlers would run afterwards.
        Kit::Toggle(Battle().BeforeStartNextRound2, this, &BlessingoftheForest::Blessing, !on);
        Kit::Toggle(Battle().BeforeStartNextRound2, this, &BlessingoftheForest::Angry, on);
    }

    void OnAttached() override { Battle().BeforeStartNextRound2.Add(this, &BlessingoftheForest::Blessing); }
    // Removal goes by object, so it doesn't matter which of the two handlers is hooked at the
    // time.
    void OnDetached() override { Battle().BeforeStartNextRound2.RemoveAll(this); }

private:
    int Strength() const { return Kit::Share(Owner->MaxHP, 0.2f); }

    void Blessing(int team) {
        if (team != Owner->Team) return;
        BT().PassiveSkillEffect(this);
        // One or the other: a cleanse that succeeds is followed by regeneration, and only without
        // one is the owner healed by a fifth of its maximum health, 100 of 500.
        if (Kit::Cleanse(Owner)) {
            Battle().GiveBuff("Regeneration", Owner, Owner);
        } else {
            Battle().AddHP(Owner, Strength());
        }
    }

    void Angry(int team) {
        if (team != Owner->Team) return;
        BT().PassiveSkillEffect(this);
        // The number of debuffs makes no difference to the damage, and they stay on the owner.
        if (Kit::Debuffs(Owner).empty()) return;
        const Warriors enemies = WarriorEx::SortWarrior(Owner->GetAllEnemies());
        Battle().DirectDamage(Owner, nullptr, enemies, Damage::Magic, Strength());
    }
};

/// Heals a team-mate at any distance, out of the owner's own shield and health.
class FateConnection final : public ActiveSkill,
                             public ISkillWithAXY,
                             public ISkillWithPosSel,
                             public ISkillWithTargetFilter,
                             public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    static constexpr int Price = 50;
    bool CircleofLife = false;
    bool PerfectConnection = false;
    bool CleanConnection = false;

    bool TargetFilter(BattleMapObj* obj) const override { return SkillEx::IsTeammate(this, obj); }

    void Fire() override {
        Warrior* chosen = SkillEx::Target(this);
        // Without a target the method ends before the price is taken.
        if (!chosen) return;
        const int heal = Calculation::CalcBasicAttackByAXY(Owner, this);
        for (Warrior* unit : Recipients(chosen)) Battle().AddHP(unit, heal);
        // Paid after the healing, so an owner among the recipients can pay out of what it just
        // gained. With 10 health, no shield and a heal of 60, it ends at 20; paying first would
        // take only 9 and end at 61.
        PayPrice();
        if (CleanConnection) Kit::Cleanse(chosen);
    }

private:
    /// Only the circle drops repeats: without it, an owner who chooses itself may be healed twice.
    Warriors Recipients(Warrior* chosen) const {
        Warriors units{chosen};
        if (PerfectConnection) units.push_back(Owner);
        if (CircleofLife) {
            // The neighbours are those of the chosen unit, and the owner may be one of them.
            for (Warrior* unit : chosen->GetAround(1, Owner->IsTeammate())) units.push_back(unit);
            FC::RemoveDuplicatedElems(units);
        }
        return units;
    }

    void PayPrice() {
        const int fromShield = std::min(Owner->ES, Price);
        // The shield pays first and health covers the rest down to the last point. With 30 shield
        // and 15 health, 30 and 14 are taken, and the missing 6 are waived.
        const int fromHealth = std::min(Price - fromShield, Owner->HP - 1);
        if (fromShield > 0) Battle().ForceAddES(Owner, -fromShield);
        if (fromHealth > 0) Battle().ForceAddHP(Owner, -fromHealth);
    }
};

} // namespace

void RegisterSylvie(EffectRegistry& registry) {
    registry.Skills.Add<BlessingoftheForest>("BlessingoftheForest");
    registry.Skills.Add<FateConnection>("FateConnection");

    RuneRegistry& runes = registry.Runes;
    runes.Reprice("CircleofLife", 0, 20, &FateConnection::CircleofLife);
    runes.Switch("Wrath", 1, &BlessingoftheForest::Wrath);
    runes.Switch("PerfectConnection", 2, &FateConnection::PerfectConnection);
    runes.Switch("CleanConnection", 3, &FateConnection::CleanConnection);
}

} // namespace Quorin
