#pragma once

#include <vector>

#include "battle/Effect.h"

namespace Quorin {

class BattlePVERoomClient;

namespace Sim {

/// One operation of the player's turn.
struct Command {
    enum class Kind { EndTurn, Idle, Move, Attack, Cast, CastAt, SortCards, ExchangeCards, UseItem, StashCard };

    Kind What = Kind::EndTurn;
    /// The hero who acts, or the unit that an item is thrown at.
    Warrior* Unit = nullptr;
    Path Walk;
    /// The cell aimed at; for an exchange, the two places in the hand; for a stash, the place in the hand and the
    /// stash's slot.
    Cell Target;
    ItemOnMap* Item = nullptr;

    void SendTo(BattlePVERoomClient& room) const;
};

// What the screens would let the player do.

std::vector<Hero*> ReadyHeroes(const BattlePVE& battle);
/// Standing still, and the shortest walk to every cell in reach.
std::vector<Path> ShortestWalks(Hero& hero);
/// Every walk of exactly that many steps that does not cross itself.
std::vector<Path> WalksOfLength(Hero& hero, int steps);
Cell EndOf(const Hero& hero, const Path& walk);
int StepsOf(const Path& walk);
/// Every attack and cast that can follow the walk, and the walk alone.
std::vector<Command> CommandsAfter(Hero& hero, const Path& walk);
/// The first stash slot that is open and empty, if there is a card to put in it.
std::optional<int> FreeStashSlot(const BattlePVE& battle);
/// Empty unless the player can pay for one.
std::vector<ItemOnMap*> UsableItems(BattlePVE& battle);

} // namespace Sim
} // namespace Quorin
