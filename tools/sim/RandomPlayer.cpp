#include <tuple>
#include <utility>
#include <vector>

#include "battle/messages/CommandCheck.h"
#include "framework/FC.h"
#include "sim/Players.h"

namespace Quorin::Sim {
namespace {

/// As `FC::GetRandomOne`, with the same draw, but without copying the candidates first.
template <class T>
T PickOne(const std::vector<T>& candidates, SRandom& dice) {
    if (candidates.empty()) return T{};
    return candidates[dice.NextIndex(candidates.size())];
}

/// Notes what each allowed command after a walk does and aims at, rather than a copy of it and its walk.
struct Allowed final : CommandChooser {
    std::vector<std::pair<Command::Kind, Cell>> Commands;

    bool Wants(const Command&) override { return true; }
    void Take(const Command& command) override { Commands.emplace_back(command.What, command.Target); }
};

} // namespace

Command PlayRandomly(BattlePVE& battle, SRandom& dice) {
    using enum Command::Kind;
    const int roll = dice.Next100();
    // Kept from command to command, as are the walks and the offer below, so that their room is found once.
    thread_local MetUnits met;
    MeetUnits(battle.Map(), met);
    thread_local std::vector<Hero*> ready;
    ReadyHeroes(met, ready);
    Hero* hero = PickOne(ready, dice);
    if (!hero || roll < 3) return {EndTurn};
    if (roll < 8 && hero->PatternSkill()) return {SortCards, hero};

    if (const std::size_t hand = battle.AvailableCards.size(); roll < 11 && hand > 1) {
        const int from = dice.NextIndex(hand);
        return {.What = ExchangeCards, .Target = {from, dice.NextIndex(hand)}};
    }
    if (const std::size_t hand = battle.AvailableCards.size(); roll < 13 && hand > 0 && battle.StashedNum > 0) {
        const int from = dice.NextIndex(hand);
        const int slots = std::min<int>(battle.StashedNum, std::ssize(battle.StashedCards));
        return {.What = StashCard, .Target = {from, dice.NextIndex(slots)}};
    }
    if (ItemOnMap* item = roll < 25 ? FC::GetRandomOne(UsableItems(battle), dice) : nullptr) {
        const auto [unit, x, y] = FC::GetRandomOne(battle.Map().GetAllTargetInfo(), dice);
        // Only ground holds an item that stays where it lands, or one thrown at nobody; elsewhere the hero walks.
        Warrior* target = battle.Map().GetAt(x, y);
        if (CommandCheck(battle, Teams::Player).UseItem2(item, target, {x, y})) {
            return {UseItem, target, {}, {x, y}, item};
        }
    }
    // As picking from `ShortestWalks` and then from `CommandsAfter`, with the same draws; only what is picked is
    // spelt out.
    thread_local ShortestWalkTree walks;
    Command picked{.What = Idle, .Unit = hero};
    const auto walk = static_cast<std::size_t>(dice.NextIndex(walks.CountFor(*hero)));
    walks.GrowTo(*hero, walk);
    walks.Spell(walk, picked.Walk);
    thread_local Allowed allowed;
    allowed.Commands.clear();
    thread_local CommandOffer offer;
    // Nothing has changed the battle since the units were met.
    offer.Renew(*hero, met);
    offer.After(picked.Walk, allowed);
    std::tie(picked.What, picked.Target) = allowed.Commands.at(dice.NextIndex(allowed.Commands.size()));
    return picked;
}

} // namespace Quorin::Sim
