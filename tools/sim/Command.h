#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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

/// The units that a scan of the map meets, in scan order, with the cell where it meets each: a big one at every cell
/// it covers. A player asks both who is ready and whom each can strike of one scan, as long as the battle stands.
using MetUnits = std::vector<std::pair<Cell, Warrior*>>;
/// Into a list that the caller keeps.
void MeetUnits(const BattleMap& map, MetUnits& met);

std::vector<Hero*> ReadyHeroes(const BattlePVE& battle);
/// The same into a list that the caller keeps, so that a player asking at every command allocates nothing.
void ReadyHeroes(const BattlePVE& battle, std::vector<Hero*>& heroes);
/// The same of the units met on the map as it stands.
void ReadyHeroes(const MetUnits& met, std::vector<Hero*>& heroes);
/// Standing still, and the shortest walk to every cell in reach.
std::vector<Path> ShortestWalks(Hero& hero);
/// The same walks as `ShortestWalks`, in the same order, found at once and spelt out one by one when asked for: a
/// player that takes one of them need not build them all.
class ShortestWalkTree {
public:
    /// Finds the walks of the hero as it stands now; what it held before is forgotten.
    void Grow(Hero& hero);
    /// How many walks `Grow` would find, counted without finding them where the map's bits allow. Then `GrowTo` finds
    /// them as far as the walk of an index below the count, which is then all that may be asked about, as the hero
    /// stands still: a player that takes one walk need not find those after it.
    std::size_t CountFor(Hero& hero);
    void GrowTo(Hero& hero, std::size_t index);
    std::size_t Count() const { return 1 + ends.size(); }
    int StepsOf(std::size_t index) const;
    /// Where the walk of that index ends, without spelling it out.
    Cell EndOf(std::size_t index) const { return index == 0 ? start : steps[ends.at(index - 1)].To; }
    /// Puts the walk of that index, below `Count()`, into `walk`.
    void Spell(std::size_t index, Path& walk) const;

private:
    /// For a map whose squares fit in a word of bits; ends once `until` walks after standing still are found.
    void GrowByBits(const Hero& hero, std::size_t until);

    struct Step {
        Cell To;
        /// The step it came from.
        std::size_t From = 0;
        int Steps = 0;
        /// Of its cell in `reached`, or of its square on a map that fits in bits.
        std::size_t Index = 0;
    };
    /// In the order in which they were reached; the first is where the hero stands. Room for every cell of the map,
    /// of which only those reached are filled.
    std::vector<Step> steps;
    /// The steps that end where the hero may stand, which are the walks after standing still.
    std::vector<std::size_t> ends;
    /// By cell, with a rim round the map.
    std::vector<unsigned char> reached;
    Cell start;
    /// The hero whose walks `CountFor` found all of, where it could not count them alone.
    const Hero* grownFor = nullptr;
    /// On a map that fits in bits, where the hero may pass and where it may stand, by square.
    std::uint64_t passable = 0;
    std::uint64_t standable = 0;
};
/// Every walk of exactly that many steps that does not cross itself.
std::vector<Path> WalksOfLength(Hero& hero, int steps);
/// The same walks in the same order, put into the first places of `walks`, which keeps its paths' room from call to
/// call; gives how many.
std::size_t WalksOfLength(Hero& hero, int steps, std::vector<Path>& walks);
Cell EndOf(const Hero& hero, const Path& walk);
int StepsOf(const Path& walk);
/// Every attack and cast that can follow the walk, and the walk alone.
std::vector<Command> CommandsAfter(Hero& hero, const Path& walk);

class CommandOffer;

/// Takes the commands that may follow a walk one at a time, and says which it wants before each is checked.
class CommandChooser {
public:
    virtual ~CommandChooser() = default;
    /// Whether any command after a walk of `steps` steps that ends on `end` could be wanted, `offer` telling what can
    /// follow a walk; by default yes. When it says no, the walk is not spelt out and nothing after it is asked about.
    virtual bool MayWantAfter(Cell end, int steps, const CommandOffer& offer);
    /// The cells at which a cast like `command` (which is aimed at one of them) is wanted, in the map's scan order,
    /// column by column: by default every cell. The cells in it are still asked about one by one. A chooser may list
    /// them in `room`, which is handed over empty, or answer with a list of its own that stays as it is while the offer
    /// goes on.
    virtual std::span<const Cell> WantsCastsAt(const Command& command, std::vector<Cell>& room);
    /// Whether any attack at one of `foes` after the walk of `command` (the walk alone) could be wanted; by default
    /// yes. When it says no, none of those attacks is looked at or asked about.
    virtual bool MayWantAttacks(const Command& command, std::span<const Cell> foes);
    /// Asked of each command that `CommandsAfter` could list, in its order, but the attacks that `MayWantAttacks`
    /// rules out.
    virtual bool Wants(const Command& command) = 0;
    /// Handed each wanted command that the screens allow.
    virtual void Take(const Command& command) = 0;
};

/// What `CommandsAfter` lists, offered to a chooser in the same order; only a wanted command is checked. Checking is
/// what costs (the hero is put where the walk ends, the walk is followed, a skill's targets are found), so a player
/// that only wants what beats its best so far skips most of it. It holds what all walks share, so the battle must not
/// change while it offers.
class CommandOffer {
public:
    CommandOffer() = default;
    explicit CommandOffer(Hero& hero) { Renew(hero); }

    /// Offers what the hero can do as the battle stands now. An offer that is renewed keeps the room of its lists.
    void Renew(Hero& hero);
    /// The same, with the units met on the map as it stands.
    void Renew(Hero& hero, const MetUnits& met);

    void After(const Path& walk, CommandChooser& chooser);
    /// The same after the walk of that index, spelt out where the offer keeps its walk.
    void After(const ShortestWalkTree& walks, std::size_t index, CommandChooser& chooser);

    /// Where the units stand that the hero may attack after a walk, if it can reach them.
    std::span<const Cell> Foes() const { return foes; }
    /// The skill that may be cast after a walk, if the hero can pay; null for none.
    const ActiveSkill* Skill() const { return skill; }
    /// Whether that skill is aimed at a cell.
    bool Aimed() const { return aimed; }

private:
    /// After the walk in `offered`.
    void OfferAfterWalk(CommandChooser& chooser);

    Hero* hero = nullptr;
    /// Kept for `Renew` without the units met.
    MetUnits units;
    /// The anchors of the units that are not the hero's, in scan order; none if the hero cannot attack.
    std::vector<Cell> foes;
    /// Null unless the hero can cast it.
    ActiveSkill* skill = nullptr;
    bool aimed = false;
    /// What an aimed skill is, asked once: each is null for a skill that has no such test.
    const ISkillWithRange* ranged = nullptr;
    const ISkillWithTargetFilter* targetFilter = nullptr;
    const ISkillWithTileFiter* tileFilter = nullptr;
    /// Kept from walk to walk.
    Command offered;
    std::vector<Cell> cells;
    /// Those of `cells` that the skill may be aimed at.
    std::vector<Cell> aimable;
    /// Those of `foes` that the hero can reach from where a walk ends.
    std::vector<Cell> reachable;
    /// What the screens allow of `reachable`, or of `aimable`.
    std::vector<Cell> allowed;
    /// By the walk's steps.
    std::vector<std::optional<bool>> canPayAfter;
    /// The walk as the checks take it, kept with its room from walk to walk.
    std::optional<Path> plannedWalk;
};

/// The first stash slot that is open and empty, if there is a card to put in it.
std::optional<int> FreeStashSlot(const BattlePVE& battle);
/// Empty unless the player can pay for one.
std::vector<ItemOnMap*> UsableItems(BattlePVE& battle);

} // namespace Sim
} // namespace Quorin
