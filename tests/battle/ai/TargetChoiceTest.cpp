/*
 * Pins down how AI units decide who acts first, whom to strike and from which cell.
 * FindTargetsReachable yields the candidates, each with a cell to strike from, and FindPriorTarget
 * picks one of them by score; on random boards the candidates are held against a plain search
 * towards every enemy. Several expectations rest on ties that go to the first candidate, so the
 * order in which units are added or listed matters.
 */
#include "battle/ai/TargetChoice.h"

#include "battle/ai/AIUtils.h"
#include "battle/ai/Positioning.h"
#include "framework/random/SRandom.h"
#include "support/battle/Skirmish.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using namespace AIUtils;
using testing::ElementsAre;

class TargetChoice : public BattleTest {
protected:
    std::string ActingOrder() {
        std::vector<WarriorAI*> ais = Battle().AIs(Teams::Enemy);
        Resort(ais);
        std::string order;
        for (const WarriorAI* ai : ais) order += ai->Owner->ID;
        return order;
    }
};

TEST_F(TargetChoice, TheRangedSlowAndWeakActFirst) {
    AddEnemy({.Named = "A", .HP = 50, .ATK = 30, .MoveRange = 2, .AI = "Dumb"});
    AddEnemy({.Named = "B", .HP = 80, .ATK = 10, .POW = 30, .Range = Distances{2, 3}, .MoveRange = 1, .AI = "Dumb"});
    AddEnemy({.Named = "C", .HP = 20, .ATK = 10, .MoveRange = 0, .AI = "Dumb"});
    EXPECT_EQ(ActingOrder(), "CBA");
}

TEST_F(TargetChoice, EqualActingScoresComeOutAsTheExchangeSortLeavesThem) {
    AddEnemy({.Named = "A", .HP = 30, .ATK = 30, .MoveRange = 1, .AI = "Dumb"}); // 3 + 2 + 4 + 2
    AddEnemy({.Named = "B", .HP = 20, .ATK = 20, .MoveRange = 2, .AI = "Dumb"}); // 3 + 4 + 3 + 1
    AddEnemy({.Named = "C", .HP = 10, .ATK = 10, .MoveRange = 0, .AI = "Dumb"});
    // A and B both score 11. The sort brings C to the front by swapping it with A, which so lands
    // behind B; a stable sort would give CAB.
    EXPECT_EQ(ActingOrder(), "CBA");
}

TEST_F(TargetChoice, ReachIsMoveRangePlusAttackRangeAlongTheDirectPath) {
    // The archer hits at exactly 2 cells and walks 3, so it reaches 5. The hero at (4, 5) is 6
    // away and drops out, while the one at (5, 2) is struck without a step.
    const Unit archer = AddEnemy({.At = Cell{5, 0}, .Range = Distances{2}, .MoveRange = 3});
    const Unit edge = AddHero({.At = Cell{0, 0}});
    AddHero({.At = Cell{4, 5}});
    const Unit near = AddHero({.At = Cell{5, 2}});
    // Only 4 away, so the archer stops after two steps at (7, 0): any closer and the hero would be
    // inside its range.
    const Unit overshot = AddHero({.At = Cell{9, 0}});

    std::vector<std::pair<Warrior*, Cell>> found;
    for (const auto& [candidate, stand] : FindTargetsReachable(archer)) found.emplace_back(candidate.Target, stand);
    EXPECT_THAT(found, ElementsAre(std::pair(edge.Get(), Cell{2, 0}), std::pair(near.Get(), Cell{5, 0}),
                                   std::pair(overshot.Get(), Cell{7, 0})));

    archer->MoveRange = 0;
    EXPECT_EQ(FindTargetsReachable(archer).size(), 1u);
}

// Searches are spared where a bound tells their answer: a target out of reach, or in range from no cell the unit can
// get to within its steps. Crowded boards, teammates and obstacles in the way, against every enemy searched.
TEST_F(TargetChoice, APlaceToStrikeFromIsTheOneThatSearchingTowardsEveryEnemyFinds) {
    const std::vector<Distances> ranges{{1}, {2}, {1, 2}, {2, 3}, {3}};
    // The rule without shortcuts: a path is searched towards each enemy, and the cell taken is the
    // last one on it that has the enemy in range.
    const auto searched = [](const Warrior* unit) {
        std::vector<std::pair<Warrior*, Cell>> found;
        unit->Map().ForeachObjs<Warrior>([&](int x, int y, Warrior* enemy) {
            if (enemy->Team == unit->Team) return;
            const Cell from = unit->Pos();
            if (unit->InAttackRange(from.X, from.Y, x, y)) {
                found.emplace_back(enemy, from);
                return;
            }
            // Checked after the range, since a unit that cannot walk can still strike from where
            // it stands.
            if (StepsAvailable(unit) <= 0) return;
            const Path path = PathTo(unit, {x, y});
            // A path is a flat run of x, y pairs, so the way back goes by two and stops before the
            // unsigned index could wrap.
            for (std::size_t end = path.size(); end >= 2; end -= 2) {
                if (unit->InAttackRange(path[end - 2], path[end - 1], x, y)) {
                    found.emplace_back(enemy, Cell{path[end - 2], path[end - 1]});
                    return;
                }
            }
        });
        return found;
    };
    SRandom dice(20261230);
    int stands = 0;
    for (int board = 0; board < 1000; ++board) {
        Reset();
        const auto freeCell = [&] {
            for (;;) {
                const Cell cell{dice.Next(10), dice.Next(6)};
                if (!Battle().Map().OccupantAt(cell.X, cell.Y)) return cell;
            }
        };
        const Unit unit = AddEnemy(
            {.At = freeCell(), .Range = ranges[static_cast<std::size_t>(dice.Next(5))], .MoveRange = dice.Next(5)});
        const int teammates = dice.Next(7);
        for (int i = 0; i < teammates; ++i) AddEnemy({.At = freeCell()});
        const int rivals = 1 + dice.Next(4);
        for (int i = 0; i < rivals; ++i) AddAlly({.At = freeCell()});
        const int obstacles = dice.Next(18);
        for (int i = 0; i < obstacles; ++i) SetTile(freeCell(), TileType::Obstacle);

        std::vector<std::pair<Warrior*, Cell>> found;
        for (const auto& [candidate, stand] : FindTargetsReachable(unit)) found.emplace_back(candidate.Target, stand);
        ASSERT_EQ(found, searched(unit)) << "board " << board;
        stands += static_cast<int>(found.size());
    }
    // Two empty lists match as well, so this count shows that the boards put the rule to work.
    EXPECT_GT(stands, 500) << "many boards should have a place to strike from";
}

TEST_F(TargetChoice, ABigEnemyIsACandidateAtEachCellInReachAndTheFirstOfThemIsChosen) {
    // Of the boss's cells, (3, 1), (3, 2) and (4, 1) lie 1, 2 and 2 away, so the boss is listed
    // three times.
    const Unit ally = AddAlly({.At = Cell{2, 1}, .Range = Distances{1, 2}, .MoveRange = 0});
    const auto boss = AddBoss(); // covers (3, 1) to (4, 2); (4, 2) is 3 cells away

    Targets candidates;
    for (const auto& [candidate, stand] : FindTargetsReachable(ally)) {
        EXPECT_EQ(stand, (Cell{2, 1}));
        candidates.push_back(candidate);
    }
    EXPECT_THAT(candidates,
                ElementsAre(TargetInfo{boss.Get(), 3, 1}, TargetInfo{boss.Get(), 3, 2}, TargetInfo{boss.Get(), 4, 1}));
    EXPECT_EQ(FindPriorTarget(ally, candidates), (TargetInfo{boss.Get(), 3, 1}));
}

TEST_F(TargetChoice, ScoresKindLethalityShieldFrailtyAndCounter) {
    const Unit monster = AddEnemy({.ATK = 10, .POW = 30});
    const Unit counters = AddHero({.HP = 40, .Counters = true});
    const Unit lethal = AddHero({.HP = 20, .ES = 10, .Counters = true});
    const Unit vendor = AddAlly({.Named = "Vendor", .HP = 500});
    const Targets ranking{lethal->AsTarget(), counters->AsTarget(), vendor->AsTarget()};

    // The terms are kind, lethality, shield, place in the ranking and counter. This hero has no
    // shield, ranks second and strikes back, which makes 5 + 0 + 2 + 4 + 0 = 11.
    EXPECT_EQ(GetTargetPriorityScore(monster, counters, ranking), 5 + 0 + 2 + 4 + 0);
    // 20 health and 10 shield count as lethal and bring 10. This hero counters too, yet it gets
    // the same 2 as the vendor, which does not.
    EXPECT_EQ(GetTargetPriorityScore(monster, lethal, ranking), 5 + 10 + 0 + 5 + 2);
    EXPECT_EQ(GetTargetPriorityScore(monster, vendor, ranking), 10 + 0 + 2 + 3 + 2);
}

TEST_F(TargetChoice, SoftnessAndMildnessTipTheChoiceAndTiesGoToTheFirst) {
    // A magic attacker weighs RES, so the 90 armour of the second hero does not make it the harder
    // target.
    const Unit monster = AddEnemy({.AttackType = "magic"});
    const Unit first = AddHero({.HP = 500, .ATK = 100, .ARM = 0, .RES = 10});
    const Unit second = AddHero({.HP = 600, .ATK = 101, .ARM = 90, .RES = 5});
    const auto chosen = [&] { return FindPriorTarget(monster, {first->AsTarget(), second->AsTarget()})->Target; };

    // The first is the frailer (+1) and the milder (+1), the second the softer (+2).
    EXPECT_EQ(chosen(), first.Get());
    second->ATK = 99;
    EXPECT_EQ(chosen(), second.Get());
    // Equal softness leaves each hero one point ahead, the first for frailty and the second for
    // mildness, and the tie goes to the first.
    second->RES = 10;
    EXPECT_EQ(chosen(), first.Get());
    EXPECT_FALSE(FindPriorTarget(monster, {}));
}

TEST_F(TargetChoice, SearchesBreakTiesOneMeasureAtATime) {
    // The rows show which measure comes before which. With less health, 49 beats 50 although
    // shield and armour are both higher; in the shielded row, 1 point of shield settles the search
    // for the weakest before armour is looked at.
    const struct {
        const char* Why;
        UnitSetup Second;
        bool NearestEnemy, NearestTeammate, Weakest;
    } cases[] = {
        {"all equal", {.HP = 50, .ARM = 10}, false, false, false},
        {"nearer", {.At = Cell{5, 3}, .HP = 50, .ARM = 10}, true, true, false},
        {"less health", {.HP = 49, .ES = 9, .ARM = 90}, true, false, true},
        {"more health", {.HP = 51, .ARM = 0}, false, true, false},
        {"shielded and soft", {.HP = 50, .ES = 1, .ATK = 200, .ARM = 0}, true, false, false},
        {"soft only to steel", {.HP = 50, .ATK = 1, .ARM = 0, .RES = 40}, false, true, true},
        {"mild", {.HP = 50, .ATK = 99, .ARM = 10}, true, false, false},
        {"fierce", {.HP = 50, .ATK = 101, .ARM = 10}, false, true, false},
    };
    // A copy, because the default cell is filled in below. At (7, 2) the second hero is 2 cells
    // from the seeker, just like the first, so distance decides nothing there.
    for (auto picksSecond : cases) {
        SCOPED_TRACE(picksSecond.Why);
        Reset();
        const Unit seeker = AddEnemy({.At = Cell{5, 2}});
        Warrior* first = AddHero({.At = Cell{3, 2}, .HP = 50, .ARM = 10});
        picksSecond.Second.At = picksSecond.Second.At.value_or(Cell{7, 2});
        Warrior* second = AddHero(picksSecond.Second);

        EXPECT_EQ(FindTheNearestEnemy(seeker), picksSecond.NearestEnemy ? second : first);
        EXPECT_EQ(FindTheWeakestTarget(seeker), (picksSecond.Weakest ? second : first)->AsTarget());
        EXPECT_EQ(FindTheNearestTeammate(seeker), nullptr);
        seeker->Team = Teams::Player;
        EXPECT_EQ(FindTheNearestTeammate(seeker), picksSecond.NearestTeammate ? second : first);
        EXPECT_EQ(FindTheNearestEnemy(seeker), nullptr);
    }
}

TEST_F(TargetChoice, NeighbourSearchesSeeTheRingOnlyAndThreatsOfAnyTeam) {
    Warrior* centre = AddEnemy({.At = Cell{1, 1}});
    Warrior* inside = AddEnemy({.At = Cell{2, 1}});
    Warrior* top = AddEnemy({.At = Cell{1, 3}});
    Warrior* side = AddEnemy({.At = Cell{3, 3}});
    Warrior* archer = AddHero({.At = Cell{3, 1}, .Range = Distances{2}});

    // The ring is square: (3, 3) is on it at two columns and two rows, while (2, 1) lies inside
    // and is left out.
    EXPECT_THAT(CheckTeammateInDistance(centre, 2), ElementsAre(side, top));
    // A threat is a unit whose own range covers the centre: the teammate next to it counts, the
    // one two cells off at (1, 3) does not.
    EXPECT_THAT(CheckThreatenedEnemies(centre), ElementsAre(inside, archer));
}

TEST_F(TargetChoice, AStandCellGainsFromEnemiesThatStrikeBack) {
    const Unit attacker = AddEnemy({.At = Cell{5, 2}, .Counters = true});
    Warrior* plain = AddHero({.At = Cell{0, 0}, .ATK = 1});
    Warrior* counters = AddHero({.At = Cell{4, 2}, .ARM = 10, .Counters = true});
    Warrior* archer = AddHero({.At = Cell{9, 5}, .ARM = 10, .Range = Distances{2}});
    const auto choice = [&](std::vector<StandCell> cells) { return CheckoutAttackingPosition(attacker, cells); };
    // Both cells are out of every enemy's range, so between them only the enemies listed with each
    // cell make a difference.
    const Cell a{7, 0};
    const Cell b{8, 0};

    EXPECT_EQ(choice({}), attacker->Pos());
    EXPECT_EQ(choice({{a, {plain}}, {b, {plain, archer}}}), a);
    EXPECT_EQ(choice({{a, {plain}}, {b, {plain, counters}}}), b);
    EXPECT_EQ(choice({{a, {counters}}, {b, {plain}}}), b) << "soft and mild: 3 against 2";
    // Counted once per enemy, the plain pair would come to 6 against 4 and win.
    EXPECT_EQ(choice({{a, {counters, counters}}, {b, {plain, plain}}}), a) << "the bonus counts once";

    attacker->AttackRange = {1, 2};
    EXPECT_EQ(choice({{a, {archer}}, {b, {plain}}}), b) << "melee enemies are worth more";
    EXPECT_EQ(choice({{a, {plain}}, {b, {counters}}}), b);
    EXPECT_EQ(choice({{{9, 3}, {archer}}, {b, {archer}}}), b) << "under fire that it cannot return";
    EXPECT_EQ(choice({{a, {counters}}, {{4, 3}, {counters}}}), (Cell{4, 3})) << "under fire that it can";

    plain->AttackRange.clear();
    EXPECT_EQ(choice({{a, {plain}}, {b, {archer}}}), a) << "a unit without a range is no melee enemy";
    // Asked directly, an empty range is an error that names the unit, whereas the choice above has
    // to get by without one.
    EXPECT_EQ(FailureOf([&] { IsCloseAttack(plain); }), "attack range is null for: " + plain->ID);
}

} // namespace
} // namespace Quorin
