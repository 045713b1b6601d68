/*
 * Gives a hero a two-card strike that also hits the cell behind its target, and a passive that
 * turns a lethal loss of health into a timed barrier. The passive watches health changes in battle
 * and in forecasts through one shared check, cancels the fatal one and queues the rest. The two
 * skills meet there: once the barrier rises, the strike deals chaos damage.
 */
#include "effects/heroes/Kit.h"
#include "skills/statuses/ProtectiveStatuses.h"

namespace Quorin {
namespace {

/// Cuts through the target into whoever stands behind it, friend or foe.
class Slaughter final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Physic> {
public:
    explicit Slaughter(Warrior* owner) : PatternStrike(owner, {"ATK", "ATK"}) {}

    bool MortalStrike = false;
    bool Berserk = false;

    void OnAttached() override {
        Listen(Battle().BeforeAttack, [this](AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill) {
            if (MortalStrike && IsBlowOf(this, atker, skill)) atker.AddMultis.push_back(50);
        });
        PatternStrike::OnAttached();
    }

    void FireOn(Warrior* target, int attackX, int attackY) override {
        FlagSet flags{Flag::SuppressPatternMatch};
        if (Berserk && Battle().LowLife(Owner)) flags.Add(Flag::CriticalAttack);

        // Mirrors the owner's cell through the target's: from (2,3) at a target on (3,3), the cell
        // behind is (4,3).
        const int x = 2 * target->Pos().X - Owner->Pos().X;
        const int y = 2 * target->Pos().Y - Owner->Pos().Y;
        // `MortalStrike` gives up the unit behind in return for the bonus added in `OnAttached`.
        // `additional` only points at this local, which therefore has to live until `Attack`
        // returns.
        const TargetInfo behind{MortalStrike ? nullptr : Map().GetAt(x, y), x, y};
        std::optional<std::span<const TargetInfo>> additional;
        if (behind.Target) additional.emplace(&behind, 1);
        Battle().Attack(Owner, target, attackX, attackY, this, additional, flags);
    }
};

/// The first lethal blow leaves the owner standing, on borrowed time.
class ImmortalBarrier final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool EndlessSlaughter = false;
    /// Trades the barrier for halved physical and magic damage.
    bool SoulofSteel = false;

    // True while the barrier stands, not when it is about to rise.
    bool Trigger() const { return Owner->GetBuffSkill<ImmortalBarriering>(); }

    void OnAttached() override {
        Listen(Battle().PrepareAddHPFinal, [this](Warrior* unit, int dhp, bool& cancel, Actions& delayed) {
            OnPrepareAddHPFinal(unit, dhp, cancel, delayed, BattleGauges(BT()));
        });
        // A walk's forecast asks with the health that the walk leaves.
        ListenToSim(BT().SimPrepareAddHPFinal, [this](Warrior* unit, int dhp, bool& cancel, Actions& delayed,
                                                      WalkGauges* walk) {
            const BattleGauges battle(BT());
            // The cast gives both branches the same type, so the check reads the chosen gauges by
            // reference and not a copy cut down to the base class.
            OnPrepareAddHPFinal(unit, dhp, cancel, delayed, walk ? *walk : static_cast<const WalkGauges&>(battle));
        });
        Listen(Battle().AfterDamaged, [this](AttackerWrap* atker, TargetWrap& target) {
            if (!EndlessSlaughter || UnitOf(atker) != Owner || !target.Target->IsDead()) return;
            // Each unit that the owner kills while the barrier stands adds one round to it.
            if (auto* barrier = Owner->GetBuffSkill<ImmortalBarriering>()) ++barrier->RoundNum;
        });
        Listen(Battle().BeforeCalculateDhpAndDes, [this](Warrior*, Warrior* target, DamageMap& damage) {
            if (!SoulofSteel || target != Owner) return;
            // Chaos damage is left whole.
            damage.Physic /= 2;
            damage.Magic /= 2;
        });
    }

private:
    void OnPrepareAddHPFinal(Warrior* unit, int dhp, bool& cancel, Actions& delayed, const WalkGauges& gauges) {
        // A loss comes as a negative `dhp`. At 30 health, -29 passes and -30 is refused. While the
        // barrier stands this check lets a lethal loss through, and a loss that another handler
        // has cancelled is left to it.
        if (unit != Owner || dhp > 0 || cancel || -dhp < gauges.HP(*Owner) || SoulofSteel || Trigger()) return;
        cancel = true;
        delayed.push_back([this] { RefuseToFall(); });
    }

    void RefuseToFall() {
        if (auto* slaughter = Owner->GetBuffSkill<Slaughter>()) slaughter->DamageType = Damage::Chaos;
        BT().PassiveSkillEffect(this);
        Battle().GiveBuff("ImmortalBarriering", Owner, Owner);
        // The cancelled loss took nothing, so an owner at 30 health hit for 80 would still have
        // 30. Health is set directly, which raises no further health change.
        Owner->HP = 1;
    }
};

} // namespace

void RegisterAnsel(EffectRegistry& registry) {
    registry.Skills.Add<ImmortalBarrier>("ImmortalBarrier");
    registry.Skills.Add<Slaughter>("Slaughter");

    registry.Runes.Switch("MortalStrike", 0, &Slaughter::MortalStrike);
    registry.Runes.Switch("SoulofSteel", 1, &ImmortalBarrier::SoulofSteel);
    registry.Runes.Switch("Berserk", 2, &Slaughter::Berserk);
    registry.Runes.Switch("EndlessSlaughter", 3, &ImmortalBarrier::EndlessSlaughter);
}

} // namespace Quorin
