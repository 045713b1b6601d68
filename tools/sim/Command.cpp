#include "sim/Command.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>

#include "battle/map/ItemOnMap.h"
#include "battle/messages/BattlePVERoomClient.h"
#include "battle/messages/CommandCheck.h"
#include "framework/FC.h"

namespace Quorin::Sim {
namespace {

constexpr std::array<Cell, 4> Directions{{{1, 0}, {0, 1}, {0, -1}, {-1, 0}}};
/// Up to how many cells to aim at are tested before whether the hero can pay for the cast is.
constexpr std::size_t CellsTestedBeforePaying = 12;

Path Extended(Path walk, Cell cell) {
    walk.insert(walk.end(), {cell.X, cell.Y});
    return walk;
}

template <class Visit>
void ForEachNextStep(const Hero& hero, const Path& walk, Visit visit) {
    const Cell from = EndOf(hero, walk);
    for (const Cell direction : Directions) {
        const Cell to{from.X + direction.X, from.Y + direction.Y};
        if (to != hero.Pos() && hero.Map().WalkablePass(to.X, to.Y, hero.StandableTiles, hero.Team)) visit(to);
    }
}

bool Visits(const Path& walk, Cell cell) {
    for (std::size_t i = 0; i < walk.size(); i += 2) {
        if (Cell{walk[i], walk[i + 1]} == cell) return true;
    }
    return false;
}

void KeepThoseEndingOnFreeCells(const Hero& hero, std::vector<Path>& walks) {
    std::erase_if(walks, [&](const Path& walk) {
        const Cell end = EndOf(hero, walk);
        return !walk.empty() && !hero.Map().WalkableAt(end.X, end.Y, hero.StandableTiles);
    });
}

bool CanPayAfter(Hero& hero, ActiveSkill& skill, const Path& walk) {
    return hero.Battle().PVE().CanPayAfterWalk(&hero, &skill, walk);
}

/// What a skill that is aimed at a cell tests its cells for.
struct AimTests {
    const ISkillWithRange* Ranged = nullptr;
    const ISkillWithTargetFilter* Targets = nullptr;
    const ISkillWithTileFiter* Tiles = nullptr;
};

/// A bit for each distance of the range, for a unit that strikes from its one cell (as `InAttackRange` measures it
/// for all but a boss); none if a distance does not fit in the bits.
std::optional<std::uint64_t> DistancesInBits(const Hero& hero, const Distances& range) {
    if (hero.IsKind(BossKind)) return std::nullopt;
    std::uint64_t bits = 0;
    for (const int distance : range) {
        if (distance < 0 || distance >= 64) return std::nullopt;
        bits |= std::uint64_t{1} << distance;
    }
    return bits;
}

/// Every cell of the map, in its scan order, column by column: listed once for each size of map, since a chooser that
/// wants them all is asked after every walk.
std::span<const Cell> EveryCellOf(const BattleMap& map) {
    thread_local std::vector<Cell> all;
    thread_local Cell size{0, 0};
    if (size != Cell{map.Width, map.Height}) {
        size = {map.Width, map.Height};
        all.clear();
        for (int x = 0; x < map.Width; ++x) {
            for (int y = 0; y < map.Height; ++y) all.push_back({x, y});
        }
    }
    return all;
}

/// Keeps those of `aimable` that the skill's own tests take, with the hero at the walk's end: skills judge their
/// targets from where the hero stands, so this, like the screen, puts it there meanwhile.
void KeepThoseTheSkillTakes(Hero& hero, const AimTests& tests, Cell stand, std::vector<Cell>& aimable) {
    if (aimable.empty() || (!tests.Targets && !tests.Tiles)) return;
    const BattleMap& map = hero.Map();
    // A hero that does not walk is not moved at all: putting it on its own cell changes nothing.
    const Cell home = hero.Pos();
    const bool moves = home != stand;
    if (moves) hero.Battle().MoveWarroirs(&hero, stand.X, stand.Y);
    std::erase_if(aimable, [&](Cell cell) {
        const auto [x, y] = cell;
        return (tests.Targets && !tests.Targets->TargetFilter(map.GetAt<BattleMapObj>(x, y))) ||
               (tests.Tiles && !tests.Tiles->TileFilter(x, y, map.Tiles(x, y)));
    });
    if (moves) hero.Battle().MoveWarroirs(&hero, home.X, home.Y);
}

/// Appends the cells of the map at one of the distances (a bit for each) from `stand`, in the map's scan order: only
/// those within the farthest distance are measured, column by column, as `EveryCellOf` lists them.
void EveryCellInRange(const BattleMap& map, Cell stand, std::uint64_t distances, std::vector<Cell>& inRange) {
    if (distances == 0) return;
    const int reach = 63 - std::countl_zero(distances);
    for (int x = std::max(0, stand.X - reach); x <= std::min(map.Width - 1, stand.X + reach); ++x) {
        const int across = reach - std::abs(x - stand.X);
        for (int y = std::max(0, stand.Y - across); y <= std::min(map.Height - 1, stand.Y + across); ++y) {
            if ((distances >> Distance(stand, {x, y}) & 1) != 0) inRange.push_back({x, y});
        }
    }
}

/// Those of the cells that the skill may be aimed at from the walk's end. Range is counted from the cell that a skill
/// is cast from, so it is tested first and without moving.
void SkillTargetsFrom(Hero& hero, const AimTests& tests, Cell stand, std::span<const Cell> cells,
                      std::vector<Cell>& aimable) {
    aimable.clear();
    if (!tests.Ranged) {
        aimable.assign(cells.begin(), cells.end());
    } else if (const std::optional<std::uint64_t> distances = DistancesInBits(hero, tests.Ranged->Range)) {
        // The range test of a unit that strikes from one cell, with the skill's distances looked up in a word.
        const BattleMap& map = hero.Map();
        // A chooser's own list of cells is seldom as long as the map's.
        if (std::ssize(cells) == map.Width * map.Height && cells.data() == EveryCellOf(map).data()) {
            EveryCellInRange(map, stand, *distances, aimable);
        } else {
            for (const Cell cell : cells) {
                if (const int distance = Distance(stand, cell); distance < 64 && (*distances >> distance & 1) != 0)
                    aimable.push_back(cell);
            }
        }
    } else {
        for (const Cell cell : cells) {
            if (hero.InAttackRange(stand.X, stand.Y, cell.X, cell.Y, nullptr, &tests.Ranged->Range))
                aimable.push_back(cell);
        }
    }
    KeepThoseTheSkillTakes(hero, tests, stand, aimable);
}

/// The same as the screen finds them, with the unit's own range test for every cell: what the offer finds is held to
/// this.
void SkillTargetsOnScreen(Hero& hero, const ActiveSkill& skill, Cell stand, std::span<const Cell> cells,
                          std::vector<Cell>& aimable) {
    const AimTests tests{As<ISkillWithRange>(&skill), As<ISkillWithTargetFilter>(&skill),
                         As<ISkillWithTileFiter>(&skill)};
    aimable.clear();
    for (const Cell cell : cells) {
        if (!tests.Ranged || hero.InAttackRange(stand.X, stand.Y, cell.X, cell.Y, nullptr, &tests.Ranged->Range))
            aimable.push_back(cell);
    }
    KeepThoseTheSkillTakes(hero, tests, stand, aimable);
}

/// Which of a list of targets the screens allow, checked together once the first of them is wanted: checking them one
/// by one would check the walk and plan it again for each.
class AllowedInOrder {
public:
    explicit AllowedInOrder(std::vector<Cell>& allowed) : allowed(allowed) {}

    /// Whether the target at `index` is allowed; asked of rising indices. `check(rest)` puts into the list given to
    /// the constructor those of the targets from `index` on that are allowed, in their order.
    template <class Check>
    bool Allows(std::span<const Cell> targets, std::size_t index, Check&& check) {
        if (!checked) {
            check(targets.subspan(index));
            checked = true;
        }
        // The allowed are in the targets' order, and no target is listed twice.
        const auto found =
            std::find(allowed.begin() + static_cast<std::ptrdiff_t>(next), allowed.end(), targets[index]);
        if (found == allowed.end()) return false;
        next = static_cast<std::size_t>(found - allowed.begin()) + 1;
        return true;
    }

private:
    std::vector<Cell>& allowed;
    bool checked = false;
    std::size_t next = 0;
};

} // namespace

void ShortestWalkTree::Grow(Hero& hero) {
    grownFor = nullptr;
    ends.clear();
    start = hero.Pos();
    const BattleMap& map = hero.Map();
    // Only a hero that stands on the map has walks.
    if (!hero.CanMove() || !map.InArea(start.X, start.Y)) return;
    if (map.FitsInBits()) {
        passable = map.PassableSquares(hero.StandableTiles, hero.Team);
        standable = map.StandableSquares(hero.StandableTiles);
        GrowByBits(hero, std::numeric_limits<std::size_t>::max());
        return;
    }
    const TileType tiles = hero.StandableTiles;
    const int team = hero.Team;
    const int range = hero.MoveRange;
    // The cells by column, with a rim one cell wide that counts as reached, so that a step off the map needs no test.
    const auto stride = static_cast<std::size_t>(map.Height) + 2;
    reached.assign((static_cast<std::size_t>(map.Width) + 2) * stride, 0);
    std::fill_n(reached.begin(), stride, 1);
    std::fill_n(reached.end() - static_cast<std::ptrdiff_t>(stride), stride, 1);
    for (std::size_t column = 0; column < reached.size(); column += stride) {
        reached[column] = 1;
        reached[column + stride - 1] = 1;
    }
    const auto offset = [&](Cell direction) { return direction.X * static_cast<std::ptrdiff_t>(stride) + direction.Y; };
    const std::array<std::ptrdiff_t, 4> offsets{offset(Directions[0]), offset(Directions[1]), offset(Directions[2]),
                                                offset(Directions[3])};
    const std::size_t home = (static_cast<std::size_t>(start.X) + 1) * stride + static_cast<std::size_t>(start.Y) + 1;
    // Each cell is reached at most once: the room for all is made once, and filled without a test of its size.
    const std::size_t cells = static_cast<std::size_t>(map.Width) * static_cast<std::size_t>(map.Height);
    if (steps.size() < cells) steps.resize(cells);
    if (ends.capacity() < cells) ends.reserve(cells);
    Step* const reachedSteps = steps.data();
    reachedSteps[0] = {start, 0, 0, home};
    std::size_t count = 1;
    // Breadth first, so the first walk to reach a cell is the shortest. The start is never stepped on again, and a
    // cell is asked about once: whether the hero may pass does not change while the walks are found. The walks are
    // those that end where the hero may stand, in the order their ends are reached.
    reached[home] = 1;
    for (std::size_t next = 0; next < count && reachedSteps[next].Steps < range; ++next) {
        const Step from = reachedSteps[next];
        const auto stepTo = [&](std::size_t way) __attribute__((always_inline)) {
            const std::size_t index = from.Index + static_cast<std::size_t>(offsets[way]);
            if (reached[index]) return;
            reached[index] = 1;
            const Cell to{from.To.X + Directions[way].X, from.To.Y + Directions[way].Y};
            // A cell the hero may stand on it may pass, and an empty one that it may not stand on it may not pass:
            // only an occupied cell needs the test of who lets it by, which is not made in line.
            const bool stands = map.WalkableAt(to.X, to.Y, tiles);
            if (!stands && (!map.OccupantAt(to.X, to.Y) || !map.WalkablePass(to.X, to.Y, tiles, team))) return;
            if (stands) ends.push_back(count);
            reachedSteps[count++] = {to, next, from.Steps + 1, index};
        };
        // Spelt out, so that each direction is a constant.
        static_assert(Directions.size() == 4);
        stepTo(0);
        stepTo(1);
        stepTo(2);
        stepTo(3);
    }
}

std::size_t ShortestWalkTree::CountFor(Hero& hero) {
    const BattleMap& map = hero.Map();
    start = hero.Pos();
    ends.clear();
    if (!map.FitsInBits() || !hero.CanMove() || !map.InArea(start.X, start.Y)) {
        Grow(hero);
        grownFor = &hero;
        return Count();
    }
    grownFor = nullptr;
    // Layer by layer, as the breadth-first search goes: a square is x * height + y, so a step along a column moves a
    // bit by one (but not past the column's end) and a step across moves it by a height.
    passable = map.PassableSquares(hero.StandableTiles, hero.Team);
    standable = map.StandableSquares(hero.StandableTiles);
    const int height = map.Height;
    std::uint64_t top = 0;
    for (int x = 0; x < map.Width; ++x) top |= std::uint64_t{1} << (x * height);
    const std::uint64_t bottom = top << (height - 1);
    std::uint64_t layer = std::uint64_t{1} << (start.X * height + start.Y);
    std::uint64_t seen = layer;
    for (int step = 0; step < hero.MoveRange && layer != 0; ++step) {
        const std::uint64_t across = height < 64 ? layer >> height | layer << height : 0;
        const std::uint64_t around = (layer & ~top) >> 1 | (layer & ~bottom) << 1 | across;
        layer = around & passable & ~seen;
        seen |= layer;
    }
    return 1 + static_cast<std::size_t>(
                   std::popcount(seen & standable & ~(std::uint64_t{1} << (start.X * height + start.Y))));
}

void ShortestWalkTree::GrowTo(Hero& hero, std::size_t index) {
    if (grownFor == &hero) return;
    ends.clear();
    start = hero.Pos();
    // Where the hero may pass and stand is as it was counted.
    if (index > 0) GrowByBits(hero, index);
}

void ShortestWalkTree::GrowByBits(const Hero& hero, std::size_t until) {
    const BattleMap& map = hero.Map();
    // The same walks as the search by cells below finds, in the same order, with the map's bits for where the hero
    // may pass and stand: a square is x * height + y, so a step along a column moves by one and across by a height.
    // A cell the hero may stand on it may pass, so the squares it may pass are all that it steps to.
    const int height = map.Height;
    const auto squares = static_cast<std::size_t>(map.Width) * static_cast<std::size_t>(height);
    const int range = hero.MoveRange;
    if (steps.size() < squares) steps.resize(squares);
    if (ends.capacity() < squares) ends.reserve(squares);
    Step* const reachedSteps = steps.data();
    const auto home =
        static_cast<std::size_t>(start.X) * static_cast<std::size_t>(height) + static_cast<std::size_t>(start.Y);
    reachedSteps[0] = {start, 0, 0, home};
    std::size_t count = 1;
    std::uint64_t seen = std::uint64_t{1} << home;
    for (std::size_t next = 0; next < count && reachedSteps[next].Steps < range && ends.size() < until; ++next) {
        const Step from = reachedSteps[next];
        const auto stepTo = [&](bool onMap, std::ptrdiff_t by, Cell direction) __attribute__((always_inline)) {
            if (!onMap) return;
            const std::size_t index = from.Index + static_cast<std::size_t>(by);
            const std::uint64_t bit = std::uint64_t{1} << index;
            if ((seen & bit) != 0) return;
            seen |= bit;
            if ((passable & bit) == 0) return;
            if ((standable & bit) != 0) ends.push_back(count);
            reachedSteps[count++] = {{from.To.X + direction.X, from.To.Y + direction.Y}, next, from.Steps + 1, index};
        };
        // In the order of `Directions`.
        static_assert(Directions[0] == Cell{1, 0} && Directions[1] == Cell{0, 1} && Directions[2] == Cell{0, -1} &&
                      Directions[3] == Cell{-1, 0});
        stepTo(from.To.X + 1 < map.Width, height, Directions[0]);
        stepTo(from.To.Y + 1 < height, 1, Directions[1]);
        stepTo(from.To.Y > 0, -1, Directions[2]);
        stepTo(from.To.X > 0, -height, Directions[3]);
    }
}

int ShortestWalkTree::StepsOf(std::size_t index) const {
    return index == 0 ? 0 : steps[ends.at(index - 1)].Steps;
}

void ShortestWalkTree::Spell(std::size_t index, Path& walk) const {
    walk.resize(2 * static_cast<std::size_t>(StepsOf(index)));
    if (index == 0) return;
    for (std::size_t at = ends[index - 1]; at != 0; at = steps[at].From) {
        const auto place = 2 * static_cast<std::size_t>(steps[at].Steps - 1);
        walk[place] = steps[at].To.X;
        walk[place + 1] = steps[at].To.Y;
    }
}

void Command::SendTo(BattlePVERoomClient& room) const {
    const bool walks = !Walk.empty();
    if (walks) Unit->MovingPath = Walk;
    switch (What) {
        case Kind::EndTurn: room.ActionDone(); break;
        case Kind::Idle: room.DoIdle(Unit); break;
        case Kind::Move: room.DoMoveOnPath(Unit); break;
        case Kind::Attack: room.DoAttack(Unit, Target.X, Target.Y, walks); break;
        case Kind::Cast: room.FireActiveSkill(Unit->GetDefaultActiveSkill(), walks); break;
        case Kind::CastAt: room.FireActiveSkillAt(Unit->GetDefaultActiveSkill(), Target.X, Target.Y, walks); break;
        case Kind::SortCards: room.SortingBattleCards(Unit); break;
        case Kind::ExchangeCards:
            room.DoExchangeBattleCards(BattlePVE::HandGroup, Target.X, BattlePVE::HandGroup, Target.Y);
            break;
        case Kind::UseItem: room.UseItem2(Item, Unit, Target.X, Target.Y); break;
        case Kind::StashCard:
            room.DoExchangeBattleCards(BattlePVE::HandGroup, Target.X, BattlePVE::StashGroup, Target.Y);
            break;
    }
}

std::vector<Hero*> ReadyHeroes(const BattlePVE& battle) {
    std::vector<Hero*> heroes;
    ReadyHeroes(battle, heroes);
    return heroes;
}

void ReadyHeroes(const BattlePVE& battle, std::vector<Hero*>& heroes) {
    thread_local MetUnits met;
    MeetUnits(battle.Map(), met);
    ReadyHeroes(met, heroes);
}

void MeetUnits(const BattleMap& map, MetUnits& met) {
    met.clear();
    map.ForeachUnitAsItStands([&](int x, int y, Warrior* unit) { met.emplace_back(Cell{x, y}, unit); });
}

void ReadyHeroes(const MetUnits& met, std::vector<Hero*>& heroes) {
    heroes.clear();
    for (const auto& [cell, unit] : met) {
        // As `GetAllHerosOfTeam` with a filter: each hero once, a big one where `ForeachUnitOnce` meets it.
        Hero* hero = As<Hero>(unit);
        if (!hero) continue;
        if (!BattleMap::MetFirstAt(*hero, cell)) continue;
        if (hero->Team != Teams::Player || hero->IsDead()) continue;
        if (hero->CanAttack() || hero->CanMove() || hero->CanFireSkill()) heroes.push_back(hero);
    }
}

std::vector<Path> ShortestWalks(Hero& hero) {
    ShortestWalkTree tree;
    tree.Grow(hero);
    std::vector<Path> walks(tree.Count());
    for (std::size_t index = 0; index < walks.size(); ++index) tree.Spell(index, walks[index]);
    return walks;
}

std::vector<Path> WalksOfLength(Hero& hero, int steps) {
    if (!hero.CanMove() || steps > hero.MoveRange) return {};
    std::vector<Path> walks(1);
    for (int step = 0; step < steps; ++step) {
        for (const Path& walk : std::exchange(walks, {})) {
            ForEachNextStep(hero, walk, [&](Cell to) {
                if (!Visits(walk, to)) walks.push_back(Extended(walk, to));
            });
        }
    }
    KeepThoseEndingOnFreeCells(hero, walks);
    return walks;
}

namespace {

/// Goes on with `walk` in every way that `WalksOfLength` does, depth first: taking the steps in the same order, it
/// comes to the walks in the same order.
template <class Keep>
void ExtendWalk(const Hero& hero, Path& walk, int steps, Keep& keep) {
    if (StepsOf(walk) >= steps) {
        const Cell end = EndOf(hero, walk);
        if (walk.empty() || hero.Map().WalkableAt(end.X, end.Y, hero.StandableTiles)) keep(walk);
        return;
    }
    ForEachNextStep(hero, walk, [&](Cell to) {
        if (Visits(walk, to)) return;
        walk.insert(walk.end(), {to.X, to.Y});
        ExtendWalk(hero, walk, steps, keep);
        walk.resize(walk.size() - 2);
    });
}

} // namespace

std::size_t WalksOfLength(Hero& hero, int steps, std::vector<Path>& walks) {
    if (!hero.CanMove() || steps > hero.MoveRange) return 0;
    std::size_t count = 0;
    const auto keep = [&](const Path& walk) {
        if (count == walks.size()) walks.emplace_back();
        walks[count++].assign(walk.begin(), walk.end());
    };
    Path walk;
    walk.reserve(2 * static_cast<std::size_t>(std::max(steps, 0)));
    ExtendWalk(hero, walk, steps, keep);
    return count;
}

Cell EndOf(const Hero& hero, const Path& walk) {
    return walk.empty() ? hero.Pos() : Cell{walk[walk.size() - 2], walk.back()};
}

int StepsOf(const Path& walk) {
    return static_cast<int>(walk.size() / 2);
}

std::span<const Cell> CommandChooser::WantsCastsAt(const Command& command, std::vector<Cell>&) {
    return EveryCellOf(command.Unit->Map());
}

bool CommandChooser::MayWantAfter(Cell, int, const CommandOffer&) {
    return true;
}

bool CommandChooser::MayWantAttacks(const Command&, std::span<const Cell>) {
    return true;
}

void CommandOffer::Renew(Hero& who) {
    MeetUnits(who.Map(), units);
    Renew(who, units);
}

void CommandOffer::Renew(Hero& who, const MetUnits& met) {
    hero = &who;
    foes.clear();
    skill = nullptr;
    aimed = false;
    ranged = nullptr;
    targetFilter = nullptr;
    tileFilter = nullptr;
    canPayAfter.clear();
    const BattleMap& map = who.Map();
    if (who.CanAttack()) {
        for (const auto& [cell, unit] : met) {
            if (unit->Team != who.Team && map.GetAt(cell.X, cell.Y) == unit) foes.push_back(cell);
        }
    }
    if (ActiveSkill* active = who.GetDefaultActiveSkill(); active && who.CanFireSkill()) {
        skill = active;
        aimed = Is<ISkillWithPosSel>(skill);
        ranged = aimed ? As<ISkillWithRange>(skill) : nullptr;
        targetFilter = aimed ? As<ISkillWithTargetFilter>(skill) : nullptr;
        tileFilter = aimed ? As<ISkillWithTileFiter>(skill) : nullptr;
    }
}

void CommandOffer::After(const Path& walk, CommandChooser& chooser) {
    if (!chooser.MayWantAfter(EndOf(*hero, walk), StepsOf(walk), *this)) return;
    // One command, changed for each that is offered, so that the walk is not copied for each.
    offered.Walk.assign(walk.begin(), walk.end());
    OfferAfterWalk(chooser);
}

void CommandOffer::After(const ShortestWalkTree& walks, std::size_t index, CommandChooser& chooser) {
    if (!chooser.MayWantAfter(walks.EndOf(index), walks.StepsOf(index), *this)) return;
    walks.Spell(index, offered.Walk);
    OfferAfterWalk(chooser);
}

void CommandOffer::OfferAfterWalk(CommandChooser& chooser) {
    using enum Command::Kind;
    const Path& walked = offered.Walk;
    const Cell stand = EndOf(*hero, walked);
    offered.What = walked.empty() ? Idle : Move;
    offered.Unit = hero;
    offered.Target = {};
    const auto wants = [&](Command::Kind what, Cell target) {
        offered.What = what;
        offered.Target = target;
        return chooser.Wants(offered);
    };
    if (chooser.Wants(offered)) chooser.Take(offered);
    // What the battle room will carry out, judged as the screens judge it: with the walk planned.
    const CommandCheck check(hero->Battle().PVE(), hero->Team);
    // Copied into the offer's own room, once a check wants it.
    bool planned = false;
    const auto plan = [&]() -> const std::optional<Path>& {
        static const std::optional<Path> standing;
        if (walked.empty()) return standing;
        if (!planned) {
            if (!plannedWalk) plannedWalk.emplace();
            plannedWalk->assign(walked.begin(), walked.end());
            planned = true;
        }
        return plannedWalk;
    };

    if (!foes.empty() && chooser.MayWantAttacks(offered, foes)) {
        reachable.clear();
        for (const Cell foe : foes) {
            if (hero->InAttackRange(stand.X, stand.Y, foe.X, foe.Y)) reachable.push_back(foe);
        }
        AllowedInOrder attackable(allowed);
        for (std::size_t at = 0; at < reachable.size(); ++at) {
            if (!wants(Attack, reachable[at])) continue;
            const auto checkAttacks = [&](std::span<const Cell> rest) {
                check.AttacksAfter(hero, rest, plan(), allowed);
            };
            if (attackable.Allows(reachable, at, checkAttacks)) chooser.Take(offered);
        }
    }

    if (!skill) return;
    // Whether the hero can pay depends only on the cards that the walk spends: asked once for each length, and only
    // when a cast is wanted.
    const auto steps = static_cast<std::size_t>(StepsOf(walked));
    if (canPayAfter.size() <= steps) canPayAfter.resize(steps + 1);
    std::optional<bool>& known = canPayAfter[steps];
    const auto pays = [&] {
        if (!known) known = CanPayAfter(*hero, *skill, walked);
        return *known;
    };
    if (!aimed) {
        if (wants(Cast, {}) && pays() && check.FireActiveSkill(hero, skill, plan())) chooser.Take(offered);
        return;
    }
    // A chooser does not come to want what it did not want before, so only these need to be tried, with the hero
    // put where the walk ends once for all of them.
    offered.What = CastAt;
    cells.clear();
    const std::span<const Cell> wanted = chooser.WantsCastsAt(offered, cells);
    // Either may make the other needless, and which goes first is only a matter of cost: paying, once for each
    // length, costs about as much as finding the targets among a dozen cells.
    if (wanted.empty() || (known && !*known)) return;
    if (wanted.size() > CellsTestedBeforePaying && !pays()) return;
    SkillTargetsFrom(*hero, {ranged, targetFilter, tileFilter}, stand, wanted, aimable);
    if (aimable.empty() || !pays()) return;
    AllowedInOrder castable(allowed);
    for (std::size_t at = 0; at < aimable.size(); ++at) {
        if (!wants(CastAt, aimable[at])) continue;
        const auto checkCasts = [&](std::span<const Cell> rest) {
            // The cells left were tested for range and by the skill as `AimFrom` tests them, with the hero where the
            // walk ends: what is left to judge of each is the same for all, and judged once.
            allowed.clear();
            if (!check.CastAtAfter(hero, skill, plan())) return;
            const BattleMap& map = hero->Map();
            for (const Cell cell : rest) {
                if (map.InArea(cell.X, cell.Y)) allowed.push_back(cell);
            }
        };
        if (castable.Allows(aimable, at, checkCasts)) chooser.Take(offered);
    }
}

std::vector<Command> CommandsAfter(Hero& hero, const Path& walk) {
    using enum Command::Kind;
    const Cell stand = EndOf(hero, walk);
    const BattleMap& map = hero.Map();
    std::vector<Command> commands{{walk.empty() ? Idle : Move, &hero, walk}};
    // What the battle room will carry out, judged as the screens judge it: with the walk planned.
    const CommandCheck check(hero.Battle().PVE(), hero.Team);
    const std::optional<Path> planned = walk.empty() ? std::nullopt : std::optional(walk);

    if (hero.CanAttack()) {
        map.ForeachObjs<Warrior>([&](int x, int y, Warrior* unit) {
            if (unit->Team == hero.Team || map.GetAt(x, y) != unit) return;
            if (hero.InAttackRange(stand.X, stand.Y, x, y) && check.Attack(&hero, {x, y}, planned))
                commands.push_back({Attack, &hero, walk, {x, y}});
        });
    }

    ActiveSkill* skill = hero.GetDefaultActiveSkill();
    if (!skill || !hero.CanFireSkill() || !CanPayAfter(hero, *skill, walk)) return commands;
    if (!Is<ISkillWithPosSel>(skill)) {
        if (check.FireActiveSkill(&hero, skill, planned)) commands.push_back({Cast, &hero, walk});
        return commands;
    }
    std::vector<Cell> cells;
    FC::For2(map.Width, map.Height, [&](int x, int y) { cells.push_back({x, y}); });
    std::vector<Cell> aimable;
    SkillTargetsOnScreen(hero, *skill, stand, cells, aimable);
    for (const Cell cell : aimable) {
        if (check.FireActiveSkillAt(&hero, skill, cell, planned)) commands.push_back({CastAt, &hero, walk, cell});
    }
    return commands;
}

std::optional<int> FreeStashSlot(const BattlePVE& battle) {
    if (battle.AvailableCards.empty()) return std::nullopt;
    for (int slot = 0; slot < std::min<int>(battle.StashedNum, std::ssize(battle.StashedCards)); ++slot) {
        if (!battle.StashedCards.at(slot)) return slot;
    }
    return std::nullopt;
}

std::vector<ItemOnMap*> UsableItems(BattlePVE& battle) {
    std::vector<ItemOnMap*> items;
    if (!battle.EnoughCardUsage()) return items;
    battle.Map().ForeachObjs<ItemOnMap>([&](int, int, ItemOnMap* item) { items.push_back(item); });
    return items;
}

} // namespace Quorin::Sim
