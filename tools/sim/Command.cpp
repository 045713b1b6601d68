#include "sim/Command.h"

#include "battle/map/ItemOnMap.h"
#include "battle/messages/BattlePVERoomClient.h"
#include "battle/messages/CommandCheck.h"
#include "framework/FC.h"

namespace Quorin::Sim {
namespace {

constexpr std::array<Cell, 4> Directions{{{1, 0}, {0, 1}, {0, -1}, {-1, 0}}};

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
    BattlePVE& battle = hero.Battle().PVE();
    int energy = battle.Energy;
    for (int i = 0; i < StepsOf(walk); ++i)
        energy += battle.EstimatedAddENOnCardConsume(battle.AvailableCards.at(i), &hero);
    return battle.IfSkillCanFire(&hero, &skill, BattlePVE::Estimate{std::min(energy, battle.MaxEnergy), hero.HP});
}

/// Skills judge their targets from where the hero stands, so like the screen this puts it at the walk's end meanwhile.
std::vector<Cell> SkillTargetsFrom(Hero& hero, const ActiveSkill& skill, Cell stand) {
    const auto* ranged = As<ISkillWithRange>(&skill);
    const auto* targets = As<ISkillWithTargetFilter>(&skill);
    const auto* tiles = As<ISkillWithTileFiter>(&skill);
    const BattleMap& map = hero.Map();
    const Cell home = hero.Pos();

    std::vector<Cell> cells;
    hero.Battle().MoveWarroirs(&hero, stand.X, stand.Y);
    FC::For2(map.Width, map.Height, [&](int x, int y) {
        if (ranged && !hero.InAttackRange(x, y, nullptr, &ranged->Range)) return;
        if (targets && !targets->TargetFilter(map.GetAt<BattleMapObj>(x, y))) return;
        if (!tiles || tiles->TileFilter(x, y, map.Tiles(x, y))) cells.push_back({x, y});
    });
    hero.Battle().MoveWarroirs(&hero, home.X, home.Y);
    return cells;
}

} // namespace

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
    return battle.Map().GetAllHerosOfTeam(
        Teams::Player, [](Warrior* hero) { return hero->CanAttack() || hero->CanMove() || hero->CanFireSkill(); });
}

std::vector<Path> ShortestWalks(Hero& hero) {
    std::vector<Path> walks(1);
    if (!hero.CanMove()) return walks;
    // Whether each cell has been reached, by column; the walks are found breadth first, so the first is the shortest.
    const BattleMap& map = hero.Map();
    std::vector<bool> reached(static_cast<std::size_t>(map.Width * map.Height));
    for (std::size_t next = 0; next < walks.size() && StepsOf(walks[next]) < hero.MoveRange; ++next) {
        ForEachNextStep(hero, walks[next], [&](Cell to) {
            if (!map.InArea(to.X, to.Y)) return;
            const auto cell =
                static_cast<std::size_t>(to.X) * static_cast<std::size_t>(map.Height) + static_cast<std::size_t>(to.Y);
            if (reached[cell]) return;
            reached[cell] = true;
            walks.push_back(Extended(walks[next], to));
        });
    }
    KeepThoseEndingOnFreeCells(hero, walks);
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

Cell EndOf(const Hero& hero, const Path& walk) {
    return walk.empty() ? hero.Pos() : Cell{walk[walk.size() - 2], walk.back()};
}

int StepsOf(const Path& walk) {
    return static_cast<int>(walk.size() / 2);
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
    for (const Cell cell : SkillTargetsFrom(hero, *skill, stand)) {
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
