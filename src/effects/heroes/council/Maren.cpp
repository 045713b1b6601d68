/*
 * Turns unused cards into shields for the team, and lets the owner burn its own shield as a
 * weapon. The passive reacts to the end-of-turn card event and to the start of the owner's turn.
 * The active skill stores the amount it spends in a field, because the damage calculation asks for
 * it later, while the attack is running.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// The cards left in hand at the end of the turn shield the whole team. Its numbers are only for its description.
class Crescent final : public BuffWithOwner, public ISkillWithAXY {
public:
    using BuffWithOwner::BuffWithOwner;

    bool PaleMoonlight = false;
    bool Activation = false;

    void OnAttached() override {
        Listen(BT().AfterDisassembleCards, &Crescent::OnAfterDisassembleCards);
        ListenOnOwnTurn(Battle().BeforeStartNextRound2, [this] {
            if (Activation) Battle().AddES(Owner, Owner->MaxES);
        });
    }

private:
    void OnAfterDisassembleCards(int team, int count) {
        if (count == 0 || team != Owner->Team || Owner->IsDead()) return;
        for (Warrior* mate : Kit::WholeTeam(Owner)) {
            if (mate->IsDead()) continue;
            // The share grows with each card and has no cap here: with a maximum shield of 200,
            // three cards give 600 * 0.25 = 150, and five give 250.
            Battle().AddES(mate, Kit::Share(mate->MaxES * count, 0.25f), Owner);
            if (PaleMoonlight) Battle().AddHP(mate, Kit::Share(mate->MaxHP * count, 0.25f), Owner);
        }
    }
};

/// Spends the owner's whole shield to heal one ally and strike every enemy for that much.
class Eclipse final : public ActiveSkill,
                      public ISkillWithTargetFilter,
                      public ISkillSpecialCalculate,
                      public ISkillWithPosSel,
                      public Deals<Damage::Magic> {
public:
    using ActiveSkill::ActiveSkill;

    bool Cycle = false;

    /// Trades the healing for more damage.
    void Justice(bool on) {
        noTreat = on;
        // The handler is attached only while the rune is on, so it needs no flag test of its own.
        Kit::Toggle(Battle().BeforeAttack, this, &Eclipse::OnBeforeAttack, on);
    }

    bool TargetFilter(BattleMapObj* obj) const override { return SkillEx::IsTeammate(this, obj); }
    std::optional<int> SpecialDamage(const Warrior*) const override { return Calculation::Eclipse(consumeES); }

    void Fire() override {
        // The amount must be saved before the shield is emptied; the heal, SpecialDamage and the
        // Cycle refund all read this copy.
        consumeES = Owner->ES;
        Battle().AddES(Owner, -consumeES);
        if (Warrior* chosen = SkillEx::Target(this)) {
            if (!noTreat) Battle().AddHP(chosen, consumeES);
            Battle().AttackAll(Owner, chosen->GetAllEnemyTargets(IsAlive), this);
        }
        // Comes after the attack and outside the target test, so the refund is paid even when no
        // target was found.
        if (Cycle) Battle().AddES(Owner, consumeES);
    }

private:
    void OnBeforeAttack(AttackerWrap& atker, TargetWrap*, TargetSpan, Skill* skill) {
        if (IsBlowOf(this, atker, skill)) atker.AddMultis.push_back(50);
    }

    int consumeES = 0;
    bool noTreat = false;
};

} // namespace

void RegisterMaren(EffectRegistry& registry) {
    registry.Skills.Add<Crescent>("Crescent");
    registry.Skills.Add<Eclipse>("Eclipse");

    registry.Runes.Switch("Justice", 0, &Eclipse::Justice);
    registry.Runes.Switch("PaleMoonlight", 1, &Crescent::PaleMoonlight);
    registry.Runes.Switch("Activation", 2, &Crescent::Activation);
    registry.Runes.Switch("Cycle", 3, &Eclipse::Cycle);
}

} // namespace Quorin
