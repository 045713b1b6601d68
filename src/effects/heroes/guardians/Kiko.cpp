/*
 * Punishes those who damage the owner and lets it exchange its hand. The passive acts after damage
 * has been dealt, while the active skill works on the shared cards of the battle. Some runes
 * change flags, others edit the skill's price directly.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Whoever hurts the owner heals it and goes blind.
class Camouflage final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool SelfHealing = false;

    void OnAttached() override { Listen(Battle().AfterDamaged, &Camouflage::OnAfterdamage); }

private:
    void OnAfterdamage(AttackerWrap* atker, TargetWrap& target) {
        // Damage without a living attacker earns nothing. Losing only shield is enough, but a hit
        // that took neither health nor shield is ignored.
        if (!IsAlive(UnitOf(atker)) || target.Target != Owner || (target.dhp == 0 && target.des == 0)) return;
        // With 250 maximum health the heal is 25, or 50 with SelfHealing, which gives up the
        // blinding in return.
        Battle().AddHP(Owner, (SelfHealing ? 20 : 10) * Owner->MaxHP / 100, Owner);
        if (!SelfHealing) Battle().GiveBuff("Blind", atker->Attacker, Owner);
    }
};

/// Throws the hand away and deals a new one.
class Splendor final : public ActiveSkill, public ISkillWithoutAttack {
public:
    using ActiveSkill::ActiveSkill;

    bool EndlessEnergy = false;
    bool Unpredictable = false;

    void Fire() override {
        // Counted before the hand is emptied, since Unpredictable deals back this number. It wins
        // over EndlessEnergy, and an empty hand then draws nothing.
        const int held = static_cast<int>(Battle().AvailableCards.size());
        BT().RemoveBattleCards(Battle().AvailableCards);
        Kit::DrawCards(BT(), Unpredictable ? held : EndlessEnergy ? 8 : 6);
    }
};

} // namespace

void RegisterKiko(EffectRegistry& registry) {
    registry.Skills.Add<Camouflage>("Camouflage");
    registry.Skills.Add<Splendor>("Splendor");

    RuneRegistry& runes = registry.Runes;
    const auto unpredictable = [](Splendor& skill, bool on) {
        skill.Unpredictable = on;
        if (on) skill.SetFireCost(0);
    };
    runes.Edit<Splendor>("Unpredictable", 0, unpredictable).Shown();
    runes.Switch("SelfHealing", 1, &Camouflage::SelfHealing);
    // The closure remembers the old price between the two calls. A price of 15 becomes 0, not -5,
    // and switching off restores 15, where adding 20 back would give 20.
    const auto crystalReload = [costBefore = 0](Splendor& skill, bool on) mutable {
        if (on) costBefore = skill.FireCost();
        skill.SetFireCost(on ? std::max(costBefore - 20, 0) : costBefore);
    };
    runes.Edit<Splendor>("CrystalReload", 2, crystalReload).Shown();
    runes.Switch("EndlessEnergy", 3, &Splendor::EndlessEnergy);
}

} // namespace Quorin
