#include <cstring>
#include <span>
#include <vector>

#include "battle/factories/SkillFactory.h"
#include "battle/map/EscapePort.h"
#include "battle/map/ItemOnMap.h"
#include "framework/FC.h"
#include "sim/Players.h"

namespace Quorin::Sim {
namespace {

using Kind = Command::Kind;

// Worth is counted in points of damage.
constexpr int KillWorth = 40;
constexpr int PatternWorth = 30;
constexpr int SkillWorth = 20;
constexpr int WorthOfAStepCloser = 4;
constexpr int Far = 99;
/// Not a number of steps or points: one not yet worked out. Its bytes are all alike, so that marking a whole list so is
/// a plain fill of memory.
constexpr int Unknown = static_cast<int>(0x80808080U);

/// Makes the list that long, each place in it `Unknown`.
void Forget(std::vector<int>& list, std::size_t size) {
    list.resize(size);
    std::memset(list.data(), 0x80, size * sizeof(int));
}

/// How many steps each cell is from the nearest goal, over ground that the hero can stand on and whoever is in the way;
/// asked only where the hero stands and where its walks end.
class DistanceField {
public:
    /// Keeps its counts in `room`.
    DistanceField(const Hero& hero, const std::vector<Cell>& goals, std::vector<int>& room)
        : stride(static_cast<std::size_t>(hero.Map().Height) + 2), steps(room) {
        const BattleMap& map = hero.Map();
        Forget(steps, (static_cast<std::size_t>(hero.Map().Width) + 2) * stride);
        // The field has a rim one cell wide that counts as already reached, so a step off the map needs no test.
        for (std::size_t y = 0; y < stride; ++y) {
            steps[y] = Rim;
            steps[steps.size() - stride + y] = Rim;
        }
        for (std::size_t x = 0; x < steps.size(); x += stride) {
            steps[x] = Rim;
            steps[x + stride - 1] = Rim;
        }
        struct Reached {
            Cell At;
            std::size_t Index;
        };
        // Kept from field to field, so that its room is found once. A cell joins it at most once, a goal once for
        // each time it is listed, so it is written through a pointer: the counts and the line are not told apart by
        // the compiler otherwise, and each would be read afresh after every write to the other.
        thread_local std::vector<Reached> queue;
        if (queue.size() < goals.size() + steps.size()) queue.resize(goals.size() + steps.size());
        Reached* const line = queue.data();
        int* const counts = steps.data();
        std::size_t queued = 0;
        for (const Cell goal : goals) {
            counts[Index(goal)] = 0;
            line[queued++] = {goal, Index(goal)};
        }
        // Breadth first: the count that each cell gets does not depend on the order in which its neighbours come.
        // The ground that the hero walks over is ground that the field goes over, so once the hero's own cell is
        // counted, no walk ends further out than its count and the hero's move; the rest stays far.
        const std::size_t home = Index(hero.Pos());
        const int move = std::max(hero.MoveRange, 0);
        const TileType tiles = hero.StandableTiles;
        const std::array<std::pair<Cell, std::ptrdiff_t>, 4> around{{
            {{-1, 0}, -static_cast<std::ptrdiff_t>(stride)},
            {{1, 0}, static_cast<std::ptrdiff_t>(stride)},
            {{0, 1}, 1},
            {{0, -1}, -1},
        }};
        int last = Far;
        for (std::size_t next = 0; next < queued; ++next) {
            const Reached from = line[next];
            const int reached = counts[from.Index] + 1;
            if (last == Far && counts[home] >= 0) last = counts[home] + move;
            if (reached > last) break;
            for (const auto& [step, offset] : around) {
                const std::size_t index = from.Index + static_cast<std::size_t>(offset);
                int& count = counts[index];
                if (count != Unknown) continue;
                const Cell to{from.At.X + step.X, from.At.Y + step.Y};
                // Ground that the field cannot cross stays so: it is asked about once.
                if (!map.WalkableAt(to.X, to.Y, tiles) && !map.GetAt(to.X, to.Y)) {
                    count = Blocked;
                    continue;
                }
                count = reached;
                line[queued++] = {to, index};
            }
        }
    }

    int At(Cell cell) const {
        const int count = steps[Index(cell)];
        return count < 0 ? Far : count;
    }

private:
    /// Not counts: the cells around the map, and those that the field cannot cross.
    static constexpr int Rim = -1;
    static constexpr int Blocked = -2;

    std::size_t Index(Cell cell) const {
        return (static_cast<std::size_t>(cell.X) + 1) * stride + static_cast<std::size_t>(cell.Y) + 1;
    }

    std::size_t stride;
    std::vector<int>& steps;
};

bool HandHolds(const BattleCards& hand, const CardPattern& pattern) {
    return std::ranges::all_of(
        pattern, [&](std::string_view card) { return CountCards(hand, card) >= std::ranges::count(pattern, card); });
}

/// What a judge keeps, kept from judge to judge so that its room is found once; one judge at a time uses it.
struct JudgeRoom {
    /// Starts a choice among the commands of the heroes that are ready, who are all of one team: what depends on the
    /// battle and that team alone is worked out once for all of them, since the battle stands still meanwhile.
    void NewChoice(const BattleMap& map) {
        goals.clear();
        goalsListed = false;
        foes.clear();
        foesListed = false;
        Forget(nearWorth, static_cast<std::size_t>(map.Width) * static_cast<std::size_t>(map.Height));
    }

    // For the whole choice.
    /// Where the foes stand, or the exits of a battle to flee.
    std::vector<Cell> goals;
    bool goalsListed = false;
    std::vector<std::pair<const Warrior*, Cell>> foes;
    bool foesListed = false;
    std::vector<int> nearWorth;
    // For one hero.
    std::vector<int> field;
    std::vector<Cell> inRange;
    std::vector<int> castWorth;
    std::vector<int> attackWorth;
    std::vector<int> cellCastWorth;
    struct Worthy {
        Cell At;
        std::size_t Index;
        int Worth;
    };
    std::vector<Worthy> worthCasting;
    std::vector<std::pair<const Warrior*, int>> blowWorth;
};

/// Weighs one hero's commands. It weighs many for one state of the battle, so it remembers what depends on that
/// state alone.
class Judge {
public:
    Judge(Hero& hero, bool othersNeedCards, JudgeRoom& room)
        : hero(hero),
          battle(hero.Battle().PVE()),
          room(room),
          home(hero.Pos()),
          height(hero.Map().Height),
          stepCost(othersNeedCards ? 3 : -2),
          escape(battle.IsEscapeBattle()),
          energyToSpare(battle.Energy >= battle.MaxEnergy * 3 / 4),
          needsTarget(Is<PatternSkillWithAttackTarget>(hero.PatternSkill())),
          foes(room.foes),
          foesListed(room.foesListed),
          nearWorth(room.nearWorth),
          castWorth(room.castWorth),
          cellCastWorth(room.cellCastWorth),
          worthCasting(room.worthCasting),
          attackWorth(room.attackWorth),
          blowWorth(room.blowWorth) {
        const auto cells = static_cast<std::size_t>(hero.Map().Width) * static_cast<std::size_t>(height);
        Forget(castWorth, cells);
        Forget(attackWorth, cells);
        cellCastWorth.clear();
        worthCasting.clear();
        blowWorth.clear();
        const PatternSkill* skill = hero.PatternSkill();
        if (skill && HandHolds(battle.AvailableCards, skill->CardsPattern())) {
            PatternSteps = static_cast<int>(skill->CardsPattern().size());
        }
    }

    /// Zero unless the hand can be sorted into the hero's pattern.
    int PatternSteps = 0;

    bool WalksPattern(const Command& command) const {
        return PatternSteps > 0 && WalkSteps(command.Walk) >= PatternSteps;
    }

    int Worth(const Command& command) { return Worth(command, ActionWorth(command, EndOf(command.Walk))); }

    /// The cells at which a cast like `command` is worth more than `least`, as `CommandChooser::WantsCastsAt` wants.
    void CellsWorthCastingAt(const Command& command, int least, std::vector<Cell>& cells) {
        KnowCastWorths();
        // Only the action's worth differs from cell to cell, and one worth nothing counts as the steps closer.
        const int idle = Worth(command, 0);
        const int others = idle - StepsCloserWorth(command);
        if (!escape && idle <= least && mostCastWorth + others <= least) return;
        const Cell end = EndOf(command.Walk);
        const std::size_t atEnd = CellIndex(end);
        const int atEndWorth = CastWorth(&hero);
        const auto add = [&](std::size_t index) {
            cells.push_back({static_cast<int>(index) / height, static_cast<int>(index) % height});
        };
        if (!escape && idle <= least && least - others >= 0) {
            // Then only a cast worth more than `least` less the rest is wanted, which only cells worth something
            // can be; the walk's end is worth a cast at the hero.
            const int needed = least - others;
            bool endWanted = atEndWorth > needed;
            for (const Worthy& worthy : worthCasting) {
                if (endWanted && worthy.Index >= atEnd) {
                    cells.push_back(end);
                    endWanted = false;
                }
                if (worthy.Index != atEnd && worthy.Worth > needed) cells.push_back(worthy.At);
            }
            if (endWanted) cells.push_back(end);
            return;
        }
        for (std::size_t index = 0; index < cellCastWorth.size(); ++index) {
            const int action = index == atEnd ? atEndWorth : cellCastWorth[index];
            const int worth = escape || action == 0 ? idle : action + others;
            if (worth > least) add(index);
        }
    }

    /// Whether an attack at one of `foes` after the walk of `command` could be worth more than `least`: none is worth
    /// more than the best blow at any of them.
    bool AttackMayBeat(const Command& command, std::span<const Cell> foes, int least) {
        if (escape) return 100 * StepsCloser(command) + 10 > least;
        KnowBlowWorths(foes);
        // As `Worth` counts an attack, the steps closer standing in for a blow worth nothing.
        const int action = blowWorthNothing ? std::max(*mostBlowAt, StepsCloserWorth(command)) : *mostBlowAt;
        const int most = action + (WalksPattern(command) ? PatternWorth : 0) - stepCost * WalkSteps(command.Walk);
        // An attack at the walk's own end is weighed otherwise.
        return most > least || std::ranges::find(foes, EndOf(command.Walk)) != foes.end();
    }

    /// Whether any command after a walk of `steps` steps to `end` could be worth more than `least`, `offer` telling
    /// what may follow the walk: none is worth more than the most that an action after it is worth, or than the steps
    /// closer where the action is worth nothing.
    bool MayBeatAfter(Cell end, int steps, const CommandOffer& offer, int least) {
        const int closer = Closer(end);
        if (escape) return 100 * closer + (offer.Foes().empty() ? 0 : 10) > least;
        int action = WorthOfAStepCloser * closer;
        if (!offer.Foes().empty()) {
            KnowBlowWorths(offer.Foes());
            action = std::max(action, *mostBlowAt);
            // A foe where the walk ends is struck as the hero itself would be.
            if (FoeMayLieWhereAWalkEnds(offer.Foes()) && std::ranges::find(offer.Foes(), end) != offer.Foes().end())
                action = std::max(action, BlowWorth(hero));
        }
        if (offer.Skill() && offer.Aimed()) {
            KnowCastWorths();
            action = std::max(action, mostCastWorth);
        } else if (offer.Skill()) {
            action = std::max(action, WorthNear(end));
        }
        const bool patternMayPay = PatternSteps > 0 && steps >= PatternSteps;
        return action + (patternMayPay ? PatternWorth : 0) - stepCost * steps > least;
    }

private:
    void KnowCastWorths() {
        if (!cellCastWorth.empty()) return;
        cellCastWorth.reserve(castWorth.size());
        const int width = hero.Map().Width;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) cellCastWorth.push_back(CellCastWorth({x, y}));
        }
        mostCastWorth = std::max(std::ranges::max(cellCastWorth), CastWorth(&hero));
        for (std::size_t index = 0; index < cellCastWorth.size(); ++index) {
            const Cell cell{static_cast<int>(index) / height, static_cast<int>(index) % height};
            if (cellCastWorth[index] > 0) worthCasting.push_back({cell, index, cellCastWorth[index]});
        }
    }

    /// Walks end where the hero stands or on a free cell, where a foe can only lie.
    bool FoeMayLieWhereAWalkEnds(std::span<const Cell> foes) {
        if (!foeWhereAWalkMayEnd) {
            foeWhereAWalkMayEnd = std::ranges::any_of(foes, [&](Cell foe) {
                return foe == home || hero.Map().WalkableAt(foe.X, foe.Y, hero.StandableTiles);
            });
        }
        return *foeWhereAWalkMayEnd;
    }

    void KnowBlowWorths(std::span<const Cell> foes) {
        if (mostBlowAt) return;
        mostBlowAt = std::numeric_limits<int>::min();
        for (const Cell foe : foes) {
            const int worth = AttackWorthAt(foe);
            if (worth != 0) mostBlowAt = std::max(*mostBlowAt, worth);
            blowWorthNothing = blowWorthNothing || worth == 0;
        }
    }

    /// How many steps closer to the goals the hero stands at `end`. Where the hero stands, that is none, so a hero
    /// that does not walk needs no distances.
    int Closer(Cell end) const {
        if (end == home) return 0;
        if (!toGoal) toGoal.emplace(hero, Goals(hero, room), room.field);
        return toGoal->At(home) - toGoal->At(end);
    }
    int StepsCloser(const Command& command) const { return Closer(EndOf(command.Walk)); }
    int StepsCloserWorth(const Command& command) const { return WorthOfAStepCloser * StepsCloser(command); }

    /// With the action's worth already known.
    int Worth(const Command& command, int action) const {
        if (escape) return 100 * StepsCloser(command) + (command.What == Kind::Attack ? 10 : 0);

        const bool patternPays = WalksPattern(command) && (!needsTarget || command.What == Kind::Attack);
        return (action != 0 ? action : StepsCloserWorth(command)) + (patternPays ? PatternWorth : 0) -
               stepCost * WalkSteps(command.Walk);
    }

    static const std::vector<Cell>& Goals(const Hero& hero, JudgeRoom& room) {
        std::vector<Cell>& goals = room.goals;
        const bool flees = hero.Battle().IsEscapeBattle();
        if (!room.goalsListed) {
            room.goalsListed = true;
            hero.Map().ForeachObjs([&](int x, int y, BattleMapObj* obj) {
                const auto* unit = As<Warrior>(obj);
                if (flees ? Is<EscapePort>(obj) : unit && unit->Team != hero.Team) goals.push_back({x, y});
            });
        }
        if (flees || FC::Contains(hero.AttackRange, 1)) return goals;
        return CellsInRangeOf(hero, goals, room.inRange);
    }

    /// A hero that cannot strike a neighbour closes in to where its range reaches a foe, not to the foe itself: next
    /// to it, it would have to step back first, and a hero that may not attack after walking would lose a turn.
    static const std::vector<Cell>& CellsInRangeOf(const Hero& hero, const std::vector<Cell>& foes,
                                                   std::vector<Cell>& cells) {
        const BattleMap& map = hero.Map();
        cells.clear();
        const Cell home = hero.Pos();
        for (int x = 0; x < map.Width; ++x) {
            for (int y = 0; y < map.Height; ++y) {
                const bool free = Cell{x, y} == home || map.WalkableAt(x, y, hero.StandableTiles);
                const auto reaches = [&](Cell foe) { return hero.InAttackRange(x, y, foe.X, foe.Y); };
                if (free && std::ranges::any_of(foes, reaches)) cells.push_back({x, y});
            }
        }
        return cells.empty() ? foes : cells;
    }

    int BlowWorth(const Warrior& foe) {
        const auto known = std::ranges::find(blowWorth, &foe, &std::pair<const Warrior*, int>::first);
        if (known != blowWorth.end()) return known->second;
        if (!attackValue) attackValue = hero.BasicAttackValue();
        const int damage = *attackValue * 100 / (100 + std::max(foe.GetEstimatedDefence(hero.AttackType), 0));
        const int focus = (100 - foe.HPPercent()) / 5;
        const int worth = std::max(damage, 1) + focus + (damage >= foe.HP + foe.ES ? KillWorth : 0);
        blowWorth.emplace_back(&foe, worth);
        return worth;
    }

    /// For skills whose effect the beginner does not work out: they are worth casting in the thick of it.
    int WorthNear(Cell cell) {
        int& known = nearWorth[CellIndex(cell)];
        if (known != Unknown) return known;
        if (!foesListed) {
            foesListed = true;
            // As `GetAllEnemyTargets` lists them.
            hero.Map().ForeachUnitOnce([&](int, int, Warrior* unit) {
                if (unit->Team != hero.Team) foes.push_back({unit, unit->Pos()});
            });
        }
        // More than three foes near count as three.
        int near = 0;
        for (auto foe = foes.begin(); foe != foes.end() && near < 3; ++foe) {
            near += foe->first->MinDist(foe->second.X, foe->second.Y, cell.X, cell.Y) <= 2 ? 1 : 0;
        }
        known = near == 0 ? -Far : SkillWorth * std::min(near, 3) + (energyToSpare ? SkillWorth : 0);
        return known;
    }

    int ActionWorth(const Command& command, Cell end) {
        if (command.What == Kind::Cast) return WorthNear(end);
        if (command.What != Kind::Attack && command.What != Kind::CastAt) return 0;
        if (command.Target == end) return command.What == Kind::Attack ? BlowWorth(hero) : CastWorth(&hero);
        if (command.What == Kind::CastAt) return CellCastWorth(command.Target);
        return AttackWorthAt(command.Target);
    }

    /// An attack on the cell, when the walk does not end there.
    int AttackWorthAt(Cell cell) {
        int& known = attackWorth[CellIndex(cell)];
        if (known == Unknown) known = BlowWorth(*battle.Map().GetAt(cell.X, cell.Y));
        return known;
    }

    /// A cast at the cell, when the walk does not end there.
    int CellCastWorth(Cell cell) {
        int& known = castWorth[CellIndex(cell)];
        if (known != Unknown) return known;
        const Warrior* target = battle.Map().GetAt(cell.X, cell.Y);
        known = target ? CastWorth(target) : WorthNear(cell);
        return known;
    }

    int CastWorth(const Warrior* target) {
        return target->Team == hero.Team ? 90 - target->HPPercent() : BlowWorth(*target) + SkillWorth;
    }

    std::size_t CellIndex(Cell cell) const {
        return static_cast<std::size_t>(cell.X) * static_cast<std::size_t>(height) + static_cast<std::size_t>(cell.Y);
    }
    /// As `Sim::EndOf` and `Sim::StepsOf` give them, the hero standing where it stood when the judge was made.
    Cell EndOf(const Path& walk) const { return walk.empty() ? home : Cell{walk[walk.size() - 2], walk.back()}; }
    static int WalkSteps(const Path& walk) { return static_cast<int>(walk.size() / 2); }

    Hero& hero;
    BattlePVE& battle;
    JudgeRoom& room;
    /// Made when first asked.
    mutable std::optional<DistanceField> toGoal;
    /// Where the hero stands whenever a command is weighed.
    Cell home;
    int height;
    /// Cards are shared, but the last hero to act gains by spending what is left.
    int stepCost;
    bool escape;
    bool energyToSpare;
    /// Whether the hero's pattern pays only with an attack.
    bool needsTarget;
    /// The foes that skills are cast among, and where each stands, once listed.
    std::vector<std::pair<const Warrior*, Cell>>& foes;
    bool& foesListed;
    /// By cell, as `WorthNear` found it.
    std::vector<int>& nearWorth;
    /// By cell, what a cast at it is worth when the cell is not the walk's end.
    std::vector<int>& castWorth;
    /// `CellCastWorth` of every cell, in scan order, once asked.
    std::vector<int>& cellCastWorth;
    using Worthy = JudgeRoom::Worthy;
    /// The cells whose `cellCastWorth` is above nothing, in scan order.
    std::vector<Worthy>& worthCasting;
    /// The most of those, or of a cast at the hero itself.
    int mostCastWorth = 0;
    /// By cell, what an attack on it is worth when the walk does not end there.
    std::vector<int>& attackWorth;
    std::vector<std::pair<const Warrior*, int>>& blowWorth;
    std::optional<int> attackValue;
    /// The most that an attack on a foe is worth, of those worth something, once asked; and whether any is worth
    /// nothing.
    std::optional<int> mostBlowAt;
    bool blowWorthNothing = false;
    /// Whether a foe is where the hero stands or could stand, once asked.
    std::optional<bool> foeWhereAWalkMayEnd;
};

/// Harm goes to the strongest foe, help to the weakest hero.
std::optional<Command> UseAnItem(BattlePVE& battle) {
    for (ItemOnMap* item : UsableItems(battle)) {
        if (!item->OnlyOnce()) continue;
        const bool harms = SkillEx::IsDebuff(SkillFactory::Instance().CreateUnowned(item->BuffType).get());
        const Warriors units = battle.Map().GetAllWarriorsOfTeam(harms ? Teams::Enemy : Teams::Player);
        if (units.empty()) continue;
        const Cell cell =
            (harms ? std::ranges::max(units, {}, &Warrior::HP) : std::ranges::min(units, {}, &Warrior::HP))->Pos();
        if (battle.Map().GetAt<EscapePort>(cell.X, cell.Y)) continue;
        return Command{Kind::UseItem, battle.Map().GetAt(cell.X, cell.Y), {}, cell, item};
    }
    return std::nullopt;
}

/// Before the turn ends, the last card of the hand is kept for the next, unless the rules refuse to keep it.
std::optional<Command> KeepACard(BattlePVE& battle) {
    const std::optional<int> slot = FreeStashSlot(battle);
    if (!slot) return std::nullopt;
    const int last = static_cast<int>(battle.AvailableCards.size()) - 1;
    std::string cancel = "false";
    battle.PrepareBattleCardsExchange(BattlePVE::HandGroup, last, BattlePVE::StashGroup, *slot, cancel);
    if (cancel != "false") return std::nullopt;
    return Command{.What = Kind::StashCard, .Target = {last, *slot}};
}

bool PatternIsInFront(const Hero& hero, int steps) {
    const BattleCards& hand = hero.Battle().AvailableCards;
    return hero.PatternSkill()->IsMatchedBy({hand.begin(), hand.begin() + steps});
}

} // namespace

Command PlayGreedily(BattlePVE& battle, SRandom&) {
    if (auto command = UseAnItem(battle)) return *command;

    // Kept from call to call, as are the judge's room, the walks and the offer below, so that their room is found once.
    thread_local MetUnits met;
    MeetUnits(battle.Map(), met);
    thread_local std::vector<Hero*> ready;
    ReadyHeroes(met, ready);
    if (ready.empty()) return KeepACard(battle).value_or(Command());

    // The first command worth most: a command is only checked once it would beat the best so far.
    struct Best final : CommandChooser {
        Hero* ForHero = nullptr;
        Judge* Weigher = nullptr;
        Command Chosen;
        int Worth = std::numeric_limits<int>::min();

        std::span<const Cell> WantsCastsAt(const Command& command, std::vector<Cell>& room) override {
            Weigher->CellsWorthCastingAt(command, Worth, room);
            return room;
        }
        bool MayWantAfter(Cell end, int steps, const CommandOffer& offer) override {
            return Weigher->MayBeatAfter(end, steps, offer, Worth);
        }
        bool MayWantAttacks(const Command& command, std::span<const Cell> foes) override {
            return Weigher->AttackMayBeat(command, foes, Worth);
        }
        bool Wants(const Command& command) override { return Weigher->Worth(command) > Worth; }
        void Take(const Command& command) override {
            Worth = Weigher->Worth(command);
            const bool sortFirst = Weigher->WalksPattern(command) && !PatternIsInFront(*ForHero, StepsOf(command.Walk));
            Chosen = sortFirst ? Command{Kind::SortCards, ForHero} : command;
        }
    } best;
    thread_local JudgeRoom room;
    room.NewChoice(battle.Map());
    for (Hero* hero : ready) {
        Judge judge(*hero, ready.size() > 1, room);
        best.ForHero = hero;
        best.Weigher = &judge;
        thread_local ShortestWalkTree walks;
        walks.Grow(*hero);
        thread_local CommandOffer offer;
        // Planning puts back whatever it moves, so the units met before are where they were.
        offer.Renew(*hero, met);
        for (std::size_t walk = 0; walk < walks.Count(); ++walk) offer.After(walks, walk, best);
        if (judge.PatternSteps > 0) {
            thread_local std::vector<Path> patternWalks;
            const std::size_t count = WalksOfLength(*hero, judge.PatternSteps, patternWalks);
            for (std::size_t walk = 0; walk < count; ++walk) offer.After(patternWalks[walk], best);
        }
    }
    return best.Chosen;
}

} // namespace Quorin::Sim
