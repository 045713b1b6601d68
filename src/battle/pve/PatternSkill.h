#pragma once

#include <string_view>
#include <vector>

#include "battle/damage/Wraps.h"
#include "battle/frames/Buff.h"
#include "battle/frames/Capabilities.h"
#include "battle/pve/BattleCard.h"

namespace Quorin {

/// Card type names, such as {"ATK", "ATK", "ES"}.
using CardPattern = std::vector<std::string_view>;

/// Reacts, once a walk, when its owner spends the cards of its pattern one after the other.
class PatternSkill : public BuffWithOwner {
public:
    using BuffWithOwner::BuffWithOwner;

    virtual CardPattern CardsPattern() const = 0;
    virtual void WhenPatternMatched() = 0;
    virtual void CheckPatternTrigger(Warrior* walker, const Path& path, const BattleCards& consumed);

    bool IsMatchedBy(const BattleCards& cards) const;

    void OnAttached() override;
};

/// A match only arms it. `FireOn` then takes the place of the owner's next attack on a fitting target, unless the
/// owner's next turn starts first.
class PatternSkillWithAttackTarget : public PatternSkill, public ISkillWithTargetFilter {
public:
    using PatternSkill::PatternSkill;

    virtual void FireOn(Warrior* target, int attackX, int attackY) = 0;
    /// Any enemy.
    bool TargetFilter(BattleMapObj* obj) const override;

    bool IsArmed() const { return matched; }

    void WhenPatternMatched() override { matched = true; }
    void OnAttached() override;

private:
    void OnTriggerPatternSkill(AttackerWrap& atker, TargetWrap* main, TargetList&, Skill*, bool& trigger);

    bool matched = false;
};

} // namespace Quorin
