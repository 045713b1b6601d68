/*
 * Prices and casts active skills, raises the events around pattern skills, and uses map items.
 * Both ways of casting pass through MayCast before their first event. Payment then works out the
 * price afresh, so the cost hooks run more than once for a cast and have to give the same answer
 * each time.
 */
#include <algorithm>

#include "battle/frames/ActiveSkill.h"
#include "battle/frames/SkillEx.h"
#include "battle/map/EscapePort.h"
#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattlePVE.h"
#include "battle/pve/PatternSkill.h"
#include "battle/units/Hero.h"

namespace Quorin {

BattlePVE::CostAndCostAct BattlePVE::GetSkillCost(Warrior* warrior, ActiveSkill* skill) {
    Percents percents;
    CalculateFireSkillCost(warrior, skill, percents);
    // A hook may change the type after this, but not the amount: the same number is points of
    // energy under "EN" and a percent of MaxHP under "HP".
    CostAndCostAct price{{skill->CostType, Compound(skill->FireCost(), percents)}, {}};
    GetFireSkillCostType(warrior, price.Cost.Type, price.ActAfterCost);
    return price;
}

bool BattlePVE::IfSkillCanFire(Warrior* warrior, ActiveSkill* skill, std::optional<Estimate> estimate) {
    if (warrior->IsControled()) return false;

    const auto [type, cost] = GetSkillCost(warrior, skill).Cost;
    if (type == "EN") return (estimate ? estimate->EN : Energy) >= cost;

    // The caster must outlive the price, and the price must come to a whole point of health.
    const int hp = estimate ? estimate->HP : warrior->HP;
    // At 60 of 200 HP the caster stands at 30 percent, so a price of 29 passes and one of 30 is
    // refused.
    return warrior->MaxHP > 0 && hp * 100 / warrior->MaxHP > cost && hp * cost >= 100;
}

bool BattlePVE::CanPayAfterWalk(Warrior* walker, ActiveSkill* skill, const Path& walk) {
    // Energy is taken as the walk would leave it, but health as it is now.
    const int hp = std::clamp(walker->HP, 0, walker->MaxHP);
    return IfSkillCanFire(walker, skill, Estimate{EstimateWalk(walker, walk).EN, hp});
}

void BattlePVE::CostResOnFireSkill(Warrior* warrior, ActiveSkill* skill) {
    const auto [cost, afterCost] = GetSkillCost(warrior, skill);
    if (cost.Type == "EN") {
        AddEN(-cost.Amount, skill);
    } else if (cost.Type == "HP") {
        // The loss rounds down: 15 percent of 130 MaxHP takes 19.
        AddHP(warrior, -(cost.Amount * warrior->MaxHP) / 100, nullptr, true);
    }
    RunAll(afterCost);
}

bool BattlePVE::MayCast(Warrior* warrior, ActiveSkill* skill, bool moved) {
    // The walk of the same operation may have killed the caster, or taken it through the exit.
    if (warrior->IsDead() || !warrior->IsOnMap()) return false;
    if (IfSkillCanFire(warrior, skill)) return true;
    // A caster that has already walked and can't pay ends its action here; one that hasn't moved
    // keeps its action.
    if (moved) SetWarriorActionDoneState(skill->Owner, true);
    return false;
}

void BattlePVE::FireSkill(Warrior* warrior, ActiveSkill* skill, bool moved) {
    if (!MayCast(warrior, skill, moved)) return;

    BeforeFireSkill(warrior, skill);
    OnBeforeFireSkill(warrior, skill);
    if (Is<Hero>(warrior)) CostResOnFireSkill(warrior, skill);
    // Strikes while the action is still open: CardATK removes itself once the action is done, and
    // its extra damage would be lost.
    skill->Fire();

    if (Allows(BeforeSetActionDoneByFireSkill, warrior, skill)) SetWarriorActionDoneState(skill->Owner, true);
    OnFireSkill(warrior, skill);
    AfterFireSkill(warrior, skill);
}

void BattlePVE::FireSkillAt(Warrior* warrior, ActiveSkill* skill, int x, int y, bool moved) {
    if (!MayCast(warrior, skill, moved)) return;

    BeforeFireSkillAt(warrior, skill, x, y);
    OnBeforeFireSkillAt(warrior, skill, x, y);
    CostResOnFireSkill(warrior, skill);
    SkillEx::FireAt(skill, x, y);

    if (Allows(BeforeSetActionDoneByFireSkillAt, warrior, skill, x, y)) SetWarriorActionDoneState(skill->Owner, true);
    OnFireSkillAt(warrior, skill, x, y);
    AfterFireSkillAt(warrior, skill, x, y);
}

void BattlePVE::WhenPatternMatched(PatternSkill* skill) {
    BeforeWhenPatternMatched(skill);
    OnPatternSkillFired(skill);
    // A PatternSkillWithAttackTarget is only armed by this; its strike comes later, through
    // FirePatternSkillWithAttackTarget.
    skill->WhenPatternMatched();
    AfterWhenPatternMatched(skill);
}

void BattlePVE::FirePatternSkillWithAttackTarget(PatternSkillWithAttackTarget* skill, Warrior* target, int attackX,
                                                 int attackY) {
    BeforePatternSkillFired(skill);
    skill->FireOn(target, attackX, attackY);
    AfterPatternSkillFired(skill);
}

void BattlePVE::UseItem2(ItemOnMap* item, Warrior* target, int x, int y, bool doNotConsumeCardUsage) {
    if (!item || (!target && item->Pos() == Cell{x, y}) || Map().GetAt<EscapePort>(x, y)) {
        OnCancelItemUsed2();
        return;
    }
    // An item that outlasts its use comes to lie on the cell, which only ground allows.
    if (!Matches(Map().Tiles(x, y), TileType::Ground) && (!target || !item->OnlyOnce())) return;

    const bool paid = !doNotConsumeCardUsage;
    // Read before the events and the item's effect, so that nothing they change alters the sum
    // asked for.
    const int price = CalculateCardUsage();
    if (paid && !EnoughCardUsage()) return;

    BeforeUseItem2(item, target, x, y);
    if (paid) AddCardUsage(-price);
    OnUseingItem2(item, target, x, y);
    item->Use2(target, x, y);
    OnItemUsed2(item, target, x, y);
    AfterUseItem2(item, target, x, y);
    if (paid) Observer->MapItemUsed();
}

} // namespace Quorin
