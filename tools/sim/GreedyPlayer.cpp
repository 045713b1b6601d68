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

/// How many steps each cell is from the nearest goal, over ground that the hero can stand on and whoever is in the way.
class DistanceField {
public:
    DistanceField(const Hero& hero, std::vector<Cell> goals) : map(hero.Map()), steps(map.Width * map.Height, Far) {
        for (const Cell goal : goals) At(goal) = 0;
        for (std::size_t next = 0; next < goals.size(); ++next) {
            const Cell from = goals[next];
            FC::ObliqueSquareFor(from.X, from.Y, 1, [&](int x, int y) {
                if (!map.InArea(x, y) || At({x, y}) != Far) return;
                if (!map.GetAt(x, y) && !map.WalkableAt(x, y, hero.StandableTiles)) return;
                At({x, y}) = At(from) + 1;
                goals.push_back({x, y});
            });
        }
    }

    int& At(Cell cell) { return steps[cell.X * map.Height + cell.Y]; }

private:
    const BattleMap& map;
    std::vector<int> steps;
};

bool HandHolds(const BattleCards& hand, const CardPattern& pattern) {
    return std::ranges::all_of(
        pattern, [&](std::string_view card) { return CountCards(hand, card) >= std::ranges::count(pattern, card); });
}

/// Weighs one hero's commands.
class Judge {
public:
    Judge(Hero& hero, bool othersNeedCards)
        : hero(hero), battle(hero.Battle().PVE()), toGoal(hero, Goals(hero)), stepCost(othersNeedCards ? 3 : -2) {
        const PatternSkill* skill = hero.PatternSkill();
        if (skill && HandHolds(battle.AvailableCards, skill->CardsPattern())) {
            PatternSteps = static_cast<int>(skill->CardsPattern().size());
        }
    }

    /// Zero unless the hand can be sorted into the hero's pattern.
    int PatternSteps = 0;

    bool WalksPattern(const Command& command) const {
        return PatternSteps > 0 && StepsOf(command.Walk) >= PatternSteps;
    }

    int Worth(const Command& command) {
        const Cell end = EndOf(hero, command.Walk);
        const int closer = toGoal.At(hero.Pos()) - toGoal.At(end);
        if (battle.IsEscapeBattle()) return 100 * closer + (command.What == Kind::Attack ? 10 : 0);

        const int action = ActionWorth(command, end);
        const bool needsTarget = Is<PatternSkillWithAttackTarget>(hero.PatternSkill());
        const bool patternPays = WalksPattern(command) && (!needsTarget || command.What == Kind::Attack);
        return (action != 0 ? action : WorthOfAStepCloser * closer) + (patternPays ? PatternWorth : 0) -
               stepCost * StepsOf(command.Walk);
    }

private:
    static std::vector<Cell> Goals(const Hero& hero) {
        std::vector<Cell> goals;
        const bool flees = hero.Battle().IsEscapeBattle();
        hero.Map().ForeachObjs([&](int x, int y, BattleMapObj* obj) {
            const auto* unit = As<Warrior>(obj);
            if (flees ? Is<EscapePort>(obj) : unit && unit->Team != hero.Team) goals.push_back({x, y});
        });
        if (flees || FC::Contains(hero.AttackRange, 1)) return goals;
        return CellsInRangeOf(hero, goals);
    }

    /// A hero that cannot strike a neighbour closes in to where its range reaches a foe, not to the foe itself: next
    /// to it, it would have to step back first, and a hero that may not attack after walking would lose a turn.
    static std::vector<Cell> CellsInRangeOf(const Hero& hero, const std::vector<Cell>& foes) {
        const BattleMap& map = hero.Map();
        std::vector<Cell> cells;
        FC::For2(map.Width, map.Height, [&](int x, int y) {
            const bool free = Cell{x, y} == hero.Pos() || map.WalkableAt(x, y, hero.StandableTiles);
            const auto reaches = [&](Cell foe) { return hero.InAttackRange(x, y, foe.X, foe.Y); };
            if (free && std::ranges::any_of(foes, reaches)) cells.push_back({x, y});
        });
        return cells.empty() ? foes : cells;
    }

    int BlowWorth(const Warrior& foe) const {
        const int damage =
            hero.BasicAttackValue() * 100 / (100 + std::max(foe.GetEstimatedDefence(hero.AttackType), 0));
        const int focus = (100 - foe.HPPercent()) / 5;
        return std::max(damage, 1) + focus + (damage >= foe.HP + foe.ES ? KillWorth : 0);
    }

    /// For skills whose effect the beginner does not work out: they are worth casting in the thick of it.
    int WorthNear(Cell cell) const {
        int foes = 0;
        for (const TargetInfo& foe : hero.GetAllEnemyTargets()) {
            foes += foe.Target->MinDist(cell.X, cell.Y) <= 2 ? 1 : 0;
        }
        const bool energyToSpare = battle.Energy >= battle.MaxEnergy * 3 / 4;
        return foes == 0 ? -Far : SkillWorth * std::min(foes, 3) + (energyToSpare ? SkillWorth : 0);
    }

    int ActionWorth(const Command& command, Cell end) const {
        if (command.What == Kind::Cast) return WorthNear(end);
        if (command.What != Kind::Attack && command.What != Kind::CastAt) return 0;

        const Warrior* target = command.Target == end ? &hero : battle.Map().GetAt(command.Target.X, command.Target.Y);
        if (command.What == Kind::Attack) return BlowWorth(*target);
        if (!target) return WorthNear(command.Target);
        return target->Team == hero.Team ? 90 - target->HPPercent() : BlowWorth(*target) + SkillWorth;
    }

    Hero& hero;
    BattlePVE& battle;
    DistanceField toGoal;
    /// Cards are shared, but the last hero to act gains by spending what is left.
    int stepCost;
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

    const std::vector<Hero*> ready = ReadyHeroes(battle);
    if (ready.empty()) return KeepACard(battle).value_or(Command());
    Command best;
    int bestWorth = std::numeric_limits<int>::min();
    for (Hero* hero : ready) {
        Judge judge(*hero, ready.size() > 1);
        std::vector<Path> walks = ShortestWalks(*hero);
        if (judge.PatternSteps > 0) std::ranges::move(WalksOfLength(*hero, judge.PatternSteps), back_inserter(walks));

        for (const Path& walk : walks) {
            for (const Command& command : CommandsAfter(*hero, walk)) {
                const int worth = judge.Worth(command);
                if (worth <= bestWorth) continue;
                bestWorth = worth;
                const bool sortFirst = judge.WalksPattern(command) && !PatternIsInFront(*hero, StepsOf(walk));
                best = sortFirst ? Command{Kind::SortCards, hero} : command;
            }
        }
    }
    return best;
}

} // namespace Quorin::Sim
