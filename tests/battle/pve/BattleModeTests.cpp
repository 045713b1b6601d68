/*
 * Sets up small battles of different types and checks which result the rules give them. A test
 * either sets health to zero and asks CheckFinishCondition, or plays real moves, attacks and turns
 * and reads Result. Reset starts a fresh world of the given type.
 */
#include "battle/SmallWorld.h"
#include "data/HeroInfo.h"

namespace Quorin {
namespace {

using Modes = SmallWorld;

TEST_F(Modes, WhoIsLeftDecidesTheBattle) {
    // Who has no health left when the rules next look: h the hero, v the vendor, e the enemy.
    const struct {
        std::string Type;
        std::string_view Dead;
        WinInfo Result;
    } cases[] = {
        {"Normal", "h", WinInfo::NotEnd},       {"Normal", "e", WinInfo::Win},
        {"Normal", "hv", WinInfo::AllDead},     {"Normal", "hve", WinInfo::Win},
        {"Protect", "h", WinInfo::NotEnd},      {"Protect", "e", WinInfo::Win},
        {"Protect", "v", WinInfo::ProtectFail}, {"Protect", "ve", WinInfo::ProtectFail},
        {"Protect", "hv", WinInfo::AllDead},    {"Escape", "ve", WinInfo::NotEnd},
    };
    for (const auto& c : cases) {
        Reset({.Type = c.Type});
        const Unit units[] = {AddHero(), AddAlly(), AddEnemy()};
        // The position of the letter in "hve" is the index into units, so both must keep the same
        // order.
        for (const char who : c.Dead) units[std::string_view("hve").find(who)]->HP = 0;
        EXPECT_EQ(Battle().CheckFinishCondition(), c.Result) << c.Type << " " << c.Dead;
    }
}

TEST_F(Modes, TimeRunsOutInTheEnemysLastTurnEvenIfTheEnemyFallsInIt) {
    AddHero({.Counters = true});
    auto foe = AddEnemy({.AI = "NormalNpcMonster"});
    Battle().RoundLimit = true;
    Battle().MaxRound = 2;
    EndTurn();
    EXPECT_EQ(Result(), WinInfo::NotEnd);

    // With one health left the foe dies by the hero's counter in round 2, the last one, and the
    // time limit still decides.
    foe->HP = 1;
    EndTurn();
    EXPECT_TRUE(foe->IsDead());
    EXPECT_EQ(Result(), WinInfo::OverTime);
}

TEST_F(Modes, ABossBattleIsWonOverTheBossAlone) {
    Reset({.Type = "Boss"});
    auto hero = AddHero();
    auto boss = AddBoss({.HP = 100});
    AddEnemy();
    Attack(hero, boss);
    EXPECT_EQ(Result(), WinInfo::Win);
}

TEST_F(Modes, AnEscapeIsWonByTheLastHeroOutAndLostByTheFirstDeath) {
    for (const bool dies : {false, true}) {
        Reset({.Type = "Escape"});
        auto first = AddHero({.At = Cell{0, 1}});
        auto second = AddHero({.At = Cell{1, 0}});
        AddExit({0, 0});
        Move(first, {{0, 0}});
        EXPECT_EQ(Result(), WinInfo::NotEnd);
        // The second hero leaves by the same cell, which is free again once the first is out.
        dies ? Battle().Force2Die(second) : Move(second, {{0, 0}});
        EXPECT_EQ(Result(), dies ? WinInfo::AllDead : WinInfo::Win);
    }
}

TEST_F(Modes, IronKaylesDeathLosesAnEscapeOnlyWhenTheLastRuneMakesItFinal) {
    for (const bool lastRune : {false, true}) {
        Reset({.Type = "Escape"});
        auto kayle = AddHero({.Named = "IronKayle"});
        AddHero();
        kayle->Info->Runes[3] = lastRune;
        Battle().Force2Die(kayle);
        EXPECT_EQ(Result(), lastRune ? WinInfo::AllDead : WinInfo::NotEnd);
    }
}

} // namespace
} // namespace Quorin
