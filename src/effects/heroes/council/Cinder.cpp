/*
 * Rewards a hero for fire, both its own and that on others. FireAddiction pays out at the start of
 * the owner's turn and, with FlameSurge, sets everybody else alight. FireBreath::FireOn later
 * collects those fires, lowering the target's resistance for each one and counting them for its
 * BeforeAttack listener. The same RESDec is what Blaze looks for to make the owner's hits
 * critical.
 */
#include "effects/heroes/Kit.h"
#include "skills/statuses/AttributeStatuses.h"
#include "skills/statuses/OverTimeStatuses.h"

namespace Quorin {
namespace {

/// Friend and foe in the order of entering the battle, a big unit once per cell.
Warriors EveryoneBut(const Warrior* unit) {
    Warriors others;
    unit->Map().ForeachObjs<Warrior>([&](int, int, Warrior* other) {
        if (other != unit) others.push_back(other);
    });
    return WarriorEx::SortWarrior(std::move(others));
}

/// The owner grows stronger for each turn that it starts on fire.
class FireAddiction final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool AvatarofFIre = false;
    bool FlameSurge = false;

    void Blaze(bool on) {
        Kit::Toggle(Battle().BeforeCalculateDamageAddFlags, this, &FireAddiction::OnCalculateEffeck, on);
    }

    void OnAttached() override { ListenOnOwnTurn(Battle().BeforeStartNextRound2, &FireAddiction::OnbeforeNextRount); }

private:
    void OnbeforeNextRount() {
        // AvatarofFIre drops the need to be burning.
        if (!AvatarofFIre && !Owner->GetBuffSkill<Burning>()) return;
        Kit::GiveBuffs({"POWInc", "RESInc"}, Owner, Owner);
        // Allies are set on fire as well, which gives FireBreath more to collect.
        if (FlameSurge) Kit::GiveBuffs({"Burning"}, EveryoneBut(Owner), Owner);
    }

    void OnCalculateEffeck(AttackerWrap& atker, TargetWrap& target) {
        if (atker.Attacker == Owner && target.Target->GetBuffSkill<RESDec>()) {
            Battle().FlagTarget(atker, target, Flag::CriticalAttack);
        }
    }
};

/// Draws in every other unit's fire, and breathes it all on one target.
class FireBreath final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    explicit FireBreath(Warrior* owner) : PatternStrike(owner, {"EN", "EN", "ES"}) {}

    /// Chaos damage, to which the fires add nothing.
    void FlameofChaos(bool on) { DamageType = on ? Damage::Chaos : Damage::Magic; }

    void OnAttached() override {
        // Three collected fires add 3 * 50 = 150. The count stays after the strike, so the test
        // for this skill's own blow keeps other attacks from using it.
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
            if (fireCount > 0 && main && IsBlowOf(this, atker, skill)) atker.AddMultis.push_back(fireCount * 50);
        });
        PatternStrike::OnAttached();
    }

    void FireOn(Warrior* target, int attackX, int attackY) override {
        const Warriors others = EveryoneBut(Owner);
        // Cleared so that the fires of an earlier breath are not counted again.
        fireCount = 0;
        Battle().GiveBuff("RESDec", target, Owner);
        // The target's own fire is drawn in too. A big unit comes up once per cell, and visits
        // that find no fire left are skipped. Three fires mean four grants of RESDec with the one
        // above.
        for (Warrior* unit : others) {
            auto* fire = unit->GetBuffSkill<Burning>();
            if (!fire) continue;
            Battle().RemoveBuff(fire);
            // Chaos damage leaves the count at 0, though the fires are still put out and still
            // lower resistance.
            if (DamageType != Damage::Chaos) ++fireCount;
            Battle().GiveBuff("RESDec", target, Owner);
        }
        // Comes last, so that the strike meets the lowered resistance and the listener finds the
        // final count.
        PatternStrike::FireOn(target, attackX, attackY);
    }

private:
    int fireCount = 0;
};

} // namespace

void RegisterCinder(EffectRegistry& registry) {
    registry.Skills.Add<FireAddiction>("FireAddiction");
    registry.Skills.Add<FireBreath>("FireBreath");

    registry.Runes.Switch("FlameofChaos", 0, &FireBreath::FlameofChaos);
    registry.Runes.Switch("FlameSurge", 1, &FireAddiction::FlameSurge);
    registry.Runes.Switch("AvatarofFIre", 2, &FireAddiction::AvatarofFIre);
    registry.Runes.Switch("Blaze", 3, &FireAddiction::Blaze);
}

} // namespace Quorin
