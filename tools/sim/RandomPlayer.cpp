#include "framework/FC.h"
#include "sim/Players.h"

namespace Quorin::Sim {

Command PlayRandomly(BattlePVE& battle, SRandom& dice) {
    using enum Command::Kind;
    const int roll = dice.Next100();
    Hero* hero = FC::GetRandomOne(ReadyHeroes(battle), dice);
    if (!hero || roll < 3) return {EndTurn};
    if (roll < 8 && hero->PatternSkill()) return {SortCards, hero};

    if (const std::size_t hand = battle.AvailableCards.size(); roll < 13 && hand > 1) {
        const int from = dice.NextIndex(hand);
        return {.What = ExchangeCards, .Target = {from, dice.NextIndex(hand)}};
    }
    if (ItemOnMap* item = roll < 25 ? FC::GetRandomOne(UsableItems(battle), dice) : nullptr) {
        const auto [unit, x, y] = FC::GetRandomOne(battle.Map().GetAllTargetInfo(), dice);
        return {UseItem, battle.Map().GetAt(x, y), {}, {x, y}, item};
    }
    const Path walk = FC::GetRandomOne(ShortestWalks(*hero), dice);
    return FC::GetRandomOne(CommandsAfter(*hero, walk), dice);
}

} // namespace Quorin::Sim
