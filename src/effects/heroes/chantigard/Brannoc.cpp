/*
 * Builds up a counter from the attack cards that the owner spends and turns it into extra damage.
 * Inferno keeps that counter in CountNum: walking raises it, and CalculateAttackerMultis reads it
 * when the owner attacks. PrepareAttack comes into play for the shape of the shot, either a splash
 * or a critical hit. Fort fills the shield and can add to the same counter, which links the two
 * skills.
 */
#include "effects/heroes/Kit.h"
#include "skills/passives/monsters/Tactics.h"

namespace Quorin {
namespace {

/// Banks the attack cards that the owner spends as fel, which its next shot burns. The shot splashes, but the gun
/// cannot fire on the move.
class Inferno final : public BuffWithOwner, public ISkillWithCountNum {
public:
    using BuffWithOwner::BuffWithOwner;

    bool CritButNoAOE = false;
    bool NotConsumeFel = false;
    bool CanAttackAfterMove = false;

    void OnAttached() override {
        Listen(BT().AfterCardsConsumed, [this](Warrior* walker, const Path&, const BattleCards& consumed) {
            if (walker == Owner) CountNum += CountCards(consumed, "ATK");
        });
        Listen(Battle().PrepareAttack, &Inferno::OnPrepareAttack);
        Listen(Battle().CalculateAttackerMultis, &Inferno::OnCalculateAttackerMultis);
        Listen(Battle().BeforeReady2Attack, [this](Warrior* unit, bool& canAttack) {
            // A path that is not empty means the owner has moved. The handler only ever forbids
            // the attack, so a ban set by another listener stays.
            if (unit == Owner && IsAlive(Owner) && !CanAttackAfterMove && !Owner->MovingPath.empty()) canAttack = false;
        });
    }

private:
    void OnPrepareAttack(AttackerWrap& atker, TargetWrap* main, TargetList& additional) {
        // Area attacks are left alone, and the next check also skips attacks without a cell, which
        // would give the splash no centre.
        if (atker.Attacker != Owner || !main || atker.IsAOE) return;
        if (atker.AttackX == NoCell.X || atker.AttackY == NoCell.Y) return;
        if (CritButNoAOE) {
            Battle().FlagTarget(atker, *main, Flag::CriticalAttack);
        } else {
            Tactics::Splash(atker, main, additional, 100);
        }
    }

    /// Runs once for each target, so fel that is consumed reaches only the first.
    void OnCalculateAttackerMultis(Warrior* attacker, Warrior*, Modifiers& modifiers) {
        if (attacker != Owner || CountNum == 0) return;
        // With 3 fel the shot gets 300 and the exchange leaves 0 behind. With NotConsumeFel it
        // gets 60, and the 3 stay for later targets and shots.
        modifiers.AddMultis.push_back(NotConsumeFel ? CountNum * 20 : std::exchange(CountNum, 0) * 100);
    }
};

/// Fills the owner's shield.
class Fort final : public FixedPatternSkill {
public:
    explicit Fort(Warrior* owner) : FixedPatternSkill(owner, {"EN", "EN"}) {}

    bool GetFelAfterCast = false;

    void WhenPatternMatched() override {
        Battle().AddES(Owner, Owner->MaxES);
        // Without the passive there is no counter to raise, so the cast then just fills the
        // shield. The 2 fel are worth 200 when burnt, or 40 to each target when kept.
        if (auto* inferno = Owner->GetBuffSkill<Inferno>(); inferno && GetFelAfterCast) inferno->CountNum += 2;
    }
};

} // namespace

void RegisterBrannoc(EffectRegistry& registry) {
    registry.Skills.Add<Inferno>("Inferno");
    registry.Skills.Add<Fort>("Fort");

    RuneRegistry& runes = registry.Runes;
    runes.Switch("ConcentratedEffect", 0, &Inferno::CritButNoAOE);
    runes.Switch("FelDepot", 1, &Inferno::NotConsumeFel);
    runes.Switch("Preparation", 2, &Fort::GetFelAfterCast);
    runes.Switch("MechanicalConversion", 3, &Inferno::CanAttackAfterMove);
}

} // namespace Quorin
