/*
 * Exercises marks, which reward those who hit their bearer, and buffs that change the owner's
 * attacks or the tiles it can stand on. Most tests compare a blow with the plain 100 to see
 * whether a bonus applied, and then check when it ends.
 */
#include "skills/statuses/StatusTest.h"

namespace Quorin {
namespace {

using MarksAndBuffs = StatusTest;

TEST_F(MarksAndBuffs, AnArcaneMarkHealsAndArmsEveryHitter) {
    const struct {
        bool Chaos, Doubled;
        int Extra;
    } cases[] = {{false, false, 20}, {true, false, 40}, {false, true, 40}};
    // The heal is 15 percent of the hitter's maximum: 30 of 200 for the second hero. The extra 40
    // is halved by 100 RES to 20, stays 40 as chaos damage, and when doubled is 80 halved to 40.
    for (const auto& runes : cases) {
        Reset();
        const Unit first = AddHero({.HP = 100});
        const Unit second = AddHero({.At = Cell{4, 1}, .HP = 100, .MaxHP = 200});
        const Unit enemy = AddEnemy({.RES = 100});
        Put<ArcaneMark>(enemy, "ArcaneMark", 2, [&](ArcaneMark& mark) {
            mark.ArcaneWeaponDamage = 40;
            mark.ArcaneWeaponChaosDamage = runes.Chaos;
            mark.OnlyAddBuff2Charles = runes.Doubled;
        });

        EXPECT_EQ(Blow(first, enemy), 100);
        EXPECT_EQ(first->HP, 250);
        EXPECT_EQ(Blow(second, enemy), 100);
        EXPECT_EQ(second->HP, 130);
        // The bonus shows only now, because the hit that earns the weapon does not profit from it.
        EXPECT_EQ(Blow(first, enemy), 100 + runes.Extra);
    }
}

TEST_F(MarksAndBuffs, AnArcaneMarkCountsABlockedHitButNoTickOrHitOnAnother) {
    const Unit hero = AddHero();
    const Unit marked = AddEnemy();
    const Unit other = AddEnemy({.At = Cell{1, 1}});
    // Three rounds keep the mark and the invincibility alive past the EndTurn that makes the
    // poison tick.
    for (const char* id : {"ArcaneMark", "Invincibility", "Poisoning"}) Put(marked, id, 3);

    EndTurn();
    Blow(hero, other);
    EXPECT_FALSE(Has(hero, "ArcaneWeapon"));
    EXPECT_EQ(Blow(hero, marked), 0);
    EXPECT_TRUE(Has(hero, "ArcaneWeapon"));
}

TEST_F(MarksAndBuffs, ConcentrationIsCriticalOnEveryTargetAndNotUsedUp) {
    const Unit hero = AddHero();
    const Unit main = AddEnemy();
    const Unit other = AddEnemy();
    Put(hero, "Concentration");
    Sweep(hero, main, other);
    EXPECT_EQ(Lost(other), 150);
    EXPECT_EQ(Blow(hero, main), 150);
    EXPECT_EQ(Blow(main, hero), 100);
}

TEST_F(MarksAndBuffs, TemporaryBuffsEndWithTheirOwnersAction) {
    Tune("CardATK", {{"ATK", 20}});
    const Unit hero = AddHero();
    const Unit other = AddHero();
    const Unit enemy = AddEnemy();
    for (const char* id : {"TempBuffWithOwner", "CardATK", "CardATK"}) Give(hero, id);
    Idle(other);
    Ready(hero);
    EXPECT_TRUE(Has(hero, "TempBuffWithOwner"));

    // Two cards of 20 percent add up to 140. The attack ends the hero's action and takes them
    // away, so the next blow is back at 100.
    EXPECT_EQ(Blow(hero, enemy), 140);
    EXPECT_FALSE(Has(hero, "TempBuffWithOwner"));
    EXPECT_EQ(Blow(hero, enemy), 100);
}

TEST_F(MarksAndBuffs, FlyOpensObstaclesForAsLongAsItLasts) {
    const Unit enemy = AddEnemy();
    SetTile({5, 5}, TileType::Obstacle);
    Give(enemy, "Fly");
    EXPECT_TRUE(Battle().Map().WalkableAt(5, 5, enemy->StandableTiles));
    Arrange([&] { Battle().RemoveBuffByID(enemy, "Fly"); });
    EXPECT_FALSE(Battle().Map().WalkableAt(5, 5, enemy->StandableTiles));
    // Losing Fly closes only the obstacle; ordinary ground stays open.
    EXPECT_TRUE(Battle().Map().WalkableAt(5, 4, enemy->StandableTiles));
}

} // namespace
} // namespace Quorin
