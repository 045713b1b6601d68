#pragma once

// What the heroes' kits are written with. See docs/heroes.md.

#include <initializer_list>
#include <utility>

#include "battle/Effect.h"

namespace Quorin {

/// Whether the attack is one that the skill's owner makes with that very skill.
inline bool IsBlowOf(const Skill* expected, const AttackerWrap& atker, const Skill* skill) {
    return skill && skill == expected && atker.Attacker == skill->Owner;
}

/// A pattern skill that acts on the match itself, and whose pattern only a rune changes.
class FixedPatternSkill : public PatternSkill {
public:
    FixedPatternSkill(Warrior* owner, CardPattern pattern) : PatternSkill(owner), Pattern(std::move(pattern)) {}

    CardPattern Pattern;

    CardPattern CardsPattern() const override { return Pattern; }
};

/// A pattern skill that turns its owner's next attack into a blow of its own, by default on the same target alone.
class PatternStrike : public PatternSkillWithAttackTarget {
public:
    PatternStrike(Warrior* owner, CardPattern pattern)
        : PatternSkillWithAttackTarget(owner), Pattern(std::move(pattern)) {}

    CardPattern Pattern;

    CardPattern CardsPattern() const override { return Pattern; }
    void FireOn(Warrior* target, int attackX, int attackY) override;
};

/// The companion of a skill, cast without a cell, that does not end its owner's action.
class KeepsAction final : public BuffWithOwnerByActiveSkill {
public:
    using BuffWithOwnerByActiveSkill::BuffWithOwnerByActiveSkill;

    void OnAttached() override;
};

/// An active skill that attacks one chosen enemy within its own range.
class AimedStrike : public ActiveSkill, public ISkillWithPosSel, public ISkillWithRange, public ISkillWithTargetFilter {
public:
    using ActiveSkill::ActiveSkill;

    bool TargetFilter(BattleMapObj* obj) const override { return SkillEx::EnemyChecker(this, obj); }
    void Fire() override { Battle().Attack(Owner, SkillEx::Target(this), TX, TY, this); }
};

namespace Kit {

/// Whether the attack is the living unit's, and its main target carries a status of that class.
template <class Status>
bool StrikesAtBearerOf(const Warrior* unit, const AttackerWrap& atker, const TargetWrap* main) {
    return main && atker.Attacker == unit && !unit->IsDead() && main->Target->GetBuffSkill<Status>();
}

using StatusIDs = std::initializer_list<std::string_view>;

/// Each unit in turn gets all the statuses.
void GiveBuffs(StatusIDs ids, Warrior* unit, Warrior* by);
void GiveBuffs(StatusIDs ids, const Warriors& units, Warrior* by);

/// The unit's statuses of one kind, in the order it got them.
std::vector<Buff*> Debuffs(const Warrior* unit);
std::vector<Buff*> HelpfulStatuses(const Warrior* unit);
/// Removes the unit's debuffs, and says whether it had any.
bool Cleanse(Warrior* unit);

/// The unit's team, itself included, in the order of entering the battle.
Warriors WholeTeam(const Warrior* unit);

/// The product in 32-bit float, truncated.
int Share(int amount, float share);

/// Puts random cards, or one card of a type, into the hand.
void DrawCards(BattlePVE& battle, int count);
void DealCard(BattlePVE& battle, std::string_view type);
int RoomInHand(const BattlePVE& battle);

/// Adds the next greater distance, or takes the last one away again.
void StepRange(Distances& range, bool on);

/// Puts a skill's variant in its place, or the skill back in the variant's.
void SwapSkill(Warrior* owner, std::string_view plainID, std::string_view variantID, bool on);

/// The cells from `first` to the edge of the map, in steps as long as the one from the unit to `first`.
std::vector<Cell> LineFrom(const Warrior* unit, Cell first);

/// The target filter of skills that put a unit on a cell: only things that lie on the ground may be there.
bool IsVacant(const BattleMapObj* obj);

/// A hero who enters in mid-battle, with runes prepared and the stats of the run's equipment, but not yet placed.
Hero* RebuildHero(const std::shared_ptr<HeroInfo>& info, Battle& battle, int team);

/// For a handler that is subscribed only while a rune is worn or a form is held.
template <class Hook, class Object, class Method>
void Toggle(Hook& hook, Object* object, Method method, bool on) {
    if (on) {
        hook.Add(object, method);
    } else {
        hook.Remove(object, method);
    }
}

/// `Toggle` for a hook and its Sim twin at once (see `Listener::ListenWithSim`).
template <class Hook, class Object, class Method>
void ToggleWithSim(Hook& real, Hook& sim, Object* object, Method method, bool on) {
    Toggle(real, object, method, on);
    Toggle(sim, object, method, on);
}

} // namespace Kit
} // namespace Quorin
