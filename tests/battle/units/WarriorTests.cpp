/*
 * Checks battle units for derived values, distances, the order in which cells and targets are
 * visited, and rune slots. A test puts units on the fixture's map through AddHero, AddEnemy,
 * AddBoss and AddPart, or builds a bare Warrior, and compares what the unit's queries return.
 * Expected lists are compared in order, so a change in visiting order fails here even when the
 * same cells are found. A boss in these tests covers four cells: its anchor, the one to the right,
 * and the two with Y one lower.
 */
#include "battle/RulesTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using CellList = std::vector<Cell>;
using Units = RulesTest;

class CountingRune final : public Rune {
public:
    using Rune::Rune;
    int Undone = 0;
    void OnPreparingBattle() override {}
    void OnUndoEffect() override { ++Undone; }
};

/// Writes "+slot" when it acts and "-slot" when it is undone.
class LoggingRune final : public Rune {
public:
    LoggingRune(int slotIndex, std::string& log) : Rune(slotIndex), log(log) {}
    void OnPreparingBattle() override { log += "+" + std::to_string(SlotIndex); }
    void OnUndoEffect() override { log += "-" + std::to_string(SlotIndex); }

private:
    // Held by reference: the string has to outlive the last prepare or undo call on the rune.
    std::string& log;
};

TEST_F(Units, DerivedValuesTruncate) {
    Warrior unit(nullptr);
    unit.ATK = 100, unit.ATKInc = 15, unit.POW = 41, unit.ARM = 10, unit.RES = 25;
    // The numbers fit ATK raised by 15 percent to 115 and fractions cut at the end: physic 115 +
    // 20.5 = 135.5 gives 135, magic 57.5 + 41 = 98.5 gives 98, chaos 57.5 + 20.5 gives 78. Cutting
    // the halves first would make chaos 77. Its defence is the mean of 10 and 25, 17.5, cut to 17.
    const std::tuple<std::string, int, int> types[] = {{"physic", 135, 10}, {"magic", 98, 25}, {"chaos", 78, 17}};
    for (const auto& [type, attack, defence] : types) {
        unit.AttackType = type;
        EXPECT_EQ(unit.BasicAttackValue(), attack) << type;
        EXPECT_EQ(unit.GetEstimatedDefence(type), defence) << type;
    }
    unit.AttackType = "sonic";
    EXPECT_EQ(FailureOf([&] { unit.BasicAttackValue(); }), "unknown attacking type: sonic");

    EXPECT_EQ(unit.HPPercent(), 0);
    unit.MaxHP = 1000;
    // Cut to whole percent, 309 of 1000 is 30 and 310 is 31, and low life ends between them. A
    // unit at 0 does not count as low.
    for (const auto& [hp, low] : {std::pair(309, true), {310, false}, {0, false}}) {
        unit.HP = hp;
        EXPECT_EQ(unit.LowLifeInternal(), low) << hp;
    }
}

TEST_F(Units, EachActionHasItsOwnVeto) {
    const Unit enemy = AddEnemy({.MoveRange = 0});
    Watch(&BattlePVE::BeforeReady2FireSkill, [](Warrior*, bool& can) { can = false; });
    // Permission from the handler does not help a unit whose move range is 0, while the attack,
    // which no handler here touches, stays allowed.
    Watch(&BattlePVE::BeforeReady2Move, [](Warrior*, bool& can) { can = true; });
    EXPECT_EQ(std::tuple(enemy->CanMove(), enemy->CanAttack(), enemy->CanFireSkill()), std::tuple(false, true, false));
}

TEST_F(Units, DistancesToAndFromABossUseItsNearestCell) {
    const Unit boss = AddBoss({.At = {{3, 4}}});
    const Unit hero = AddHero({.Named = "Scout", .At = {{7, 2}}});
    Cell nearest;
    EXPECT_EQ(boss->MinDist(hero, &nearest), 4);
    EXPECT_EQ(nearest, (Cell{4, 3}));
    // The cell reported belongs to the unit that measures, so here it is the hero's own, and above
    // it is the boss's (4, 3), 3 + 1 steps from (7, 2).
    EXPECT_EQ(hero->MinDist(boss, &nearest), 4);
    EXPECT_EQ(nearest, (Cell{7, 2}));
    EXPECT_EQ(boss->MinDist(4, 3), 0);
    EXPECT_TRUE(boss->InAttackRange(5, 3));
    EXPECT_FALSE(boss->InAttackRange(5, 2));

    Map().RemoveObj(hero);
    EXPECT_EQ(FailureOf([&] { boss->MinDist(hero); }), "the target: Scout is not on the map");
    EXPECT_EQ(FailureOf([&] { boss->InAttackRange(hero); }), "the target: Scout is not on the map");
}

TEST_F(Units, ABossIsMeasuredFromItsNearestBodyCell) {
    BossNpc* boss = AddBoss({.At = {{3, 4}}});
    // The MinDist with four coordinates measures as if the boss stood at the given anchor. It
    // stays at (3, 4), yet from (5, 3) its body would cover (5, 2), which is 4 + 1 = 5 steps from
    // (1, 1).
    const struct {
        Cell Anchor, To;
        int Distance;
        Cell Nearest;
    } cases[] = {{{3, 4}, {7, 2}, 4, {4, 3}},
                 {{3, 4}, {3, 5}, 1, {3, 4}},
                 {{3, 4}, {4, 3}, 0, {4, 3}},
                 {{5, 3}, {4, 2}, 1, {5, 2}},
                 {{5, 3}, {1, 1}, 5, {5, 2}}};
    for (const auto& c : cases) {
        Cell nearest;
        EXPECT_EQ(boss->MinDist(c.Anchor.X, c.Anchor.Y, c.To.X, c.To.Y, &nearest), c.Distance) << c.To.X << c.To.Y;
        EXPECT_EQ(nearest, c.Nearest) << c.To.X << c.To.Y;
    }

    const Unit far = AddHero({.At = {{1, 4}}});
    Cell hit;
    EXPECT_FALSE(far->InAttackRange(boss, &hit));
    EXPECT_EQ(hit, NoCell);
    const Unit archer = AddHero({.At = {{1, 3}}, .Range = Distances{2, 3}});
    EXPECT_FALSE(archer->InAttackRange(far, &hit));
    EXPECT_EQ(hit, NoCell);
    EXPECT_TRUE(archer->InAttackRange(boss, &hit));
    // The hit is the anchor at distance 3, although the body cell (3, 3) is closer at distance 2.
    EXPECT_EQ(hit, (Cell{3, 4}));
}

TEST_F(Units, RangeIsExactAndAPartShieldsTheCellItLiesOn) {
    BossNpc* boss = AddBoss({.At = {{3, 4}}});
    const Unit hero = AddHero({.At = {{2, 4}}});
    const auto hit = [&](Distances range) {
        Cell cell;
        const bool inRange = hero->InAttackRange(boss, &cell, &range);
        EXPECT_EQ(inRange, cell != NoCell);
        return cell;
    };
    EXPECT_EQ(hit({1}), (Cell{3, 4}));
    EXPECT_EQ(hit({2, 3}), (Cell{3, 3}));
    // The body cells lie 1 to 3 steps from (2, 4), so a range of 4 reaches past them and hits
    // nothing.
    EXPECT_EQ(hit({4}), NoCell);
    // The part covers (3, 4), the one body cell at distance 1.
    AddPart(boss, 0, 0);
    EXPECT_EQ(hit({1}), NoCell);
}

// The enemy's walks try these cells in this order, and the first of equally good walks is taken.
TEST_F(Units, TheRingAroundAUnitGoesColumnByColumnTheLowerCellFirst) {
    CellList visited;
    const auto visit = [&](int x, int y) { visited.push_back({x, y}); };
    const auto ring = [&](Cell at, int range) {
        visited.clear();
        AddEnemy({.At = at})->ForAroundArea(range, visit);
        return visited;
    };
    EXPECT_EQ(ring({5, 3}, 2), (CellList{{3, 3}, {4, 2}, {4, 4}, {5, 1}, {5, 5}, {6, 2}, {6, 4}, {7, 3}}));
    EXPECT_EQ(ring({1, 0}, 2), (CellList{{0, 1}, {1, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(ring({9, 5}, 0), (CellList{{9, 5}}));
    // At range 11 from (0, 5), column 6 needs a Y of 0 or 10; the 10 is off the map and is dropped
    // without a gap in the list.
    EXPECT_EQ(ring({0, 5}, 11), (CellList{{6, 0}, {7, 1}, {8, 2}, {9, 3}}));
}

TEST_F(Units, SurroundingsAreVisitedInAFixedOrder) {
    Warrior* corner = AddHero({.At = {{0, 0}}});
    CellList visited;
    corner->ForAroundArea(1, [&](int x, int y) { visited.push_back({x, y}); });
    EXPECT_EQ(visited, (CellList{{0, 1}, {1, 0}}));
    // These are the two cells of the ring above in the opposite order, so the two walks cannot
    // share one loop without changing results.
    EXPECT_EQ(corner->GetAroundVacancy(1), (CellList{{1, 0}, {0, 1}}));

    BossNpc* boss = AddBoss({.At = {{3, 4}}});
    EXPECT_EQ(boss->GetAroundVacancy(1), (CellList{{2, 3}, {2, 4}, {3, 2}, {3, 5}, {4, 2}, {4, 5}, {5, 3}, {5, 4}}));

    Warrior* hero = AddHero({.At = {{2, 4}}});
    Warrior* mate = AddHero({.At = {{2, 3}}});
    EXPECT_EQ(hero->GetAroundTarget(1, nullptr, true, -1, 2), (Targets{{boss, 3, 4}, {mate, 2, 3}, {hero, 2, 2}}));
    // The boss is listed once for each of its cells inside the 3 by 3 square around (2, 4).
    EXPECT_EQ(hero->GetAreaTargets(hero->IsEnemy(), true), (Targets{{boss, 3, 3}, {boss, 3, 4}}));
    EXPECT_THAT(boss->GetAround(1), ElementsAre(mate, hero));
    EXPECT_THAT(boss->GetAround(1, boss->IsTeammate(), true), ElementsAre(boss, boss, boss, boss));
    EXPECT_THAT(hero->GetTeamMembers(false), ElementsAre(corner, mate));
    EXPECT_EQ(hero->GetAllEnemyTargets(), (Targets{{boss, 3, 3}}));
    EXPECT_THAT(WarriorEx::SortWarrior(boss->GetAllEnemies()), ElementsAre(corner, hero, mate));
}

TEST_F(Units, ABossLooksAtTheSquareAroundItsAnchorAndFindsItsOwnBody) {
    BossNpc* boss = AddBoss({.At = {{3, 4}}});
    BossPart* part = AddPart(boss, 1, -1);
    Warrior* hero = AddHero({.At = {{2, 5}}});
    // The part hides the body cell (4, 3), and the anchor in the centre is left out. The list of
    // objects below, asked for with true, has the boss a third time.
    EXPECT_EQ(boss->GetAreaTargets(), (Targets{{part, 4, 3}, {boss, 4, 4}, {hero, 2, 5}, {boss, 3, 3}}));
    EXPECT_EQ(boss->GetAreaTargets(boss->IsEnemy(), true), (Targets{{hero, 2, 5}}));
    EXPECT_THAT(boss->GetAreaObjs<Warrior>(nullptr, true), ElementsAre(part, boss, hero, boss, boss));
}

TEST_F(Units, SortingByEntryIsAnExchangeSort) {
    const auto sorted = [](std::vector<int> indices) {
        std::vector<std::unique_ptr<Warrior>> units;
        Warriors input;
        for (const int index : indices) {
            units.push_back(std::make_unique<Warrior>(nullptr));
            units.back()->AddIndex = index;
            input.push_back(units.back().get());
        }
        std::vector<std::size_t> order;
        for (const Warrior* unit : WarriorEx::SortWarrior(input)) {
            order.push_back(std::ranges::find(input, unit) - input.begin());
        }
        return order;
    };
    EXPECT_THAT(sorted({5, 2, 9, 2}), ElementsAre(1, 3, 0, 2));
    // The 2 in front is exchanged with the 1 at the end and so lands behind the other 2; a stable
    // sort would give 2, 0, 1.
    EXPECT_THAT(sorted({2, 2, 1}), ElementsAre(2, 1, 0)) << "equal indices may change places";
}

TEST_F(Units, ABodyCellUnderAPartIsNotVacant) {
    AddPart(AddBoss({.At = {{3, 4}}}), 0, 0);
    const Unit hero = AddHero({.At = {{2, 4}}});
    // (3, 4) passes the filter as well, but the part lies on it.
    EXPECT_EQ(hero->GetAroundVacancy(1, [](int, int y) { return y == 4; }), (CellList{{1, 4}}));
}

TEST_F(Units, ARuneTakesItsSlotFromWhateverHeldIt) {
    const Actor<Hero> hero = AddHero({.Named = "Enoch"});
    auto* first = Battle().Make<CountingRune>(1);
    auto* second = Battle().Make<CountingRune>(1);
    hero->AddRune(first);
    hero->AddRune(second);
    // Being pushed out of its slot does not undo a rune; of the two, RemoveAllRune later undoes
    // just the second.
    EXPECT_EQ(first->Undone, 0);
    EXPECT_THAT(hero->RuneState(), ElementsAre(false, true, false, false));
    EXPECT_THAT(hero->AllNonNullRunes(), ElementsAre(second));
    EXPECT_EQ(second->ID(), "EnochRune1");
    hero->RemoveAllRune();
    EXPECT_EQ(std::pair(first->Undone, second->Undone), std::pair(0, 1));
    EXPECT_THAT(hero->RuneState(), ElementsAre(false, false, false, false));
}

TEST_F(Units, RunesActAndAreUndoneFromTheFirstSlotOn) {
    const Actor<Hero> hero = AddHero({.Named = "Enoch"});
    std::string log;
    hero->AddRune(Battle().Make<LoggingRune>(3, log));
    hero->AddRune(Battle().Make<LoggingRune>(0, log));
    hero->Prepare4Battle();
    hero->RemoveAllRune();
    // Slot order decides, not the order of adding, and undoing runs forward too instead of in
    // reverse.
    EXPECT_EQ(log, "+0+3-0-3");
    EXPECT_THAT(hero->RuneState(), ElementsAre(false, false, false, false));
}

TEST_F(Units, ABossIsBeatenWhenNoFormHasHealthLeft) {
    BossNpc* boss = AddBoss();
    boss->State = "A";
    // The current form's health is read from HP, not from its entry: entries of 0 do not beat the
    // boss here, and further down HP 0 outweighs the 50 stored for A.
    boss->BossStates = {{"A", 0}, {"B", 0}};
    EXPECT_FALSE(boss->AllStatesDie());
    boss->HP = 0;
    boss->BossStates = {{"A", 50}, {"B", 0}};
    EXPECT_TRUE(boss->AllStatesDie());
    boss->BossStates["B"] = 1;
    EXPECT_FALSE(boss->AllStatesDie());
}

} // namespace
} // namespace Quorin
