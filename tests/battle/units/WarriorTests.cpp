#include "battle/RulesTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using CellList = std::vector<Cell>;
using Units = RulesTest;

TEST_F(Units, DerivedValuesTruncate) {
    Warrior unit(nullptr);
    unit.ATK = 100, unit.ATKInc = 15, unit.POW = 41, unit.ARM = 10, unit.RES = 25;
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
    for (const auto& [hp, low] : {std::pair(309, true), {310, false}, {0, false}}) {
        unit.HP = hp;
        EXPECT_EQ(unit.LowLifeInternal(), low) << hp;
    }
}

TEST_F(Units, EachActionHasItsOwnVeto) {
    const Unit enemy = AddEnemy({.MoveRange = 0});
    Watch(&BattlePVE::BeforeReady2FireSkill, [](Warrior*, bool& can) { can = false; });
    Watch(&BattlePVE::BeforeReady2Move, [](Warrior*, bool& can) { can = true; });
    EXPECT_EQ(std::tuple(enemy->CanMove(), enemy->CanAttack(), enemy->CanFireSkill()), std::tuple(false, true, false));
}

TEST_F(Units, DistancesToAndFromABossUseItsNearestCell) {
    const Unit boss = AddBoss({.At = {{3, 4}}});
    const Unit hero = AddHero({.Named = "Scout", .At = {{7, 2}}});
    Cell nearest;
    EXPECT_EQ(boss->MinDist(hero, &nearest), 4);
    EXPECT_EQ(nearest, (Cell{4, 3}));
    EXPECT_EQ(hero->MinDist(boss, &nearest), 4);
    EXPECT_EQ(nearest, (Cell{7, 2}));
    EXPECT_EQ(boss->MinDist(4, 3), 0);
    EXPECT_TRUE(boss->InAttackRange(5, 3));
    EXPECT_FALSE(boss->InAttackRange(5, 2));

    Map().RemoveObj(hero);
    EXPECT_EQ(FailureOf([&] { boss->MinDist(hero); }), "the target: Scout is not on the map");
    EXPECT_EQ(FailureOf([&] { boss->InAttackRange(hero); }), "the target: Scout is not on the map");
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
    EXPECT_EQ(hit({4}), NoCell);
    AddPart(boss, 0, 0);
    EXPECT_EQ(hit({1}), NoCell);
}

TEST_F(Units, SurroundingsAreVisitedInAFixedOrder) {
    Warrior* corner = AddHero({.At = {{0, 0}}});
    CellList visited;
    corner->ForAroundArea(1, [&](int x, int y) { visited.push_back({x, y}); });
    EXPECT_EQ(visited, (CellList{{0, 1}, {1, 0}}));
    EXPECT_EQ(corner->GetAroundVacancy(1), (CellList{{1, 0}, {0, 1}}));

    BossNpc* boss = AddBoss({.At = {{3, 4}}});
    EXPECT_EQ(boss->GetAroundVacancy(1), (CellList{{2, 3}, {2, 4}, {3, 2}, {3, 5}, {4, 2}, {4, 5}, {5, 3}, {5, 4}}));

    Warrior* hero = AddHero({.At = {{2, 4}}});
    Warrior* mate = AddHero({.At = {{2, 3}}});
    EXPECT_EQ(hero->GetAroundTarget(1, nullptr, true, -1, 2), (Targets{{boss, 3, 4}, {mate, 2, 3}, {hero, 2, 2}}));
    EXPECT_EQ(hero->GetAreaTargets(hero->IsEnemy(), true), (Targets{{boss, 3, 3}, {boss, 3, 4}}));
    EXPECT_THAT(boss->GetAround(1), ElementsAre(mate, hero));
    EXPECT_THAT(boss->GetAround(1, boss->IsTeammate(), true), ElementsAre(boss, boss, boss, boss));
    EXPECT_THAT(hero->GetTeamMembers(false), ElementsAre(corner, mate));
    EXPECT_EQ(hero->GetAllEnemyTargets(), (Targets{{boss, 3, 3}}));
    EXPECT_THAT(WarriorEx::SortWarrior(boss->GetAllEnemies()), ElementsAre(corner, hero, mate));
}

TEST_F(Units, ABodyCellUnderAPartIsNotVacant) {
    AddPart(AddBoss({.At = {{3, 4}}}), 0, 0);
    const Unit hero = AddHero({.At = {{2, 4}}});
    EXPECT_EQ(hero->GetAroundVacancy(1, [](int, int y) { return y == 4; }), (CellList{{1, 4}}));
}

TEST_F(Units, ABossIsBeatenWhenNoFormHasHealthLeft) {
    BossNpc* boss = AddBoss();
    boss->State = "A";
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
