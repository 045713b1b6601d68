/*
 * Matches the cards spent by a walk against a skill's pattern. A plain skill takes effect at once,
 * by way of BattlePVE::WhenPatternMatched. One with an attack target only sets `matched`, which
 * waits for TriggerPatternSkill.
 */
#include "battle/pve/PatternSkill.h"

#include <algorithm>

#include "battle/frames/SkillEx.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Warrior.h"

namespace Quorin {

void PatternSkill::OnAttached() {
    Listen(BT().CheckPatternTrigger, &PatternSkill::CheckPatternTrigger);
}

void PatternSkill::CheckPatternTrigger(Warrior* walker, const Path&, const BattleCards& consumed) {
    if (walker == Owner && IsMatchedBy(consumed)) BT().WhenPatternMatched(this);
}

bool PatternSkill::IsMatchedBy(const BattleCards& cards) const {
    const CardPattern pattern = CardsPattern();
    // An empty pattern needs its own test, as the search would return an empty range for it, which
    // reads as no match. {"ATK", "ES"} is found in ATK, ATK, ES from the second card on.
    return pattern.empty() || !std::ranges::search(cards, pattern, SameCardName, &BattleCard::Name).empty();
}

void PatternSkillWithAttackTarget::OnAttached() {
    ListenOnOwnTurn(Battle().BeforeStartNextRound1, [this] { matched = false; });
    Listen(Battle().TriggerPatternSkill, &PatternSkillWithAttackTarget::OnTriggerPatternSkill);
    PatternSkill::OnAttached();
}

bool PatternSkillWithAttackTarget::TargetFilter(BattleMapObj* obj) const {
    return SkillEx::EnemyChecker(this, obj);
}

void PatternSkillWithAttackTarget::OnTriggerPatternSkill(AttackerWrap& atker, TargetWrap* main, TargetList&, Skill*,
                                                         bool& trigger) {
    if (atker.Attacker != Owner || !matched || !main) return;
    if (!TargetFilter(main->Target) || atker.Has(Flag::SuppressPatternMatch)) return;

    // Disarmed before firing, so an attack made by FireOn can't set it off again.
    matched = false;
    trigger = true;
    BT().FirePatternSkillWithAttackTarget(this, main->Target, main->TarX, main->TarY);
}

} // namespace Quorin
