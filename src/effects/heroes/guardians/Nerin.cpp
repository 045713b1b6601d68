#include "effects/heroes/Kit.h"
#include "framework/grid/Walks.h"

namespace Quorin {
namespace {

/// Healing that the owner has no room for becomes its shield, and holds the enemies beside it.
class SereneWater final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool HeavyStrike = false;

    /// Instead, the owner's shield heals its neighbours at the end of each turn.
    void RuthfulDroplet(bool on) {
        ruthfulDroplet = on;
        Kit::Toggle(Battle().AfterActionDone, this, &SereneWater::OnAfterAction, on);
    }

    void OnAttached() override {
        Listen(Battle().AfterHPOverflow, &SereneWater::OnAfterOverflow);
        ListenToSim(BT().SimAfterHPOverflow, [this](Warrior* unit, int excess, WalkGauges& gauges) {
            if (!Overflows(unit)) return;
            gauges.AddES(Owner, excess);
            // What answers the hold, a blow at the owner's shield, is forecast too.
            if (holding) return;
            const Hold hold(holding);
            for (Warrior* foe : EnemiesBeside(gauges.Position(*Owner))) gauges.GiveBuff(HoldID(), foe, Owner);
        });
    }

private:
    Warriors Neighbours(const UnitFilter& filter) const { return WarriorEx::SortWarrior(Owner->GetAround(1, filter)); }

    /// The enemies that `Neighbours` finds once the owner stands on the cell, for a walk that is still planned.
    Warriors EnemiesBeside(Cell cell) const {
        const UnitFilter enemy = Owner->IsEnemy();
        Warriors foes;
        FC::ObliqueSquareFor(cell.X, cell.Y, 1, [&](int x, int y) {
            if (!Map().InArea(x, y)) return;
            if (Warrior* unit = Map().GetAt(x, y); unit && unit != Owner && enemy(unit)) foes.push_back(unit);
        });
        return WarriorEx::SortWarrior(std::move(foes));
    }

    bool Overflows(const Warrior* unit) const { return !ruthfulDroplet && unit == Owner; }

    void OnAfterOverflow(Warrior* unit, int excess) {
        if (!Overflows(unit)) return;
        BT().PassiveSkillEffect(this);
        Battle().AddES(Owner, excess, Owner);
        // Effects that answer the hold by healing the owner past full again would otherwise hold forever.
        if (holding) return;
        const Hold hold(holding);
        Kit::GiveBuffs({HoldID()}, Neighbours(Owner->IsEnemy()), Owner);
    }

    std::string_view HoldID() const { return HeavyStrike ? "Stun" : "Root"; }

    /// Set while the neighbours are being held.
    struct Hold {
        explicit Hold(bool& flag) : flag(flag) { flag = true; }
        ~Hold() { flag = false; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        bool& flag;
    };

    void OnAfterAction(int team) {
        if (team != Owner->Team || Owner->ES <= 0) return;
        for (Warrior* mate : Neighbours(Owner->IsTeammate())) Battle().AddHP(mate, Owner->ES, Owner);
    }

    bool ruthfulDroplet = false;
    bool holding = false;
};

/// Strikes with half of the owner's maximum health, and washes the owner's debuffs onto the target.
class PureTide final : public PatternStrike, public Deals<Damage::Magic>, public ISkillSpecialCalculate {
public:
    explicit PureTide(Warrior* owner) : PatternStrike(owner, {"ES", "EN"}) {}

    bool Undertow = false;

    void Stamina(bool on) { Kit::Toggle(Battle().AfterSkillDamage, this, &PureTide::OnAfterSkillDamage, on); }

    std::optional<int> SpecialDamage(const Warrior* attacker) const override {
        return Calculation::PureTide(Undertow ? attacker->ES : attacker->MaxHP);
    }

    void OnAttached() override {
        Listen(Battle().AttackEffectAct, &PureTide::OnBattleAttackEffectAct);
        PatternStrike::OnAttached();
    }

private:
    void OnBattleAttackEffectAct(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill* skill) {
        if (!IsBlowOf(this, atker, skill)) return;
        for (Buff* debuff : Kit::Debuffs(Owner)) {
            if (IsAlive(UnitOf(main))) Battle().GiveBuff(debuff->ID, main->Target, Owner);
            Battle().RemoveBuff(debuff);
        }
    }

    void OnAfterSkillDamage(AttackerWrap& atker, TargetWrap&, Skill* skill, int lost) {
        if (IsBlowOf(this, atker, skill)) Battle().AddHP(Owner, lost);
    }
};

} // namespace

void RegisterNerin(EffectRegistry& registry) {
    registry.Skills.Add<SereneWater>("SereneWater");
    registry.Skills.Add<PureTide>("PureTide");

    registry.Runes.Switch("RuthfulDroplet", 0, &SereneWater::RuthfulDroplet);
    registry.Runes.Switch("Undertow", 1, &PureTide::Undertow);
    registry.Runes.Switch("HeavyStrike", 2, &SereneWater::HeavyStrike);
    registry.Runes.Switch("Stamina", 3, &PureTide::Stamina);
}

} // namespace Quorin
