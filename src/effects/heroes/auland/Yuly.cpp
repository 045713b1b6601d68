/*
 * Rewards the team's long walks with cards and gives the owner a shot followed by a volley. Sprint
 * is built from three listeners, each handling a separate event, with rune flags read at the time
 * of the event. HailOfArrows makes two attacks in a row from FireOn, so anything that the first
 * one triggers has happened before the second starts.
 */
#include "effects/heroes/Kit.h"

namespace Quorin {
namespace {

/// Draws cards after any long walk of the owner's team.
class Sprint final : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    bool Acrobatics = false;
    bool Tailwind = false;
    bool WindArrow = false;

    void OnAttached() override {
        Listen(Battle().BeforeAttackTargetEnsure, [this](AttackerWrap&, TargetWrap*, TargetList& additional) {
            // Runs while the target list is still being settled, so the owner is taken out before
            // it can be hit. Only additional targets are removed; an owner who is the main target
            // stays one.
            if (Acrobatics) std::erase_if(additional, [this](const TargetWrap& hit) { return hit.Target == Owner; });
        });
        Listen(BT().AfterCardsConsumed, &Sprint::OnAfterCardsConsumed);
        Listen(Battle().AttackEffectAddBuff, &Sprint::OnAddBuffbyAttack);
    }

private:
    void OnAfterCardsConsumed(Warrior* walker, const Path&, const BattleCards& consumed) {
        // Tailwind asks for more and pays more: three cards draw one without it, while with it
        // three draw none and four draw two.
        if (walker->Team != Owner->Team || std::ssize(consumed) < (Tailwind ? 4 : 3)) return;
        Kit::DrawCards(BT(), Tailwind ? 2 : 1);
    }

    void OnAddBuffbyAttack(AttackerWrap& atker, TargetWrap* main, TargetSpan, Skill*, bool isAssault) {
        if (!WindArrow || !isAssault || atker.Attacker != Owner || !IsAlive(UnitOf(main))) return;
        Battle().GiveBuff("Stun", main->Target, Owner);
    }
};

/// A shot, and then a volley on the eight cells around it.
class HailOfArrows final : public PatternStrike, public ISkillWithAXY, public Deals<Damage::Magic> {
public:
    explicit HailOfArrows(Warrior* owner)
        : PatternStrike(owner, {"ATK", "EN", "ATK", "PT"}), ISkillWithAXY{.A = 20, .X = 150, .Y = 150} {}

    bool Parclose = false;

    void FireOn(Warrior* target, int attackX, int attackY) override {
        Battle().Attack(Owner, target, attackX, attackY, this);
        // The first attack can cost the owner its life, and a dead owner must not go on to the
        // volley or the team's statuses.
        if (Owner->IsDead()) return;
        // Centred on the attacked cell rather than on the target, which may be gone after the
        // first shot.
        Battle().AttackAll(Owner, Map().GetAreaTargets(attackX, attackY, Owner->IsEnemy()), this, {Flag::ExtraAttack});
        if (Parclose) Kit::GiveBuffs({"ARMInc", "RESInc"}, Owner->GetTeamMembers(true), Owner);
    }
};

} // namespace

void RegisterYuly(EffectRegistry& registry) {
    registry.Skills.Add<Sprint>("Sprint");
    registry.Skills.Add<HailOfArrows>("HailOfArrows");

    RuneRegistry& runes = registry.Runes;
    // The lambda is mutable because it carries the old maximum from switching on to switching off:
    // 60 is saved and replaced by 0, then put back. It relies on each switching on being followed
    // by one switching off.
    runes.Edit<Sprint>("Acrobatics", 0, [maxShieldBefore = 0](Sprint& sprint, bool on) mutable {
        if (on) maxShieldBefore = sprint.Owner->MaxES;
        sprint.Owner->MaxES = on ? 0 : maxShieldBefore;
        sprint.Acrobatics = on;
    });
    runes.Switch("Tailwind", 1, &Sprint::Tailwind);
    runes.Switch("WindArrow", 2, &Sprint::WindArrow);
    runes.Switch("WindParclose", 3, &HailOfArrows::Parclose);
}

} // namespace Quorin
