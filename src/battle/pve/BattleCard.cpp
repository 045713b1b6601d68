/*
 * Gives the cards their effect on the hero who spends them: ATK attaches a buff, EN adds energy,
 * ES adds shield. Each amount comes from `IdolValue`, which `BattleCardFactory` writes after
 * construction.
 */
#include "battle/pve/BattleCard.h"

#include <algorithm>

#include "battle/pve/BattlePVE.h"
#include "battle/pve/CardATK.h"
#include "battle/units/Warrior.h"

namespace Quorin {

int CountCards(const BattleCards& cards, std::string_view name) {
    // Asked of every walk's cards by the effects that hear of walks.
    return static_cast<int>(std::ranges::count_if(
        cards, [name](std::string_view each) { return SameCardName(each, name); }, &BattleCard::Name));
}

void BattleCardATK::BasicEffectIncludeIdol(Warrior* warrior) {
    Battle& battle = warrior->Battle();
    auto* buff = battle.Create<CardATK>("CardATK", warrior);
    buff->ATK += IdolValue;
    battle.AddBuff(buff);
}

void BattleCardEN::BasicEffectIncludeIdol(Warrior* warrior) {
    warrior->Battle().PVE().AddEN(IdolValue);
}

int BattleCardES::CalculateDEs(const Warrior* warrior) const {
    // Whole percent, rounded toward zero: a `MaxES` of 250 with an `IdolValue` of 15 gives 37.
    // `EstimateWalk` uses the same result.
    return std::max(warrior->MaxES * IdolValue / 100, 0);
}

void BattleCardES::BasicEffectIncludeIdol(Warrior* warrior) {
    warrior->Battle().AddES(warrior, CalculateDEs(warrior));
}

} // namespace Quorin
