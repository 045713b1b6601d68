#include "battle/ai/Behaviours.h"

#include "battle/ai/Positioning.h"
#include "skills/statuses/ControlStatuses.h"
#include "support/battle/Skirmish.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

class InertRune final : public Rune {
public:
    using Rune::Rune;
    void OnPreparingBattle() override {}
    void OnUndoEffect() override {}
};

class Behaviours : public BattleTest {
protected:
    Unit AddMonster(UnitSetup unit) {
        unit.AI = "NormalNpcMonster";
        return AddEnemy(unit);
    }

    void Provoke(Unit monster, Unit taunter) {
        Tune("Taunt", {{"RoundNum", 9}, {"MaxRoundNum", 9}});
        Give(monster, "Taunt");
        Arrange([&] { monster->GetBuffSkill<Taunt>()->TauntBy = taunter; });
    }

    Unit AddRobot(const std::string& type, int runeSlot) {
        const auto maker = AddHero({.At = Cell{0, 5}});
        const Unit robot = AddAlly({.At = Cell{0, 0}, .AI = type});
        Arrange([&] {
            maker->AddRune(Battle().Make<InertRune>(runeSlot));
            robot->Summoner = maker;
        });
        return robot;
    }
};

TEST_F(Behaviours, AMonsterPassesANearTargetForOneItCanKill) {
    const Unit near = AddHero({.At = Cell{6, 0}});
    const Unit frail = AddHero({.At = Cell{1, 0}, .HP = 100});
    const Unit monster = AddMonster({.At = Cell{5, 0}});
    EndTurn();
    EXPECT_TRUE(frail->IsDead());
    EXPECT_EQ(monster->Pos(), (Cell{2, 0}));
    EXPECT_EQ(Lost(near), 0);
}

TEST_F(Behaviours, AMonsterClosesInStrikesAndThenStaysPut) {
    const Unit hero = AddHero({.At = Cell{0, 0}});
    const Unit monster = AddMonster({.At = Cell{7, 0}});
    EndTurn();
    EXPECT_EQ(monster->Pos(), (Cell{4, 0}));
    EXPECT_EQ(Lost(hero), 0);
    EndTurn(2);
    EXPECT_EQ(monster->Pos(), (Cell{1, 0}));
    EXPECT_EQ(Lost(hero), 200);
}

TEST_F(Behaviours, AnArcherBacksOffFromANeighbourByTheShortestWalk) {
    const Unit hero = AddHero({.At = Cell{4, 2}});
    const Unit archer = AddMonster({.At = Cell{5, 2}, .Range = Distances{2}});
    EndTurn();
    EXPECT_EQ(archer->Pos(), (Cell{5, 1}));
    EXPECT_EQ(Lost(hero), 0);
    EndTurn();
    EXPECT_EQ(Lost(hero), 100);
}

TEST_F(Behaviours, ARootedMonsterHitsNothingOutOfRange) {
    const Unit hero = AddHero({.At = Cell{0, 1}});
    const Unit monster = AddMonster({});
    Give(monster, "Root");
    EndTurn();
    EXPECT_EQ(monster->Pos(), (Cell{3, 1}));
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(Behaviours, ATauntedMonsterChasesItsTaunterEvenOutOfReach) {
    const Unit easy = AddHero({.At = Cell{8, 0}, .HP = 1});
    const Unit taunter = AddHero({.At = Cell{0, 2}});
    const Unit monster = AddMonster({.At = Cell{7, 0}, .MoveRange = 5});
    Provoke(monster, taunter);
    EndTurn();
    EXPECT_EQ(Lost(taunter), 0);
    EndTurn();
    EXPECT_EQ(Lost(taunter), 100);
    EXPECT_FALSE(easy->IsDead());
}

TEST_F(Behaviours, ATauntLapsesWhenTheTaunterIsGone) {
    for (const bool escapes : {false, true}) {
        Reset();
        const Unit stays = AddHero();
        const Unit taunter = AddHero();
        Provoke(AddMonster({}), taunter);
        Arrange([&] { escapes ? Battle().RemoveWarrior(taunter, Reason::Escaped) : Battle().Force2Die(taunter); });
        EndTurn();
        EXPECT_EQ(Lost(stays), 100) << escapes;
    }
}

TEST_F(Behaviours, ARobotWearsOutAndWithItsMakersLastRuneStrikesTheWeakestAnywhere) {
    for (const int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        Reset();
        const Unit robot = AddRobot("EMP616", slot);
        const Unit near = AddEnemy({.At = Cell{1, 0}});
        const Unit weakest = AddEnemy({.At = Cell{9, 0}, .HP = 500});
        AddEnemy({.At = Cell{9, 1}, .HP = 500});
        EndTurn();
        EXPECT_EQ(Lost(near), slot == 3 ? 0 : 100);
        EXPECT_EQ(weakest->HP, slot == 3 ? 400 : 500);
        EXPECT_EQ(robot->HP, 600);
    }
}

TEST_F(Behaviours, AFastRobotPaysForEachOfItsTwoAttacks) {
    const struct { int NeighbourHP, Attacks, HPLeft; } cases[] = {{1000, 2, 0}, {100, 1, 100}, {0, 0, 600}};
    for (const auto& turn : cases) {
        SCOPED_TRACE(turn.NeighbourHP);
        Reset();
        const Unit robot = AddRobot("FastEMP616", 0);
        AddEnemy({.At = Cell{9, 0}});
        if (turn.NeighbourHP > 0) AddEnemy({.At = Cell{1, 0}, .HP = turn.NeighbourHP});
        int attacks = 0;
        Watch(&BattlePVE::OnAttack, [&] { ++attacks; });
        EndTurn();
        EXPECT_EQ(attacks, turn.Attacks);
        EXPECT_EQ(robot->HP, turn.HPLeft);
    }
}

TEST_F(Behaviours, AnAllyWalksNoFurtherThanTheHandPaysFor) {
    const Unit robot = AddRobot("EMP616", 0);
    AddEnemy({.At = Cell{3, 0}});
    EndTurn();
    EXPECT_EQ(robot->Pos(), (Cell{0, 0})) << "robots act when the hand is already gone";

    SetHand("PT");
    Arrange([&] { AIUtils::NormalNpcMonster(*robot->AI); });
    EXPECT_EQ(Distance(robot->Pos(), {0, 0}), 1);
}

TEST_F(Behaviours, TheSimpleMovesGoForTheNearestEnemy) {
    const Unit near = AddHero({.At = Cell{0, 0}});
    const Unit monster = AddEnemy({.At = Cell{6, 0}, .AI = "Dumb"});
    AddHero({.At = Cell{0, 5}, .HP = 1});
    EndTurn();
    Arrange([&] { AIUtils::Forward2Target(*monster->AI, near); });
    EXPECT_EQ(monster->Pos(), (Cell{3, 0}));

    int attacks = 0;
    AIUtils::Forward2NearestTargetAndAttack(*monster->AI, [&](Warrior*) { ++attacks; });
    EXPECT_EQ(Lost(near), 100);
    EXPECT_EQ(attacks, 1);
}

TEST_F(Behaviours, AnUnknownTypeFailsTheUnitsCreation) {
    EXPECT_EQ(FailureOf([&] { AddEnemy({.AI = "Genius"}); }), "no such type of ai: Genius");
}

} // namespace
} // namespace Quorin
