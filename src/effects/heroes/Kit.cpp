/*
 * Gives hero skills and runes their shared steps: handling statuses, dealing cards, adjusting
 * ranges and skills, and picking cells. The functions in `Kit` keep no state and work on the unit
 * or battle passed in. The two class methods above them instead hook a skill into an attack or
 * into the end of an action.
 */
#include "effects/heroes/Kit.h"

#include <algorithm>

#include "battle/records/Equip.h"
#include "framework/Assert.h"
#include "framework/Saturate.h"

namespace Quorin {

void PatternStrike::FireOn(Warrior* target, int attackX, int attackY) {
    // Passes itself as the skill, so handlers can tell this blow from a plain attack. The flag
    // keeps the blow from matching a pattern in turn.
    Battle().Attack(Owner, target, attackX, attackY, this, std::nullopt, {Flag::SuppressPatternMatch});
}

void KeepsAction::OnAttached() {
    Listen(BT().BeforeSetActionDoneByFireSkill, [this](Warrior* caster, ActiveSkill* skill, bool& setDone) {
        // Other skills of the same owner still end the action.
        if (caster == Owner && skill == RelyOn) setDone = false;
    });
}

namespace Kit {

void GiveBuffs(StatusIDs ids, Warrior* unit, Warrior* by) {
    for (const std::string_view id : ids) unit->Battle().GiveBuff(id, unit, by);
}

void GiveBuffs(StatusIDs ids, const Warriors& units, Warrior* by) {
    for (Warrior* unit : units) GiveBuffs(ids, unit, by);
}

std::vector<Buff*> Debuffs(const Warrior* unit) {
    // A copy, so filtering it leaves the unit's own list intact.
    auto buffs = unit->Buffs();
    std::erase_if(buffs, std::not_fn(SkillEx::IsDebuff));
    return buffs;
}

std::vector<Buff*> HelpfulStatuses(const Warrior* unit) {
    auto buffs = unit->Buffs();
    std::erase_if(buffs, std::not_fn(SkillEx::IsHelpful));
    return buffs;
}

bool Cleanse(Warrior* unit) {
    const auto debuffs = Debuffs(unit);
    // Walks the copy, since removing a status changes the unit's list.
    for (Buff* debuff : debuffs) unit->Battle().RemoveBuff(debuff);
    return !debuffs.empty();
}

Warriors WholeTeam(const Warrior* unit) {
    return WarriorEx::SortWarrior(unit->GetTeamMembers(true));
}

int Share(int amount, float share) {
    // 10 and 0.25 give 2.5, hence 2.
    return SaturateToInt(static_cast<float>(amount) * share);
}

void DrawCards(BattlePVE& battle, int count) {
    battle.AddBattleCards(battle.GenRandomCards(count));
}

void DealCard(BattlePVE& battle, std::string_view type) {
    battle.AddBattleCard(battle.BCF->Create(type));
}

int RoomInHand(const BattlePVE& battle) {
    // The size is made signed first, or an overfull hand would wrap around instead of giving 0.
    return std::max(BattlePVE::PlayerMaxCardNum - static_cast<int>(battle.AvailableCards.size()), 0);
}

void StepRange(Distances& range, bool on) {
    if (on) {
        FC::Assert(!range.empty(), "an empty range cannot be lengthened");
        // A range of 1, 2 becomes 1, 2, 3, and switching off restores it. This relies on the last
        // distance being the greatest.
        range.push_back(range.back() + 1);
    } else if (!range.empty()) {
        range.pop_back();
    }
}

void SwapSkill(Warrior* owner, std::string_view plainID, std::string_view variantID, bool on) {
    owner->ReplaceActiveSkill(on ? plainID : variantID, on ? variantID : plainID);
}

std::vector<Cell> LineFrom(const Warrior* unit, Cell first) {
    const Cell origin = unit->Pos();
    // A step of zero would never leave the map, and the loop would not end.
    FC::Assert(first != origin, "a line cannot be aimed at its own start");
    std::vector<Cell> line;
    for (Cell cell = first; unit->Map().InArea(cell.X, cell.Y);) {
        line.push_back(cell);
        // From (2,2) with `first` at (3,2), the next cells are (4,2) and (5,2).
        cell = {cell.X + first.X - origin.X, cell.Y + first.Y - origin.Y};
    }
    return line;
}

bool IsVacant(const BattleMapObj* obj) {
    return !obj || (!obj->SetPos() && !Is<BossPart>(obj));
}

Hero* RebuildHero(const std::shared_ptr<HeroInfo>& info, Battle& battle, int team) {
    Hero* hero = QuorinFactory::WarriorFactory().CreateHero(info, battle, team);
    hero->Prepare4Battle();
    battle.SetEquipsAttrToHero(battle.PVE().Run->EquippedPieces(), hero);
    return hero;
}

} // namespace Kit
} // namespace Quorin
